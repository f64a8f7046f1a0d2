/*
 * Translates frequencies to text keys and back, with Monthly as the fallback, and decides whether
 * a recurring transaction is due today.
 */
#include "models/RecurringTransaction.h"

QString frequencyToString(Frequency frequency)
{
    switch (frequency) {
    case Frequency::Daily: return QStringLiteral("daily");
    case Frequency::Weekly: return QStringLiteral("weekly");
    case Frequency::Biweekly: return QStringLiteral("biweekly");
    case Frequency::SemiMonthly: return QStringLiteral("semimonthly");
    case Frequency::Quarterly: return QStringLiteral("quarterly");
    case Frequency::SemiAnnual: return QStringLiteral("semi_annual");
    case Frequency::Annual: return QStringLiteral("annual");
    case Frequency::Monthly: break;
    }
    return QStringLiteral("monthly");
}

Frequency frequencyFromString(const QString& text)
{
    if (text == QLatin1String("daily")) return Frequency::Daily;
    if (text == QLatin1String("weekly")) return Frequency::Weekly;
    if (text == QLatin1String("biweekly")) return Frequency::Biweekly;
    if (text == QLatin1String("semimonthly")) return Frequency::SemiMonthly;
    if (text == QLatin1String("quarterly")) return Frequency::Quarterly;
    if (text == QLatin1String("semi_annual")) return Frequency::SemiAnnual;
    if (text == QLatin1String("annual")) return Frequency::Annual;
    // Unrecognised text becomes a monthly schedule instead of an error; "semi-annual" with a
    // hyphen ends here too.
    return Frequency::Monthly;
}

bool RecurringTransaction::isDue() const
{
    // Being inactive wins over any date, even an unset one.
    if (!isActive)
        return false;
    // The due day itself counts: a date of 10 March is not due on the 9th, but is from the 10th
    // on, by the local calendar.
    return !nextDueDate.isValid() || nextDueDate <= QDate::currentDate();
}
