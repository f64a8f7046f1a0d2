/*
 * Drives a date field with real key presses, focus changes and popup clicks, and compares the date
 * it holds, the text it shows and how often it reports a change. Cases that need focus build a
 * FieldWindow, set a known date, call ready() and then send keys. Where changes are counted, the
 * spy is created after the starting date is set, so that first setDate() is not in the count. The
 * last slot composes a form and hands it over to be pictured instead of comparing values.
 */
#include "support/TestMain.h"

#include "app/AppState.h"
#include "support/AppStateFixture.h"
#include "support/CalendarPopup.h"
#include "support/WindowShots.h"
#include "ui/widgets/SmartAmountField.h"
#include "ui/widgets/DateField.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A window with the field and a second input, so the focus can really
// leave the field the way a user's Tab or click does.
struct FieldWindow {
    // Held by value and parent of both inputs, so destroying the struct also destroys them; the
    // pointers below do not own anything.
    QWidget window;
    DateField* field = nullptr;
    QLineEdit* other = nullptr;

    FieldWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        field = new DateField(&window);
        other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
    }

    bool ready()
    {
        // Activation is asynchronous. Asking for focus before the window is active could leave
        // hasFocus() false.
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        field->setFocus();
        return field->hasFocus();
    }

    void typeOver(const QString& text)
    {
        // With the whole text selected, the first key replaces the old date; otherwise the keys
        // would be inserted into it.
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    void leave()
    {
        // Tab moves to the next widget in creation order, which is `other`, so the field gets a
        // genuine focus-out.
        QTest::keyClick(field, Qt::Key_Tab);
    }
};

}

class TestDateField : public QObject
{
    Q_OBJECT

private slots:
    void startsWithToday()
    {
        DateField field;
        QCOMPARE(field.date(), QDate::currentDate());
        // The pattern has no padding, so 5 January 2024 shows as 1/5/2024.
        QCOMPARE(field.text(), QDate::currentDate().toString("M/d/yyyy"));
        auto* action = field.findChild<QAction*>(QStringLiteral("openCalendarAction"));
        QVERIFY(action);
        QCOMPARE(action->toolTip(), QString("Open calendar (F4)"));
        QVERIFY(field.actions().contains(action));
    }

    void typedDateCommitsOnFocusOut_data()
    {
        // `typed` goes over a field holding 6/15/2023; the other columns give the date, the text
        // and the number of dateChanged signals after focus has left.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("held");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("emitted");

        QTest::newRow("12/31/99") << "12/31/99" << QDate(1999, 12, 31) << "12/31/1999" << 1;
        QTest::newRow("1/5/24 is 2024") << "1/5/24" << QDate(2024, 1, 5) << "1/5/2024" << 1;
        QTest::newRow("2/29/00") << "2/29/00" << QDate(2000, 2, 29) << "2/29/2000" << 1;
        // There is no month 13, so the field falls back to the date it held and reports no change.
        QTest::newRow("13/1/2024 reverts") << "13/1/2024" << QDate(2023, 6, 15) << "6/15/2023" << 0;
        QTest::newRow("01/05/2024") << "01/05/2024" << QDate(2024, 1, 5) << "1/5/2024" << 1;
        // The text names the date already held: it is rewritten from 06/15/23 to 6/15/2023, but no
        // signal is sent.
        QTest::newRow("held date in another form") << "06/15/23" << QDate(2023, 6, 15) << "6/15/2023" << 0;
    }

