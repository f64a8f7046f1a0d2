/*
 * Drives a RecurringScreen as a user would, with mouse clicks, keys and context menu events, then
 * checks the outcome in the table model, the repositories, the due label and the screen's
 * transactionsChanged signal. Each test gets a fresh fixture, one account and a visible screen.
 * The usual path is to store items with addItem, call refresh() on the screen, act through a
 * button or through chooseFromMenu, and compare. Menus and dialogs hold up the calling line while
 * they are open, so the DialogDriver callback or the MessageBox answer must be set up before the
 * action that opens them.
 */
#include "support/TestMain.h"

#include "app/AppState.h"
#include "app/ThemeManager.h"
#include "data/RecurringRepository.h"
#include "data/TransactionRepository.h"
#include "services/RecurringService.h"
#include "support/AmountCells.h"
#include "support/AppStateFixture.h"
#include "support/InterfaceLanguage.h"
#include "support/DialogDriver.h"
#include "support/WindowShots.h"
#include "ui/MessageBox.h"
#include "ui/dialogs/RecurringFormDialog.h"
#include "ui/screens/RecurringModel.h"
#include "ui/screens/RecurringScreen.h"
#include "ui/widgets/SmartAmountField.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QUuid>

#include <functional>

namespace {

// What openMenu saw: `shown` tells whether the menu appeared, the others whether each action was
// enabled. All start false, so without checking `shown` a menu that never opened looks the same as
// one with everything disabled.
struct MenuState {
    bool edit = false;
    bool confirm = false;
    bool skip = false;
    bool early = false;
    bool remove = false;
    bool shown = false;
};

// Actions are found by object name, not by their visible text, so the tests don't depend on
// wording or language. findChild gives null for an unknown name and openMenu uses the result
// directly, so the names here must match those set on the actions.
QAction* menuAction(QMenu* menu, const char* name)
{
    return menu->findChild<QAction*>(QString::fromLatin1(name));
}

}

