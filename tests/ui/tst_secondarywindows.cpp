#include "support/AppStateFixture.h"
#include "support/TestMain.h"
#include "ui/SecondaryWindows.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace {

// Stand-ins with the shape of the program's screens: constructed with the
// state, a refresh() that reloads, and for a reconciliation the signals it
// ends with.
class StandInScreen : public QWidget
{
    Q_OBJECT

public:
    explicit StandInScreen(AppState* state, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_state(state)
    {
        // Also runs for OtherStandInScreen, which inherits this constructor, and is never reset
        // between tests. Compare differences, not absolute values.
        ++s_created;
    }

    // The flag is sticky: once a refresh has run on a hidden widget it stays true, whatever later
    // refreshes find. It therefore says something about the first opening only if read before the
    // window is hidden and refreshed again.
    void refresh() { ++refreshes; refreshedWhileHidden = refreshedWhileHidden || isHidden(); }

    int refreshes = 0;
    bool refreshedWhileHidden = false;
    static int s_created;

private:
    AppState* m_state;
};

int StandInScreen::s_created = 0;

// Adds no behaviour. It exists to be a different type, because the type passed to showSingle() is
// what tells one kind of window from another.
class OtherStandInScreen : public StandInScreen
{
    Q_OBJECT

public:
    using StandInScreen::StandInScreen;
};

class StandInReconciliation : public QWidget
{
    Q_OBJECT

public:
    explicit StandInReconciliation(AppState*, QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }

    // Only records the account, so a test can see that opening the window also started the work,
    // and for which account.
    void startReconciliation(const QString& accountId) { reconciling = accountId; }

    QString reconciling;

signals:
    void reconciliationCompleted();
    void cancelled();
};

}

class TestSecondaryWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneWindowPerKindRefreshedBeforeEachShow();
    void sizeOnlyAtFirstShow();
    void minimisedWindowIsRestored();
    void closingOnlyHides();
    void madeAnewForTheNextMainWindow();
    void reconciliationWindowPerUse();
    void reconciliationClosesOnCompletionAndCancel_data();
    void reconciliationClosesOnCompletionAndCancel();
    void tooLargeForItsScreenOpensInsideIt_data();
    void tooLargeForItsScreenOpensInsideIt();

private:
    std::unique_ptr<AppStateFixture> m_fixture;
    // Owned by hand through init() and cleanup(). Secondary windows are its children, so deleting
    // it deletes those still open or hidden.
    QWidget* m_main = nullptr;
};

void TestSecondaryWindows::initTestCase()
{
    m_fixture = std::make_unique<AppStateFixture>();
    QVERIFY(m_fixture->isValid());
}

// Qt Test calls this before every test function and again for each data row. The main window is
// shown here, which also gives it the native handle that the screen test uses.
void TestSecondaryWindows::init()
{
    m_main = new QWidget;
    m_main->resize(400, 300);
    m_main->show();
}

void TestSecondaryWindows::cleanup()
{
    delete m_main;
    m_main = nullptr;
}

