/*
 * Translates category types to text keys and back, with Expense as the fallback both ways.
 */
#include "models/Category.h"

QString categoryTypeToString(CategoryType type)
{
    switch (type) {
    case CategoryType::Income: return QStringLiteral("income");
    case CategoryType::Transfer: return QStringLiteral("transfer");
    case CategoryType::Expense: break;
    }
    return QStringLiteral("expense");
}

CategoryType categoryTypeFromString(const QString& text)
{
    if (text == QLatin1String("income")) return CategoryType::Income;
    if (text == QLatin1String("transfer")) return CategoryType::Transfer;
    // Unknown, empty or differently cased text ends here, so "Income" reads as Expense.
    return CategoryType::Expense;
}
