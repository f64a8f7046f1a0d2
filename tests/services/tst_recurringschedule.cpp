/*
 * Checks the date arithmetic behind recurring entries and the ids derived for their postings,
 * using plain function calls without a database. Most tests are table driven: Qt runs the slot
 * ending in _data first, then calls the slot of the same name once for each row. The tables
 * concentrate on month ends, leap years and intervals below one. Semi-monthly rows go through both
 * nextSemiMonthly and advanceDate, so the two must agree.
 */
#include "services/RecurringSchedule.h"
#include "support/TestMain.h"

#include <limits>

using namespace RecurringSchedule;

class TestRecurringSchedule : public QObject
{
    Q_OBJECT

private slots:
    void monthLengths_data();
    void monthLengths();
    void semiDayResolution_data();
    void semiDayResolution();
    void advance_data();
    void advance();
    void semiMonthly_data();
    void semiMonthly();
    void hugeIntervalsStayDefined();
    void postIds_data();
    void postIds();
    void postIdsDependOnEveryInput();
};

// Text that does not parse gives an invalid QDate without an error, so rows must use the
// yyyy-MM-dd form.
static QDate d(const char* iso)
{
    return QDate::fromString(QLatin1String(iso), Qt::ISODate);
}

void TestRecurringSchedule::monthLengths_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    QTest::newRow("leap February") << 2024 << 2 << 29;
    QTest::newRow("common February") << 2023 << 2 << 28;
    // 2100 divides by 100 but not by 400, so February keeps 28 days, while 2000 in the next row
    // divides by 400 and gets 29.
    QTest::newRow("century not leap") << 2100 << 2 << 28;
    QTest::newRow("400-year leap") << 2000 << 2 << 29;
    QTest::newRow("April") << 2024 << 4 << 30;
    QTest::newRow("December") << 2024 << 12 << 31;
    // A month outside 1 to 12 gives 0 days instead of wrapping into another year.
    QTest::newRow("month 13") << 2024 << 13 << 0;
    QTest::newRow("month 0") << 2024 << 0 << 0;
}

void TestRecurringSchedule::monthLengths()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    QCOMPARE(lastDayOfMonth(year, month), days);
}

void TestRecurringSchedule::semiDayResolution_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("resolved");
    // All in April 2024 (30 days).
    QTest::newRow("first") << 1 << 1;
    QTest::newRow("last exact") << 30 << 30;
    // A day past the end of the month is cut to its last day, here 31 to 30.
    QTest::newRow("31 in April") << 31 << 30;
    // Zero and negative values both mean the last day of the month, whatever its length.
    QTest::newRow("0 = last day") << 0 << 30;
    QTest::newRow("negative = last day") << -5 << 30;
}

void TestRecurringSchedule::semiDayResolution()
{
    QFETCH(int, day);
    QFETCH(int, resolved);
    QCOMPARE(resolveSemiDay(2024, 4, day), resolved);
}

