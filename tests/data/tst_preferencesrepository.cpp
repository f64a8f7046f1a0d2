/*
 * Writes preference rows, through the repository's setters or by direct SQL, and reads them back
 * through its getters. Each test opens its own TempLedger and builds the repository on that
 * database, so the row and signal counts cover that test's work alone. One data-driven test sends
 * a single stored value through the getters to pin down parsing and defaults. The others compare
 * stored text with the changed signal: a successful write announces its key, while a refused write
 * or a removal stays silent.
 */
#include "data/PreferencesRepository.h"
#include "support/LedgerRows.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

#include <QRegularExpression>
#include <QSignalSpy>

// Lets std::optional<QString> travel as a test data column: addColumn and QFETCH in the reads test
// pass values through Qt's meta-type system.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestPreferencesRepository : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Qt Test pairs this with reads() by the _data suffix, so the two must be renamed together.
    void reads_data();
    void reads();
    void setUpserts();
    void typedSetters();
    void remove();
    void failedSetKeepsOldValue();
};

// Qt Test calls this before each test function and each data row. The pattern matches any text, so
// a single warning fails the test; that also holds for the refused writes in
// failedSetKeepsOldValue, which must fail quietly.
void TestPreferencesRepository::init()
{
    // This repository never logs.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestPreferencesRepository::reads_data()
{
    QTest::addColumn<QVariant>("stored");   // invalid: no row; null: NULL value
    // A stored NULL still gives an engaged optional; only a missing row gives an empty one.
    // QString treats null and empty text as equal, so this column cannot tell those two apart.
    QTest::addColumn<std::optional<QString>>("text");
    QTest::addColumn<QString>("textOrDefault");
    // The fallback passed to getInt is 7. The whole text must be a number that fits an int:
    // "12abc" gives 7, not 12, and 99999999999 gives 7 because it exceeds 2147483647.
    QTest::addColumn<int>("integer");
    // The two flag columns ask with opposite defaults, which separates a default from a parsed
    // answer. Only the missing row gives different results; stored text such as "yes" gives false
    // even when the default is true.
    QTest::addColumn<bool>("flagDefaultTrue");
    QTest::addColumn<bool>("flagDefaultFalse");

    // A typed null variant is valid, unlike QVariant(). reads() relies on that difference to
    // choose between storing NULL and storing no row.
    const QVariant nullValue(QMetaType(QMetaType::QString));
    // newRow returns a reference, and a plain auto return type would try to copy the row object.
    // Returning its address avoids that, hence the * before each call.
    const auto row = [](const char* name) { return &QTest::newRow(name); };
    *row("missing") << QVariant() << std::optional<QString>() << "system" << 7 << true << false;
    *row("NULL value") << nullValue << std::optional<QString>(QString()) << "" << 7 << false << false;
    *row("empty") << QVariant(QString("")) << std::optional<QString>(QString()) << "" << 7 << false << false;
    *row("one") << QVariant("1") << std::optional<QString>("1") << "1" << 1 << true << true;
    *row("zero") << QVariant("0") << std::optional<QString>("0") << "0" << 0 << false << false;
    *row("true") << QVariant("true") << std::optional<QString>("true") << "true" << 7 << true << true;
    *row("upper-case TRUE") << QVariant("TRUE") << std::optional<QString>("TRUE") << "TRUE" << 7 << false << false;
    *row("yes") << QVariant("yes") << std::optional<QString>("yes") << "yes" << 7 << false << false;
    *row("minus three") << QVariant("-3") << std::optional<QString>("-3") << "-3" << -3 << false << false;
    *row("digits then letters") << QVariant("12abc") << std::optional<QString>("12abc") << "12abc" << 7 << false
                                << false;
    *row("too large for int") << QVariant("99999999999") << std::optional<QString>("99999999999")
                              << "99999999999" << 7 << false << false;
}

// Stores at most one row and asks every getter about it, so the same text is judged as string,
// number and flag.
void TestPreferencesRepository::reads()
{
    QFETCH(QVariant, stored);
    QFETCH(std::optional<QString>, text);
    QFETCH(QString, textOrDefault);
    QFETCH(int, integer);
    QFETCH(bool, flagDefaultTrue);
    QFETCH(bool, flagDefaultFalse);

    TempLedger ledger;
    PreferencesRepository prefs(ledger.database());
    // Plain SQL keeps the setters out of this test and allows a real NULL in the value column.
    if (stored.isValid())
        QVERIFY(LedgerRows::exec(ledger.database(),
                                 QStringLiteral("INSERT INTO preferences (key, value) VALUES ('k', ?)"), {stored}));

    QCOMPARE(prefs.get(QStringLiteral("k")), text);
    QCOMPARE(prefs.get(QStringLiteral("k"), QStringLiteral("system")), textOrDefault);
    QCOMPARE(prefs.getInt(QStringLiteral("k"), 7), integer);
    QCOMPARE(prefs.getBool(QStringLiteral("k"), true), flagDefaultTrue);
    QCOMPARE(prefs.getBool(QStringLiteral("k"), false), flagDefaultFalse);
}

void TestPreferencesRepository::setUpserts()
{
    TempLedger ledger;
    PreferencesRepository prefs(ledger.database());
    QSignalSpy spy(&prefs, &PreferencesRepository::changed);

    QVERIFY(prefs.set(QStringLiteral("theme"), QStringLiteral("dark")));
    // Writing the same value again still counts as a change: it accounts for one of the four
    // signals expected below.
    QVERIFY(prefs.set(QStringLiteral("theme"), QStringLiteral("dark")));
    QVERIFY(prefs.set(QStringLiteral("theme"), QStringLiteral("light")));
    // The apostrophe in the key and the quotes in the JSON value would break a statement built by
    // pasting text together. Both must come back unchanged.
    QVERIFY(prefs.set(QStringLiteral("registerFilter_acc'1"), QStringLiteral("{\"cleared\":true}")));

    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("theme"));
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("theme"));
    QCOMPARE(spy.at(3).at(0).toString(), QStringLiteral("registerFilter_acc'1"));
    QCOMPARE(prefs.get(QStringLiteral("theme"), QString()), QStringLiteral("light"));
    QCOMPARE(prefs.get(QStringLiteral("registerFilter_acc'1"), QString()), QStringLiteral("{\"cleared\":true}"));
    // Three writes to theme leave one row and the filter key adds the second, so a repeated key
    // replaces its value.
    QCOMPARE(ledger.scalar(QStringLiteral("SELECT COUNT(*) FROM preferences")).toInt(), 2);

    // Values persist across repositories on the same file.
    PreferencesRepository other(ledger.database());
    QCOMPARE(other.get(QStringLiteral("theme"), QString()), QStringLiteral("light"));
}

