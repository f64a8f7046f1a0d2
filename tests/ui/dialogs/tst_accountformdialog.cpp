/*
 * Drives the account form through its child widgets, mostly by key clicks, and compares the
 * Account that account() builds with what was typed or stored. Functions ending in _data supply
 * the rows for the test of the same name. Two tests call exec(), which blocks until the form
 * closes, so they hand their steps to DialogDriver first; the others read account() from a form
 * that was not closed. Amounts are typed in the currency's main unit but compared as whole minor
 * units, so the number of decimals of the chosen currency runs through many of the expected
 * values.
 */
#include "app/AppState.h"
#include "support/AppStateFixture.h"
#include "support/DialogDriver.h"
#include "support/FormInspection.h"
#include "support/TestMain.h"
#include "support/WindowShots.h"
#include "ui/dialogs/AccountFormDialog.h"
#include "ui/widgets/SmartAmountField.h"
#include "util/Money.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

// The lookup gives null when no child has the name, and the callers use the result at once, so
// these strings have to match the object names set in the dialog.
QLineEdit* field(QDialog* d, const char* name) { return d->findChild<QLineEdit*>(name); }
QComboBox* box(QDialog* d, const char* name) { return d->findChild<QComboBox*>(name); }
SmartAmountField* balance(QDialog* d) { return d->findChild<SmartAmountField*>("startingBalanceField"); }
QDateEdit* asOf(QDialog* d) { return d->findChild<QDateEdit*>("asOfDateEdit"); }

// Types over the whole amount field, as a person who tabbed into it would.
void typeAmount(QDialog* d, const QString& keys)
{
    // The selection lets the first key replace the old number. Without it the keys would mix with
    // the digits already shown.
    balance(d)->selectAll();
    QTest::keyClicks(balance(d), keys);
}

// Leaves the box on the wanted code after passing through the items above it. Going to JPY selects
// USD, EUR, GBP, CAD and AUD on the way, so the form handles those currency changes too, not just
// the last one.
void chooseCurrency(QDialog* d, const QString& code)
{
    QComboBox* combo = box(d, "currencyCombo");
    combo->setFocus();
    // The keyboard walks the box from the top to the wanted item.
    QTest::keyClick(combo, Qt::Key_Home);
    // Down does nothing on the last item, so without the index check a code that is not in the box
    // would loop forever. With it the walk stops on the last item, and the caller's comparison
    // fails instead.
    while (combo->currentData().toString() != code && combo->currentIndex() < combo->count() - 1)
        QTest::keyClick(combo, Qt::Key_Down);
}

// An account that differs from a new form's defaults where the edit tests need it: Savings rather
// than Checking, version 7 rather than 1, sort order 3 rather than 0. A field that the form reset
// instead of carrying over would show.
Account storedAccount()
{
    Account a;
    a.id = "2b1f7f64-2f0a-4c1e-9a55-0d8c2f3e4a10";
    a.name = "Joint Checking";
    a.type = AccountType::Savings;
    a.currency = Currency::USD;
    a.institution = "First Cedar Bank";
    a.accountNumberLast4 = "0042";
    // Minor units: 2500.75 in a currency with two decimals, but 250075 in yen.
    a.startingBalance = 250075;
    a.sortOrder = 3;
    a.isShared = true;
    a.version = 7;
    // Synced, so that the change to Pending made by the form can be seen.
    a.syncStatus = SyncStatus::Synced;
    a.serverId = "srv-77";
    a.createdAt = QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9), Qt::UTC);
    // A time well in the past, so that an updatedAt renewed by the form cannot equal it.
    a.updatedAt = a.createdAt;
    return a;
}

}

// Qt Test runs the private slots as tests in the order they are declared, with initTestCase()
// first, cleanupTestCase() last and init() before each test or data row.
class TestAccountFormDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppStateFixture> m_fixture;

