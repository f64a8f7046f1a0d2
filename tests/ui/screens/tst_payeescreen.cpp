/*
 * Drives PayeeScreen with simulated clicks and keys, then checks the result in the list on screen,
 * in the boxes recorded by MessageBox and in the transactions table, which helpers read by SQL.
 * Before each test or data row, init() builds a new fixture with nine transactions, and the
 * numbers expected in the tests follow from that seed. A typical test selects names, types in
 * renameEdit, presses a button and compares. Signal spies and box answers have to be in place
 * before the press, because the press runs the whole action before it returns.
 */
#include "app/AppState.h"
#include "data/Database.h"
#include "data/SqlValue.h"
#include "data/TransactionRepository.h"
#include "support/AppStateFixture.h"
#include "support/TestMain.h"
#include "support/WindowShots.h"
#include "ui/MessageBox.h"
#include "ui/screens/PayeeScreen.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

// Qt Test runs the private slots as tests, with init() and cleanup() around each one. The
// functions above them are plain helpers. A slot whose name ends in _data feeds the test of the
// same name, which then runs once per row.
class TestPayeeScreen : public QObject
{
    Q_OBJECT

private:
    // The screen works on the state this fixture owns, so the fixture has to outlive m_screen.
    // Declaring it first gives that order on destruction too, since members are destroyed in
    // reverse.
    std::unique_ptr<AppStateFixture> m_fixture;
    std::unique_ptr<PayeeScreen> m_screen;
    QString m_checking;
    QString m_savings;

    // Widgets are found by object name at each call, so renaming one in the screen breaks the
    // tests at run time, not at compile time.
    QListWidget* list() const { return m_screen->findChild<QListWidget*>("payeeList"); }
    QLineEdit* renameEdit() const { return m_screen->findChild<QLineEdit*>("renameEdit"); }
    // Names come back in row order, so a comparison with a list also checks the sorting.
    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < list()->count(); ++row)
            names << list()->item(row)->text();
        return names;
    }

    // A click on the first name, Ctrl+clicks on the others, as a person selects.
    void select(const QStringList& names)
    {
        for (int i = 0; i < names.size(); ++i) {
            // MatchExactly tells case apart, which is needed here because the seed holds both
            // "Acme" and "acme".
            const auto found = list()->findItems(names[i], Qt::MatchExactly);
            // A failed check leaves this helper only. The test is marked as failed, but its next
            // lines still run.
            QVERIFY2(found.size() == 1, qPrintable(names[i]));
            // visualItemRect() gives viewport coordinates, so the click must go to the viewport
            // and not to the list itself.
            const QPoint at = list()->visualItemRect(found.first()).center();
            // The plain first click drops an earlier selection and the Ctrl+clicks add to it. An
            // empty list of names clicks nothing and leaves the selection as it was.
            QTest::mouseClick(list()->viewport(), Qt::LeftButton,
                              i == 0 ? Qt::KeyboardModifiers() : Qt::ControlModifier, at);
        }
    }

    void click(const char* button) { QTest::mouseClick(m_screen->findChild<QPushButton*>(button), Qt::LeftButton); }

    QSqlDatabase& db() const { return m_fixture->state()->database()->db(); }

    // Counts live rows by default, or only soft-deleted ones when deleted is true.
    int countWithPayee(const QString& payee, bool deleted = false) const
    {
        QSqlQuery query(db());
        // NULL and NOT NULL are SQL keywords and cannot be bound, so they are joined to the text,
        // while the payee is bound.
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE payee = ? AND deleted_at IS ")
                      + (deleted ? "NOT NULL" : "NULL"));
        query.addBindValue(payee);
        query.exec();
        // A failed query gives -1, which cannot be mistaken for a count of zero.
        return query.next() ? query.value(0).toInt() : -1;
    }

    void exec(const QString& sql)
    {
        QSqlQuery query(db());
        QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
    }

    // Every row's payee, updated time and sync status.
    QStringList snapshot() const
    {
        QStringList rows;
        QSqlQuery query(db());
        // Deleted rows are read too, and the fixed order lets two snapshots be compared as lists.
        query.exec("SELECT id, payee, updated_at, sync_status FROM transactions ORDER BY id");
        while (query.next())
            rows << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                query.value(3).toString()}.join('|');
        return rows;
    }

    // The date and amount are the same for each row, so rows differ only by account and payee.
    // Returns the new row's id.
    QString add(const QString& accountId, const QString& payee)
    {
        return m_fixture->addTransaction(accountId, "2025-03-01", payee, -1500);
    }

