/*
 * Turns an account type into its label through a switch without a default, so a compiler can warn
 * about a type left out.
 */
#include "ui/AccountTypeDisplayName.h"

QString accountTypeDisplayName(AccountType type)
{
    switch (type) {
    case AccountType::Checking:
        return QStringLiteral("Checking");
    case AccountType::Savings:
        return QStringLiteral("Savings");
    case AccountType::CreditCard:
        return QStringLiteral("Credit Card");
    case AccountType::Cash:
        return QStringLiteral("Cash");
    case AccountType::Investment:
        return QStringLiteral("Investment");
    case AccountType::Other:
        return QStringLiteral("Other");
    }
    // Reached only by a value outside the listed cases.
    return QStringLiteral("Other");
}
