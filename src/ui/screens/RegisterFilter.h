#pragma once

#include <QDate>
#include <QString>
#include <optional>

struct Transaction;

// The register's per-account filter: an optional cleared state, an optional
// date range (both bounds included) and an optional category. Stored in the
// preferences as compact JSON.
struct RegisterFilter {
    std::optional<bool> cleared;
    QDate dateFrom;
    QDate dateTo;
    QString categoryId;

    // Conditions in force; a date range counts once, with one bound or two.
    int activeCount() const;
    bool isActive() const { return activeCount() > 0; }

    // Only the cleared flag counts for the status, and the category must be
    // the transaction's own: neither subcategories nor split lines match.
    bool matches(const Transaction& transaction) const;

    // Sorted keys, no white space; "{}" for the empty filter.
    QString toJson() const;
    // Lenient: anything unreadable, or of the wrong JSON type, is left empty.
    static RegisterFilter fromJson(const QString& text);

    friend bool operator==(const RegisterFilter& a, const RegisterFilter& b)
    {
        return a.cleared == b.cleared && a.dateFrom == b.dateFrom && a.dateTo == b.dateTo
            && a.categoryId == b.categoryId;
    }
    friend bool operator!=(const RegisterFilter& a, const RegisterFilter& b) { return !(a == b); }
};
