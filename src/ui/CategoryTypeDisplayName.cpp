/*
 * Maps a category type to its label, translated at each call so that it follows the installed
 * translator.
 */
#include "ui/CategoryTypeDisplayName.h"

#include <QCoreApplication>

QString categoryTypeDisplayName(CategoryType type)
{
    switch (type) {
    case CategoryType::Income:
        return QCoreApplication::translate("CategoryTypeDisplayName", "Income");
    case CategoryType::Transfer:
        return QCoreApplication::translate("CategoryTypeDisplayName", "Transfer");
    case CategoryType::Expense:
        // An unknown value also reads as Expense.
        break;
    }
    return QCoreApplication::translate("CategoryTypeDisplayName", "Expense");
}
