/*
 * Maps currencies to their symbols and three-letter codes, and codes back to currencies. Whatever
 * has no case of its own ends up as the dollar.
 */
#include "util/Currency.h"

QString currencySymbol(Currency currency)
{
    switch (currency) {
    case Currency::EUR: return QStringLiteral("\u20AC");
    case Currency::GBP: return QStringLiteral("\u00A3");
    case Currency::JPY: return QStringLiteral("\u00A5");
    // These three share one symbol, so the currency cannot be told from a formatted amount.
    case Currency::USD:
    case Currency::CAD:
    case Currency::AUD:
        break;
    }
    return QStringLiteral("$");
}

QString currencyToString(Currency currency)
{
    switch (currency) {
    case Currency::EUR: return QStringLiteral("EUR");
    case Currency::GBP: return QStringLiteral("GBP");
    case Currency::CAD: return QStringLiteral("CAD");
    case Currency::AUD: return QStringLiteral("AUD");
    case Currency::JPY: return QStringLiteral("JPY");
    case Currency::USD:
        break;
    }
    return QStringLiteral("USD");
}

// The comparison is exact and case-sensitive: "EUR" is found, while "eur" or an empty text gives
// USD without any sign of failure.
Currency currencyFromString(const QString& code)
{
    if (code == QLatin1String("EUR")) return Currency::EUR;
    if (code == QLatin1String("GBP")) return Currency::GBP;
    if (code == QLatin1String("CAD")) return Currency::CAD;
    if (code == QLatin1String("AUD")) return Currency::AUD;
    if (code == QLatin1String("JPY")) return Currency::JPY;
    return Currency::USD;
}
