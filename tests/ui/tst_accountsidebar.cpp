/*
 * Runs the account sidebar against a fixture database and checks its rows, its total line, the
 * order it stores after a drag and its context menu. The usual path is to add accounts to the
 * fixture, call makeSidebar(), which shows the widget and fills it with one direct rebuild, and
 * then read the labels inside the rows. Those labels are found by object name, so renaming one in
 * the sidebar breaks the helpers here. Accounts added before makeSidebar() are in the list when it
 * returns; later changes reach it through the event loop and have to be waited for.
 */
#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "data/Database.h"
#include "support/AppStateFixture.h"
#include "support/DialogDriver.h"
#include "support/TestMain.h"
#include "ui/AccountSidebar.h"
#include "ui/AccountTypeDisplayName.h"
#include "ui/widgets/ElidedLabel.h"
#include "util/Money.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QSqlQuery>

#include <limits>

namespace {

// Gives null when the row has no item widget or the widget has no label of that name.
// dragThirdRowToTop() uses this to see that the rows have their widgets after a move.
QLabel* rowLabel(QListWidget* list, int row, const char* name)
{
    QWidget* widget = list->itemWidget(list->item(row));
    return widget ? widget->findChild<QLabel*>(QLatin1String(name)) : nullptr;
}

// Reads fullText() because an elided label may draw a shortened name. A row without a name label
// gives an empty string, so a list comparison fails with a visible gap instead of crashing.
QString rowName(QListWidget* list, int row)
{
    auto* label = qobject_cast<ElidedLabel*>(rowLabel(list, row, "accountName"));
    return label ? label->fullText() : QString();
}

QStringList rowNames(QListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << rowName(list, row);
    return names;
}

// Works on the connection of the state's own database, so a trigger created here also acts on the
// sidebar's writes.
bool exec(AppState* state, const QString& sql)
{
    QSqlQuery query(state->database()->db());
    return query.exec(sql);
}

// Moves a row the way the list's drop handling does at the end of a drag
// within the list (a mouse drag cannot be played under the offscreen
// platform): through the list model, whose rowsMoved starts the write.
void dragRow(QListWidget* list, int from, int to)
{
    // The target is the row in front of which the moved one lands, so 2 to 0 puts the third row on
    // top. A refused move is recorded as a failure but returns from this helper only.
    QVERIFY(list->model()->moveRow(QModelIndex(), from, QModelIndex(), to));
}

// The texts of the context menu opened at `pos`, separators as "-"; the
// entry named `trigger` is chosen, else the menu is closed.
QStringList contextMenuAt(QListWidget* list, const QPoint& pos, const QString& trigger = QString())
{
    QStringList texts;
    // Must be set up before the event goes out: the texts are returned right after sendEvent(), so
    // the menu has to be shown and read while that call is still running.
    DialogDriver::whenShown<QMenu>([&texts, trigger](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (!trigger.isEmpty() && action->text() == trigger)
                action->trigger();
        }
        // Closed after the loop, so the chosen entry has fired and the remaining texts are
        // collected first.
        menu->close();
    });
    // The position is in viewport coordinates, the same ones that visualItemRect() and itemAt()
    // use, and the event goes to the viewport for that reason.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(list->viewport(), &event);
    return texts;
}

}

class TestAccountSidebar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void balances_data();
    void balances();
    void subtitles_data();
    void subtitles();
    void typeNames();
    void totals_data();
    void totals();
    void rowsSpanTheList();
    void scheduledRebuildsCoalesce();
    void dragThirdRowToTop();
    void failedReorderShowsTheStoredOrder();
    void contextMenuOfEmptyArea();
    void contextMenuOfRow();

private:
    AccountSidebar* makeSidebar();

    // Owns the AppState that the sidebar works on, so it has to outlive the host. It is declared
    // before the host, which gives the right order on destruction as well.
    std::unique_ptr<AppStateFixture> m_fixture;
    // Parent, and so owner, of the sidebar under test; empty until makeSidebar() runs.
    std::unique_ptr<QWidget> m_host;
};

