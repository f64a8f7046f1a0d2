#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Narrows TransactionRepository::search; a field left at its default
// restricts nothing.
struct SearchFilters {
    QString accountId;
    QString categoryId;             // the transaction's own category; split lines are not consulted
    QDate dateFrom;                 // inclusive
    QDate dateTo;                   // inclusive
    std::optional<bool> cleared;
};