    void typedDateCommitsOnFocusOut()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, held);
        QFETCH(QString, shown);
        QFETCH(int, emitted);

        FieldWindow w;
        // The rows that expect 6/15/2023 with 0 signals depend on this starting date.
        w.field->setDate(QDate(2023, 6, 15));
        QVERIFY(w.ready());
        QSignalSpy changed(w.field, &DateField::dateChanged);
        w.typeOver(typed);
        // Typing alone must not reformat: the text stays as entered until focus leaves.
        QCOMPARE(w.field->text(), typed);
        w.leave();
        QVERIFY(w.other->hasFocus());
        QCOMPARE(w.field->date(), held);
        QCOMPARE(w.field->text(), shown);
        QCOMPARE(changed.size(), emitted);
        if (emitted)
            QCOMPARE(changed.first().first().toDate(), held);
    }

    void dateReadsTypedTextBeforeCommit()
    {
        DateField field;
        field.setDate(QDate(2023, 6, 15));
        // Nothing is committed here, so date() has to parse the current text. The incomplete
        // "7/4/" cannot be parsed, and the held 6/15/2023 is returned instead.
        field.setText("7/4/2024");
        QCOMPARE(field.date(), QDate(2024, 7, 4));
        field.setText("7/4/");
        QCOMPARE(field.date(), QDate(2023, 6, 15));
    }

    void equalDateChangesNothing()
    {
        DateField field;
        field.setDate(QDate(2024, 3, 10));
        QSignalSpy changed(&field, &DateField::dateChanged);
        // Half-typed text survives a setDate() with the date already held, so a refresh with the
        // same value does not wipe what the user is entering. A different date replaces the text
        // and signals once.
        field.setText("3/1");
        field.setDate(QDate(2024, 3, 10));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(field.text(), QString("3/1"));
        field.setDate(QDate(2024, 3, 11));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(field.text(), QString("3/11/2024"));
    }

    void invalidDateShowsEmpty()
    {
        DateField field;
        // An invalid date is a state of its own: it shows as empty text and is not turned into
        // today.
        field.setDate(QDate());
        QCOMPARE(field.text(), QString());
        QVERIFY(!field.date().isValid());
    }

    void shortcutActsOnHeldDate()
    {
        FieldWindow w;
        w.field->setDate(QDate(2024, 3, 10));
        QVERIFY(w.ready());
        QSignalSpy changed(w.field, &DateField::dateChanged);

        // The shortcut steps from the held 3/10/2024, not from the uncommitted text: minus gives
        // 3/9/2024 rather than 4/19/2024, and the typed text is dropped.
        w.typeOver("4/20/2024");
        QTest::keyClick(w.field, Qt::Key_Minus);
        QCOMPARE(w.field->text(), QString("3/9/2024"));
        QCOMPARE(w.field->selectedText(), QString("3/9/2024"));
        QCOMPARE(changed.size(), 1);

        // "K" on the held Saturday lands on it: the typed text stays, all selected.
        w.typeOver("4/20/2024");
        QTest::keyClicks(w.field, "K");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(w.field->text(), QString("4/20/2024"));
        QCOMPARE(w.field->selectedText(), QString("4/20/2024"));
    }

    void keysOpenTheCalendar_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    }

    void keysOpenTheCalendar()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        FieldWindow w;
        w.field->setDate(QDate(2024, 3, 10));
        QVERIFY(w.ready());
        w.typeOver("3/12/2024");
        QTest::keyClick(w.field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The guarded pointer turns null when the popup is deleted, which is how its disappearance
        // is detected below.
        QPointer<QCalendarWidget> calendar = CalendarPopup::openedUnder(w.field);
        QVERIFY(calendar);
        QVERIFY(calendar->isVisible());
        // The popup starts on what the field would read now.
        QCOMPARE(calendar->selectedDate(), QDate(2024, 3, 12));
        calendar->close();
        // Deletion happens in the event loop after close(), so it is polled for instead of checked
        // at once.
        QTRY_VERIFY(!calendar);
        // Closing without a pick must not lose the typed date or bring back 3/10/2024.
        QCOMPARE(w.field->date(), QDate(2024, 3, 12));
    }

    void plainDownIsNoCalendar()
    {
        FieldWindow w;
        QVERIFY(w.ready());
        // Down opens the calendar in combination with Alt; without the modifier it must not.
        QTest::keyClick(w.field, Qt::Key_Down);
        QVERIFY(!CalendarPopup::openedUnder(w.field));
    }

    void clickedCalendarDateIsTaken()
    {
        FieldWindow w;
        w.field->setDate(QDate(2024, 3, 10));
        QVERIFY(w.ready());
        QSignalSpy changed(w.field, &DateField::dateChanged);
        auto* action = w.field->findChild<QAction*>(QStringLiteral("openCalendarAction"));
        action->trigger();
        QPointer<QCalendarWidget> calendar = CalendarPopup::openedUnder(w.field);
        QVERIFY(calendar);

        // Day 25 is in March 2024, the month of the date the popup opened on.
        QVERIFY(CalendarPopup::clickDay(calendar, 25));

        QCOMPARE(w.field->date(), QDate(2024, 3, 25));
        QCOMPARE(w.field->text(), QString("3/25/2024"));
        QCOMPARE(changed.size(), 1);
        QTRY_VERIFY(!calendar);
    }

    void dashNeverTyped()
    {
        FieldWindow w;
        w.field->setDate(QDate(2024, 1, 1));
        QVERIFY(w.ready());
        // Puts the cursor at the end with nothing selected, so the dash arrives as an ordinary key
        // in the text would. It still acts as the day-back shortcut: 1/1/2024 becomes 12/31/2023.
        w.field->end(false);
        QTest::keyClicks(w.field, "-");
        QCOMPARE(w.field->text(), QString("12/31/2023"));
        // A shortcut leaves the new text fully selected. Without clearing that, Backspace would
        // delete the whole date instead of the final 3, and the 4 would not complete 12/31/2024.
        w.field->end(false);
        QTest::keyClick(w.field, Qt::Key_Backspace);
        QTest::keyClicks(w.field, "4");
        QCOMPARE(w.field->text(), QString("12/31/2024"));
    }

    // A form row as the dialogs have it, for a person to look at.
    void formRowPicture()
    {
        AppStateFixture fixture;
        QVERIFY(fixture.isValid());
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/MaterialIcons-Regular.otf"));

        QWidget form;
        auto* layout = new QFormLayout(&form);
        auto* date = new DateField(&form);
        date->setDate(QDate(2024, 11, 28));
        auto* amount = new SmartAmountField(&form);
        amount->setRange(0, 99999999.99);
        // The currency comes before the amount because its decimals set the scale: 123456789 minor
        // units are 1234567.89 dollars, while 1234 yen units are 1234 yen.
        amount->setCurrency(Currency::USD);
        amount->setMinorUnits(123456789);
        auto* yen = new SmartAmountField(&form);
        yen->setRange(0, 99999999.99);
        yen->setCurrency(Currency::JPY);
        yen->setMinorUnits(1234);
        layout->addRow(QStringLiteral("Date:"), date);
        layout->addRow(QStringLiteral("Amount:"), amount);
        layout->addRow(QStringLiteral("Yen amount:"), yen);
        form.resize(360, form.sizeHint().height());
        WindowShots::grabBoth(&form, QStringLiteral("date-amount-row"), fixture.state()->themeManager());
    }
};

TALLIMOR_TEST_MAIN(TestDateField)
#include "tst_datefield.moc"
