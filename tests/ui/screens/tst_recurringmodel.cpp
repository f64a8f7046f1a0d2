/*
 * Checks RecurringModel, the table of scheduled transactions, and the recurringFrequencyLabel()
 * function that words a schedule for its Frequency column. Label tests call the function directly
 * from data tables, in English and in four translations. Model tests build entries with item(),
 * hand them over through setEntries() and read the result back by row and column. One
 * AppStateFixture serves the whole run, so accounts, stored transactions and the theme carry over
 * from test to test. For that reason tests keep the ids that addAccount() returns, and a test that
 * changes the theme puts it back.
 */
#include "support/TestMain.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/RecurringRepository.h"
#include "support/AppStateFixture.h"
#include "support/InterfaceLanguage.h"
#include "ui/screens/RecurringModel.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSqlQuery>

namespace {

// Builds an entry with only the fields most tests need. Account, auto-post, active flag, interval
// and timestamps keep their defaults unless the caller sets them. Amounts are in the currency's
// smallest unit: -150000 shows as -$1,500.00 in dollars, while 320000 shows as ¥320,000 in yen.
RecurringTransaction item(const QString& payee, qint64 amount, QDate nextDue, Frequency frequency = Frequency::Monthly)
{
    RecurringTransaction r;
    // The payee doubles as the id, so entries that are stored in the database need payees that
    // differ from each other.
    r.id = payee;
    r.payee = payee;
    r.amount = amount;
    r.frequency = frequency;
    r.startDate = nextDue;
    r.nextDueDate = nextDue;
    return r;
}

// Reads the payees from top to bottom as the model currently orders them, so a sort order can be
// compared as one list.
QStringList payees(const RecurringModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.entryAt(row).payee;
    return result;
}

}

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending.
class TestRecurringModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fixture = new AppStateFixture;
        // A failure here makes Qt Test skip the remaining test functions, so none of them runs on
        // an unusable fixture.
        QVERIFY(m_fixture->isValid());
    }

    void cleanupTestCase() { delete m_fixture; }

    void labels_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("day1");
        QTest::addColumn<int>("day2");
        QTest::addColumn<QString>("label");

        // Frequencies travel through the table as int and are cast back to the enum in labels().
        const auto semi = int(Frequency::SemiMonthly);
        QTest::newRow("1st & 15th") << semi << 1 << 1 << 15 << "Semi-monthly (1st & 15th)";
        // Day 0 stands for the last day of the month. So do 32 and -1 further down, whereas 31 is
        // still an ordinary day and reads "31st".
        QTest::newRow("15th & last day") << semi << 1 << 15 << 0 << "Semi-monthly (15th & last day)";
        QTest::newRow("2nd & 3rd") << semi << 1 << 2 << 3 << "Semi-monthly (2nd & 3rd)";
        // 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21, 22, 23 and 31 go back
        // to "st", "nd" and "rd".
        QTest::newRow("4th & 11th") << semi << 1 << 4 << 11 << "Semi-monthly (4th & 11th)";
        QTest::newRow("12th & 13th") << semi << 1 << 12 << 13 << "Semi-monthly (12th & 13th)";
        QTest::newRow("21st & 22nd") << semi << 1 << 21 << 22 << "Semi-monthly (21st & 22nd)";
        QTest::newRow("23rd & 31st") << semi << 1 << 23 << 31 << "Semi-monthly (23rd & 31st)";
        QTest::newRow("32 & -1 are last days") << semi << 1 << 32 << -1 << "Semi-monthly (last day & last day)";
        // A semi-monthly schedule is defined by its two days, so an interval of 3 leaves the label
        // unchanged.
        QTest::newRow("interval ignored") << semi << 3 << 1 << 15 << "Semi-monthly (1st & 15th)";
        // Other frequencies ignore the two days; 1 and 15 are filler from here on.
        QTest::newRow("monthly") << int(Frequency::Monthly) << 1 << 1 << 15 << "Monthly";
        // An interval of 0 reads like 1, giving "Weekly" and not "Every 0 weeks".
        QTest::newRow("interval 0") << int(Frequency::Weekly) << 0 << 1 << 15 << "Weekly";
        QTest::newRow("daily") << int(Frequency::Daily) << 1 << 1 << 15 << "Daily";
        QTest::newRow("semi-annual word") << int(Frequency::SemiAnnual) << 1 << 1 << 15 << "Semi-annual";
        QTest::newRow("every 3 days") << int(Frequency::Daily) << 3 << 1 << 15 << "Every 3 days";
        QTest::newRow("every 2 weeks") << int(Frequency::Weekly) << 2 << 1 << 15 << "Every 2 weeks";
        QTest::newRow("every 2 months") << int(Frequency::Monthly) << 2 << 1 << 15 << "Every 2 months";
        QTest::newRow("every 5 years") << int(Frequency::Annual) << 5 << 1 << 15 << "Every 5 years";
        // Bi-weekly, quarterly and semi-annual have no simple unit to count, so a larger interval
        // becomes a multiplier after the name: 2 gives "(×2)" where weekly would give "Every 2
        // weeks".
        QTest::newRow("biweekly x2") << int(Frequency::Biweekly) << 2 << 1 << 15 << QString::fromUtf8("Bi-weekly (\u00D72)");
        QTest::newRow("quarterly x4") << int(Frequency::Quarterly) << 4 << 1 << 15 << QString::fromUtf8("Quarterly (\u00D74)");
        QTest::newRow("semi_annual x2") << int(Frequency::SemiAnnual) << 2 << 1 << 15
                                        << QString::fromUtf8("Semi-annual (\u00D72)");
    }

    void labels()
    {
        QFETCH(int, frequency);
        QFETCH(int, interval);
        QFETCH(int, day1);
        QFETCH(int, day2);
        QFETCH(QString, label);
        QCOMPARE(recurringFrequencyLabel(Frequency(frequency), interval, day1, day2), label);
    }


    void translatedLabels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("day1");
        QTest::addColumn<int>("day2");
        QTest::addColumn<QString>("label");

        const auto semi = int(Frequency::SemiMonthly);
        const auto monthly = int(Frequency::Monthly);
        const auto semiAnnual = int(Frequency::SemiAnnual);
        const auto biweekly = int(Frequency::Biweekly);
        struct Row {
            const char* language;
            int frequency, interval, day1, day2;
            const char* label;
        };
        // The day rules differ by language: French writes only the first as an ordinal ("1er" but
        // "2", "21", "31"), German puts a period after the number, Japanese adds a day character
        // and Spanish leaves the number bare. Day 0 becomes that language's own words for the last
        // day.
        const Row rows[] = {
            {"es", semi, 1, 1, 15, "Dos veces al mes (1 y 15)"},
            {"es", semi, 1, 21, 31, "Dos veces al mes (21 y 31)"},
            {"es", semi, 1, 15, 0, "Dos veces al mes (15 y último día)"},
            {"es", monthly, 1, 1, 15, "Mensual"},
            {"es", semiAnnual, 1, 1, 15, "Semestral"},
            {"es", biweekly, 2, 1, 15, "Cada dos semanas (×2)"},
            {"de", semi, 1, 1, 15, "Halbmonatlich (1. & 15.)"},
            {"de", semi, 1, 21, 31, "Halbmonatlich (21. & 31.)"},
            {"de", semi, 1, 15, 0, "Halbmonatlich (15. & letzter Tag)"},
            {"de", monthly, 1, 1, 15, "Monatlich"},
            {"de", semiAnnual, 1, 1, 15, "Halbjährlich"},
            {"de", biweekly, 2, 1, 15, "Zweiwöchentlich (×2)"},
            {"fr", semi, 1, 1, 15, "Deux fois par mois (1er et 15)"},
            {"fr", semi, 1, 21, 31, "Deux fois par mois (21 et 31)"},
            {"fr", semi, 1, 2, 3, "Deux fois par mois (2 et 3)"},
            {"fr", semi, 1, 15, 0, "Deux fois par mois (15 et dernier jour)"},
            {"fr", monthly, 1, 1, 15, "Mensuelle"},
            {"fr", semiAnnual, 1, 1, 15, "Semestrielle"},
            {"ja", semi, 1, 1, 15, "月2回 (1日と15日)"},
            {"ja", semi, 1, 21, 31, "月2回 (21日と31日)"},
            {"ja", semi, 1, 15, 0, "月2回 (15日と末日)"},
            {"ja", monthly, 1, 1, 15, "毎月"},
            {"ja", semiAnnual, 1, 1, 15, "半年ごと"},
            {"ja", biweekly, 2, 1, 15, "隔週 (×2)"},
        };
        // addRow() takes a printf-style format, so a row is tagged for example "de: Monatlich" and
        // a failure names its language.
        for (const Row& row : rows)
            QTest::addRow("%s: %s", row.language, row.label)
                << QString::fromLatin1(row.language) << row.frequency << row.interval << row.day1 << row.day2
                << QString::fromUtf8(row.label);
    }

    // The list names a schedule in the interface language, by that
    // language's rules for the days of the month.
    void translatedLabels()
    {
        QFETCH(QString, language);
        QFETCH(int, frequency);
        QFETCH(int, interval);
        QFETCH(int, day1);
        QFETCH(int, day2);
        QFETCH(QString, label);
        const InterfaceLanguage shown(language);
        // Checked before the label, so a translation that does not load is reported as such and
        // not as a wrong label.
        QVERIFY(shown.isLoaded());
        QCOMPARE(recurringFrequencyLabel(Frequency(frequency), interval, day1, day2), label);
    }

    void translatedFrequencyKeepsTheStoredWord_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("es") << "es" << "Semestral";
        QTest::newRow("de") << "de" << QString::fromUtf8("Halbjährlich");
        QTest::newRow("fr") << "fr" << "Semestrielle";
        QTest::newRow("ja") << "ja" << QString::fromUtf8("半年ごと");
    }

    // The translated word belongs to the display alone: the model shows "Halbjährlich" while the
    // database column holds "semi_annual". Storing the shown word would tie the data to the
    // interface language in use when it was saved.
    void translatedFrequencyKeepsTheStoredWord()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        const InterfaceLanguage interface(language);
        QVERIFY(interface.isLoaded());
        AppState* state = m_fixture->state();
        const QString account = m_fixture->addAccount(QStringLiteral("Words ") + language);
        // The language is part of the payee, and so of the id, because all four data rows insert
        // into the same database.
        RecurringTransaction r = item(QStringLiteral("Insurance ") + language, -50000, QDate(2026, 7, 1),
                                      Frequency::SemiAnnual);
        r.accountId = account;
        r.createdAt = r.updatedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(state->recurringRepo()->insert(r));
        RecurringModel model(state->accounts());
        model.setEntries(state->recurringRepo()->getAll());
        int row = 0;
        // getAll() also returns entries stored by earlier data rows, so the entry is looked up by
        // id and not expected at a fixed row. The check after the loop catches the case where it
        // was not found.
        while (row < model.rowCount() && model.entryAt(row).id != r.id)
            ++row;
        QVERIFY(row < model.rowCount());
        QCOMPARE(model.index(row, RecurringModel::FrequencyColumn).data().toString(), shown);
        // A QSqlQuery made without a connection uses Qt's default one. Reading the column directly
        // shows the stored text itself, before the repository turns it back into an enum.
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("SELECT frequency FROM recurring_transactions WHERE id = '%1'").arg(r.id)));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("semi_annual"));
    }

    void showsTheSevenColumns()
    {
        const QString usd = m_fixture->addAccount("Checking");
        const QString yen = m_fixture->addAccount("Tokyo", 0, "JPY");
        RecurringModel model(state()->accounts());
        // Attached before setEntries(), the tester also watches the model while its contents
        // change and reports broken model rules as test failures.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        const QDate today = QDate::currentDate();
        RecurringTransaction rent = item("Rent", -150000, today.addDays(-1));
        rent.accountId = usd;
        rent.autoPost = true;
        RecurringTransaction salary = item("Salary", 320000, today.addDays(10), Frequency::Biweekly);
        salary.accountId = yen;
        salary.isActive = false;
        salary.intervalCount = 2;
        // Passed with the later date first, so finding Rent in row 0 shows that the model sorted
        // them.
        model.setEntries({salary, rent});

        QCOMPARE(model.columnCount(), 7);
        QStringList headers;
        for (int c = 0; c < 7; ++c)
            headers << model.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, QStringList({"Account", "Payee", "Amount", "Frequency", "Next Due", "Auto", "Status"}));
        // Row headers, header roles other than the text and a section past the last column (7, as
        // columns run from 0 to 6) all give an invalid QVariant.
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
        QVERIFY(!model.headerData(7, Qt::Horizontal).isValid());

        // Next Due ascending: Rent first.
        QCOMPARE(payees(model), QStringList({"Rent", "Salary"}));
        const auto text = [&model](int row, int column) { return model.index(row, column).data().toString(); };
        QCOMPARE(text(0, 0), QString("Checking"));
        QCOMPARE(text(0, 2), QString("-$1,500.00"));
        QCOMPARE(text(0, 3), QString("Monthly"));
        QCOMPARE(text(0, 4), today.addDays(-1).toString("M/d/yyyy"));
        QCOMPARE(text(0, 5), QString("Yes"));
        QCOMPARE(text(0, 6), QString("Active"));
        QCOMPARE(text(1, 0), QString("Tokyo"));
        QCOMPARE(text(1, 2), QString("¥320,000"));
        QCOMPARE(text(1, 3), QString::fromUtf8("Bi-weekly (\u00D72)"));
        QCOMPARE(text(1, 5), QString("No"));
        QCOMPARE(text(1, 6), QString("Inactive"));

        QCOMPARE(model.index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
        // Only the negative amount is coloured. The positive one returns no colour at all, which
        // leaves the choice to the view.
        QCOMPARE(model.index(0, 2).data(Qt::ForegroundRole).value<QColor>(), Style::Color::negative());
        QVERIFY(!model.index(1, 2).data(Qt::ForegroundRole).isValid());
        // Rent was due yesterday and gets the green; Salary, inactive and due in ten days, gets
        // none.
        QCOMPARE(model.index(0, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 136, 0));
        QVERIFY(!model.index(1, 4).data(Qt::ForegroundRole).isValid());
        QCOMPARE(model.index(1, 6).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
        QVERIFY(!model.index(0, 6).data(Qt::ForegroundRole).isValid());
        QVERIFY(!model.index(0, 1).data(Qt::ToolTipRole).isValid());
        QVERIFY(!model.index(0, 1).data(Qt::TextAlignmentRole).isValid());

        // On the dark theme the due date takes the green that can be read there.
        state()->themeManager()->applyTheme(ThemeManager::Dark);
        // The same model gives the new colour without another setEntries(), so the colour must
        // follow the theme and not be fixed when entries are loaded.
        QCOMPARE(model.index(0, 4).data(Qt::ForegroundRole).value<QColor>(), QColor("#66BB6A"));
        // The theme belongs to the shared AppState and would otherwise stay dark for the tests
        // that follow.
        state()->themeManager()->applyTheme(ThemeManager::System);
    }

    void sorts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");

        // Store order: A, b, C, D (see sorts()).
        QTest::newRow("amount ascending, largest payment first")
            << 2 << int(Qt::AscendingOrder) << QStringList({"C", "A", "D", "b"});
        // Amounts compare with their sign: C -90000, A -5000, D 0, b 9000, read here from the end.
        QTest::newRow("amount descending") << 2 << int(Qt::DescendingOrder) << QStringList({"b", "D", "A", "C"});
        // A case-sensitive comparison would put "b" after "D".
        QTest::newRow("payee ignoring case") << 1 << int(Qt::AscendingOrder) << QStringList({"A", "b", "C", "D"});
        QTest::newRow("frequency by schedule, not label")
            << 3 << int(Qt::AscendingOrder) << QStringList({"D", "A", "C", "b"});
        // A has no due date and an invalid QDate sorts before any valid one. The other three share
        // a date and keep the order in which they were passed.
        QTest::newRow("next due, ties in store order") << 4 << int(Qt::AscendingOrder) << QStringList({"A", "b", "C", "D"});
        QTest::newRow("next due descending, ties reversed")
            << 4 << int(Qt::DescendingOrder) << QStringList({"D", "C", "b", "A"});
        // False sorts before true: only b posts automatically, so it comes last, and in the status
        // row only D is inactive, so it comes first.
        QTest::newRow("auto, off first") << 5 << int(Qt::AscendingOrder) << QStringList({"A", "C", "D", "b"});
        QTest::newRow("status, inactive first") << 6 << int(Qt::AscendingOrder) << QStringList({"D", "A", "b", "C"});
        QTest::newRow("account ignoring case") << 0 << int(Qt::AscendingOrder) << QStringList({"C", "D", "A", "b"});
    }

    void sorts()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, expected);

        const QString zeta = m_fixture->addAccount("zeta");
        const QString alpha = m_fixture->addAccount("Alpha");
        const QDate day(2030, 1, 1);
        RecurringTransaction a = item("A", -5000, QDate(), Frequency::Monthly);
        a.accountId = zeta;
        RecurringTransaction b = item("b", 9000, day, Frequency::Annual);
        b.accountId = zeta;
        b.autoPost = true;
        RecurringTransaction c = item("C", -90000, day, Frequency::SemiMonthly);
        c.accountId = alpha;
        RecurringTransaction d = item("D", 0, day, Frequency::Daily);
        d.accountId = alpha;
        d.isActive = false;

        RecurringModel model(state()->accounts());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setEntries({a, b, c, d});
        // Until sort() is called the model orders by Next Due, column 4.
        QCOMPARE(model.sortColumn(), 4);
        model.sort(column, Qt::SortOrder(order));
        QCOMPARE(payees(model), expected);

        // New entries come in sorted by the column chosen; where no keys tie
        // the order they arrive in plays no part.
        model.setEntries({d, c, b, a});
        QCOMPARE(model.sortColumn(), column);
        // Payee, amount and frequency differ in all four entries. The other columns hold equal
        // keys, such as two entries per account, so there the reversed input may change the
        // result.
        if (column >= 1 && column <= 3)
            QCOMPARE(payees(model), expected);
    }

    void sortIgnoresColumnsOutsideTheTable()
    {
        // With no account repository the model must still work; its Account column is then empty.
        RecurringModel model(nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setEntries({item("B", 1, QDate(2030, 1, 2)), item("A", 2, QDate(2030, 1, 1))});
        // Both calls ask for descending order, so if either took effect B would come before A and
        // sortOrder() would change.
        model.sort(-1, Qt::DescendingOrder);
        model.sort(7, Qt::DescendingOrder);
        QCOMPARE(model.sortColumn(), 4);
        QCOMPARE(model.sortOrder(), Qt::AscendingOrder);
        QCOMPARE(payees(model), QStringList({"A", "B"}));
        QVERIFY(!model.index(0, 0).data().toString().size());
        // Row 5 does not exist, so index() returns an invalid index and data() must answer it with
        // an invalid QVariant.
        QVERIFY(!model.data(model.index(5, 0)).isValid());
    }

    void accountNamesAreCachedUntilTheNextEntries()
    {
        const QString id = m_fixture->addAccount("Old Name");
        const QString deleted = m_fixture->addAccount("Closed Card");
        // A soft-deleted account still supplies its name to entries that refer to it, unlike an id
        // that matches no account, which shows as empty text.
        QVERIFY(state()->accounts()->softDelete(deleted));
        // Rising due dates keep the three entries in rows 0, 1 and 2 under the default sort.
        RecurringTransaction mine = item("Mine", -100, QDate(2030, 1, 1));
        mine.accountId = id;
        RecurringTransaction closed = item("Closed", -100, QDate(2030, 1, 2));
        closed.accountId = deleted;
        RecurringTransaction unknown = item("Unknown", -100, QDate(2030, 1, 3));
        unknown.accountId = "no-such-account";

        RecurringModel model(state()->accounts());
        model.setEntries({mine, closed, unknown});
        QCOMPARE(model.index(0, 0).data().toString(), QString("Old Name"));
        QCOMPARE(model.index(1, 0).data().toString(), QString("Closed Card"));
        QCOMPARE(model.index(2, 0).data().toString(), QString());
        QCOMPARE(model.index(2, 2).data().toString(), QString("-$1.00"));   // unknown account: USD

        std::optional<Account> account = state()->accounts()->getById(id);
        account->name = "New Name";
        QVERIFY(state()->accounts()->update(*account));
        // The name was already read once before the rename, and the change goes through the
        // repository without telling the model. The old name stays until setEntries() is called
        // again, even with the same entries.
        QCOMPARE(model.index(0, 0).data().toString(), QString("Old Name"));
        model.setEntries({mine, closed, unknown});
        QCOMPARE(model.index(0, 0).data().toString(), QString("New Name"));
    }

private:
    // Usable only once initTestCase() has created the fixture.
    AppState* state() const { return m_fixture->state(); }

    // Owned by this class: created in initTestCase() and deleted in cleanupTestCase().
    AppStateFixture* m_fixture = nullptr;
};

// The .moc include after this line is needed because a Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
TALLIMOR_TEST_MAIN(TestRecurringModel)
#include "tst_recurringmodel.moc"