void TestPreferencesRepository::typedSetters()
{
    TempLedger ledger;
    PreferencesRepository prefs(ledger.database());
    QSignalSpy spy(&prefs, &PreferencesRepository::changed);

    // The results of the typed setters are not checked here; the signal count and the stored text
    // show that the writes took place.
    prefs.setInt(QStringLiteral("weekStartDay"), -1);
    prefs.setBool(QStringLiteral("registerTwoLine"), true);
    prefs.setBool(QStringLiteral("registerNewestFirst"), false);

    QCOMPARE(spy.count(), 3);
    QCOMPARE(prefs.get(QStringLiteral("weekStartDay")), std::optional<QString>(QStringLiteral("-1")));
    QCOMPARE(prefs.getInt(QStringLiteral("weekStartDay"), 1), -1);
    // Flags are stored as "1" and "0", not as words, although reading also accepts "true".
    QCOMPARE(prefs.get(QStringLiteral("registerTwoLine")), std::optional<QString>(QStringLiteral("1")));
    QCOMPARE(prefs.get(QStringLiteral("registerNewestFirst")), std::optional<QString>(QStringLiteral("0")));
    // The default is true, so a false answer can only come from the stored "0".
    QCOMPARE(prefs.getBool(QStringLiteral("registerNewestFirst"), true), false);
}

void TestPreferencesRepository::remove()
{
    TempLedger ledger;
    PreferencesRepository prefs(ledger.database());
    QVERIFY(prefs.set(QStringLiteral("syncCursor"), QStringLiteral("abc")));
    QVERIFY(prefs.set(QStringLiteral("theme"), QStringLiteral("dark")));
    // Created after the two writes, so the spy counts only what the removals emit.
    QSignalSpy spy(&prefs, &PreferencesRepository::changed);

    QVERIFY(prefs.remove(QStringLiteral("syncCursor")));
    // This key was never written. Removing it still succeeds, so true does not mean that a row was
    // deleted.
    QVERIFY(prefs.remove(QStringLiteral("lastSyncTimestamp")));
    // Removal emits nothing even when a row goes away, so a listener on changed does not learn of
    // it.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(prefs.get(QStringLiteral("syncCursor")), std::optional<QString>());
    QCOMPARE(prefs.get(QStringLiteral("syncCursor"), QStringLiteral("none")), QStringLiteral("none"));
    QCOMPARE(prefs.get(QStringLiteral("theme"), QString()), QStringLiteral("dark"));
}

void TestPreferencesRepository::failedSetKeepsOldValue()
{
    TempLedger ledger;
    PreferencesRepository prefs(ledger.database());
    QVERIFY(prefs.set(QStringLiteral("theme"), QStringLiteral("dark")));
    // The old value must be stored before the triggers exist. With both in place a write is
    // refused whether it reaches the table as an update or as an insert.
    QVERIFY(ledger.exec(QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON preferences "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QVERIFY(ledger.exec(QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON preferences "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QSignalSpy spy(&prefs, &PreferencesRepository::changed);

    QVERIFY(!prefs.set(QStringLiteral("theme"), QStringLiteral("light")));
    QVERIFY(!prefs.set(QStringLiteral("accentColor"), QStringLiteral("#112233")));
    // The result is not checked here, so the failure shows in the missing signal and in getInt
    // falling back to 100 below.
    prefs.setInt(QStringLiteral("fontScale"), 120);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(prefs.get(QStringLiteral("theme"), QString()), QStringLiteral("dark"));
    QCOMPARE(prefs.getInt(QStringLiteral("fontScale"), 100), 100);
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file, not in a header.
TALLIMOR_TEST_GUILESS_MAIN(TestPreferencesRepository)
#include "tst_preferencesrepository.moc"
