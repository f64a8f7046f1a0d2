/*
 * Puts the status bar widget into a real, shown QMainWindow and checks its texts, layout,
 * visibility and colours, most of which depend on an exposed window. Qt Test calls init before and
 * cleanup after every test function and data row, so each run starts with a fresh window and bar
 * in m_window and m_bar. The tests drive the bar through its setters and message calls, then read
 * the outcome from the child widgets it exposes. The functions ending in _data fill tables that
 * the functions of the same name fetch row by row.
 */
#include "app/Style.h"
#include "support/TestMain.h"
#include "ui/widgets/StatusBar.h"

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>

class TestStatusBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void placement();
    void accountCount_data();
    void accountCount();
    void pendingRecurring_data();
    void pendingRecurring();
    void briefEndsBusyIndicatorPlainMessageDoesNot();
    void messageHidesLeftSideOnly();
    void coloursFollowPalette();

private:
    QMainWindow* m_window = nullptr;
    // Belongs to the window: deleting m_window deletes the bar as well, so this pointer dangles
    // from cleanup until the next init.
    StatusBar* m_bar = nullptr;
};

void TestStatusBar::init()
{
    m_window = new QMainWindow;
    m_bar = new StatusBar(m_window);
    m_window->setStatusBar(m_bar);
    m_window->resize(800, 200);
    m_window->show();
    // isVisible is true only when all ancestors are shown too, so the visibility checks in the
    // tests need the window up first.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestStatusBar::cleanup()
{
    delete m_window;
    m_window = nullptr;
    // The palette is application-wide, so the one set by coloursFollowPalette would otherwise
    // carry over into whatever runs next.
    QApplication::setPalette(QPalette());
}

void TestStatusBar::placement()
{
    QCOMPARE(m_bar->syncLabel()->text(), QStringLiteral("Offline"));
    QVERIFY(m_bar->accountCountLabel()->text().isEmpty());
    QVERIFY(m_bar->recurringDueLabel()->text().isEmpty());
    QVERIFY(m_bar->busyLabel()->isHidden());
    QVERIFY(m_bar->progressBar()->isHidden());
    // A QProgressBar whose minimum and maximum are both 0 shows a moving busy indicator instead of
    // a percentage.
    QCOMPARE(m_bar->progressBar()->minimum(), 0);
    QCOMPARE(m_bar->progressBar()->maximum(), 0);
    QVERIFY(!m_bar->progressBar()->isTextVisible());
    QCOMPARE(m_bar->progressBar()->maximumWidth(), 100);
    QCOMPARE(m_bar->progressBar()->maximumHeight(), 14);

    m_bar->setAccountCount(2);
    m_bar->setPendingRecurring(1);
    m_bar->showProgress(QStringLiteral("Checking for updates..."));
    // Texts and newly shown widgets are laid out through posted events, so these must run before
    // the positions are compared.
    QCoreApplication::processEvents();
    // Left to right: count, badge | busy text, bar, sync state.
    const auto x = [this](QWidget* w) { return w->mapTo(m_bar, QPoint(0, 0)).x(); };
    QVERIFY(x(m_bar->accountCountLabel()) < x(m_bar->recurringDueLabel()));
    QVERIFY(x(m_bar->recurringDueLabel()) < x(m_bar->busyLabel()));
    QVERIFY(x(m_bar->busyLabel()) < x(m_bar->progressBar()));
    QVERIFY(x(m_bar->progressBar()) < x(m_bar->syncLabel()));
    // Being last is not enough: the sync label has to sit in the right half, not at the end of a
    // row packed to the left.
    QVERIFY(x(m_bar->syncLabel()) > m_bar->width() / 2);
}

void TestStatusBar::accountCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // English keeps the "(s)" when no plural translation is loaded.
    QTest::newRow("none") << 0 << QStringLiteral("0 account(s)");
    QTest::newRow("one") << 1 << QStringLiteral("1 account(s)");
    QTest::newRow("many") << 12 << QStringLiteral("12 account(s)");
}

void TestStatusBar::accountCount()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    m_bar->setAccountCount(count);
    QCOMPARE(m_bar->accountCountLabel()->text(), text);
}

void TestStatusBar::pendingRecurring_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("shown");
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("two") << 2 << true;
}

