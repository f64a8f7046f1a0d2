/*
 * Translates account types to lowercase text keys and back, with Other as the fallback in both
 * directions.
 */
#include "models/Account.h"

QString accountTypeToString(AccountType type)
{
    switch (type) {
    case AccountType::Checking: return QStringLiteral("checking");
    case AccountType::Savings: return QStringLiteral("savings");
    case AccountType::CreditCard: return QStringLiteral("credit_card");
    case AccountType::Cash: return QStringLiteral("cash");
    case AccountType::Investment: return QStringLiteral("investment");
    // Leaves the switch for the final return, which also catches a value outside the enum.
    case AccountType::Other: break;
    }
    return QStringLiteral("other");
}

AccountType accountTypeFromString(const QString& text)
{
    if (text == QLatin1String("checking")) return AccountType::Checking;
    if (text == QLatin1String("savings")) return AccountType::Savings;
    if (text == QLatin1String("credit_card")) return AccountType::CreditCard;
    if (text == QLatin1String("cash")) return AccountType::Cash;
    if (text == QLatin1String("investment")) return AccountType::Investment;
    // Matching is exact and case-sensitive, so "Checking" or empty text ends here and would be
    // written back as "other".
    return AccountType::Other;
}
