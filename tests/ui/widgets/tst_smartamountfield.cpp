/*
 * Drives SmartAmountField with real key presses and compares the amount in minor units and the
 * text in its line edit. The first test opens the program's own forms under a German interface,
 * while the others use a bare field, often wrapped in AmountWindow, which must report ready()
 * before keys are sent. Whether typed digits imply a decimal point hangs on a flag in Money shared
 * by the whole process, so tests set it first and cleanup() clears it. Later tests cover the bound
 * for typed amounts and stored amounts beyond that bound.
 */
#include "support/TestMain.h"

#include "support/AppStateFixture.h"
#include "support/InterfaceLanguage.h"
#include "ui/dialogs/AccountFormDialog.h"
#include "ui/dialogs/RecurringFormDialog.h"
#include "ui/dialogs/TransactionFormDialog.h"
#include "ui/screens/ReconciliationScreen.h"
#include "ui/widgets/SmartAmountField.h"
#include "ui/widgets/SplitLinesWidget.h"
#include "util/Money.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

// In cents this is 9,999,999,999, which is past the range of a 32-bit integer, so the expected
// amounts are written as qint64.
constexpr double Largest = 99999999.99;

// The spin box's own line edit, where the text and the cursor are.
QLineEdit* edit(const SmartAmountField& field)
{
    return field.findChild<QLineEdit*>();
}

// A field set up the way the forms set theirs: a dollar prefix and the
// register's range, with the focus so typing reaches it.
// Builds one of the program's windows with an amount field and returns
// the window; `field` is set to its amount field.
using AmountForm = std::function<QWidget*(AppState*, const QString& accountId, SmartAmountField** field)>;

// Gives null when the window has no such child, which the test catches with QVERIFY before it uses
// the field.
SmartAmountField* namedField(QWidget* window, const char* name)
{
    return window->findChild<SmartAmountField*>(QString::fromLatin1(name));
}

// A window of the program with one amount field, as `AmountForm` builds it.
struct FormWindow {
    AmountForm build;
    // When this is null, `build` has to set the field itself. Otherwise the field is looked up by
    // this object name after the window is built.
    const char* fieldName;

    QWidget* operator()(AppState* state, const QString& accountId, SmartAmountField** field) const
    {
        // The window must exist before the lookup, since the field is one of its children. The
        // caller owns the returned window.
        QWidget* window = build(state, accountId, field);
        if (fieldName)
            *field = namedField(window, fieldName);
        return window;
    }
};

}

// This has to stand at global scope, because it specializes a Qt template, and before the first
// addColumn<FormWindow>. That is why the unnamed namespace is closed above and opened again below.
Q_DECLARE_METATYPE(FormWindow)

namespace {

struct AmountWindow {
    SmartAmountField field;

    // Showing and activating are only requests to the window system, so the field may not have the
    // focus yet when the constructor returns. A minimum of 0 makes an unsigned field, a negative
    // one lets a minus be typed.
    AmountWindow(double minimum, double maximum)
    {
        field.setPrefix("$ ");
        field.setRange(minimum, maximum);
        field.setValue(0);
        field.show();
        field.activateWindow();
    }

    // Waits for the window to become active before it asks for the focus, since a widget in an
    // inactive window does not report hasFocus().
    bool ready()
    {
        if (!QTest::qWaitForWindowActive(&field))
            return false;
        field.setFocus();
        return field.hasFocus();
    }

    // The first key replaces the selected amount, so the result does not depend on what the field
    // held before.
    void typeOver(const QString& keys)
    {
        field.selectAll();
        QTest::keyClicks(&field, keys);
    }

    // The leading :: is needed, because inside the struct this member hides the free function of
    // the same name.
    QLineEdit* edit() const { return ::edit(field); }
    QString shown() const { return edit()->text(); }
};

}