void TestSecondaryWindows::oneWindowPerKindRefreshedBeforeEachShow()
{
    const int createdBefore = StandInScreen::s_created;
    int connections = 0;
    // Passed on both openings below but expected to run only when the window is created; running
    // again on reuse would double any signal connections made in it.
    const auto connectOnce = [&connections](StandInScreen*) { ++connections; };
    StandInScreen* first =
        SecondaryWindows::showSingle<StandInScreen>(m_fixture->state(), QStringLiteral("Reports"), QSize(800, 600), m_main,
                                                    connectOnce);
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowTitle(), QStringLiteral("Reports"));
    // A widget with a parent is normally embedded in it. These two checks together require a
    // top-level window that still belongs to the main window.
    QVERIFY(first->isWindow());
    QCOMPARE(first->parentWidget(), m_main);
    QCOMPARE(first->refreshes, 1);
    QVERIFY2(first->refreshedWhileHidden, "the first refresh comes before the window shows");

    StandInScreen* second =
        SecondaryWindows::showSingle<StandInScreen>(m_fixture->state(), QStringLiteral("Reports"), QSize(800, 600), m_main,
                                                    connectOnce);
    QCOMPARE(second, first);
    QCOMPARE(second->refreshes, 2);
    QCOMPARE(connections, 1);

    // Another kind is another window.
    OtherStandInScreen* other = SecondaryWindows::showSingle<OtherStandInScreen>(
        m_fixture->state(), QStringLiteral("Categories"), QSize(600, 500), m_main);
    QVERIFY(other != first);
    QCOMPARE(StandInScreen::s_created, createdBefore + 2);

    // A window with its own preparation instead of refresh().
    QString prepared;
    // Same type, new title: the existing window is reused and renamed. The preparation callback
    // replaces refresh(), so the count stays at 2 instead of reaching 3.
    SecondaryWindows::showSingle<StandInScreen>(m_fixture->state(), QStringLiteral("Reconciliation History"),
                                                QSize(750, 500), m_main, {},
                                                [&prepared](StandInScreen*) { prepared = QStringLiteral("acct-1"); });
    QCOMPARE(prepared, QStringLiteral("acct-1"));
    QCOMPARE(first->refreshes, 2);
    QCOMPARE(first->windowTitle(), QStringLiteral("Reconciliation History"));
}

void TestSecondaryWindows::sizeOnlyAtFirstShow()
{
    StandInScreen* window = SecondaryWindows::showSingle<StandInScreen>(m_fixture->state(), QStringLiteral("Reports"),
                                                                        QSize(800, 600), m_main);
    QCOMPARE(window->size(), QSize(800, 600));
    // Stands for the user resizing the window. The second call asks for 800 by 600 again, yet 640
    // by 480 has to survive.
    window->resize(640, 480);
    window->close();
    SecondaryWindows::showSingle<StandInScreen>(m_fixture->state(), QStringLiteral("Reports"), QSize(800, 600), m_main);
    QCOMPARE(window->size(), QSize(640, 480));
}

void TestSecondaryWindows::minimisedWindowIsRestored()
{
    StandInScreen* window = SecondaryWindows::showSingle<StandInScreen>(m_fixture->state(), QStringLiteral("Reports"),
                                                                        QSize(800, 600), m_main);
    window->showMinimized();
    QVERIFY(window->isMinimized());
    SecondaryWindows::showSingle<StandInScreen>(m_fixture->state(), QStringLiteral("Reports"), QSize(800, 600), m_main);
    // A minimised widget still counts as visible in Qt, so isVisible() alone would not notice a
    // window left minimised.
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
}

void TestSecondaryWindows::closingOnlyHides()
{
    QPointer<StandInScreen> window = SecondaryWindows::showSingle<StandInScreen>(
        m_fixture->state(), QStringLiteral("Reports"), QSize(800, 600), m_main);
    window->close();
    // Deletion on close is only posted to the event loop. Delivering it now makes the pointer
    // check meaningful; otherwise a window about to be deleted would still pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    QVERIFY(window->isHidden());
}

void TestSecondaryWindows::madeAnewForTheNextMainWindow()
{
    QPointer<StandInScreen> old = SecondaryWindows::showSingle<StandInScreen>(
        m_fixture->state(), QStringLiteral("Reports"), QSize(800, 600), m_main);
    delete m_main;
    QVERIFY2(!old, "the window goes with its main window");
    // Stored in the member so that cleanup() deletes this main window too.
    m_main = new QWidget;
    m_main->show();
    StandInScreen* fresh = SecondaryWindows::showSingle<StandInScreen>(m_fixture->state(), QStringLiteral("Reports"),
                                                                       QSize(800, 600), m_main);
    QVERIFY(fresh);
    QCOMPARE(fresh->parentWidget(), m_main);
    // The new window has had no earlier show, so the requested size applies again.
    QCOMPARE(fresh->size(), QSize(800, 600));
}

