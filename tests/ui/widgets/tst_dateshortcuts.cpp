/*
 * Checks the date helpers on their own: single-key shortcuts, parsing of typed dates, the calendar
 * popup and its icon. The shortcut and parsing cases are tables of input and expected result, with
 * no window involved. The popup cases show an anchor widget first, open the calendar under it and
 * watch the callback to see whether a date was picked. The week-start setting is shared by the
 * whole process, so it is put back after every case.
 */
#include "support/TestMain.h"

#include "app/Style.h"
#include "ui/widgets/DateShortcuts.h"
#include "support/CalendarPopup.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QWindow>

namespace {

QKeyEvent keyWithText(const QString& text)
{
    // The key code is 0 and just the text is filled in, so a shortcut has to be recognised by its
    // character.
    return QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, text);
}

}

class TestDateShortcuts : public QObject
{
    Q_OBJECT

private slots:
    // Runs after a failed case too, so a Monday setting cannot leak into the next one.
    void cleanup() { Style::setUserWeekStartDay(Qt::Sunday); }

    void shortcutTable_data()
    {
        // `expected` is the date after the call. It is also checked when the key is no shortcut,
        // to show what then happens to the date.
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("isShortcut");
        QTest::addColumn<QDate>("expected");

        const QDate today = QDate::currentDate();
        // "h" goes to the last day of the month, so February 2024 and February 2023 differ by a
        // day.
        QTest::newRow("h in leap February") << QDate(2024, 2, 10) << "h" << true << QDate(2024, 2, 29);
        QTest::newRow("h in February 2023") << QDate(2023, 2, 10) << "h" << true << QDate(2023, 2, 28);
        QTest::newRow("m on the 31st") << QDate(2024, 1, 31) << "m" << true << QDate(2024, 1, 1);
        QTest::newRow("- on 1 March 2024") << QDate(2024, 3, 1) << "-" << true << QDate(2024, 2, 29);
        QTest::newRow("+ on 31 December") << QDate(2024, 12, 31) << "+" << true << QDate(2025, 1, 1);
        QTest::newRow("= like +") << QDate(2024, 12, 31) << "=" << true << QDate(2025, 1, 1);
        QTest::newRow("y") << QDate(2024, 8, 17) << "y" << true << QDate(2024, 1, 1);
        QTest::newRow("r") << QDate(2024, 8, 17) << "r" << true << QDate(2024, 12, 31);
        // 3 March 2024 is a Sunday and 9 March a Saturday. "w" goes back to the Sunday and "k"
        // forward to the Saturday; a date already on the target day stays put.
        QTest::newRow("w on Sunday") << QDate(2024, 3, 3) << "w" << true << QDate(2024, 3, 3);
        QTest::newRow("w on Wednesday") << QDate(2024, 3, 6) << "w" << true << QDate(2024, 3, 3);
        QTest::newRow("w on Saturday") << QDate(2024, 3, 9) << "w" << true << QDate(2024, 3, 3);
        QTest::newRow("k on Sunday") << QDate(2024, 3, 3) << "k" << true << QDate(2024, 3, 9);
        QTest::newRow("k on Wednesday") << QDate(2024, 3, 6) << "k" << true << QDate(2024, 3, 9);
        QTest::newRow("k on Saturday") << QDate(2024, 3, 9) << "k" << true << QDate(2024, 3, 9);
        QTest::newRow("t") << QDate(2001, 5, 5) << "t" << true << today;
        QTest::newRow("T is t") << QDate(2001, 5, 5) << "T" << true << today;
        QTest::newRow("K is k") << QDate(2024, 3, 6) << "K" << true << QDate(2024, 3, 9);
        // An invalid start is replaced by today before the key is applied, so "+" lands on
        // tomorrow.
        QTest::newRow("+ on an invalid date") << QDate() << "+" << true << today.addDays(1);
        QTest::newRow("x is none") << QDate(2024, 3, 6) << "x" << false << QDate(2024, 3, 6);
        // The replacement by today happens even when the key is not a shortcut and the call
        // returns false.
        QTest::newRow("x on an invalid date") << QDate() << "x" << false << today;
        // The text must be exactly one character; "tt" is not read as two presses of "t".
        QTest::newRow("two characters") << QDate(2024, 3, 6) << "tt" << false << QDate(2024, 3, 6);
        QTest::newRow("digit") << QDate(2024, 3, 6) << "5" << false << QDate(2024, 3, 6);
        QTest::newRow("no text") << QDate(2024, 3, 6) << "" << false << QDate(2024, 3, 6);
    }

    void shortcutTable()
    {
        QFETCH(QDate, start);
        QFETCH(QString, key);
        QFETCH(bool, isShortcut);
        QFETCH(QDate, expected);

        // The handler changes the date it is given, so it works on a copy of the row's start.
        QDate date = start;
        QKeyEvent event = keyWithText(key);
        QCOMPARE(DateShortcuts::handleKeyEvent(&event, date), isShortcut);
        QCOMPARE(date, expected);
    }

