/*
 * Checks the reconciliation history window against a real repository: each test stores accounts
 * and reconciliations through the fixture, passes an account id to setAccountId, then reads the
 * title, table and empty-state label back by object name. Qt Test calls init and cleanup around
 * each test function and each data row, so no stored rows or widgets carry over. Amounts are
 * stored as whole numbers of the currency's smallest unit and compared as formatted text. Rows
 * must be stored before setAccountId, because the tests read the table straight after that call.
 */
#include "support/TestMain.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/AccountRepository.h"
#include "data/ReconciliationRepository.h"
#include "support/AppStateFixture.h"
#include "support/WindowShots.h"
#include "ui/screens/ReconciliationHistoryScreen.h"

#include <QLabel>
#include <QSqlQuery>
#include <QTableWidget>
#include <QUuid>

#include <ctime>

namespace {

// Sets the process's time zone for one test and puts the old one back.
class TimeZoneScope
{
public:
    // The initialisers save the old value before the body overwrites it. tzset() makes the C
    // library read TZ again; without it local-time conversion could go on using the previous zone.
    explicit TimeZoneScope(const char* tz)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_old(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~TimeZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    // Needed beside m_old because qgetenv returns an empty array both for an unset variable and
    // for one set to nothing.
    bool m_had;
    QByteArray m_old;
};

}

class TestReconciliationHistoryScreen : public QObject
{
    Q_OBJECT

private slots:
    // A failed QVERIFY returns from init at once, so the screen is built only on a valid fixture.
    void init()
    {
        m_fixture = new AppStateFixture;
        QVERIFY(m_fixture->isValid());
        m_screen = new ReconciliationHistoryScreen(state());
        m_screen->resize(750, 500);
    }

    void cleanup()
    {
        // The screen was built on the fixture's AppState, so it goes first, while that state still
        // exists.
        delete m_screen;
        delete m_fixture;
    }

    void startsEmptyWithTheGeneralTitle()
    {
        QCOMPARE(title()->text(), QString("Reconciliation History"));
        QCOMPARE(table()->columnCount(), 4);
        QStringList headers;
        for (int c = 0; c < 4; ++c)
            headers << table()->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, QStringList({"Statement Date", "Statement Balance", "Reconciled Balance", "Completed"}));
        QCOMPARE(table()->rowCount(), 0);
        QVERIFY(emptyState()->isHidden());
        QCOMPARE(m_screen->findChild<QLabel*>("historySubtitle")->styleSheet(), QString("color: #6E8A7E;"));
    }

    void listsNewestStatementFirstInTheAccountsCurrency()
    {
        const QString id = m_fixture->addAccount("Everyday Checking");
        // Stored in the order January, March, February, so neither insertion order nor its reverse
        // gives the expected list. The completion dates differ from the statement dates, which are
        // what column 0 shows.
        addReconciliation(id, QDate(2024, 1, 31), 152340, QDateTime(QDate(2024, 2, 3), QTime(14, 5), Qt::UTC));
        addReconciliation(id, QDate(2024, 3, 31), -2500, QDateTime(QDate(2024, 4, 2), QTime(9, 0), Qt::UTC));
        addReconciliation(id, QDate(2024, 2, 29), 0, QDateTime(QDate(2024, 3, 1), QTime(18, 45), Qt::UTC));
        const QString yen = m_fixture->addAccount("Tokyo Savings", 0, "JPY");
        addReconciliation(yen, QDate(2024, 5, 31), 125000, QDateTime(QDate(2024, 6, 1), QTime(8, 0), Qt::UTC));

        m_screen->setAccountId(id);
        QCOMPARE(title()->text(), QString("Reconciliation History — Everyday Checking"));
        QVERIFY(!table()->isHidden());
        QVERIFY(emptyState()->isHidden());
        QCOMPARE(table()->rowCount(), 3);
        QCOMPARE(cell(0, 0), QString("Mar 31, 2024"));
        QCOMPARE(cell(1, 0), QString("Feb 29, 2024"));
        QCOMPARE(cell(2, 0), QString("Jan 31, 2024"));
        // -2500 cents become -$25.00; both balance columns agree because addReconciliation stores
        // one amount in both fields.
        QCOMPARE(cell(0, 1), QString("-$25.00"));
        QCOMPARE(cell(0, 2), QString("-$25.00"));
        QCOMPARE(cell(2, 1), QString("$1,523.40"));

        // Negative balances in the negative colour; zero and positive ones
        // in the table's own text colour.
        QCOMPARE(table()->item(0, 1)->foreground().color(), Style::Color::negative());
        QCOMPARE(table()->item(0, 2)->foreground().color(), Style::Color::negative());
        // NoBrush means the item has no foreground of its own, so the view paints it with the
        // palette's text colour.
        QCOMPARE(table()->item(1, 1)->foreground().style(), Qt::NoBrush);
        QCOMPARE(table()->item(2, 1)->foreground().style(), Qt::NoBrush);
        QCOMPARE(int(table()->item(2, 1)->textAlignment()), int(Qt::AlignRight | Qt::AlignVCenter));

        m_screen->setAccountId(yen);
        QCOMPARE(table()->rowCount(), 1);
        // The yen has no smaller unit, so 125000 is shown undivided; the dollar format would give
        // $1,250.00. The single row also shows that the first account's three rows were replaced.
        QCOMPARE(cell(0, 1), QString("¥125,000"));

        m_screen->setAccountId(id);
        m_screen->show();
        WindowShots::grabBoth(m_screen, "reconciliation-history", state()->themeManager());
    }

