/*
 * Drives a real MainWindow through its actions and checks the separate windows it opens:
 * reconciliation, reconciliation history and recurring transactions. Each test builds accounts
 * through the fixture, opens a window on the fixture's state, triggers an action by object name
 * and then looks for the resulting widgets. To tell a reload from a stale view, a test renames the
 * account directly in the database and expects the new name in both register and sidebar after the
 * window under test has done its work. The account must be selected before an action is triggered,
 * since without one nothing opens.
 */
#include "support/TestMain.h"

#include "app/AppState.h"
#include "data/Database.h"
#include "data/RecurringRepository.h"
#include "data/TransactionRepository.h"
#include "support/AppStateFixture.h"
#include "ui/MainWindow.h"
#include "ui/widgets/ElidedLabel.h"
#include "ui/MessageBox.h"
#include "ui/screens/ReconciliationHistoryScreen.h"
#include "ui/screens/ReconciliationScreen.h"
#include "ui/screens/RecurringModel.h"
#include "ui/screens/RecurringScreen.h"
#include "ui/screens/RegisterScreen.h"
#include "ui/widgets/SmartAmountField.h"
#include "ui/widgets/StatusBar.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QUuid>
#include <memory>

namespace {

// Finds the action by object name among the window's children. An unknown name gives null, so the
// names used here must match those set on the window's actions.
QAction* action(MainWindow& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

// Searches the application's top-level widgets, so a reconciliation counts whether or not the main
// window is its parent. Hidden ones are skipped, which makes the result the windows a user would
// see.
QList<ReconciliationScreen*> openReconciliations()
{
    QList<ReconciliationScreen*> open;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* screen = qobject_cast<ReconciliationScreen*>(widget); screen && screen->isVisible())
            open << screen;
    return open;
}

// Compares whole label texts, so a name that is merely part of a longer text does not count.
bool registerShows(MainWindow& window, const QString& text)
{
    for (QLabel* label : window.registerPage()->findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

// Walks the row widgets of the account list, as the name sits in a label inside each row and not
// in the list item itself.
bool sidebarShows(MainWindow& window, const QString& name)
{
    auto* list = window.findChild<QListWidget*>(QStringLiteral("accountList"));
    for (int row = 0; row < list->count(); ++row) {
        QWidget* rowWidget = list->itemWidget(list->item(row));
        // An item without a row widget is skipped. The comparison below uses the full text,
        // because an elided label may display a shortened name.
        auto* label = rowWidget ? rowWidget->findChild<ElidedLabel*>(QStringLiteral("accountName")) : nullptr;
        if (label && label->fullText() == name)
            return true;
    }
    return false;
}

// Renames the account behind the repositories' back: only a reload shows it.
void renameQuietly(AppState* state, const QString& id, const QString& name)
{
    QSqlQuery query(state->database()->db());
    // Bound values are filled in by position: the new name first, then the id.
    query.prepare(QStringLiteral("UPDATE accounts SET name = ? WHERE id = ?"));
    query.addBindValue(name);
    query.addBindValue(id);
    QVERIFY(query.exec());
}

// Deletion asked for with deleteLater waits as a DeferredDelete event, which a plain processEvents
// call outside a running event loop leaves in the queue. Sending that event type explicitly makes
// a closed window's QPointer go null before the test checks it.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}

// Qt Test runs init before and cleanup after each test function, and again for each row of a data
// table, so no test sees accounts or settings left by another.
class TestMainWindowReviewWindows : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Settings and recorded message boxes outlive a fixture, so both are emptied by hand.
        QSettings().clear();
        MessageBox::clearShown();
        m_fixture = std::make_unique<AppStateFixture>();
        QVERIFY(m_fixture->isValid());
    }

    // Each MainWindow is a local of its test and is destroyed when the test returns, so the state
    // it points to is released after it.
    void cleanup()
    {
        m_fixture.reset();
    }

    void aNewReconciliationWindowForEveryUse()
    {
        const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
        m_fixture->addTransaction(id, QStringLiteral("2024-03-01"), QStringLiteral("Paycheck"), 5000, QString(), true);
        MainWindow window(m_fixture->state());
        window.show();
        window.selectAccount(id);

        // Two triggers must give two windows; a window reused for the second would leave the count
        // at 1.
        action(window, "reconcileAction")->trigger();
        action(window, "reconcileAction")->trigger();
        QList<ReconciliationScreen*> open = openReconciliations();
        QCOMPARE(open.size(), 2);
        for (ReconciliationScreen* screen : open) {
            QVERIFY(screen->isWindow());
            QVERIFY(screen->testAttribute(Qt::WA_DeleteOnClose));
            QCOMPARE(screen->windowTitle(), QStringLiteral("Reconcile — Checking"));
            QCOMPARE(screen->size(), QSize(1100, 720));
        }

        // Cancel closes and deletes one.
        QPointer<ReconciliationScreen> cancelled = open.at(0);
        // The two windows are independent: closing this one must leave the other usable, as the
        // next steps rely on it.
        QTest::mouseClick(cancelled->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
        flushDeletes();
        QVERIFY(cancelled.isNull());

        // Finishing the other refreshes the register and the sidebar, then closes it.
        QPointer<ReconciliationScreen> finished = open.at(1);
        renameQuietly(m_fixture->state(), id, QStringLiteral("Household Checking"));
        // The statement balance of 5000 equals the single 5000 transaction added above, and the
        // finish is expected to end in the completion message.
        finished->findChild<SmartAmountField*>(QStringLiteral("statementBalanceField"))->setMinorUnits(5000);
        QTest::mouseClick(finished->findChild<QPushButton*>(QStringLiteral("finishButton")), Qt::LeftButton);
        QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Reconciliation Complete"));
        flushDeletes();
        QVERIFY(finished.isNull());
        QVERIFY(registerShows(window, QStringLiteral("Household Checking")));
        QVERIFY(sidebarShows(window, QStringLiteral("Household Checking")));
        QVERIFY(openReconciliations().isEmpty());
    }

    // Unlike reconciliation, the history has a single window that is hidden on closing and shown
    // again, so its size lasts while its content follows the selected account.
    void oneHistoryWindowFollowsTheCurrentAccount()
    {
        const QString first = m_fixture->addAccount(QStringLiteral("Checking"));
        const QString second = m_fixture->addAccount(QStringLiteral("Savings"));
        MainWindow window(m_fixture->state());
        window.show();
        window.selectAccount(first);
        action(window, "reconciliationHistoryAction")->trigger();
        auto* history = window.findChild<ReconciliationHistoryScreen*>();
        QVERIFY(history);
        QVERIFY(history->isVisible());
        QVERIFY(history->isWindow());
        QCOMPARE(history->windowTitle(), QStringLiteral("Reconciliation History"));
        QCOMPARE(history->size(), QSize(750, 500));
        // Looks the label up on each call, so the same lambda reads the heading before and after
        // the account changes.
        const auto heading = [history] {
            return history->findChild<QLabel*>(QStringLiteral("historyTitle"))->text();
        };
        QCOMPARE(heading(), QStringLiteral("Reconciliation History — Checking"));

        // A size different from the initial 750 by 500 shows that reopening keeps the user's size
        // and does not apply the default again.
        history->resize(800, 520);
        history->close();
        window.selectAccount(second);
        action(window, "reconciliationHistoryAction")->trigger();
        // The earlier pointer is still used below, which holds because closing did not delete the
        // window.
        QCOMPARE(window.findChildren<ReconciliationHistoryScreen*>().size(), 1);
        QVERIFY(history->isVisible());
        QCOMPARE(history->size(), QSize(800, 520));
        QCOMPARE(heading(), QStringLiteral("Reconciliation History — Savings"));
    }

    void theRecurringWindowRefreshesAndAnnouncesPostings()
    {
        const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
        MainWindow window(m_fixture->state());
        window.show();
        window.selectAccount(id);
        addItem(id, QStringLiteral("Rent"), -120000, QDate::currentDate());
        window.activateWindow();
        // Key shortcuts are delivered to the active window, so the Ctrl+3 below must wait for
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QTest::keyClick(&window, Qt::Key_3, Qt::ControlModifier);
        auto* recurring = window.findChild<RecurringScreen*>();
        QVERIFY(recurring);
        QVERIFY(recurring->isVisible());
        QCOMPARE(recurring->windowTitle(), QStringLiteral("Recurring Transactions"));
        QCOMPARE(recurring->size(), QSize(700, 500));
        QCOMPARE(recurring->model()->rowCount(), 1);

        // Its postings reach the register and the sidebar.
        renameQuietly(m_fixture->state(), id, QStringLiteral("Household Checking"));
        QTest::mouseClick(recurring->findChild<QPushButton*>(QStringLiteral("confirmAllButton")), Qt::LeftButton);
        QVERIFY(registerShows(window, QStringLiteral("Household Checking")));
        QVERIFY(sidebarShows(window, QStringLiteral("Household Checking")));
        // One item was due today, so confirming all stores exactly one transaction.
        QCOMPARE(m_fixture->state()->transactions()->getByAccount(id).size(), 1);

        // Store changes while it is shown appear without asking.
        addItem(id, QStringLiteral("Gym"), -4500, QDate::currentDate().addDays(3));
        // The count is polled because the change reaches the model through the event loop. It is 2
        // as the posted rent item is still listed beside the new one.
        QTRY_COMPARE(recurring->model()->rowCount(), 2);

        // Hidden, then shown again: refreshed before showing.
        recurring->close();
        addItem(id, QStringLiteral("Water"), -3000, QDate::currentDate().addDays(9));
        action(window, "recurringAction")->trigger();
        QCOMPARE(window.findChildren<RecurringScreen*>().size(), 1);
        // Checked without waiting: the third item must already be in the model when the trigger
        // returns.
        QCOMPARE(recurring->model()->rowCount(), 3);
    }

    void withoutAnAccountNothingOpens_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::newRow("reconcile") << "reconcileAction";
        QTest::newRow("history") << "reconciliationHistoryAction";
    }

    // A fresh fixture has no account, so each action must report that in the status bar and create
    // no window, not even a hidden one in the history's case.
    void withoutAnAccountNothingOpens()
    {
        QFETCH(QString, actionName);
        MainWindow window(m_fixture->state());
        window.show();
        window.findChild<QAction*>(actionName)->trigger();
        QCOMPARE(window.statusBarWidget()->currentMessage(), QStringLiteral("Select an account first"));
        QVERIFY(openReconciliations().isEmpty());
        QVERIFY(!window.findChild<ReconciliationHistoryScreen*>());
    }

private:
    // Inserts through the repository, not the screen, so a test can see whether the window picks
    // up store changes by itself. The due date decides whether the item can be posted now: today
    // for the rent, 3 and 9 days ahead for the others.
    void addItem(const QString& accountId, const QString& payee, qint64 amount, QDate nextDue)
    {
        RecurringTransaction item;
        item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item.accountId = accountId;
        item.payee = payee;
        item.amount = amount;
        item.startDate = nextDue;
        item.nextDueDate = nextDue;
        item.createdAt = QDateTime::currentDateTimeUtc();
        item.updatedAt = item.createdAt;
        QVERIFY(m_fixture->state()->recurringRepo()->insert(item));
    }

    // Replaced in init and released in cleanup, so a pointer taken from it is valid within one
    // test.
    std::unique_ptr<AppStateFixture> m_fixture;
};

// A desktop screen: the windows open at their own sizes.
TALLIMOR_TEST_MAIN_ON_SCREENS(TestMainWindowReviewWindows, QRect(0, 0, 1920, 1080))
#include "tst_mainwindowreviewwindows.moc"