void TestSecondaryWindows::reconciliationWindowPerUse()
{
    int completed = 0;
    const auto onCompleted = [&completed] { ++completed; };
    StandInReconciliation* first = SecondaryWindows::openReconciliation<StandInReconciliation>(
        m_fixture->state(), QStringLiteral("acct-1"), QStringLiteral("Reconcile — Checking"), m_main, onCompleted);
    // Identical arguments to the first call, so nothing but the call itself can account for a
    // second window.
    StandInReconciliation* second = SecondaryWindows::openReconciliation<StandInReconciliation>(
        m_fixture->state(), QStringLiteral("acct-1"), QStringLiteral("Reconcile — Checking"), m_main, onCompleted);
    QVERIFY(first != second);
    for (StandInReconciliation* window : {first, second}) {
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        // No size is passed in; openReconciliation() chooses it, and it fits the large primary
        // screen uncut.
        QCOMPARE(window->size(), QSize(1100, 720));
        QCOMPARE(window->reconciling, QStringLiteral("acct-1"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Reconcile — Checking"));
    }
}

void TestSecondaryWindows::reconciliationClosesOnCompletionAndCancel_data()
{
    QTest::addColumn<bool>("complete");
    QTest::newRow("completed") << true;
    QTest::newRow("cancelled") << false;
}

void TestSecondaryWindows::reconciliationClosesOnCompletionAndCancel()
{
    QFETCH(bool, complete);
    int completed = 0;
    // The callback captures the pointer by reference before it is assigned, which works because it
    // runs only when the signal is emitted below. A failed QVERIFY2 inside it leaves just the
    // lambda, so the count stays 0 and the comparison after the emit fails as well.
    QPointer<StandInReconciliation> window = SecondaryWindows::openReconciliation<StandInReconciliation>(
        m_fixture->state(), QStringLiteral("acct-1"), QStringLiteral("Reconcile — Checking"), m_main,
        [&completed, &window] {
            QVERIFY2(window && window->isVisible(), "the refresh runs before the window closes");
            ++completed;
        });
    if (complete)
        emit window->reconciliationCompleted();
    else
        emit window->cancelled();
    QCOMPARE(completed, complete ? 1 : 0);
    // The window is deleted later, from the event loop, so this keeps processing events until the
    // pointer clears.
    QTRY_VERIFY(!window);
}

void TestSecondaryWindows::tooLargeForItsScreenOpensInsideIt_data()
{
    QTest::addColumn<bool>("reconciliation");
    QTest::newRow("reconciliation") << true;
    QTest::newRow("other window") << false;
}

void TestSecondaryWindows::tooLargeForItsScreenOpensInsideIt()
{
    QFETCH(bool, reconciliation);
    // value() gives null when there is no second screen, where indexing would be out of range.
    QScreen* small = QGuiApplication::screens().value(1);
    QVERIFY(small);
    const QRect available = small->availableGeometry();
    // The windows opened below ask for 1100 by 720, which is 76 too wide and 20 too high for this
    // area.
    QCOMPARE(available.size(), QSize(1024, 700));
    m_main->windowHandle()->setScreen(small);
    // Puts the main window at 2120,150. A full-width window placed at that same x would run 200
    // pixels past the right edge, so its position has to be corrected as well as its size.
    m_main->move(available.topLeft() + QPoint(200, 150));
    QTRY_COMPARE(m_main->screen(), small);
    QWidget* window = nullptr;
    if (reconciliation) {
        window = SecondaryWindows::openReconciliation<StandInReconciliation>(
            m_fixture->state(), QStringLiteral("acct-1"), QStringLiteral("Reconcile — Checking"), m_main, [] {});
    } else {
        window = new QWidget;
        SecondaryWindows::showAsWindow(window, QStringLiteral("Wide"), QSize(1100, 720), m_main);
    }
    // The frame's margins are dependable only once the window is really on screen, so the geometry
    // checks wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->screen(), small);
    // Measured with the frame, since a content area that fits could still have its title bar or
    // borders outside the screen.
    QVERIFY2(available.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())));
    // The whole of what fits: not a smaller window than the screen allows.
    QCOMPARE(window->frameGeometry().width(), available.width());
}

// A large primary screen and, right of it, a small one.
TALLIMOR_TEST_MAIN_ON_SCREENS(TestSecondaryWindows, QRect(0, 0, 1920, 1080), QRect(1920, 0, 1024, 700))
#include "tst_secondarywindows.moc"
