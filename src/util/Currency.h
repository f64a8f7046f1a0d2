#pragma once

#include <QString>

// Currencies of an account; the stored code is what the database holds and
// what the data service receives.
enum class Currency {
    USD = 0,
    EUR = 1,
    GBP = 2,
    CAD = 3,
    AUD = 4,
    JPY = 5,
};

QString currencySymbol(Currency currency);
QString currencyToString(Currency currency);
Currency currencyFromString(const QString& code);