class TestSmartAmountField : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also when a check failed, so
    // a row that turned the flag on cannot change how the next one reads its keys.
    void cleanup() { Money::setAutoDecimalEnabled(false); }

    // Each row tells how to build one window and how to find its amount field. The lambdas ignore
    // the arguments their window has no use for.
    void formsReadAndShowAPointInGerman_data()
    {
        QTest::addColumn<FormWindow>("form");
        QTest::newRow("reconciliation statement balance")
            << FormWindow{[](AppState* state, const QString&, SmartAmountField**) -> QWidget* {
                              return new ReconciliationScreen(state);
                          },
                          "statementBalanceField"};
        QTest::newRow("transaction form")
            << FormWindow{[](AppState* state, const QString& accountId, SmartAmountField**) -> QWidget* {
                              return new TransactionFormDialog(state, accountId);
                          },
                          "amountField"};
        QTest::newRow("split line")
            << FormWindow{[](AppState* state, const QString&, SmartAmountField** field) -> QWidget* {
                              auto* lines = new SplitLinesWidget(state);
                              // The amount field belongs to a line, and a new widget has no lines,
                              // so one is added before the search. The field is then found by
                              // type, which is why this row passes no name.
                              lines->findChild<QPushButton*>(QStringLiteral("addLineButton"))->click();
                              *field = lines->findChild<SmartAmountField*>();
                              return lines;
                          },
                          nullptr};
        QTest::newRow("recurring form")
            << FormWindow{[](AppState* state, const QString&, SmartAmountField**) -> QWidget* {
                              return new RecurringFormDialog(state);
                          },
                          "amountField"};
        QTest::newRow("account form starting balance")
            << FormWindow{[](AppState*, const QString&, SmartAmountField**) -> QWidget* {
                              return new AccountFormDialog;
                          },
                          "startingBalanceField"};
    }

    // With German as the interface language every amount field of the
    // program shows a point and reads "1234.56" as 1,234 and 56 cents.
    void formsReadAndShowAPointInGerman()
    {
        QFETCH(FormWindow, form);
        // The language object stays alive to the end of the test, and it is made before the window
        // so that the form is built under German.
        const InterfaceLanguage german(QStringLiteral("de"));
        QVERIFY(german.isLoaded());
        AppStateFixture fixture;
        QVERIFY(fixture.isValid());
        const QString accountId = fixture.addAccount(QStringLiteral("Girokonto"));
        SmartAmountField* field = nullptr;
        // Declared after the fixture and so destroyed before it, which keeps the application state
        // alive for as long as the window that was given it.
        std::unique_ptr<QWidget> window(form(fixture.state(), accountId, &field));
        QVERIFY(field);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Gives each form the same starting amount, whatever it put in its field when it was
        // built.
        field->setMinorUnits(0);
        // Compares the end of the text, which leaves room for a currency prefix.
        QVERIFY2(edit(*field)->text().endsWith(QStringLiteral("0.00")), qPrintable(edit(*field)->text()));
        field->setFocus();
        edit(*field)->selectAll();
        QTest::keyClicks(field, QStringLiteral("1234.56"));
        // Leaving the field makes it finish the input and write its text anew, so the last check
        // sees the formatted amount and not just the typed keys.
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(field->minorUnits(), qint64(123456));
        QVERIFY2(edit(*field)->text().endsWith(QStringLiteral("1234.56")), qPrintable(edit(*field)->text()));
    }

    void construction()
    {
        SmartAmountField field;
        QCOMPARE(field.decimals(), 2);
        QVERIFY(field.alignment() & Qt::AlignRight);
        QCOMPARE(field.prefix(), QString());
        QCOMPARE(field.value(), 0.0);
    }

    // With the implied point the digits count as cents, so 1234 reads as 12.34, and without it as
    // whole units, so 1234 reads as 1234.00. The minimum decides whether a minus is accepted: with
    // 0 the key is dropped and -12 leaves 12.
    void typing_data()
    {
        QTest::addColumn<bool>("autoDecimal");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("shown");

        QTest::newRow("implied 1234") << true << 0.0 << "1234" << qint64(1234) << "$ 12.34";
        QTest::newRow("implied point ignored") << true << 0.0 << "12.34" << qint64(1234) << "$ 12.34";
        QTest::newRow("implied comma ignored") << true << 0.0 << "1,234" << qint64(1234) << "$ 12.34";
        QTest::newRow("implied 5") << true << 0.0 << "5" << qint64(5) << "$ 0.05";
        QTest::newRow("implied -12 signed") << true << -Largest << "-12" << qint64(-12) << "$ -0.12";
        QTest::newRow("implied minus refused unsigned") << true << 0.0 << "-12" << qint64(12) << "$ 0.12";
        QTest::newRow("implied nine digits") << true << 0.0 << "123456789" << qint64(123456789) << "$ 1234567.89";
        QTest::newRow("implied largest") << true << 0.0 << "9999999999" << qint64(9999999999) << "$ 99999999.99";
        // Ten nines are exactly the largest amount. The eleventh would pass it, so that key is
        // refused and the ten before it stay.
        QTest::newRow("implied past largest refused") << true << 0.0 << "99999999999" << qint64(9999999999)
                                                      << "$ 99999999.99";
        QTest::newRow("plain 1234") << false << 0.0 << "1234" << qint64(123400) << "$ 1234.00";
        QTest::newRow("plain 12.5") << false << 0.0 << "12.5" << qint64(1250) << "$ 12.50";
        QTest::newRow("plain -12 signed") << false << -Largest << "-12" << qint64(-1200) << "$ -12.00";
        // Letters never reach the field: no exponent, hexadecimal or infinity.
        QTest::newRow("plain exponent") << false << 0.0 << "1e5" << qint64(1500) << "$ 15.00";
        // The x is dropped and the digits 0, 1 and 0 remain, which read as 10. In the next row no
        // key gets through, so the selected zero is left as it was.
        QTest::newRow("plain hexadecimal") << false << 0.0 << "0x10" << qint64(1000) << "$ 10.00";
        QTest::newRow("plain infinity") << false << 0.0 << "inf" << qint64(0) << "$ 0.00";
        QTest::newRow("implied exponent") << true << 0.0 << "1e5" << qint64(15) << "$ 0.15";
    }

    void typing()
    {
        QFETCH(bool, autoDecimal);
        QFETCH(double, minimum);
        QFETCH(QString, keys);
        QFETCH(qint64, cents);
        QFETCH(QString, shown);

        Money::setAutoDecimalEnabled(autoDecimal);
        AmountWindow w(minimum, Largest);
        QVERIFY(w.ready());
        w.typeOver(keys);
        // The value follows the keys as they are typed.
        QCOMPARE(w.field.minorUnits(), cents);
        // Return finishes the input. The amount must not change by it, while the text gets its
        // full form: a typed 12.5 becomes "$ 12.50".
        QTest::keyClick(&w.field, Qt::Key_Return);
        QCOMPARE(w.field.minorUnits(), cents);
        QCOMPARE(w.shown(), shown);
    }

    // The field is built while the flag is off and the flag is turned on afterwards. The same four
    // keys then give 12.34 instead of 1234, so a field must not keep a copy of the flag from its
    // construction.
    void autoDecimalFlagReadAtEachKeystroke()
    {
        AmountWindow w(0, Largest);
        QVERIFY(w.ready());
        w.typeOver("1234");
        QCOMPARE(w.field.value(), 1234.0);
        Money::setAutoDecimalEnabled(true);
        w.typeOver("1234");
        QCOMPARE(w.field.value(), 12.34);
    }

    // Both the point and the comma work as the decimal key in either locale, while the text keeps
    // the sign of its own locale.
    void decimalKeyJumpsToCents_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");

        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("point") << english << "." << "$ 0.00";
        QTest::newRow("comma") << english << "," << "$ 0.00";
        QTest::newRow("German comma") << german << "," << "$ 0,00";
        QTest::newRow("point in German") << german << "." << "$ 0,00";
    }

    void decimalKeyJumpsToCents()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, key);
        QFETCH(QString, shown);

        AmountWindow w(0, Largest);
        w.field.setLocale(locale);
        // Going to 1 and back is a real change of value, which makes the field write its text
        // again with the decimal sign of the new locale.
        w.field.setValue(1);
        w.field.setValue(0);
        QVERIFY(w.ready());
        QCOMPARE(w.shown(), shown);
        w.edit()->setCursorPosition(2);
        // With the whole text selected an ordinary key would replace it. The decimal key has to
        // leave the text alone and move the selection instead.
        w.edit()->selectAll();
        QTest::keyClicks(&w.field, key);
        QCOMPARE(w.shown(), shown);
        // The cents are selected, so typing replaces them.
        QCOMPARE(w.edit()->selectedText(), QStringLiteral("00"));
        // In "$ 0.00" the prefix takes positions 0 and 1, the zero 2 and the decimal sign 3, so
        // the cents start at 4.
        QCOMPARE(w.edit()->selectionStart(), 4);
    }

    // The first decimal key is typed as part of 12.00. The second finds a decimal sign already
    // there and selects the cents, so 34 replaces 00 and gives 12.34. A single 5 leaves 12.5,
    // which is 1250 cents.
    void centsTypedAfterTheDecimalKey_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<qint64>("minorUnits");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("two cents digits") << english << "12.00.34" << qint64(1234);
        QTest::newRow("a third digit is refused") << english << "12.00.345" << qint64(1234);
        QTest::newRow("one cents digit") << english << "12.00.5" << qint64(1250);
        QTest::newRow("German comma") << german << "12,00,34" << qint64(1234);
    }

    void centsTypedAfterTheDecimalKey()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        QFETCH(qint64, minorUnits);
        AmountWindow w(0, Largest);
        w.field.setLocale(locale);
        QVERIFY(w.ready());
        w.typeOver(keys);
        QCOMPARE(w.field.minorUnits(), minorUnits);
    }

    // The counterpart of the jump: typing over the amount leaves "$ 12" without a decimal sign, so
    // there are no cents to jump to and the point goes into the text.
    void decimalKeyWithoutPointIsTyped()
    {
        AmountWindow w(0, Largest);
        QVERIFY(w.ready());
        w.typeOver("12");
        QCOMPARE(w.shown(), QString("$ 12"));
        QTest::keyClicks(&w.field, ".5");
        QCOMPARE(w.shown(), QString("$ 12.5"));
        QCOMPARE(w.field.minorUnits(), qint64(1250));
    }

    void currencies_data()
    {
        QTest::addColumn<Currency>("currency");
        QTest::addColumn<qint64>("units");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");

        QTest::newRow("USD") << Currency::USD << qint64(123456) << 2 << "$ 1234.56";
        QTest::newRow("EUR") << Currency::EUR << qint64(-1999) << 2 << "€ -19.99";
        QTest::newRow("GBP") << Currency::GBP << qint64(5) << 2 << "£ 0.05";
        QTest::newRow("JPY") << Currency::JPY << qint64(1234) << 0 << "¥ 1234";
    }

    void currencies()
    {
        QFETCH(Currency, currency);
        QFETCH(qint64, units);
        QFETCH(int, decimals);
        QFETCH(QString, shown);

        SmartAmountField field;
        // Comes before the amount is set, because the euro row is negative.
        field.setSigned(true);
        field.setCurrency(currency);
        QCOMPARE(field.currency(), currency);
        // The currency decides how many decimals the field has: 1234 minor units are 1234 yen, but
        // would be 12.34 dollars.
        QCOMPARE(field.decimals(), decimals);
        field.setMinorUnits(units);
        QCOMPARE(field.minorUnits(), units);
        QCOMPARE(edit(field)->text(), shown);
    }

    void minorUnitsRound()
    {
        SmartAmountField field;
        field.setRange(0, Largest);
        // 19.99 * 100 is 1998.9999... in binary; the cents must still be 1999.
        field.setValue(19.99);
        QCOMPARE(field.minorUnits(), qint64(1999));
        field.setValue(1234567.89);
        QCOMPARE(field.minorUnits(), qint64(123456789));
    }

    // Both kinds of currency stop at eight whole digits, so the bound in minor units differs:
    // 99,999,999 yen against 9,999,999,999 cents. Of 123456789 the field keeps 12345678, which is
    // 1,234,567,800 cents in dollars.
    void theBoundFollowsTheCurrency_data()
    {
        QTest::addColumn<Currency>("currency");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("units");

        // The ninth whole digit is refused; the eight before it stay.
        QTest::newRow("dollars, largest") << Currency::USD << false << "99999999.99" << qint64(9999999999);
        QTest::newRow("dollars, nine digits") << Currency::USD << false << "123456789" << qint64(1234567800);
        QTest::newRow("dollars, signed") << Currency::EUR << true << "-99999999.99" << qint64(-9999999999);
        QTest::newRow("yen, largest") << Currency::JPY << false << "99999999" << qint64(99999999);
        QTest::newRow("yen, nine digits") << Currency::JPY << true << "-123456789" << qint64(-12345678);
    }

    void theBoundFollowsTheCurrency()
    {
        QFETCH(Currency, currency);
        QFETCH(bool, isSigned);
        QFETCH(QString, typed);
        QFETCH(qint64, units);

        SmartAmountField field;
        field.setCurrency(currency);
        field.setSigned(isSigned);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        const qint64 bound = SmartAmountField::maximumMinorUnits(currency);
        QCOMPARE(bound, currency == Currency::JPY ? qint64(99999999) : qint64(9999999999));
        field.selectAll();
        QTest::keyClicks(&field, typed);
        QCOMPARE(field.minorUnits(), units);
        // Typing stops at the bound, so it cannot bring the field into the state meant for stored
        // amounts beyond it.
        QVERIFY(!field.holdsStoredAmount());
    }

    // The last row is the nearest case: one cent more than 9,999,999,999 is already held and not
    // cut down to the bound.
    void aStoredAmountBeyondTheBoundIsHeld_data()
    {
        QTest::addColumn<Currency>("currency");
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("shown");

        QTest::newRow("dollars") << Currency::USD << qint64(-15000000000) << "$ -150000000.00";
        QTest::newRow("yen") << Currency::JPY << qint64(250000000) << "¥ 250000000";
        QTest::newRow("cent over") << Currency::USD << qint64(10000000000) << "$ 100000000.00";
    }

    void aStoredAmountBeyondTheBoundIsHeld()
    {
        QFETCH(Currency, currency);
        QFETCH(qint64, units);
        QFETCH(QString, shown);

        SmartAmountField field;
        field.setCurrency(currency);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        field.setMinorUnits(units);
        QVERIFY(field.holdsStoredAmount());
        // Held means read-only as well, so that an edit cannot replace an amount the field could
        // not take by typing.
        QVERIFY(field.isReadOnly());
        QCOMPARE(edit(field)->text(), shown);
        QCOMPARE(field.minorUnits(), units);
        // Keys change nothing in a held amount.
        field.setFocus();
        QTest::keyClicks(&field, "7");
        // In an ordinary spin box this key steps the value, so it is tried along with a digit.
        QTest::keyClick(&field, Qt::Key_Up);
        QCOMPARE(field.minorUnits(), units);

        // An amount within the bound makes the field typeable again.
        field.setMinorUnits(500);
        QVERIFY(!field.holdsStoredAmount());
        QVERIFY(!field.isReadOnly());
        // Showing the held amount must not leave a wider range behind. The maximum is in whole
        // units, so it is multiplied by 100 for dollars and by 1 for yen to compare it with the
        // bound in minor units.
        QCOMPARE(field.maximum() * (currency == Currency::JPY ? 1 : 100),
                 double(SmartAmountField::maximumMinorUnits(currency)));
    }

    void yenAutoDecimal()
    {
        Money::setAutoDecimalEnabled(true);
        AmountWindow w(0, Largest);
        // Replaces the "$ " prefix and the two decimals that the helper started with.
        w.field.setCurrency(Currency::JPY);
        QVERIFY(w.ready());
        QCOMPARE(w.shown(), QString("¥ 0"));
        w.typeOver("1234");
        QTest::keyClick(&w.field, Qt::Key_Return);
        // Yen have no decimals, so the implied point has nothing to split off and 1234 stays 1234
        // even with the flag on.
        QCOMPARE(w.field.minorUnits(), qint64(1234));
        QCOMPARE(w.field.value(), 1234.0);
        QCOMPARE(w.shown(), QString("¥ 1234"));
    }
};

TALLIMOR_TEST_MAIN(TestSmartAmountField)
#include "tst_smartamountfield.moc"