void TestRecurringSchedule::advance_data()
{
    QTest::addColumn<QDate>("from");
    // The frequency travels as an int, so the enum needs no metatype registration and a row can
    // also hold a value that has no enumerator.
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QDate>("expected");

    const int daily = int(Frequency::Daily), weekly = int(Frequency::Weekly),
              biweekly = int(Frequency::Biweekly), monthly = int(Frequency::Monthly),
              semi = int(Frequency::SemiMonthly), quarterly = int(Frequency::Quarterly),
              semiAnnual = int(Frequency::SemiAnnual), annual = int(Frequency::Annual);

    QTest::newRow("daily into leap day") << d("2024-02-28") << daily << 1 << d("2024-02-29");
    QTest::newRow("daily 3 over new year") << d("2023-12-30") << daily << 3 << d("2024-01-02");
    QTest::newRow("weekly over month end") << d("2024-02-26") << weekly << 1 << d("2024-03-04");
    QTest::newRow("weekly 2") << d("2024-01-01") << weekly << 2 << d("2024-01-15");
    // Biweekly is a step of 14 days: 20 December plus 14 is 3 January. With interval 2 the next
    // row moves 28 days, from 1 to 29 January.
    QTest::newRow("biweekly") << d("2024-12-20") << biweekly << 1 << d("2025-01-03");
    QTest::newRow("biweekly 2") << d("2024-01-01") << biweekly << 2 << d("2024-01-29");
    QTest::newRow("monthly Jan 31 leap") << d("2024-01-31") << monthly << 1 << d("2024-02-29");
    // The step sees only the date it is given and does not remember an earlier 31st. A schedule
    // cut to 29 February therefore goes on to 29 March, not 31 March.
    QTest::newRow("monthly cut day stays cut") << d("2024-02-29") << monthly << 1 << d("2024-03-29");
    QTest::newRow("monthly Jan 31 common") << d("2023-01-31") << monthly << 1 << d("2023-02-28");
    QTest::newRow("monthly 2 over year end") << d("2024-12-31") << monthly << 2 << d("2025-02-28");
    // Both months are added in one step before the day is cut. Going month by month would pass
    // through 30 April and end on 30 May.
    QTest::newRow("monthly to 31-day month") << d("2024-03-31") << monthly << 2 << d("2024-05-31");
    QTest::newRow("quarterly 2") << d("2024-01-10") << quarterly << 2 << d("2024-07-10");
    // Three months after November is February 2024, where the 30th is cut to the 29th.
    QTest::newRow("quarterly into leap Feb") << d("2023-11-30") << quarterly << 1 << d("2024-02-29");
    QTest::newRow("semi-annual month end") << d("2024-08-31") << semiAnnual << 1 << d("2025-02-28");
    QTest::newRow("semi-annual 2") << d("2024-03-15") << semiAnnual << 2 << d("2025-03-15");
    QTest::newRow("annual from leap day") << d("2024-02-29") << annual << 1 << d("2025-02-28");
    // Four years are added at once, so the 29th survives. Four single steps would be cut to the
    // 28th in 2025 and stay there.
    QTest::newRow("annual 4 leap to leap") << d("2024-02-29") << annual << 4 << d("2028-02-29");
    // Intervals below one count as one, so a schedule always moves forward. The weekly row with -2
    // goes from 1 to 8 March, not back into February.
    QTest::newRow("daily interval 0") << d("2024-03-01") << daily << 0 << d("2024-03-02");
    QTest::newRow("weekly interval -2") << d("2024-03-01") << weekly << -2 << d("2024-03-08");
    QTest::newRow("monthly interval 0") << d("2024-01-31") << monthly << 0 << d("2024-02-29");
    QTest::newRow("quarterly interval -1") << d("2024-01-10") << quarterly << -1 << d("2024-04-10");
    QTest::newRow("annual interval 0") << d("2024-06-01") << annual << 0 << d("2025-06-01");
    // With days 1 and 15 the next date after 14 January is the 15th, and the interval of 3 changes
    // nothing.
    QTest::newRow("semi-monthly ignores interval") << d("2024-01-14") << semi << 3 << d("2024-01-15");
    // The fallback to monthly still honours the interval: two months after 31 January is 31 March.
    QTest::newRow("unknown frequency as monthly") << d("2024-01-31") << 42 << 2 << d("2024-03-31");
    // An invalid date must come back invalid instead of turning into some real date.
    QTest::newRow("invalid date daily") << QDate() << daily << 1 << QDate();
    QTest::newRow("invalid date monthly") << QDate() << monthly << 1 << QDate();
    QTest::newRow("invalid date semi-monthly") << QDate() << semi << 1 << QDate();
}

void TestRecurringSchedule::advance()
{
    QFETCH(QDate, from);
    QFETCH(int, frequency);
    QFETCH(int, interval);
    QFETCH(QDate, expected);
    // The trailing 1 and 15 are the two semi-monthly days. The expected dates of the other
    // frequencies do not depend on them.
    QCOMPARE(advanceDate(from, static_cast<Frequency>(frequency), interval, 1, 15), expected);
}