    void weekShortcutsIgnoreWeekStartSetting()
    {
        // With a Monday start, the week of Wednesday 6 March 2024 would run from the 4th to the
        // 10th. The shortcuts must still give the 3rd and the 9th.
        Style::setUserWeekStartDay(Qt::Monday);
        QDate date(2024, 3, 6);
        QKeyEvent w = keyWithText("w");
        QVERIFY(DateShortcuts::handleKeyEvent(&w, date));
        QCOMPARE(date, QDate(2024, 3, 3));
        // Starts from the Sunday the first key produced, not from the 6th.
        QKeyEvent k = keyWithText("k");
        QVERIFY(DateShortcuts::handleKeyEvent(&k, date));
        QCOMPARE(date, QDate(2024, 3, 9));
    }

    void typedDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("full") << "3/7/2024" << QDate(2024, 3, 7);
        QTest::newRow("padded") << "03/07/2024" << QDate(2024, 3, 7);
        QTest::newRow("99 is 1999") << "12/31/99" << QDate(1999, 12, 31);
        QTest::newRow("24 is 2024") << "1/5/24" << QDate(2024, 1, 5);
        // This row and the next pin the turning point for two-digit years: 69 is still read as
        // 2069, while 70 already means 1970.
        QTest::newRow("69 is 2069") << "01/05/69" << QDate(2069, 1, 5);
        QTest::newRow("70 is 1970") << "1/5/70" << QDate(1970, 1, 5);
        QTest::newRow("leap day of 2000") << "2/29/00" << QDate(2000, 2, 29);
        QTest::newRow("month 13") << "13/1/2024" << QDate();
        // A day the month does not have gives an invalid date and does not roll over into March.
        QTest::newRow("30 February") << "2/30/2024" << QDate();
        QTest::newRow("day first is not read") << "2024-01-05" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }

    void typedDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        QCOMPARE(DateShortcuts::parseTyped(text), expected);
    }

    void calendarPopupTakesOnlyAClickedDate()
    {
        Style::setUserWeekStartDay(Qt::Monday);
        QWidget window;
        auto* anchor = new QLineEdit(&window);
        anchor->move(20, 30);
        window.resize(300, 100);
        window.show();
        // The popup's position is compared with the anchor's place on the screen, so the window
        // has to be shown first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Collects every callback, so a second pick for one click would show up as an extra entry.
        QList<QDate> picked;
        DateShortcuts::showCalendarPopup(anchor, QDate(2024, 3, 6), [&picked](QDate d) { picked << d; });
        QPointer<QCalendarWidget> calendar = CalendarPopup::openedUnder(anchor);
        QVERIFY(calendar);
        QVERIFY(calendar->isVisible());
        // Being a child of the anchor, the calendar cannot outlive it.
        QCOMPARE(calendar->parentWidget(), anchor);
        QVERIFY(calendar->windowFlags().testFlag(Qt::Popup));
        QVERIFY(calendar->isGridVisible());
        QVERIFY(calendar->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
        QCOMPARE(calendar->selectedDate(), QDate(2024, 3, 6));
        // The offscreen platform gives even popups a frame; the frame's corner is what was placed.
        QCOMPARE(calendar->windowHandle()->framePosition(), anchor->mapToGlobal(QPoint(0, anchor->height())));

        // Browsing with the keys picks nothing.
        QTest::keyClick(calendar->findChild<QTableView*>(), Qt::Key_Right);
        QVERIFY(picked.isEmpty());

        // A click reports the day once and also closes the popup, which then deletes itself.
        QVERIFY(CalendarPopup::clickDay(calendar, 20));
        QCOMPARE(picked, QList<QDate>{QDate(2024, 3, 20)});
        QTRY_VERIFY(!calendar);
    }

    void closedPopupPicksNothing()
    {
        QLineEdit anchor;
        anchor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&anchor));
        bool called = false;
        // An invalid starting date opens the calendar on today, and closing it without a click
        // must not run the callback.
        DateShortcuts::showCalendarPopup(&anchor, QDate(), [&called](QDate) { called = true; });
        QPointer<QCalendarWidget> calendar = CalendarPopup::openedUnder(&anchor);
        QVERIFY(calendar);
        QCOMPARE(calendar->selectedDate(), QDate::currentDate());
        calendar->close();
        QTRY_VERIFY(!calendar);
        QVERIFY(!called);
    }

    void calendarIcon()
    {
        QPalette palette;
        const QIcon icon = DateShortcuts::calendarFieldIcon(palette);
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(16, 16).toImage();
        QCOMPARE(image.size(), QSize(16, 16));
        // The background stays see-through; only the glyph is painted.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
};

TALLIMOR_TEST_MAIN(TestDateShortcuts)
#include "tst_dateshortcuts.moc"