// Runs before each test row, so no account carries over from one row to the next. If the check
// fails here, Qt Test does not run the test body.
void TestAccountSidebar::init()
{
    m_fixture = std::make_unique<AppStateFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestAccountSidebar::cleanup()
{
    // The host goes first, because deleting it deletes the sidebar, which still points to the
    // fixture's state.
    m_host.reset();
    m_fixture.reset();
}

// The returned sidebar belongs to m_host and stays valid until cleanup() or another call, which
// replaces the host. Callers add their accounts first, as the rows are read here.
AccountSidebar* TestAccountSidebar::makeSidebar()
{
    m_host = std::make_unique<QWidget>();
    auto* sidebar = new AccountSidebar(m_fixture->state(), m_host.get(), m_host.get());
    // Sized before the rebuild because the rows take their width from the list's viewport.
    sidebar->resize(280, 600);
    m_host->resize(280, 600);
    m_host->show();
    // Called directly instead of through scheduleRebuild(), so the rows exist when this returns
    // and tests need not wait for them.
    sidebar->rebuild();
    return sidebar;
}

void TestAccountSidebar::balances_data()
{
    // Amounts are counted in cents, so 125050 is shown as $1,250.50.
    QTest::addColumn<qint64>("starting");
    QTest::addColumn<QList<qint64>>("amounts");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("color");
    QTest::newRow("stored starting balance, no rows") << qint64(125050) << QList<qint64>{} << QStringLiteral("$1,250.50")
                                                      << QStringLiteral("#66BB6A");
    QTest::newRow("zero") << qint64(0) << QList<qint64>{} << QStringLiteral("$0.00") << QStringLiteral("#66BB6A");
    // 5000 - 7000 + 2000 = 0: the sum dips below zero on the way, but only the final balance picks
    // the colour, and zero takes the same one as a positive balance.
    QTest::newRow("rows back to zero") << qint64(5000) << QList<qint64>{-7000, 2000} << QStringLiteral("$0.00")
                                       << QStringLiteral("#66BB6A");
    QTest::newRow("negative") << qint64(0) << QList<qint64>{-84233} << QStringLiteral("-$842.33")
                              << QStringLiteral("#FF8A80");
    // At the bounds the balance stops there instead of wrapping to the other sign.
    const qint64 largest = std::numeric_limits<qint64>::max();
    // The expected texts for both bounds come from Money::format(), so largest + 1 has to read
    // like largest, and smallest - 1 like smallest.
    const qint64 smallest = std::numeric_limits<qint64>::min();
    QTest::newRow("deposit past the top") << largest << QList<qint64>{1} << Money::format(largest, Currency::USD)
                                          << QStringLiteral("#66BB6A");
    QTest::newRow("payment past the bottom") << smallest << QList<qint64>{-1}
                                             << Money::format(smallest, Currency::USD) << QStringLiteral("#FF8A80");
}

void TestAccountSidebar::balances()
{
    QFETCH(qint64, starting);
    QFETCH(QList<qint64>, amounts);
    QFETCH(QString, shown);
    QFETCH(QString, color);
    const QString id = m_fixture->addAccount(QStringLiteral("Everyday"), starting);
    for (qint64 amount : amounts)
        m_fixture->addTransaction(id, QStringLiteral("2025-02-01"), QStringLiteral("Shop"), amount);
    AccountSidebar* sidebar = makeSidebar();
    QListWidget* list = sidebar->list();
    QCOMPARE(list->count(), 1);
    // The row carries the account id under Qt::UserRole; other code finds the account of a row
    // through it.
    QCOMPARE(list->item(0)->data(Qt::UserRole).toString(), id);
    QLabel* balance = rowLabel(list, 0, "accountBalance");
    QCOMPARE(balance->text(), shown);
    QCOMPARE(balance->styleSheet(), QStringLiteral("color: %1;").arg(color));
    // A name may be elided, but an amount may not: the label has to be at least as wide as its
    // whole text.
    QVERIFY(balance->width() >= balance->fontMetrics().horizontalAdvance(shown));
}

void TestAccountSidebar::subtitles_data()
{
    QTest::addColumn<QString>("institution");
    QTest::addColumn<QString>("last4");
    QTest::addColumn<QString>("subtitle");
    // The institution takes the place of the type name, which shows only when no institution is
    // stored. The digits follow either one when present.
    QTest::newRow("institution and digits") << QStringLiteral("First Harbor Bank") << QStringLiteral("1234")
                                            << QStringLiteral("First Harbor Bank  ·  *1234");
    QTest::newRow("digits only") << QString() << QStringLiteral("1234") << QStringLiteral("Credit Card  ·  *1234");
    QTest::newRow("institution only") << QStringLiteral("First Harbor Bank") << QString()
                                      << QStringLiteral("First Harbor Bank");
    QTest::newRow("neither") << QString() << QString() << QStringLiteral("Credit Card");
    QTest::newRow("markup stays text") << QStringLiteral("<b>Bank</b>") << QString() << QStringLiteral("<b>Bank</b>");
}

void TestAccountSidebar::subtitles()
{
    QFETCH(QString, institution);
    QFETCH(QString, last4);
    QFETCH(QString, subtitle);
    // The fixture call sets only the name here, so the account is read back, given its type,
    // institution and digits, and stored again before the sidebar is built.
    Account account = *m_fixture->state()->accounts()->getById(m_fixture->addAccount(QStringLiteral("Card")));
    account.type = AccountType::CreditCard;
    account.institution = institution;
    account.accountNumberLast4 = last4;
    QVERIFY(m_fixture->state()->accounts()->update(account));
    AccountSidebar* sidebar = makeSidebar();
    QLabel* label = rowLabel(sidebar->list(), 0, "accountSubtitle");
    QCOMPARE(label->text(), subtitle);
    // Plain text format is what keeps a bank name such as <b>Bank</b> from being drawn as bold.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // The icon is a single private use character, so it is compared by its code point. All data
    // rows share it because they are all credit cards.
    QCOMPARE(rowLabel(sidebar->list(), 0, "accountIcon")->text(), QString(QChar(0xE870)));
}

void TestAccountSidebar::typeNames()
{
    // The last entry is a value outside the enumeration; it has to fall back to "Other" as well.
    const QList<std::pair<AccountType, const char*>> names{
        {AccountType::Checking, "Checking"}, {AccountType::Savings, "Savings"},
        {AccountType::CreditCard, "Credit Card"}, {AccountType::Cash, "Cash"},
        {AccountType::Investment, "Investment"}, {AccountType::Other, "Other"}, {AccountType(42), "Other"}};
    for (const auto& [type, name] : names)
        QCOMPARE(accountTypeDisplayName(type), QLatin1String(name));
}

void TestAccountSidebar::totals_data()
{
    QTest::addColumn<QStringList>("accounts"); // "currency:starting balance", in sidebar order
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("lastRow");
    QTest::newRow("none") << QStringList{} << QStringLiteral("No accounts") << QString();
    QTest::newRow("all in euros") << QStringList{QStringLiteral("EUR:10000"), QStringLiteral("EUR:5000")}
                                  << QStringLiteral("Total: €150.00") << QStringLiteral("€50.00");
    QTest::newRow("dollars and euros")
        << QStringList{QStringLiteral("USD:10000"), QStringLiteral("EUR:5000")}
        << QStringLiteral("Total: $100.00  ·  €50.00") << QStringLiteral("€50.00");
    // Each currency has its own sum, with no conversion: 100.00 - 25.50 = 74.50 dollars, while the
    // yen between them stay apart. Yen have no decimals, so 5000 reads as ¥5,000.
    QTest::newRow("yen between dollars")
        << QStringList{QStringLiteral("USD:10000"), QStringLiteral("JPY:5000"), QStringLiteral("USD:-2550")}
        << QStringLiteral("Total: $74.50  ·  ¥5,000") << QStringLiteral("-$25.50");
    // The sums follow the order in which the currencies first appear in the list, so dollars do
    // not come first by rule.
    QTest::newRow("euros first") << QStringList{QStringLiteral("EUR:-100"), QStringLiteral("USD:100")}
                                 << QStringLiteral("Total: -€1.00  ·  $1.00") << QStringLiteral("$1.00");
    // Adding two accounts at the largest value has to stop there, as a single balance does,
    // instead of wrapping to a negative total.
    const QString largest = QString::number(std::numeric_limits<qint64>::max());
    QTest::newRow("two at the top") << QStringList{"USD:" + largest, "USD:" + largest}
                                    << "Total: " + Money::format(std::numeric_limits<qint64>::max(), Currency::USD)
                                    << Money::format(std::numeric_limits<qint64>::max(), Currency::USD);
}

void TestAccountSidebar::totals()
{
    QFETCH(QStringList, accounts);
    QFETCH(QString, total);
    QFETCH(QString, lastRow);
    int n = 0;
    for (const QString& currencyAndBalance : accounts) {
        // "EUR:5000" splits into the currency at 0 and the starting balance at 1, which
        // addAccount() takes in the opposite order.
        const QStringList parts = currencyAndBalance.split(QLatin1Char(':'));
        m_fixture->addAccount(QStringLiteral("Account %1").arg(++n), parts.at(1).toLongLong(), parts.at(0));
    }
    AccountSidebar* sidebar = makeSidebar();
    QCOMPARE(sidebar->totalLabel()->text(), total);
    if (!lastRow.isEmpty())
        QCOMPARE(rowLabel(sidebar->list(), sidebar->list()->count() - 1, "accountBalance")->text(), lastRow);
}

// Row widgets follow the list's width, also after it changes.
void TestAccountSidebar::rowsSpanTheList()
{
    m_fixture->addAccount(QStringLiteral("A very long account name that cannot fit in the sidebar at all"), 100);
    AccountSidebar* sidebar = makeSidebar();
    QListWidget* list = sidebar->list();
    QCOMPARE(list->item(0)->sizeHint().width(), list->viewport()->width());
    m_host->resize(420, 600);
    sidebar->resize(420, 600);
    // Waits because the layout passes the new width on through the event loop. At 420 the viewport
    // fills the whole sidebar.
    QTRY_COMPARE(list->viewport()->width(), 420);
    QCOMPARE(list->item(0)->sizeHint().width(), 420);
    QCOMPARE(rowName(list, 0), QStringLiteral("A very long account name that cannot fit in the sidebar at all"));
    // The tooltip is where the user can read the part of the name that is cut off.
    QCOMPARE(rowLabel(list, 0, "accountName")->toolTip(), rowName(list, 0));
}

void TestAccountSidebar::scheduledRebuildsCoalesce()
{
    m_fixture->addAccount(QStringLiteral("Checking"), 100);
    AccountSidebar* sidebar = makeSidebar();
    // Attached after makeSidebar(), so the first direct rebuild is not counted.
    QSignalSpy rebuilt(sidebar, &AccountSidebar::rebuilt);
    for (int i = 0; i < 10000; ++i)
        sidebar->scheduleRebuild();
    // Still zero right after the loop: a scheduled rebuild runs from the event loop, not inside
    // the call.
    QCOMPARE(rebuilt.count(), 0);
    QTRY_COMPARE(rebuilt.count(), 1);
    // One more round of events would bring out a second rebuild if the 10000 requests had left one
    // queued.
    QCoreApplication::processEvents();
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(rebuilt.first().first().toInt(), 1);
}

void TestAccountSidebar::dragThirdRowToTop()
{
    AppState* state = m_fixture->state();
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta"})
        m_fixture->addAccount(QLatin1String(name));
    AccountSidebar* sidebar = makeSidebar();
    QListWidget* list = sidebar->list();
    QCOMPARE(rowNames(list), (QStringList{"Alpha", "Bravo", "Charlie", "Delta"}));
    dragRow(list, 2, 0);
    // The write and the rebuild follow the move with a delay, so the order is polled for.
    QTRY_COMPARE(rowNames(list), (QStringList{"Charlie", "Alpha", "Bravo", "Delta"}));
    QStringList stored;
    for (const Account& account : state->accounts()->getAll()) {
        stored << account.name;
        // Sort orders are numbered from 0 without gaps. The size is read after the append, so the
        // first account gives 1 - 1 = 0.
        QCOMPARE(account.sortOrder, int(stored.size()) - 1);
    }
    QCOMPARE(stored, (QStringList{"Charlie", "Alpha", "Bravo", "Delta"}));
    // Rebuilt from the database: every row has its widget again.
    for (int row = 0; row < list->count(); ++row)
        QVERIFY(rowLabel(list, row, "accountBalance"));
}

void TestAccountSidebar::failedReorderShowsTheStoredOrder()
{
    AppState* state = m_fixture->state();
    for (const char* name : {"Alpha", "Bravo", "Charlie"})
        m_fixture->addAccount(QLatin1String(name));
    // Makes the database itself refuse every change of sort_order, while adding accounts and
    // reading them still work.
    QVERIFY(exec(state, QStringLiteral("CREATE TRIGGER refuse_order BEFORE UPDATE OF sort_order ON accounts "
                                       "BEGIN SELECT RAISE(ABORT, 'order refused'); END")));
    AccountSidebar* sidebar = makeSidebar();
    QListWidget* list = sidebar->list();
    QSignalSpy rebuilt(sidebar, &AccountSidebar::rebuilt);
    dragRow(list, 2, 0);
    // The list model already shows the moved order at this point; only the rebuild brings back the
    // stored one, so it has to be awaited before the names are read.
    QTRY_COMPARE(rebuilt.count(), 1);
    QCOMPARE(rowNames(list), (QStringList{"Alpha", "Bravo", "Charlie"}));
}

void TestAccountSidebar::contextMenuOfEmptyArea()
{
    m_fixture->addAccount(QStringLiteral("Checking"));
    AccountSidebar* sidebar = makeSidebar();
    QListWidget* list = sidebar->list();
    QSignalSpy asked(sidebar, &AccountSidebar::newAccountRequested);
    // Ten pixels above the lower edge, far below the single row; the next check makes sure no item
    // lies there.
    const QPoint below(40, list->viewport()->height() - 10);
    QVERIFY(!list->itemAt(below));
    QCOMPARE(contextMenuAt(list, below, QStringLiteral("New Account...")), QStringList{"New Account..."});
    QCOMPARE(asked.count(), 1);
}

void TestAccountSidebar::contextMenuOfRow()
{
    m_fixture->addAccount(QStringLiteral("Checking"));
    const QString card = m_fixture->addAccount(QStringLiteral("Visa & Rewards"));
    AccountSidebar* sidebar = makeSidebar();
    QListWidget* list = sidebar->list();
    QSignalSpy deleting(sidebar, &AccountSidebar::deleteRequested);
    // The second row, not the first, so that an id taken from the wrong row would show in the
    // signal.
    const QPoint onCard = list->visualItemRect(list->item(1)).center();
    // A single ampersand in menu text marks a shortcut letter, so the one in the account name is
    // doubled. The entry to choose has to be given in that form too, as texts are compared
    // exactly.
    const QStringList texts = contextMenuAt(list, onCard, QStringLiteral("Delete \"Visa && Rewards\""));
    QCOMPARE(texts, (QStringList{"New Account...", "-", "Edit \"Visa && Rewards\"...", "Reconcile...",
                                 "Reconciliation History...", "Rename Payees...", "-", "Share...", "-",
                                 "Delete \"Visa && Rewards\""}));
    QCOMPARE(deleting.count(), 1);
    // The request carries the account id, not the name shown in the menu.
    QCOMPARE(deleting.first().first().toString(), card);
}

TALLIMOR_TEST_MAIN(TestAccountSidebar)
#include "tst_accountsidebar.moc"