    void completionTimeIsShownInLocalTime_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("shown");
        // POSIX-style Etc zones carry the opposite sign: Etc/GMT-2 is two hours ahead of UTC.
        // 23:30 UTC on May 1 is therefore 1:30 on May 2, which covers the change of date as well
        // as of hour.
        QTest::newRow("UTC+2") << QByteArray("Etc/GMT-2") << "May 2, 2024 1:30 am";
        QTest::newRow("UTC") << QByteArray("UTC") << "May 1, 2024 11:30 pm";
        QTest::newRow("UTC-5") << QByteArray("Etc/GMT+5") << "May 1, 2024 6:30 pm";
    }

    void completionTimeIsShownInLocalTime()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QString, shown);
        // Must be in force before setAccountId fills the cells. Being a scope object, it also
        // restores the zone when a failing QCOMPARE returns early.
        TimeZoneScope zone(tz.constData());
        const QString id = m_fixture->addAccount("Checking");
        addReconciliation(id, QDate(2024, 4, 30), 1000, QDateTime(QDate(2024, 5, 1), QTime(23, 30), Qt::UTC));
        m_screen->setAccountId(id);
        QCOMPARE(cell(0, 3), shown);
    }

    void anAccountWithoutReconciliationsShowsTheEmptyState()
    {
        const QString five = m_fixture->addAccount("Five");
        for (int month = 1; month <= 5; ++month)
            addReconciliation(five, QDate(2024, month, 10), month * 100, QDateTime::currentDateTimeUtc());
        const QString two = m_fixture->addAccount("Two");
        addReconciliation(two, QDate(2024, 1, 10), 1, QDateTime::currentDateTimeUtc());
        addReconciliation(two, QDate(2024, 2, 10), 2, QDateTime::currentDateTimeUtc());
        const QString none = m_fixture->addAccount("None");

        // Going from five rows to two and then none would reveal rows left over from the account
        // shown before.
        m_screen->setAccountId(five);
        QCOMPARE(table()->rowCount(), 5);
        m_screen->setAccountId(two);
        QCOMPARE(table()->rowCount(), 2);
        m_screen->setAccountId(none);
        // isHidden reads the widget's own flag. isVisible would be false for every child here, as
        // the window has not been shown yet.
        QVERIFY(table()->isHidden());
        QVERIFY(!emptyState()->isHidden());
        QCOMPARE(emptyState()->text(),
                 QString("No reconciliations yet. Reconcile your account from the register to see the history here."));
        QCOMPARE(emptyState()->styleSheet(), QString("color: #6E8A7E; padding: 32px;"));
        QCOMPARE(title()->text(), QString("Reconciliation History — None"));
        m_screen->show();
        WindowShots::grabBoth(m_screen, "reconciliation-history-empty", state()->themeManager());

        // And back: the table returns.
        m_screen->setAccountId(two);
        QVERIFY(!table()->isHidden());
        QVERIFY(emptyState()->isHidden());
    }

    void softDeletedReconciliationsAreNotListed()
    {
        const QString id = m_fixture->addAccount("Checking");
        addReconciliation(id, QDate(2024, 1, 31), 100, QDateTime::currentDateTimeUtc());
        const QString gone = addReconciliation(id, QDate(2024, 2, 29), 200, QDateTime::currentDateTimeUtc());
        // A query without a named connection runs on Qt's default connection. Setting deleted_at
        // keeps the row in the table, so the listing itself has to filter it out.
        QSqlQuery query;
        QVERIFY(query.prepare("UPDATE reconciliations SET deleted_at = ? WHERE id = ?"));
        query.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        query.addBindValue(gone);
        QVERIFY(query.exec());

        m_screen->setAccountId(id);
        QCOMPARE(table()->rowCount(), 1);
        QCOMPARE(cell(0, 0), QString("Jan 31, 2024"));
    }

    void accountNamesAreShownAsWritten()
    {
        const QString id = m_fixture->addAccount("<b>Joint</b> & Co");
        m_screen->setAccountId(id);
        QCOMPARE(title()->text(), QString("Reconciliation History — <b>Joint</b> & Co"));
        // Under Qt's default AutoText a name holding tags could be rendered as rich text;
        // PlainText keeps the brackets and ampersand literal.
        QCOMPARE(title()->textFormat(), Qt::PlainText);
    }

    void aMissingAccountIsListedInDollarsUnderThePreviousTitle()
    {
        const QString yen = m_fixture->addAccount("Tokyo Savings", 0, "JPY");
        m_screen->setAccountId(yen);
        QSqlQuery query;
        // With enforcement on, SQLite would refuse a row whose account does not exist. It is
        // turned on again before the screen reads.
        QVERIFY(query.exec("PRAGMA foreign_keys = OFF"));
        addReconciliation("gone-account", QDate(2024, 1, 31), 1234, QDateTime::currentDateTimeUtc());
        QVERIFY(query.exec("PRAGMA foreign_keys = ON"));
        m_screen->setAccountId("gone-account");
        // The title keeps the earlier account's name but the currency does not carry over: 1234 is
        // shown as $12.34, not as ¥1,234.
        QCOMPARE(title()->text(), QString("Reconciliation History — Tokyo Savings"));
        QCOMPARE(table()->rowCount(), 1);
        QCOMPARE(cell(0, 1), QString("$12.34"));
    }

    void anEmptyIdLeavesTheWindowAsItWas()
    {
        const QString id = m_fixture->addAccount("Checking");
        addReconciliation(id, QDate(2024, 1, 31), 100, QDateTime::currentDateTimeUtc());
        m_screen->setAccountId(id);
        // An empty id is ignored rather than treated as an account without history, so rows and
        // title both stay.
        m_screen->setAccountId(QString());
        QCOMPARE(table()->rowCount(), 1);
        QCOMPARE(title()->text(), QString("Reconciliation History — Checking"));
    }