void TestStatusBar::pendingRecurring()
{
    QFETCH(int, count);
    QFETCH(bool, shown);
    // Starts with a visible badge, so the rows 0 and -1 prove that the setter hides it again and
    // the row 2 that the old text is replaced.
    m_bar->setPendingRecurring(5);
    m_bar->setPendingRecurring(count);
    QLabel* badge = m_bar->recurringDueLabel();
    QCOMPARE(badge->isVisible(), shown);
    if (!shown)
        return;
    QCOMPARE(badge->text(), QStringLiteral("  \u2022  2 recurring due"));
    QCOMPARE(badge->styleSheet(),
             QStringLiteral("color: %1; font-weight: bold;").arg(Style::Color::warning().name()));
}

void TestStatusBar::briefEndsBusyIndicatorPlainMessageDoesNot()
{
    m_bar->showProgress(QStringLiteral("Checking for updates..."));
    QVERIFY(m_bar->busyLabel()->isVisible());
    QVERIFY(m_bar->progressBar()->isVisible());
    QCOMPARE(m_bar->busyLabel()->text(), QStringLiteral("Checking for updates..."));

    // The timed message leaves the busy text and bar on screen, while showBrief below shows its
    // message and ends the indicator in one call.
    m_bar->showMessage(QStringLiteral("Sync complete"), 2000);
    QVERIFY(m_bar->busyLabel()->isVisible());
    QVERIFY(m_bar->progressBar()->isVisible());

    m_bar->showBrief(QStringLiteral("Up to date"), 4000);
    QCOMPARE(m_bar->currentMessage(), QStringLiteral("Up to date"));
    QVERIFY(!m_bar->busyLabel()->isVisible());
    QVERIFY(!m_bar->progressBar()->isVisible());

    m_bar->showProgress(QStringLiteral("Again"));
    m_bar->hideProgress();
    QVERIFY(!m_bar->busyLabel()->isVisible());
    QVERIFY(!m_bar->progressBar()->isVisible());
}

void TestStatusBar::messageHidesLeftSideOnly()
{
    m_bar->setAccountCount(3);
    m_bar->setPendingRecurring(2);
    m_bar->setSyncStatus(QStringLiteral("Synced"));
    QVERIFY(m_bar->accountCountLabel()->isVisible());
    QVERIFY(m_bar->recurringDueLabel()->isVisible());

    // During a temporary message QStatusBar hides its normal widgets and keeps the permanent ones.
    // The count and badge behave as the first kind, the sync label as the second.
    m_bar->showMessage(QStringLiteral("Select an account first"), 100);
    QVERIFY(!m_bar->accountCountLabel()->isVisible());
    QVERIFY(!m_bar->recurringDueLabel()->isVisible());
    QVERIFY(m_bar->syncLabel()->isVisible());
    QCOMPARE(m_bar->syncLabel()->text(), QStringLiteral("Synced"));

    // Keeps the event loop running until the 100 ms timeout has cleared the message, which is what
    // brings the left side back.
    QTRY_VERIFY(m_bar->currentMessage().isEmpty());
    QVERIFY(m_bar->accountCountLabel()->isVisible());
    QVERIFY(m_bar->recurringDueLabel()->isVisible());
}

void TestStatusBar::coloursFollowPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(QStringLiteral("#0F1E19")));
    QApplication::setPalette(dark);
    m_bar->updateColors();
    QCOMPARE(m_bar->syncLabel()->styleSheet(), QStringLiteral("color: #8FAF9F;"));
    QCOMPARE(m_bar->accountCountLabel()->styleSheet(), QStringLiteral("color: #8FAF9F;"));

    // Going from dark to light on the same bar shows that the colours are worked out anew on each
    // update.
    QPalette light;
    light.setColor(QPalette::Window, QColor(QStringLiteral("#FAFBFA")));
    QApplication::setPalette(light);
    m_bar->updateColors();
    QCOMPARE(m_bar->syncLabel()->styleSheet(), QStringLiteral("color: #2A3D33;"));
    // No count was set in this test, and updateColors alone gives the badge no style.
    QVERIFY(m_bar->recurringDueLabel()->styleSheet().isEmpty());
}

TALLIMOR_TEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