private slots:
    void init()
    {
        // The record of shown boxes is static and outlives the fixture, so boxes from the previous
        // test would otherwise be counted in this one.
        MessageBox::clearShown();
        m_fixture = std::make_unique<AppStateFixture>();
        QVERIFY(m_fixture->isValid());
        m_checking = m_fixture->addAccount("Checking");
        m_savings = m_fixture->addAccount("Savings");
        // Live rows per name: Acme 3 over two accounts, acme 1, Alpha 1, Beta 2, Gamma 1, Corner
        // Bakery 1. Adding a row here changes the totals expected below.
        add(m_checking, "Acme");
        add(m_checking, "Acme");
        add(m_savings, "Acme");
        add(m_checking, "acme");
        add(m_checking, "Alpha");
        add(m_checking, "Beta");
        add(m_savings, "Beta");
        add(m_checking, "Gamma");
        add(m_checking, "Corner Bakery");
        m_screen = std::make_unique<PayeeScreen>(m_fixture->state());
        m_screen->resize(550, 500);
        m_screen->show();
        // Loads the names stored above. A test that later adds a new name has to call refresh()
        // again before it can select it.
        m_screen->refresh();
    }

    void cleanup()
    {
        // The screen goes first because it was built on the fixture's state.
        m_screen.reset();
        m_fixture.reset();
    }

    void listsEveryLivePayeeOnce()
    {
        // This name stands on one row only, so deleting that row must take the name off the list.
        const QString gone = add(m_checking, "Only Deleted");
        QVERIFY(m_fixture->state()->transactions()->softDelete(gone));
        m_screen->refresh();
        // Byte order: capitals before lower case.
        QCOMPARE(listed(), (QStringList{"Acme", "Alpha", "Beta", "Corner Bakery", "Gamma", "acme"}));
        QCOMPARE(list()->selectionMode(), QAbstractItemView::ExtendedSelection);
        select({"Beta"});
        WindowShots::grabBoth(m_screen.get(), "payees-window", m_fixture->state()->themeManager());
    }

    void renameAcrossAccounts()
    {
        QSignalSpy changed(m_screen.get(), &PayeeScreen::payeesChanged);
        QSqlQuery before(db());
        // One known version and status on all rows makes each later write visible: a renamed row
        // goes from 3 to 4 and from synced to pending.
        QVERIFY(before.exec("UPDATE transactions SET version = 3, sync_status = 'synced'"));

        select({"Acme"});
        QTest::keyClicks(renameEdit(), "  ACME Corp ");
        click("renameButton");

        QCOMPARE(MessageBox::lastShown().title, QString("Rename Complete"));
        // Two Acme rows in Checking and one in Savings make 3; "acme" is another name and stays.
        QCOMPARE(MessageBox::lastShown().text, QString("Renamed 3 transaction(s)."));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(countWithPayee("ACME Corp"), 3);
        QCOMPARE(countWithPayee("Acme"), 0);
        QCOMPARE(countWithPayee("acme"), 1);
        QVERIFY(listed().contains("ACME Corp"));
        QVERIFY(!listed().contains("Acme"));
        QVERIFY(listed().contains("acme"));
        // The stored name is trimmed, but the field keeps the text as it was typed.
        QCOMPARE(renameEdit()->text(), QString("  ACME Corp "));

        // Renamed rows are pending with one version more and a stamp in the
        // stored form; other rows are untouched.
        QSqlQuery rows(db());
        QVERIFY(rows.exec("SELECT payee, updated_at, sync_status, version FROM transactions"));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        while (rows.next()) {
            const bool renamed = rows.value(0).toString() == "ACME Corp";
            QCOMPARE(rows.value(2).toString(), QString(renamed ? "pending" : "synced"));
            QCOMPARE(rows.value(3).toInt(), renamed ? 4 : 3);
            if (!renamed)
                continue;
            const QString stamp = rows.value(1).toString();
            QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$").match(stamp).hasMatch(),
                     qPrintable(stamp));
            const QDateTime read = SqlValue::readTimestamp(stamp);
            QVERIFY(read.isValid());
            // The tolerance of two minutes allows for a slow run and for stamps cut to whole
            // seconds.
            QVERIFY(qAbs(read.secsTo(now)) < 120);
        }
    }

    void renameToTheSameName()
    {
        QSignalSpy changed(m_screen.get(), &PayeeScreen::payeesChanged);
        QSqlQuery mark(db());
        // With all rows synced, a single needless write would show up as a pending row.
        QVERIFY(mark.exec("UPDATE transactions SET sync_status = 'synced'"));
        select({"Alpha"});
        QTest::keyClicks(renameEdit(), "Alpha");
        click("renameButton");
        // Renaming to the same name rewrites no row, yet the result box and the signal still come.
        QCOMPARE(MessageBox::lastShown().text, QString("Renamed 0 transaction(s)."));
        QCOMPARE(changed.count(), 1);
        QSqlQuery pending(db());
        QVERIFY(pending.exec("SELECT COUNT(*) FROM transactions WHERE sync_status = 'pending'"));
        QVERIFY(pending.next());
        QCOMPARE(pending.value(0).toInt(), 0);
    }

    void renameNeedsANameAndASelection_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("typed");
        QTest::newRow("blank name") << QStringList{"Alpha"} << "   ";
        QTest::newRow("nothing selected") << QStringList{} << "New";
    }

    void renameNeedsANameAndASelection()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, typed);
        QSignalSpy changed(m_screen.get(), &PayeeScreen::payeesChanged);
        select(selected);
        QTest::keyClicks(renameEdit(), typed);
        click("renameButton");
        // Both cases are refused silently, unlike a merge of too few names, which shows a box.
        QVERIFY(MessageBox::shownBoxes().isEmpty());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(countWithPayee("Alpha"), 1);
    }

    void mergeThreeNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("rewritten");
        // With nothing typed the target is Alpha. Its own row needs no rewrite, so the count is
        // Beta 2 + Gamma 1 = 3.
        QTest::newRow("first selected name") << "" << "Alpha" << 3;
        // No row is called Grocer yet, so all are rewritten: 1 + 2 + 1 = 4. The spaces are trimmed
        // off.
        QTest::newRow("typed target") << " Grocer " << "Grocer" << 4;
    }

    void mergeThreeNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, target);
        QFETCH(int, rewritten);
        QSignalSpy changed(m_screen.get(), &PayeeScreen::payeesChanged);
        select({"Alpha", "Beta", "Gamma"});
        QTest::keyClicks(renameEdit(), typed);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        click("mergeButton");

        const auto boxes = MessageBox::shownBoxes();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].title, QString("Merge Payees"));
        QCOMPARE(boxes[0].text, QString("Merge 3 payees into \"%1\"?").arg(target));
        QCOMPARE(boxes[1].title, QString("Merge Complete"));
        QCOMPARE(boxes[1].text, QString("Merged %1 transaction(s).").arg(rewritten));
        QCOMPARE(changed.count(), 1);
        // The target ends with 4 rows in both cases, either 1 of its own plus 3 moved or 0 plus 4.
        QCOMPARE(countWithPayee(target), 4);
        for (const QString& old : {"Alpha", "Beta", "Gamma"}) {
            if (old != target)
                QVERIFY(!listed().contains(old));
        }
        QVERIFY(listed().contains(target));
    }

    void mergeAnsweredNoChangesNothing()
    {
        QSignalSpy changed(m_screen.get(), &PayeeScreen::payeesChanged);
        select({"Alpha", "Beta"});
        MessageBox::setNextAnswer(QMessageBox::No);
        click("mergeButton");
        // Only the question was shown; a second box would be the result of a merge that was
        // refused.
        QCOMPARE(MessageBox::shownBoxes().size(), 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(countWithPayee("Beta"), 2);
    }

    void mergeNeedsTwoNames()
    {
        QSignalSpy changed(m_screen.get(), &PayeeScreen::payeesChanged);
        select({"Alpha"});
        click("mergeButton");
        QCOMPARE(MessageBox::shownBoxes().size(), 1);
        QCOMPARE(MessageBox::lastShown().title, QString("Merge"));
        QCOMPARE(MessageBox::lastShown().text, QString("Select 2 or more payees to merge."));
        QCOMPARE(changed.count(), 0);
    }

    void namesInTheQuestionStayText()
    {
        add(m_checking, "<b>x</b>");
        m_screen->refresh();
        select({"<b>x</b>", "Alpha"});
        MessageBox::setNextAnswer(QMessageBox::No);
        click("mergeButton");
        // The tags appear as typed, without escaping. This name is first both as clicked and in
        // the list, since '<' sorts before 'A'.
        QCOMPARE(MessageBox::lastShown().text, QString("Merge 2 payees into \"<b>x</b>\"?"));
    }

    void deletedRowsKeepTheirPayee()
    {
        // A fourth Acme row, deleted before the rename, so the rename must report 3. The name is
        // already listed and needs no refresh.
        const QString gone = add(m_checking, "Acme");
        QVERIFY(m_fixture->state()->transactions()->softDelete(gone));
        select({"Acme"});
        QTest::keyClicks(renameEdit(), "ACME Corp");
        click("renameButton");
        QCOMPARE(MessageBox::lastShown().text, QString("Renamed 3 transaction(s)."));
        QCOMPARE(countWithPayee("Acme", true), 1);
        QCOMPARE(m_fixture->state()->transactions()->getById(gone)->payee, QString("Acme"));
    }

    void aFailingStatementChangesNothing_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::newRow("rename") << false;
        QTest::newRow("merge") << true;
    }

    void aFailingStatementChangesNothing()
    {
        QFETCH(bool, merge);
        // The last name's statement is refused, after the others have run.
        exec("CREATE TRIGGER refuse_gamma BEFORE UPDATE OF payee ON transactions "
             "WHEN OLD.payee = 'Gamma' BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // This update does not set payee, so the trigger lets it pass. The old stamp makes a later
        // rewrite of a row visible.
        exec("UPDATE transactions SET sync_status = 'synced', updated_at = '2024-01-01T00:00:00Z'");
        const QStringList before = snapshot();
        QSignalSpy changed(m_screen.get(), &PayeeScreen::payeesChanged);
        select({"Alpha", "Beta", "Gamma"});
        QTest::keyClicks(renameEdit(), "Grocer");
        // Rename asks no question, so an answer is set only for the merge.
        if (merge)
            MessageBox::setNextAnswer(QMessageBox::Yes);
        // Has to be registered before the click. It also fails the test if the warning does not
        // come.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QString("^TransactionRepository::renamePayee failed:.*refused")));
        click(merge ? "mergeButton" : "renameButton");

        QCOMPARE(MessageBox::lastShown().icon, QMessageBox::Warning);
        QCOMPARE(MessageBox::lastShown().title, merge ? QString("Merge Failed") : QString("Rename Failed"));
        QVERIFY(MessageBox::lastShown().text.contains("Nothing was changed"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(countWithPayee("Grocer"), 0);
        QCOMPARE(countWithPayee("Alpha"), 1);
        QCOMPARE(countWithPayee("Beta"), 2);
        QCOMPARE(countWithPayee("Gamma"), 1);
        QVERIFY(listed().contains("Beta"));
        // RAISE(ABORT) undoes only the refused statement, so the Alpha and Beta updates must be
        // rolled back as well. Comparing stamps and statuses would catch a row whose name alone
        // was put back.
        QCOMPARE(snapshot(), before);
    }

    void searchFindsTheNewName()
    {
        add(m_checking, "Bluebird Diner");
        m_screen->refresh();
        select({"Bluebird Diner"});
        QTest::keyClicks(renameEdit(), "Kestrel Cafe");
        click("renameButton");
        TransactionRepository* repo = m_fixture->state()->transactions();
        QCOMPARE(repo->search("kestrel", {}).size(), 1);
        QCOMPARE(repo->search("kestrel", {}).first().transaction.payee, QString("Kestrel Cafe"));
        // The old words must stop matching, so search has to follow the rename and not keep the
        // earlier text.
        QCOMPARE(repo->search("bluebird", {}).size(), 0);
    }
};

// Q_OBJECT in a .cpp file needs the .moc file included below, or the class has no meta-object code
// to link.
TALLIMOR_TEST_MAIN(TestPayeeScreen)
#include "tst_payeescreen.moc"