// Qt Test runs each private slot as a test, with init() before and cleanup() after it, and once
// per row where a slot of the same name ending in _data supplies rows. Helpers therefore belong in
// the plain private section, where they aren't taken for tests.
class TestRecurringScreen : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The order matters: the screen is built on the fixture's AppState, and m_checking is the
        // account that makeItem gives to its items.
        m_fixture = new AppStateFixture;
        QVERIFY(m_fixture->isValid());
        m_checking = m_fixture->addAccount("Everyday Checking");
        m_screen = new RecurringScreen(state());
        m_screen->resize(700, 500);
        m_screen->show();
        // Row positions are later turned into click points, and the screen reacts to store changes
        // differently when hidden, so the tests start only once the window is really on display.
        QVERIFY(QTest::qWaitForWindowExposed(m_screen));
        // The record of shown boxes outlives a single test; clearing it lets a test assert that no
        // box appeared.
        MessageBox::clearShown();
    }

    void cleanup()
    {
        // The screen goes first because it works on the state that belongs to the fixture.
        delete m_screen;
        delete m_fixture;
    }

    void widestAmountShowsWhole()
    {
        // Amounts count the currency's smallest unit, so this is -$99,999,999.99. The value
        // doesn't fit in 32 bits, which is why amounts are qint64 throughout.
        addItem("Mortgage on the Lake House", -9999999999, QDate::currentDate().addDays(3));
        addItem("Dividends", 9876543210, QDate::currentDate().addDays(4));
        m_screen->refresh();
        QCOMPARE(table()->model()->rowCount(), 2);
        // Retried rather than compared once, since column widths may settle only after further
        // events. An empty string is the expected result.
        QTRY_COMPARE(AmountCells::cut(table(), {RecurringModel::AmountColumn}), QString());
    }

    // Long account names and schedules take the room the stretched payee
    // column would have; at every window width its header stays readable.
    void payeeHeaderKeepsItsWidthBesideLongColumns()
    {
        const QString account = m_fixture->addAccount("Household Everyday Checking At Riverbend Credit Union");
        // Built with makeItem instead of addItem because the account has to be replaced before the
        // item is stored.
        RecurringTransaction r = makeItem("Rent", -150000, QDate::currentDate().addDays(4), Frequency::SemiMonthly);
        r.accountId = account;
        QVERIFY(state()->recurringRepo()->insert(r));
        m_screen->refresh();
        QHeaderView* header = table()->horizontalHeader();
        // Only a stretched column gives up width to its neighbours, so the rest of the test would
        // prove little if the payee column were resized in another way.
        QCOMPARE(header->sectionResizeMode(RecurringModel::PayeeColumn), QHeaderView::Stretch);
        // The width the header's style gives the text, margins included.
        QStyleOptionHeader option;
        option.initFrom(header);
        option.text = table()->model()->headerData(RecurringModel::PayeeColumn, Qt::Horizontal).toString();
        option.fontMetrics = header->fontMetrics();
        // The style is asked for the size instead of measuring the text alone, so the minimum
        // follows the platform's own header margins and font.
        const int need = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
        // Steps of 8 from 700 reach 1100 exactly, which makes 51 widths. A sweep catches a width
        // at which the column is squeezed even though both ends are fine.
        for (int width = 700; width <= 1100; width += 8) {
            m_screen->resize(width, 500);
            // Lets the resize and the layout work it causes finish before the section is measured.
            QCoreApplication::processEvents();
            QVERIFY2(header->sectionSize(RecurringModel::PayeeColumn) >= need,
                     qPrintable(QStringLiteral("at %1: %2 < %3")
                                    .arg(width)
                                    .arg(header->sectionSize(RecurringModel::PayeeColumn))
                                    .arg(need)));
        }
    }

    void anEmptyListHasNothingDue()
    {
        m_screen->refresh();
        QCOMPARE(table()->model()->rowCount(), 0);
        QCOMPARE(dueLabel()->text(), QString());
        QSignalSpy changed(m_screen, &RecurringScreen::transactionsChanged);
        // With nothing due the click has to be silent: no signal and no message box.
        QTest::mouseClick(button("confirmAllButton"), Qt::LeftButton);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(MessageBox::shownBoxes().size(), 0);
        QCOMPARE(m_screen->findChild<QLabel*>("recurringTitle")->text(), QString("Recurring Transactions"));
        QVERIFY(table()->isSortingEnabled());
        QCOMPARE(table()->horizontalHeader()->sortIndicatorSection(), 4);
    }

    // An item due today counts as due just like an overdue one, while one 12 days ahead doesn't,
    // so three items give "(2 due)". Confirming moves an item one month on and out of the count;
    // at zero the label is empty rather than "(0 due)".
    void twoDueItemsAreCountedUntilConfirmed()
    {
        const QDate today = QDate::currentDate();
        const QString rent = addItem("Rent", -150000, today.addDays(-3));
        const QString gym = addItem("Gym", -4500, today);
        addItem("Salary", 320000, today.addDays(12));
        m_screen->refresh();
        QCOMPARE(dueLabel()->text(), QString("(2 due)"));
        QCOMPARE(dueLabel()->styleSheet(), QString("color: #008800;"));
        // The dark theme's green can be read on its background.
        state()->themeManager()->applyTheme(ThemeManager::Dark);
        // The label's colour is expected to be right after a refresh, so each theme change is
        // followed by one before the style sheet is read.
        m_screen->refresh();
        QCOMPARE(dueLabel()->styleSheet(), QString("color: #66bb6a;"));
        state()->themeManager()->applyTheme(ThemeManager::System);
        m_screen->refresh();
        WindowShots::grabBoth(m_screen, "recurring-window", state()->themeManager());

        QSignalSpy changed(m_screen, &RecurringScreen::transactionsChanged);
        chooseFromMenu(rowOf(rent), "confirmAction");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dueLabel()->text(), QString("(1 due)"));
        // The row is looked up again by id: confirming Rent gave it a later due date, so rows may
        // have changed places.
        chooseFromMenu(rowOf(gym), "confirmAction");
        QCOMPARE(changed.count(), 2);
        QCOMPARE(dueLabel()->text(), QString());
        QCOMPARE(state()->transactions()->getByAccount(m_checking).size(), 2);
    }

    void confirmAllPostsEveryDueItem()
    {
        const QDate today = QDate::currentDate();
        addItem("Rent", -150000, today.addDays(-1));
        addItem("Gym", -4500, today);
        m_screen->refresh();
        QSignalSpy changed(m_screen, &RecurringScreen::transactionsChanged);
        QTest::mouseClick(button("confirmAllButton"), Qt::LeftButton);
        // Two items are posted but the signal comes once for the whole batch, unlike the menu,
        // where each confirm brings its own.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dueLabel()->text(), QString());
        QCOMPARE(state()->transactions()->getByAccount(m_checking).size(), 2);
    }

    void confirmAllThatPostsNothingSaysNothing()
    {
        // Items this far in the past still count as due, but the service won't post them. Both
        // must be refused here, because the test is about a batch in which nothing at all was
        // posted.
        addItem("Broken A", -100, QDate(1999, 5, 1));
        addItem("Broken B", -200, QDate(1998, 1, 1));
        m_screen->refresh();
        QCOMPARE(dueLabel()->text(), QString("(2 due)"));
        QSignalSpy changed(m_screen, &RecurringScreen::transactionsChanged);
        QTest::mouseClick(button("confirmAllButton"), Qt::LeftButton);
        // No signal when the whole batch is refused. Confirming a single refused item from the
        // menu does signal; aRefusedConfirmStillAnnouncesIt covers that case.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(state()->transactions()->getByAccount(m_checking).size(), 0);
    }

    void enterNextSevenDaysAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("posted");
        QTest::addColumn<int>("announced");
        // `posted` is halved where it is compared: 2 / 2 = 1 transaction for yes, 0 / 2 = 0 for
        // no. `announced` is the number of signals, taken as it stands.
        QTest::newRow("yes") << int(QMessageBox::Yes) << 2 << 1;
        QTest::newRow("no") << int(QMessageBox::No) << 0 << 0;
    }

    void enterNextSevenDaysAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, posted);
        QFETCH(int, announced);
        const QDate today = QDate::currentDate();
        addItem("Weekly Groceries", -9000, today.addDays(2), Frequency::Weekly);
        addItem("Far Away", -100, today.addDays(30));
        m_screen->refresh();
        QSignalSpy changed(m_screen, &RecurringScreen::transactionsChanged);
        // The answer has to be in place before the click, because the question is asked and
        // answered inside it.
        MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        QTest::mouseClick(button("enterNextSevenButton"), Qt::LeftButton);
        QCOMPARE(MessageBox::lastShown().title, QString("Enter Next 7 Days"));
        QCOMPARE(MessageBox::lastShown().text,
                 QString("Enter all recurring transactions due in the next 7 days? They are dated their due dates "
                         "and you can edit or delete them later."));
        // today+2 and today+9: only the first is within seven days.
        QCOMPARE(state()->transactions()->getByAccount(m_checking).size(), posted / 2);
        QCOMPARE(changed.count(), announced);
    }

    void theMenuFollowsTheItemsState_data()
    {
        QTest::addColumn<int>("daysFromToday");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("confirmSkip");
        QTest::addColumn<bool>("early");
        // The rules behind the rows: an active item due today or earlier can be confirmed or
        // skipped, an active future item can only be entered early, and an inactive one allows
        // none of these whatever its date. Edit and delete stay enabled in every row.
        QTest::newRow("due") << 0 << true << true << false;
        QTest::newRow("overdue") << -10 << true << true << false;
        QTest::newRow("not yet due") << 5 << true << false << true;
        QTest::newRow("inactive, past date") << -5 << false << false << false;
        QTest::newRow("inactive, future date") << 5 << false << false << false;
    }

    void theMenuFollowsTheItemsState()
    {
        QFETCH(int, daysFromToday);
        QFETCH(bool, active);
        QFETCH(bool, confirmSkip);
        QFETCH(bool, early);
        addItem("Rent", -150000, QDate::currentDate().addDays(daysFromToday), Frequency::Monthly, active);
        m_screen->refresh();
        // The empty braces become a null action name, which makes openMenu close the menu with
        // Escape after reading the flags. Row 0 is the only item.
        const MenuState menu = openMenu(0, {});
        QVERIFY(menu.shown);
        QVERIFY(menu.edit);
        QCOMPARE(menu.confirm, confirmSkip);
        QCOMPARE(menu.skip, confirmSkip);
        QCOMPARE(menu.early, early);
        QVERIFY(menu.remove);
    }

    void noMenuOverEmptySpace()
    {
        addItem("Rent", -150000, QDate::currentDate());
        m_screen->refresh();
        bool shown = false;
        // `shown` is a local captured by reference, so the callback must not run after this
        // function has returned. The 350 ms wait below outlasts the 300 passed here.
        DialogDriver::whenShown<QMenu>([&shown](QMenu* m) { shown = true; m->close(); }, 300);
        // Five pixels above the bottom edge of the viewport, well below the single row at the top.
        QPoint below(20, table()->viewport()->height() - 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, below, table()->viewport()->mapToGlobal(below));
        QApplication::sendEvent(table()->viewport(), &event);
        QTest::qWait(350);
        QVERIFY(!shown);
    }

    void skipMovesTheItemWithoutASignal()
    {
        const QDate due = QDate::currentDate().addDays(-1);
        const QString id = addItem("Rent", -150000, due);
        m_screen->refresh();
        QSignalSpy changed(m_screen, &RecurringScreen::transactionsChanged);
        // A skip creates no transaction, so transactionsChanged stays quiet even though the item
        // itself moves.
        chooseFromMenu(rowOf(id), "skipAction");
        QCOMPARE(changed.count(), 0);
        // addMonths keeps to the end of a short month: an item due on 31 January is expected next
        // on 28 or 29 February.
        QCOMPARE(state()->recurringRepo()->getById(id)->nextDueDate, due.addMonths(1));
        QCOMPARE(state()->transactions()->getByAccount(m_checking).size(), 0);
    }

    void aRefusedConfirmStillAnnouncesIt()
    {
        const QString id = addItem("Broken", -100, QDate(1999, 1, 1));
        m_screen->refresh();
        QSignalSpy changed(m_screen, &RecurringScreen::transactionsChanged);
        chooseFromMenu(rowOf(id), "confirmAction");
        // The signal comes although nothing was posted, since the attempt changed the item: it is
        // now inactive in the store, and the model must show that too.
        QCOMPARE(changed.count(), 1);
        QVERIFY(!state()->recurringRepo()->getById(id)->isActive);   // quarantined
        QCOMPARE(m_screen->model()->entryAt(rowOf(id)).isActive, false);
    }

    // The menu has to remember the item it was opened on, not its row number. Acting on row 0
    // after the refresh would delete "Arrived Meanwhile" instead of "Rent".
    void theMenuActsOnTheClickedItemAfterARefresh()
    {
        const QDate today = QDate::currentDate();
        const QString rent = addItem("Rent", -150000, today.addDays(-1));
        m_screen->refresh();
        QCOMPARE(rowOf(rent), 0);
        // While the menu is open, an item due earlier arrives and takes row 0.
        const std::function<void()> meanwhile = [this, today]() {
            addItem("Arrived Meanwhile", -100, today.addDays(-20));
            m_screen->refresh();
        };
        MessageBox::setNextAnswer(QMessageBox::Yes);
        chooseFromMenu(0, "deleteAction", meanwhile);
        QCOMPARE(MessageBox::lastShown().title, QString("Delete"));
        QCOMPARE(MessageBox::lastShown().text, QString("Delete recurring \"Rent\"?"));
        // Deleting only marks the item: getById still returns it, with isDeleted() set, while the
        // list leaves it out.
        QVERIFY(state()->recurringRepo()->getById(rent)->isDeleted());
        QCOMPARE(m_screen->model()->rowCount(), 1);
        QCOMPARE(m_screen->model()->entryAt(0).payee, QString("Arrived Meanwhile"));
    }

    void aMenuChoiceActsOnlyOnTheOccurrenceItShowed_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::newRow("confirm") << QByteArray("confirmAction");
        QTest::newRow("skip") << QByteArray("skipAction");
    }

    // The menu choice is tied to the due date it was opened with as well as to the item. Without
    // that, confirm would post a second transaction, and either action would push the next due
    // date two months on instead of one.
    void aMenuChoiceActsOnlyOnTheOccurrenceItShowed()
    {
        QFETCH(QByteArray, action);
        const QDate due = QDate::currentDate().addDays(-1);
        const QString id = addItem("Rent", -150000, due);
        m_screen->refresh();
        // The occurrence the menu showed is posted elsewhere (an auto-post)
        // while the menu is open: the choice must not post or skip the next one.
        const std::function<void()> meanwhile = [this, id]() { state()->recurringService()->confirm(id); };
        // `meanwhile` runs inside the open menu, after the enabled flags were read and before the
        // key press that picks the action. So the action was valid when shown and out of date when
        // chosen.
        chooseFromMenu(rowOf(id), action.constData(), meanwhile);
        const QList<Transaction> posted = state()->transactions()->getByAccount(m_checking);
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.first().date, due);
        QCOMPARE(state()->recurringRepo()->getById(id)->nextDueDate, due.addMonths(1));
        QCOMPARE(m_screen->model()->entryAt(rowOf(id)).nextDueDate, due.addMonths(1));
    }

    void deleteAnsweredNoKeepsTheItem()
    {
        // A payee that looks like markup must appear in the question character for character, not
        // as bold text.
        const QString id = addItem("<b>Gym</b>", -4500, QDate::currentDate());
        m_screen->refresh();
        MessageBox::setNextAnswer(QMessageBox::No);
        chooseFromMenu(rowOf(id), "deleteAction");
        QCOMPARE(MessageBox::lastShown().text, QString("Delete recurring \"<b>Gym</b>\"?"));
        QVERIFY(!state()->recurringRepo()->getById(id)->isDeleted());
    }

    void enterEarlyPostsTheNamedOccurrence()
    {
        const QDate due = QDate::currentDate().addDays(10);
        const QString id = addItem("Insurance", -30000, due);
        m_screen->refresh();
        QSignalSpy changed(m_screen, &RecurringScreen::transactionsChanged);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        chooseFromMenu(rowOf(id), "enterEarlyAction");
        QCOMPARE(MessageBox::lastShown().title, QString("Enter Early"));
        QCOMPARE(MessageBox::lastShown().text,
                 QString("Enter \"Insurance\" now, dated %1? The transaction is dated its due date and you can edit "
                         "or delete it later.")
                     .arg(due.toString("MMM d, yyyy")));
        QCOMPARE(changed.count(), 1);
        const QList<Transaction> posted = state()->transactions()->getByAccount(m_checking);
        QCOMPARE(posted.size(), 1);
        // Entering early brings the posting forward but not its date: the transaction carries the
        // due date ten days ahead, not today's.
        QCOMPARE(posted.first().date, due);
        QCOMPARE(state()->recurringRepo()->getById(id)->nextDueDate, due.addMonths(1));
    }

    void enterEarlyNamesTheDateInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("format");
        QTest::newRow("es") << "es" << "d MMM yyyy";
        QTest::newRow("de") << "de" << "d. MMM yyyy";
        QTest::newRow("fr") << "fr" << "d MMM yyyy";
        QTest::newRow("ja") << "ja" << QString::fromUtf8("yyyy年M月d日");
    }

    // The question names the due date with the interface language's month
    // names, in its order.
    void enterEarlyNamesTheDateInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, format);
        const InterfaceLanguage interface(language);
        QVERIFY(interface.isLoaded());
        // A fixed March date, because its English short form "Mar" differs from the month text in
        // all four languages.
        const QDate due(2027, 3, 14);
        const QString id = addItem("Insurance", -30000, due);
        m_screen->refresh();
        MessageBox::setNextAnswer(QMessageBox::No);
        chooseFromMenu(rowOf(id), "enterEarlyAction");
        const QString text = MessageBox::lastShown().text;
        QVERIFY2(text.contains(QLocale(language).toString(due, format)), qPrintable(text));
        // The search is case-sensitive, so Spanish "mar" and French "mars" pass and only an
        // English month name fails.
        QVERIFY2(!text.contains(QLatin1String("Mar")), qPrintable(text));
        QVERIFY(state()->transactions()->getByAccount(m_checking).isEmpty());
    }

    void enterEarlyPostsNothingWhenTheItemMovedMeanwhile()
    {
        const QDate due = QDate::currentDate().addDays(10);
        const QString id = addItem("Insurance", -30000, due);
        m_screen->refresh();
        QSignalSpy changed(m_screen, &RecurringScreen::transactionsChanged);
        // The item is skipped elsewhere while the question is open: the box
        // is shown for real this once, and answered after the skip.
        MessageBox::setTestMode(false);
        // The skip moves the item one month on before Yes is clicked. The question named the old
        // date, so the late Yes must neither post that occurrence nor enter the new one; the
        // single month checked at the end comes from the skip alone.
        DialogDriver::whenShown<QMessageBox>([this, id](QMessageBox* box) {
            QCOMPARE(box->textFormat(), Qt::PlainText);
            state()->recurringService()->skip(id);
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        chooseFromMenu(rowOf(id), "enterEarlyAction");
        // Back to test mode, so that later boxes are answered by setNextAnswer again instead of
        // waiting for a click.
        MessageBox::setTestMode(true);
        QCOMPARE(MessageBox::lastShown().title, QString("Enter Early"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(state()->transactions()->getByAccount(m_checking).size(), 0);
        QCOMPARE(state()->recurringRepo()->getById(id)->nextDueDate, due.addMonths(1));
    }

    void newRecurringStoresTheForm()
    {
        // Registered before the button is clicked: the click returns only when the form has
        // closed, which is why the model can be checked straight after it.
        DialogDriver::whenShown<RecurringFormDialog>([](RecurringFormDialog* d) {
            QCOMPARE(d->windowTitle(), QString("New Recurring Transaction"));
            QTest::keyClicks(d->findChild<QLineEdit*>("payeeEdit"), "Water Bill");
            auto* amount = d->findChild<SmartAmountField*>("amountField");
            amount->setFocus();
            // Selecting everything makes the typed text replace what the field holds instead of
            // adding to it.
            amount->selectAll();
            QTest::keyClicks(amount, "61.25");
            QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(button("newRecurringButton"), Qt::LeftButton);
        QCOMPARE(m_screen->model()->rowCount(), 1);
        QCOMPARE(m_screen->model()->entryAt(0).payee, QString("Water Bill"));
        // 61.25 typed without a sign is stored as -6125: an untouched new form records money going
        // out. It is also due at once, hence "(1 due)".
        QCOMPARE(m_screen->model()->entryAt(0).amount, qint64(-6125));
        QCOMPARE(dueLabel()->text(), QString("(1 due)"));
    }

    // The form must be filled from the store, not from the row on screen. If it used the row, it
    // would show the old payee and saving the memo would undo the newer name.
    void doubleClickEditsTheStoredItem()
    {
        const QString id = addItem("Rent", -150000, QDate::currentDate().addDays(5));
        m_screen->refresh();
        // Changed in the store after the list was read.
        RecurringTransaction stored = *state()->recurringRepo()->getById(id);
        stored.payee = "Rent (new landlord)";
        QVERIFY(state()->recurringRepo()->update(stored));

        QString seenPayee;
        DialogDriver::whenShown<RecurringFormDialog>([&seenPayee](RecurringFormDialog* d) {
            QCOMPARE(d->windowTitle(), QString("Edit Recurring Transaction"));
            seenPayee = d->findChild<QLineEdit*>("payeeEdit")->text();
            d->findChild<QLineEdit*>("memoEdit")->setText("flat 4");
            d->accept();
        });
        const QRect cell = table()->visualRect(m_screen->model()->index(rowOf(id), 1));
        QSignalSpy clicked(table(), &QAbstractItemView::doubleClicked);
        // The plain click comes first because the view reports a double click only on the cell
        // that was pressed before. The spy confirms that exactly one was reported.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(seenPayee, QString("Rent (new landlord)"));
        const RecurringTransaction saved = *state()->recurringRepo()->getById(id);
        QCOMPARE(saved.memo, QString("flat 4"));
        QCOMPARE(saved.payee, QString("Rent (new landlord)"));
        QCOMPARE(m_screen->model()->entryAt(rowOf(id)).memo, QString("flat 4"));
    }

    void anEditKeepsAPostingMadeWhileTheFormWasOpen_data()
    {
        QTest::addColumn<bool>("lastOccurrence");
        QTest::newRow("more to come") << false;
        QTest::newRow("last before the end date") << true;
    }

    // Saving must merge the user's edit with what happened meanwhile. Writing back the item as the
    // form loaded it would restore the old due date, so the occurrence already posted would fall
    // due again.
    void anEditKeepsAPostingMadeWhileTheFormWasOpen()
    {
        QFETCH(bool, lastOccurrence);
        const QDate due = QDate::currentDate().addDays(-1);
        RecurringTransaction item = makeItem("Rent", -150000, due);
        // With the end date equal to the due date, the posting uses up the last occurrence and the
        // item turns inactive. The edit must not bring it back to life, though the next due date
        // still moves one month on.
        if (lastOccurrence)
            item.endDate = due;
        QVERIFY(state()->recurringRepo()->insert(item));
        const QString id = item.id;
        m_screen->refresh();
        // The occurrence is posted (an auto-post) while the user edits the memo.
        DialogDriver::whenShown<RecurringFormDialog>([this, id](RecurringFormDialog* d) {
            QVERIFY(state()->recurringService()->confirm(id));
            d->findChild<QLineEdit*>("memoEdit")->setText("flat 4");
            d->accept();
        });
        const QRect cell = table()->visualRect(m_screen->model()->index(rowOf(id), 1));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
        const RecurringTransaction saved = *state()->recurringRepo()->getById(id);
        QCOMPARE(saved.memo, QString("flat 4"));
        QCOMPARE(saved.nextDueDate, due.addMonths(1));
        QCOMPARE(saved.isActive, !lastOccurrence);
        QCOMPARE(state()->transactions()->getByAccount(m_checking).size(), 1);
    }

    void storeChangesRefreshOnceWhileVisible()
    {
        // Refreshed before the spy exists, so this reset isn't counted.
        m_screen->refresh();
        QSignalSpy resets(m_screen->model(), &QAbstractItemModel::modelReset);
        for (int i = 0; i < 5; ++i)
            addItem(QString("Item %1").arg(i), -100, QDate::currentDate().addDays(i + 1));
        // Still zero straight after five inserts: the screen puts the refresh off until events
        // run, and so folds the whole burst into one reset.
        QCOMPARE(resets.count(), 0);
        QTRY_COMPARE(m_screen->model()->rowCount(), 5);
        QApplication::processEvents();
        QCOMPARE(resets.count(), 1);

        // Hidden: nothing is read until the page is shown again.
        m_screen->hide();
        addItem("While Hidden", -100, QDate::currentDate());
        QApplication::processEvents();
        QCOMPARE(resets.count(), 1);
        m_screen->show();
        // Checked without running events in between, so showing the page must refresh it directly.
        // Of the six items only the one added while hidden is due today.
        QCOMPARE(m_screen->model()->rowCount(), 6);
        QCOMPARE(dueLabel()->text(), QString("(1 due)"));
    }

    // The stored number means different things per currency: yen has no smaller unit, so -1800 is
    // -¥1,800, while -150000 cents is -$1,500.00. The yen item is due a day sooner and so takes
    // row 0.
    void amountsUseTheirAccountsCurrency()
    {
        const QString yen = m_fixture->addAccount("Tokyo Wallet", 0, "JPY");
        RecurringTransaction r = makeItem("Ramen Club", -1800, QDate::currentDate().addDays(3));
        r.accountId = yen;
        QVERIFY(state()->recurringRepo()->insert(r));
        addItem("Rent", -150000, QDate::currentDate().addDays(4));
        m_screen->refresh();
        QCOMPARE(m_screen->model()->index(0, RecurringModel::AmountColumn).data().toString(), QString("-¥1,800"));
        QCOMPARE(m_screen->model()->index(1, RecurringModel::AmountColumn).data().toString(), QString("-$1,500.00"));
    }

private:
    AppState* state() const { return m_fixture->state(); }
    // Widgets are found by object name on each call; renaming one in the screen makes these
    // helpers return null.
    QTableView* table() const { return m_screen->findChild<QTableView*>("recurringTable"); }
    QLabel* dueLabel() const { return m_screen->findChild<QLabel*>("dueLabel"); }
    QPushButton* button(const char* name) const { return m_screen->findChild<QPushButton*>(name); }

    // Only builds the item, so a caller can still change the account or end date before inserting
    // it. The start date equals the next due date, which makes that the first occurrence.
    RecurringTransaction makeItem(const QString& payee, qint64 amount, QDate nextDue,
                                  Frequency frequency = Frequency::Monthly, bool active = true) const
    {
        RecurringTransaction r;
        r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        r.accountId = m_checking;
        r.payee = payee;
        r.amount = amount;
        r.frequency = frequency;
        r.startDate = nextDue;
        r.nextDueDate = nextDue;
        r.isActive = active;
        r.createdAt = QDateTime::currentDateTimeUtc();
        r.updatedAt = r.createdAt;
        return r;
    }

    // Returns the new id, or an empty string if the insert fails; rowOf then finds no row and
    // chooseFromMenu fails its first check. The screen isn't refreshed here, so callers do that
    // themselves.
    QString addItem(const QString& payee, qint64 amount, QDate nextDue, Frequency frequency = Frequency::Monthly,
                    bool active = true)
    {
        const RecurringTransaction r = makeItem(payee, amount, nextDue, frequency, active);
        return state()->recurringRepo()->insert(r) ? r.id : QString();
    }

    // Gives -1 when the item isn't in the list as last loaded, even if it is in the store.
    int rowOf(const QString& id) const
    {
        for (int row = 0; row < m_screen->model()->rowCount(); ++row) {
            if (m_screen->model()->entryAt(row).id == id)
                return row;
        }
        return -1;
    }

    // Right-clicks the row; while the menu is open runs `meanwhile`, then
    // picks the action with the keyboard (or closes the menu without an
    // action name) and reports what was enabled.
    MenuState openMenu(int row, const char* actionName, const std::function<void()>& meanwhile = {})
    {
        MenuState state;
        // The callback writes to `state` by reference, which works because sendEvent below returns
        // only after the menu has closed. Inside this function the name hides the state() helper.
        DialogDriver::whenShown<QMenu>([&state, actionName, meanwhile](QMenu* menu) {
            state.shown = true;
            state.edit = menuAction(menu, "editAction")->isEnabled();
            state.confirm = menuAction(menu, "confirmAction")->isEnabled();
            state.skip = menuAction(menu, "skipAction")->isEnabled();
            state.early = menuAction(menu, "enterEarlyAction")->isEnabled();
            state.remove = menuAction(menu, "deleteAction")->isEnabled();
            // Runs after the flags are read, so they describe the menu as it was opened, not the
            // changed store.
            if (meanwhile)
                meanwhile();
            if (!actionName) {
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            menu->setActiveAction(menuAction(menu, actionName));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // Aims at the middle of a cell in the row. visualRect is in viewport coordinates, so the
        // event goes to the viewport and not to the table.
        const QPoint pos = table()->visualRect(m_screen->model()->index(row, 1)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, table()->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(table()->viewport(), &event);
        return state;
    }

    // For tests that need an action chosen and not the flags. QVERIFY contains a bare return, so
    // it can be used in this void function but not in openMenu; on failure it leaves only this
    // helper, with the test marked as failed.
    void chooseFromMenu(int row, const char* actionName, const std::function<void()>& meanwhile = {})
    {
        QVERIFY(row >= 0);
        QVERIFY(openMenu(row, actionName, meanwhile).shown);
    }

    // Both are created in init() and deleted in cleanup(), so nothing carries over from one test
    // to the next.
    AppStateFixture* m_fixture = nullptr;
    RecurringScreen* m_screen = nullptr;
    QString m_checking;
};

// Q_OBJECT is used in a source file here, so the moc output has to be included at the end, after
// the class it refers to.
TALLIMOR_TEST_MAIN(TestRecurringScreen)
#include "tst_recurringscreen.moc"