private:
    AppState* state() const { return m_fixture->state(); }
    QLabel* title() const { return m_screen->findChild<QLabel*>("historyTitle"); }
    QLabel* emptyState() const { return m_screen->findChild<QLabel*>("historyEmptyState"); }
    QTableWidget* table() const { return m_screen->findChild<QTableWidget*>("historyTable"); }
    QString cell(int row, int column) const { return table()->item(row, column)->text(); }

    // Stores one balance as both statement and reconciled amount. Returns the new id, or an empty
    // string if the insert failed, which most callers notice only through a wrong row count.
    QString addReconciliation(const QString& accountId, QDate statementDate, qint64 balance, const QDateTime& completed)
    {
        Reconciliation r;
        r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        r.accountId = accountId;
        r.statementDate = statementDate;
        r.statementBalance = balance;
        r.reconciledBalance = balance;
        r.completedAt = completed;
        r.createdAt = completed;
        r.updatedAt = completed;
        return state()->reconciliationRepo()->insert(r) ? r.id : QString();
    }

    AppStateFixture* m_fixture = nullptr;
    ReconciliationHistoryScreen* m_screen = nullptr;
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the class.
TALLIMOR_TEST_MAIN(TestReconciliationHistoryScreen)
#include "tst_reconciliationhistoryscreen.moc"