private slots:
    void initTestCase()
    {
        // For the theme manager of the pictures only.
        m_fixture = std::make_unique<AppStateFixture>();
        // A failure here makes Qt Test skip the tests, so they can use the fixture without
        // checking it again.
        QVERIFY(m_fixture->isValid());
    }
    // The switch belongs to Money and not to a form, so a value left on would reach later tests.
    // The rows rely on digits being taken as typed: "100" has to mean 100.00.
    void init() { Money::setAutoDecimalEnabled(false); }
    void cleanupTestCase() { m_fixture.reset(); }

    void newFormLayout()
    {
        AccountFormDialog form;
        QCOMPARE(form.windowTitle(), QString("New Account"));
        // The order of the labels is part of the check, and so are the ampersands, which mark the
        // shortcut letters.
        QCOMPARE(FormInspection::rowLabels(&form), (QStringList{"&Name:", "&Type:", "&Currency:", "Starting &Balance:", "&As of:",
                                                "&Institution:", "Account Nu&mber:"}));
        // Each entry is the visible text, a slash and the item's data. The data is what
        // chooseCurrency() and the edit tests look for.
        QCOMPARE(FormInspection::comboItems(box(&form, "typeCombo")),
                 (QStringList{"Checking/checking", "Savings/savings", "Credit Card/credit_card", "Cash/cash",
                              "Investment/investment", "Other/other"}));
        QCOMPARE(FormInspection::comboItems(box(&form, "currencyCombo")),
                 (QStringList{"USD ($)/USD", QString::fromUtf8("EUR (€)/EUR"), QString::fromUtf8("GBP (£)/GBP"),
                              "CAD ($)/CAD", "AUD ($)/AUD", QString::fromUtf8("JPY (¥)/JPY")}));
        QCOMPARE(box(&form, "typeCombo")->currentIndex(), 0);
        QCOMPARE(box(&form, "currencyCombo")->currentIndex(), 0);
        QCOMPARE(field(&form, "nameEdit")->placeholderText(), QString("Account name"));
        QCOMPARE(field(&form, "institutionEdit")->placeholderText(), QString("Bank name (optional)"));
        QCOMPARE(field(&form, "accountNumberEdit")->placeholderText(), QString("Last 4 digits (optional)"));
        QCOMPARE(field(&form, "accountNumberEdit")->maxLength(), 4);
        // Without a validator letters are accepted as well; the length is the one limit.
        QVERIFY(!field(&form, "accountNumberEdit")->validator());
        QCOMPARE(balance(&form)->value(), 0.0);
        QCOMPARE(balance(&form)->prefix(), QString("$ "));
        // The range is even on both sides of zero, since an account can start out overdrawn.
        QCOMPARE(balance(&form)->minimum(), -99999999.99);
        QCOMPARE(balance(&form)->maximum(), 99999999.99);
        QCOMPARE(asOf(&form)->date(), QDate::currentDate());
        QVERIFY(asOf(&form)->calendarPopup());
        QCOMPARE(form.startingBalanceDate(), QDate::currentDate());
        QCOMPARE(form.minimumWidth(), 400);
    }

    void typedThroughExec()
    {
        AccountFormDialog form;
        bool focusInName = false;
        // Has to be set up before exec(), which does not return until these steps have closed the
        // form.
        DialogDriver::whenShown<AccountFormDialog>([&](AccountFormDialog* d) {
            // Kept in a variable because a failing QVERIFY inside the lambda would leave just the
            // lambda, with the form still open and exec() still waiting.
            focusInName = d->focusWidget() == field(d, "nameEdit");
            QTest::keyClicks(field(d, "nameEdit"), "  Household Checking  ");
            QTest::keyClick(field(d, "nameEdit"), Qt::Key_Tab);
            QTest::keyClick(box(d, "typeCombo"), Qt::Key_Down);
            typeAmount(d, "-1234.56");
            QTest::keyClicks(field(d, "institutionEdit"), " Cedar Credit Union ");
            QTest::keyClicks(field(d, "accountNumberEdit"), " 98");
            WindowShots::grabBoth(d, "account-form-new", m_fixture->state()->themeManager());
            // Return in a line edit presses the dialog's default button, so this accepts the form
            // without a click on OK.
            QTest::keyClick(field(d, "accountNumberEdit"), Qt::Key_Return);
        });
        QCOMPARE(form.exec(), int(QDialog::Accepted));
        QVERIFY(focusInName);
        const Account a = form.account();
        QCOMPARE(a.name, QString("Household Checking"));
        QCOMPARE(a.type, AccountType::Savings);
        QCOMPARE(a.currency, Currency::USD);
        // -1234.56 dollars at 100 cents each. The spaces typed around the texts are gone as well.
        QCOMPARE(a.startingBalance, qint64(-123456));
        QCOMPARE(a.institution, QString("Cedar Credit Union"));
        QCOMPARE(a.accountNumberLast4, QString("98"));
        // A UUID written with hyphens and without braces has 36 characters.
        QCOMPARE(a.id.size(), 36);
        QVERIFY(a.createdAt.isValid());
        QVERIFY(a.updatedAt >= a.createdAt);
        QCOMPARE(a.syncStatus, SyncStatus::Pending);
        QCOMPARE(a.sortOrder, 0);
        QVERIFY(!a.isShared);
        QCOMPARE(a.version, 1);
        QVERIFY(a.serverId.isEmpty());
        QVERIFY(!a.deletedAt);
    }

    void cancelEscapeAndCloseReject_data()
    {
        QTest::addColumn<FormInspection::Dismissal>("way");
        QTest::newRow("Cancel") << FormInspection::Dismissal::Cancel;
        QTest::newRow("Escape") << FormInspection::Dismissal::Escape;
        QTest::newRow("close") << FormInspection::Dismissal::Close;
    }

    void cancelEscapeAndCloseReject()
    {
        QFETCH(FormInspection::Dismissal, way);
        AccountFormDialog form;
        DialogDriver::whenShown<AccountFormDialog>([way](AccountFormDialog* d) {
            // Typed first, so that a form with entries in it is shown to close as rejected too.
            QTest::keyClicks(field(d, "nameEdit"), "Not kept");
            FormInspection::dismiss(d, way);
        });
        QCOMPARE(form.exec(), int(QDialog::Rejected));
    }

    // The minor column follows from the decimals: "7.5" with two is 750, while "500" yen with none
    // stays 500. The largest yen amount loses its .99 for the same reason.
    void amountsFollowTheCurrency_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("minor");
        QTest::addColumn<double>("largest");

        QTest::newRow("USD") << "USD" << "$ " << 2 << "-1234.56" << qint64(-123456) << 99999999.99;
        QTest::newRow("EUR") << "EUR" << QString::fromUtf8("€ ") << 2 << "12.34" << qint64(1234) << 99999999.99;
        QTest::newRow("GBP") << "GBP" << QString::fromUtf8("£ ") << 2 << "0.05" << qint64(5) << 99999999.99;
        QTest::newRow("CAD") << "CAD" << "$ " << 2 << "100" << qint64(10000) << 99999999.99;
        QTest::newRow("AUD") << "AUD" << "$ " << 2 << "7.5" << qint64(750) << 99999999.99;
        QTest::newRow("JPY") << "JPY" << QString::fromUtf8("¥ ") << 0 << "500" << qint64(500) << 99999999.0;
    }

    void amountsFollowTheCurrency()
    {
        QFETCH(QString, code);
        QFETCH(QString, prefix);
        QFETCH(int, decimals);
        QFETCH(QString, typed);
        QFETCH(qint64, minor);
        QFETCH(double, largest);

        AccountFormDialog form;
        form.show();
        chooseCurrency(&form, code);
        QCOMPARE(box(&form, "currencyCombo")->currentData().toString(), code);
        QCOMPARE(balance(&form)->prefix(), prefix);
        QCOMPARE(balance(&form)->decimals(), decimals);
        QCOMPARE(balance(&form)->maximum(), largest);
        QCOMPARE(balance(&form)->minimum(), -largest);
        typeAmount(&form, typed);
        QCOMPARE(form.account().startingBalance, minor);
        QCOMPARE(form.account().currency, currencyFromString(code));

        // The edit form shows the stored amount in the account's currency
        // and gives it back unchanged.
        Account stored = storedAccount();
        // The same stored integer is read in each currency, so 250075 has to appear as 2500.75
        // with two decimals and as 250075 with none.
        stored.currency = currencyFromString(code);
        AccountFormDialog edit(stored);
        QCOMPARE(balance(&edit)->prefix(), prefix);
        QCOMPARE(balance(&edit)->decimals(), decimals);
        const QString shown = decimals == 0 ? QString("250075") : QString("2500.75");
        QCOMPARE(balance(&edit)->text(), prefix + shown);
        QCOMPARE(edit.account().startingBalance, qint64(250075));
    }

    void currencyChangedWhileOpen()
    {
        AccountFormDialog form;
        form.show();
        typeAmount(&form, "12.34");
        chooseCurrency(&form, "JPY");
        // Yen has no decimals, so 12.34 is shown as 12, and the account gets 12 minor units, not
        // 1234.
        QCOMPARE(balance(&form)->text(), QString::fromUtf8("¥ 12"));
        QCOMPARE(form.account().startingBalance, qint64(12));
        chooseCurrency(&form, "EUR");
        QCOMPARE(balance(&form)->prefix(), QString::fromUtf8("€ "));
        QCOMPARE(balance(&form)->decimals(), 2);
        typeAmount(&form, "99.99");
        QCOMPARE(form.account().startingBalance, qint64(9999));
        // A second change to yen, after an amount with cents was typed, has to bring back the
        // whole-number bound.
        chooseCurrency(&form, "JPY");
        QCOMPARE(balance(&form)->maximum(), 99999999.0);
        WindowShots::grabBoth(&form, "account-form-yen", m_fixture->state()->themeManager());
    }

    // The starting balance stays as typed while the currency is chosen, and
    // is converted once, to the currency chosen when OK is pressed.
    void aTypedBalanceSurvivesCurrencyChanges_data()
    {
        // These are chosen after the test itself has gone to yen once, so each row starts from an
        // amount already shown rounded.
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("minor");
        // The cents come back, so the rounding to 1235 touched the display and not the typed
        // amount.
        QTest::newRow("yen and back") << QStringList{"JPY", "USD"} << "$ 1234.56" << qint64(123456);
        QTest::newRow("yen at OK") << QStringList{"JPY", "EUR", "JPY"} << QString::fromUtf8("¥ 1235") << qint64(1235);
        QTest::newRow("euro") << QStringList{"EUR"} << QString::fromUtf8("€ 1234.56") << qint64(123456);
    }

    void aTypedBalanceSurvivesCurrencyChanges()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, shown);
        QFETCH(qint64, minor);
        AccountFormDialog form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        typeAmount(&form, "1234.56");
        chooseCurrency(&form, "JPY");
        // 1234.56 is rounded to the nearest yen, not cut to 1234.
        QCOMPARE(balance(&form)->text(), QString::fromUtf8("¥ 1235"));
        for (const QString& code : codes)
            chooseCurrency(&form, code);
        QCOMPARE(balance(&form)->text(), shown);
        QCOMPARE(form.account().startingBalance, minor);
        // Needs at least one code in the row, since last() on an empty list is not allowed.
        QCOMPARE(form.account().currency, currencyFromString(codes.last()));
    }

    void valuesBeyondTheRangeCannotBeEntered_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("minor");
        // The ninth digit is refused; the eight before it stay.
        QTest::newRow("dollars, nine digits") << "USD" << "123456789" << qint64(1234567800);
        QTest::newRow("dollars, negative") << "USD" << "-123456789" << qint64(-1234567800);
        // The bound itself can still be typed; it is 9999999999 cents.
        QTest::newRow("dollars, largest") << "USD" << "99999999.99" << qint64(9999999999);
        QTest::newRow("yen, nine digits") << "JPY" << "123456789" << qint64(12345678);
    }

    void valuesBeyondTheRangeCannotBeEntered()
    {
        QFETCH(QString, code);
        QFETCH(QString, typed);
        QFETCH(qint64, minor);
        AccountFormDialog form;
        form.show();
        // The currency comes before the amount because the bound and the decimals depend on it.
        chooseCurrency(&form, code);
        typeAmount(&form, typed);
        QCOMPARE(form.account().startingBalance, minor);
    }

    void aStartingBalanceBeyondTheBoundIsKept_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("shown");
        // -15000000000 cents is -150000000.00, below the lowest amount that can be typed,
        // -99999999.99.
        QTest::newRow("dollars") << "USD" << qint64(-15000000000) << "$ -150000000.00";
        QTest::newRow("yen") << "JPY" << qint64(250000000) << QString::fromUtf8("¥ 250000000");
    }

    void aStartingBalanceBeyondTheBoundIsKept()
    {
        QFETCH(QString, code);
        QFETCH(qint64, stored);
        QFETCH(QString, shown);
        Account account = storedAccount();
        account.currency = currencyFromString(code);
        account.startingBalance = stored;
        AccountFormDialog form(account);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(balance(&form)->text(), shown);
        // Read-only, so the amount outside the normal range cannot be edited, while the other
        // fields still can. The name typed below must not disturb it.
        QVERIFY(balance(&form)->isReadOnly());
        field(&form, "nameEdit")->selectAll();
        QTest::keyClicks(field(&form, "nameEdit"), "Brokerage");
        const Account a = form.account();
        QCOMPARE(a.name, QString("Brokerage"));
        QCOMPARE(a.startingBalance, stored);
    }

    void accountNumberTakesFourCharacters()
    {
        AccountFormDialog form;
        QTest::keyClicks(field(&form, "accountNumberEdit"), "ab3Z5");
        // The fifth key is dropped by the length limit; letters and their case stay.
        QCOMPARE(field(&form, "accountNumberEdit")->text(), QString("ab3Z"));
        QCOMPARE(form.account().accountNumberLast4, QString("ab3Z"));
    }

    void editFormUnchanged()
    {
        const Account stored = storedAccount();
        AccountFormDialog form(stored);
        QCOMPARE(form.windowTitle(), QString("Edit Account"));
        QCOMPARE(field(&form, "nameEdit")->text(), stored.name);
        QCOMPARE(box(&form, "typeCombo")->currentData().toString(), QString("savings"));
        QCOMPARE(field(&form, "institutionEdit")->text(), stored.institution);
        QCOMPARE(field(&form, "accountNumberEdit")->text(), stored.accountNumberLast4);
        QCOMPARE(balance(&form)->text(), QString("$ 2500.75"));
        // The date starts at today in an edit too, not at the account's creation day in 2023.
        QCOMPARE(asOf(&form)->date(), QDate::currentDate());
        // The second taken off keeps the comparison below true even for a time cut to whole
        // seconds.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);

        const Account a = form.account();
        QCOMPARE(a.id, stored.id);
        QCOMPARE(a.createdAt, stored.createdAt);
        QCOMPARE(a.version, 7);
        QCOMPARE(a.sortOrder, 3);
        QVERIFY(a.isShared);
        QCOMPARE(a.serverId, QString("srv-77"));
        QVERIFY(!a.deletedAt);
        // account() marks the result as Pending and renews updatedAt even though nothing was
        // edited.
        QCOMPARE(a.syncStatus, SyncStatus::Pending);
        QVERIFY(a.updatedAt >= before);
        QVERIFY(a.updatedAt != stored.updatedAt);
        QCOMPARE(a.startingBalance, stored.startingBalance);
        QCOMPARE(a.name, stored.name);
        QCOMPARE(a.type, stored.type);

        // Two calls of the edit form keep the id.
        QCOMPARE(form.account().id, stored.id);
    }

    void editKeepsADeletedTime()
    {
        Account stored = storedAccount();
        // storedAccount() leaves this time unset, so the other edit test covers the empty case and
        // this one the filled case.
        stored.deletedAt = QDateTime(QDate(2024, 2, 2), QTime(1, 1, 1), Qt::UTC);
        AccountFormDialog form(stored);
        QCOMPARE(form.account().deletedAt, stored.deletedAt);
    }

    // A new form makes a fresh id on each call of account(). Code that needs one account has to
    // call it once and keep the result; two calls would describe two accounts.
    void twoCallsOfTheNewFormGiveTwoIds()
    {
        AccountFormDialog form;
        QTest::keyClicks(field(&form, "nameEdit"), "Cash");
        const Account first = form.account();
        const Account second = form.account();
        QVERIFY(first.id != second.id);
        QCOMPARE(first.name, second.name);
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
TALLIMOR_TEST_MAIN(TestAccountFormDialog)
#include "tst_accountformdialog.moc"
