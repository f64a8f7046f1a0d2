/*
 * Turns an account type into its translated label through a switch whose branches all end in one
 * run-time look-up.
 */
#include "ui/AccountTypeDisplayName.h"

#include <QCoreApplication>

namespace {

QString typeText(const char* text)
{
    // The context has to equal the one in each QT_TRANSLATE_NOOP, which marks the literals for
    // lupdate; with another one the look-up finds nothing.
    return QCoreApplication::translate("AccountTypeDisplayName", text);
}

}

QString accountTypeDisplayName(AccountType type)
{
    switch (type) {
    case AccountType::Checking:
        return typeText(QT_TRANSLATE_NOOP("AccountTypeDisplayName", "Checking"));
    case AccountType::Savings:
        return typeText(QT_TRANSLATE_NOOP("AccountTypeDisplayName", "Savings"));
    case AccountType::CreditCard:
        return typeText(QT_TRANSLATE_NOOP("AccountTypeDisplayName", "Credit Card"));
    case AccountType::Cash:
        return typeText(QT_TRANSLATE_NOOP("AccountTypeDisplayName", "Cash"));
    case AccountType::Investment:
        return typeText(QT_TRANSLATE_NOOP("AccountTypeDisplayName", "Investment"));
    case AccountType::Other:
        // A value outside the enum also ends as Other.
        break;
    }
    return typeText(QT_TRANSLATE_NOOP("AccountTypeDisplayName", "Other"));
}