void TestRecurringSchedule::semiMonthly_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("day1");
    QTest::addColumn<int>("day2");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("1/15 before 15th") << d("2024-01-14") << 1 << 15 << d("2024-01-15");
    // The result is strictly later than the starting date. From the 15th itself the next date is
    // the 1st of the following month, otherwise the schedule would stand still.
    QTest::newRow("1/15 on 15th") << d("2024-01-15") << 1 << 15 << d("2024-02-01");
    QTest::newRow("1/15 month end") << d("2024-01-31") << 1 << 15 << d("2024-02-01");
    QTest::newRow("1/15 year end") << d("2023-12-20") << 1 << 15 << d("2024-01-01");
    // Day 0 is resolved for the month at hand, giving 29 February in 2024 and 28 February in 2023.
    QTest::newRow("15/last leap Feb") << d("2024-02-15") << 15 << 0 << d("2024-02-29");
    QTest::newRow("15/last common Feb") << d("2023-02-15") << 15 << 0 << d("2023-02-28");
    QTest::newRow("15/last from last") << d("2024-02-29") << 15 << 0 << d("2024-03-15");
    // The two days may come in either order. This row swaps the days of the one before and expects
    // the same date, as the 5/20 and 20/5 pairs do.
    QTest::newRow("last/15 from last") << d("2024-02-29") << 0 << 15 << d("2024-03-15");
    QTest::newRow("5/20 from 5th") << d("2024-03-05") << 5 << 20 << d("2024-03-20");
    QTest::newRow("20/5 from 5th") << d("2024-03-05") << 20 << 5 << d("2024-03-20");
    QTest::newRow("5/20 from 20th") << d("2024-03-20") << 5 << 20 << d("2024-04-05");
    QTest::newRow("20/5 from 20th") << d("2024-03-20") << 20 << 5 << d("2024-04-05");
    // Two equal days give one date a month: from 15 January the next is 15 February.
    QTest::newRow("15/15 once a month") << d("2024-01-15") << 15 << 15 << d("2024-02-15");
    QTest::newRow("15/15 before") << d("2024-01-10") << 15 << 15 << d("2024-01-15");
    QTest::newRow("31 in April") << d("2024-04-15") << 15 << 31 << d("2024-04-30");
    QTest::newRow("31 after April") << d("2024-04-30") << 15 << 31 << d("2024-05-15");
    QTest::newRow("30 in leap Feb") << d("2024-02-15") << 15 << 30 << d("2024-02-29");
    QTest::newRow("30 in common Feb") << d("2023-02-15") << 30 << 15 << d("2023-02-28");
    QTest::newRow("negative day is last") << d("2024-02-15") << 15 << -1 << d("2024-02-29");
    // In February both days are cut to the 29th, which is already the starting date, so the search
    // moves on to March. There they resolve to 31 and 30, and the earlier one wins.
    QTest::newRow("both past month end") << d("2024-02-29") << 31 << 30 << d("2024-03-30");
    QTest::newRow("invalid from") << QDate() << 1 << 15 << QDate();
}

void TestRecurringSchedule::semiMonthly()
{
    QFETCH(QDate, from);
    QFETCH(int, day1);
    QFETCH(int, day2);
    QFETCH(QDate, expected);
    QCOMPARE(nextSemiMonthly(from, day1, day2), expected);
    // Runs the same row through the general entry point, which has to hand both days on unchanged.
    QCOMPARE(advanceDate(from, Frequency::SemiMonthly, 1, day1, day2), expected);
}

void TestRecurringSchedule::hugeIntervalsStayDefined()
{
    // Intervals arrive from synced rows; multiplying them into a step must
    // not overflow (the sanitizers stop the test if it does).
    const QDate from = d("2024-01-31");
    const int huge = std::numeric_limits<int>::max();
    // The largest int in days is about 5.88 million years, so even the daily step must land beyond
    // five million. A product that wrapped around would fall short of that.
    for (Frequency f : { Frequency::Daily, Frequency::Weekly, Frequency::Biweekly })
        QVERIFY2(advanceDate(from, f, huge, 1, 15) > from.addYears(5000000), qPrintable(frequencyToString(f)));
    // These results are not compared. The calls are here so that the sanitizers see the
    // multiplication into months, where three times the largest int no longer fits in an int.
    advanceDate(from, Frequency::Quarterly, huge, 1, 15);
    advanceDate(from, Frequency::SemiAnnual, huge, 1, 15);
}

void TestRecurringSchedule::postIds_data()
{
    QTest::addColumn<QString>("recurringId");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected");
    // The ids are pinned as literal text, so a change in how they are derived fails here even if
    // it is consistent within one build. Such a change would give the same posting a different id
    // than before.
    QTest::newRow("source leg") << "r1" << d("2024-03-01") << QString()
                                << "077228a9-d9e5-560a-a7a1-e79b95a1c904";
    QTest::newRow("destination leg") << "r1" << d("2024-03-01") << "dest"
                                     << "6b691814-fd58-5d4c-8918-d38e0905e939";
}

void TestRecurringSchedule::postIds()
{
    QFETCH(QString, recurringId);
    QFETCH(QDate, date);
    QFETCH(QString, suffix);
    QFETCH(QString, expected);
    QCOMPARE(recurringPostId(recurringId, date, suffix), expected);
}

void TestRecurringSchedule::postIdsDependOnEveryInput()
{
    // The same inputs must repeat the same id, and then one input at a time is changed. The last
    // check keeps the two legs of one posting on the same day from sharing an id.
    const QString base = recurringPostId("r1", d("2024-03-01"), QString());
    QCOMPARE(recurringPostId("r1", d("2024-03-01"), QString()), base);
    QVERIFY(recurringPostId("r2", d("2024-03-01"), QString()) != base);
    QVERIFY(recurringPostId("r1", d("2024-03-02"), QString()) != base);
    QVERIFY(recurringPostId("r1", d("2024-03-01"), "dest") != base);
}

TALLIMOR_TEST_GUILESS_MAIN(TestRecurringSchedule)
#include "tst_recurringschedule.moc"
