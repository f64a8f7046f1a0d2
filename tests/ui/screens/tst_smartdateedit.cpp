/*
 * Checks a date editor by sending it key events and comparing its date, its text and its
 * selection. The held date and the shown text are tested as two separate things: typed text stays
 * as typed, while setDate, the shortcut keys and a calendar click rewrite the text as M/d/yyyy and
 * select it. Tests that send keys build an EditorWindow and wait in ready() first, since keys and
 * the popup need a shown window.
 */
#include "support/CalendarPopup.h"
#include "support/TestMain.h"

#include "ui/screens/SmartDateEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The editor in a shown window with the focus, as in an open Date cell.
struct EditorWindow {
    // Declared before the two editors because members are built in this order and both take the
    // window as parent. The window also deletes them, so the raw pointers need no cleanup.
    QWidget window;
    SmartDateEdit* edit = new SmartDateEdit(&window);
    QLineEdit* other = new QLineEdit(&window);

    EditorWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        edit->setFocus();
    }
    bool ready() { return QTest::qWaitForWindowExposed(&window); }
};

}

class TestSmartDateEdit : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTodaySelected()
    {
        SmartDateEdit edit;
        QCOMPARE(edit.date(), QDate::currentDate());
        QCOMPARE(edit.text(), QDate::currentDate().toString(QStringLiteral("M/d/yyyy")));
        QCOMPARE(edit.selectedText(), edit.text());
        auto* action = edit.findChild<QAction*>(QStringLiteral("openCalendarAction"));
        QVERIFY(action);
        QCOMPARE(action->toolTip(), QStringLiteral("Open calendar (F4)"));
        QVERIFY(edit.actions().contains(action));
    }

    void setDateAlwaysShowsAndSelects()
    {
        SmartDateEdit edit;
        edit.setDate(QDate(2024, 3, 5));
        // Makes the text differ from the held date. The next setDate passes the same date again,
        // so an early return for an equal date would leave "3/9" standing and fail here.
        edit.setText(QStringLiteral("3/9"));
        edit.setDate(QDate(2024, 3, 5));
        QCOMPARE(edit.text(), QStringLiteral("3/5/2024"));
        QCOMPARE(edit.selectedText(), QStringLiteral("3/5/2024"));
    }

    void typedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        // Must match the date typedText() sets before typing, as the rows with unusable input
        // expect that date back.
        const QDate held(2024, 6, 15);
        QTest::newRow("full") << "3/12/2024" << QDate(2024, 3, 12);
        QTest::newRow("padded") << "01/05/2024" << QDate(2024, 1, 5);
        QTest::newRow("two-digit year 24") << "1/5/24" << QDate(2024, 1, 5);
        // Two-digit years fall in different centuries: 24 gives 2024, 99 gives 1999 and 00 gives
        // 2000, which is a leap year and so has a February 29.
        QTest::newRow("two-digit year 99") << "12/31/99" << QDate(1999, 12, 31);
        QTest::newRow("leap day 00") << "2/29/00" << QDate(2000, 2, 29);
        QTest::newRow("no such day keeps the held date") << "2/30/2024" << held;
        QTest::newRow("month 13 keeps the held date") << "13/1/2024" << held;
        QTest::newRow("words keep the held date") << "soon" << held;
    }

    void typedText()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        EditorWindow w;
        QVERIFY(w.ready());
        w.edit->setDate(QDate(2024, 6, 15));
        // setDate left the whole text selected, so the first key replaces it and the editor ends
        // up with exactly the typed characters.
        QTest::keyClicks(w.edit, typed);
        QCOMPARE(w.edit->text(), typed);
        QCOMPARE(w.edit->date(), expected);
        // Leaving the editor commits nothing and rewrites nothing.
        w.other->setFocus();
        QCOMPARE(w.edit->text(), typed);
    }

    void shortcutKeys_data()
    {
        QTest::addColumn<QString>("typedFirst");
        QTest::addColumn<int>("key");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("t") << "" << int(Qt::Key_T) << QDate::currentDate();
        QTest::newRow("+") << "" << int(Qt::Key_Plus) << QDate(2024, 6, 16);
        QTest::newRow("-") << "" << int(Qt::Key_Minus) << QDate(2024, 6, 14);
        // The typed 1/2/2023 is dropped: plus counts from the held 6/15/2024 and gives 6/16/2024,
        // not 1/3/2023.
        QTest::newRow("+ after typing acts on the held date") << "1/2/2023" << int(Qt::Key_Plus) << QDate(2024, 6, 16);
    }

    void shortcutKeys()
    {
        QFETCH(QString, typedFirst);
        QFETCH(int, key);
        QFETCH(QDate, expected);
        EditorWindow w;
        QVERIFY(w.ready());
        w.edit->setDate(QDate(2024, 6, 15));
        if (!typedFirst.isEmpty())
            QTest::keyClicks(w.edit, typedFirst);
        QTest::keyClick(w.edit, Qt::Key(key));
        QCOMPARE(w.edit->date(), expected);
        QCOMPARE(w.edit->text(), expected.toString(QStringLiteral("M/d/yyyy")));
        QCOMPARE(w.edit->selectedText(), w.edit->text());
    }

    void otherKeysAreTyped()
    {
        EditorWindow w;
        QVERIFY(w.ready());
        w.edit->setDate(QDate(2024, 6, 15));
        QTest::keyClicks(w.edit, QStringLiteral("7/4"));
        QCOMPARE(w.edit->text(), QStringLiteral("7/4"));
        QCOMPARE(w.edit->date(), QDate(2024, 6, 15));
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
        EditorWindow w;
        QVERIFY(w.ready());
        w.edit->setDate(QDate(2024, 3, 10));
        QTest::keyClick(w.edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QPointer<QCalendarWidget> calendar = CalendarPopup::openedUnder(w.edit);
        QVERIFY(calendar);
        // The calendar opens on the held date, so clicking day 25 stays in March 2024 and gives
        // 3/25/2024.
        QCOMPARE(calendar->selectedDate(), QDate(2024, 3, 10));
        QVERIFY(CalendarPopup::clickDay(calendar, 25));
        QCOMPARE(w.edit->date(), QDate(2024, 3, 25));
        QCOMPARE(w.edit->text(), QStringLiteral("3/25/2024"));
        QCOMPARE(w.edit->selectedText(), w.edit->text());
    }
};

// The moc output is included after this because a Q_OBJECT class defined in a .cpp file needs it
// there.
TALLIMOR_TEST_MAIN(TestSmartDateEdit)
#include "tst_smartdateedit.moc"
