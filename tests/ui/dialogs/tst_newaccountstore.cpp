/*
 * Checks that a new account and its opening-balance transaction are stored together or not at all.
 * FilledForm enters values into a real account form, store() passes what the form holds to
 * NewAccountStore, and the tests read the outcome back through the repositories. Signal listeners
 * are attached before the store call, since they hear nothing sent earlier. Qt Test calls init()
 * and cleanup() around every test and every data row, so each starts on a new fixture.
 */
#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "data/Database.h"
#include "data/TransactionRepository.h"
#include "support/AppStateFixture.h"
#include "support/TestMain.h"
#include "ui/dialogs/AccountFormDialog.h"
#include "ui/dialogs/NewAccountStore.h"
#include "ui/widgets/SmartAmountField.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

namespace {

const QString kPayee = QStringLiteral("Opening Balance");

// A new-account form filled in with the keyboard.
struct FilledForm {
    // Kept as a member because account() and startingBalanceDate() are read from it after the
    // constructor has finished.
    AccountFormDialog form;

    FilledForm(const QString& name, const QString& amount, const QString& currency = "USD",
               const QDate& asOf = QDate(2025, 2, 3))
    {
        QTest::keyClicks(form.findChild<QLineEdit*>("nameEdit"), name);
        auto* currencies = form.findChild<QComboBox*>("currencyCombo");
        // The currency is set before the amount is typed, so the field already follows that
        // currency's decimals. An unknown code makes findData return -1, which clears the
        // selection.
        currencies->setCurrentIndex(currencies->findData(currency));
        auto* balance = form.findChild<SmartAmountField*>("startingBalanceField");
        // Selecting everything makes the typed digits replace the field's initial text instead of
        // joining it.
        balance->selectAll();
        QTest::keyClicks(balance, amount);
        form.findChild<QDateEdit*>("asOfDateEdit")->setDate(asOf);
    }
};

}

class TestNewAccountStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppStateFixture> m_fixture;

    AppState* state() const { return m_fixture->state(); }

    // Takes the account and date from the form as entered, with kPayee as the text for the opening
    // row.
    NewAccountStore::Result store(const FilledForm& filled)
    {
        return NewAccountStore::store(state(), filled.form.account(), filled.form.startingBalanceDate(), kPayee);
    }

    // Runs raw SQL on the application's own connection, so a trigger made here applies to the
    // repositories' writes. A failing statement marks the test as failed but returns only from
    // this helper; the caller goes on.
    void exec(const QString& sql)
    {
        QSqlQuery query(state()->database()->db());
        QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<AppStateFixture>();
        QVERIFY(m_fixture->isValid());
    }

    void cleanup() { m_fixture.reset(); }

    void emptyNameStoresNothing()
    {
        QSignalSpy accountsChanged(state()->accounts(), &AccountRepository::accountsChanged);
        // A name of blanks counts as empty. The amount is a real one, so the name alone must stop
        // the store.
        FilledForm filled("   ", "100");
        const NewAccountStore::Result result = store(filled);
        QCOMPARE(result.outcome, NewAccountStore::Outcome::NothingToStore);
        QVERIFY(!result.stored());
        QVERIFY(state()->accounts()->getAll().isEmpty());
        QCOMPARE(accountsChanged.count(), 0);
    }

    void zeroBalanceStoresNoOpeningRow()
    {
        QSignalSpy transactionsChanged(state()->transactions(), &TransactionRepository::transactionsChanged);
        FilledForm filled("Wallet", "0");
        const NewAccountStore::Result result = store(filled);
        QVERIFY(result.stored());
        const std::optional<Account> stored = state()->accounts()->getById(result.accountId);
        QVERIFY(stored);
        QCOMPARE(stored->name, QString("Wallet"));
        // With a zero amount the account is the only thing written, and listeners for transactions
        // hear nothing.
        QCOMPARE(stored->startingBalance, qint64(0));
        QVERIFY(state()->transactions()->getByAccount(result.accountId).isEmpty());
        QCOMPARE(transactionsChanged.count(), 0);
    }

    void openingBalanceRow_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("amount");
        // Amounts are in the currency's smallest unit: 100.00 dollars is 10000 cents, while yen
        // has no smaller unit, so 500 stays 500.
        QTest::newRow("dollars") << "USD" << "100.00" << qint64(10000);
        QTest::newRow("overdrawn") << "USD" << "-42.10" << qint64(-4210);
        QTest::newRow("yen") << "JPY" << "500" << qint64(500);
    }

    void openingBalanceRow()
    {
        QFETCH(QString, currency);
        QFETCH(QString, typed);
        QFETCH(qint64, amount);

        // Listeners hear of the account once it is there to be read.
        QSignalSpy transactionsChanged(state()->transactions(), &TransactionRepository::transactionsChanged);
        int accountsHeard = 0;
        bool readable = false;
        // The lambda runs during the emission and queries at that moment. A QSignalSpy would only
        // count the signal, not show that the account could already be read.
        connect(state()->accounts(), &AccountRepository::accountsChanged, this, [&] {
            ++accountsHeard;
            readable = state()->accounts()->getAll().size() == 1;
        });

        FilledForm filled("Household", typed, currency);
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        const NewAccountStore::Result result = store(filled);
        QVERIFY(result.stored());
        QCOMPARE(accountsHeard, 1);
        QVERIFY(readable);
        QCOMPARE(transactionsChanged.count(), 1);
        // The first argument of the first emission, which is the id of the account that changed.
        QCOMPARE(transactionsChanged.first().first().toString(), result.accountId);

        const Account account = *state()->accounts()->getById(result.accountId);
        // The typed amount goes into the transaction and the account itself keeps zero. If both
        // held it, the register would count it twice: 10000 plus 10000 would show 20000.
        QCOMPARE(account.startingBalance, qint64(0));
        QCOMPARE(account.currency, currencyFromString(currency));
        const QList<Transaction> rows = state()->transactions()->getByAccount(result.accountId);
        QCOMPARE(rows.size(), 1);
        const Transaction& t = rows.first();
        QCOMPARE(t.amount, amount);
        QCOMPARE(t.date, QDate(2025, 2, 3));
        QCOMPARE(t.payee, kPayee);
        QVERIFY(t.cleared);
        QVERIFY(t.reconciled);
        QCOMPARE(t.id.size(), 36);
        QVERIFY(t.id != account.id);
        QVERIFY(t.createdAt >= before);
        QCOMPARE(t.updatedAt, t.createdAt);
        QVERIFY(t.categoryId.isEmpty());
        QVERIFY(!t.isTransfer());
        QCOMPARE(t.syncStatus, SyncStatus::Pending);

        // The register shows the opening row once, not also a stored balance.
        const QList<RegisterEntry> reg = state()->transactions()->getRegister(result.accountId);
        QCOMPARE(reg.size(), 1);
        QCOMPARE(reg.first().runningBalance, amount);
    }

    void aFailedWriteStoresNeither_data()
    {
        // Each trigger makes SQLite refuse one of the two inserts, so the rollback is tested
        // whichever row is written first. ABORT undoes only the failing statement and leaves a
        // surrounding transaction open, so the store has to undo the other row itself.
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("warning");
        QTest::newRow("opening row refused")
            << "CREATE TRIGGER refuse BEFORE INSERT ON transactions BEGIN SELECT RAISE(ABORT, 'refused'); END"
            << "TransactionRepository::insert failed:";
        QTest::newRow("account refused")
            << "CREATE TRIGGER refuse BEFORE INSERT ON accounts BEGIN SELECT RAISE(ABORT, 'refused'); END"
            << "AccountRepository::insert failed:";
    }

    void aFailedWriteStoresNeither()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, warning);
        exec(trigger);
        QSignalSpy accountsChanged(state()->accounts(), &AccountRepository::accountsChanged);
        QSignalSpy transactionsChanged(state()->transactions(), &TransactionRepository::transactionsChanged);

        FilledForm filled("Household", "100.00");
        // Kept in a variable because a failed result carries no id, and the lookup further down
        // needs the one that was passed in.
        const Account entered = filled.form.account();
        // Has to be registered before the store call, and fails the test if the warning does not
        // come. Only the start is matched, because the database's error text follows it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(warning)));
        const NewAccountStore::Result result =
            NewAccountStore::store(state(), entered, filled.form.startingBalanceDate(), kPayee);
        QCOMPARE(result.outcome, NewAccountStore::Outcome::Failed);
        QVERIFY(result.accountId.isEmpty());
        QVERIFY(state()->accounts()->getAll().isEmpty());
        QVERIFY(!state()->accounts()->getById(entered.id));
        QCOMPARE(accountsChanged.count(), 0);
        QCOMPARE(transactionsChanged.count(), 0);

        // Nothing is left open: the next write commits on its own.
        exec("DROP TRIGGER refuse");
        QVERIFY(store(filled).stored());
        // One account, not two, shows that the refused attempt left no row behind.
        QCOMPARE(state()->accounts()->getAll().size(), 1);
    }
};

TALLIMOR_TEST_MAIN(TestNewAccountStore)
#include "tst_newaccountstore.moc"
