/*
 * Checks the form for recurring transactions in three uses: a new item, an edit of a stored one,
 * and an item memorized from a seed. The tests set or type values in the child widgets and compare
 * what recurring() builds. They share one ledger, created in initTestCase() with three accounts,
 * one of them in yen, and reached through state(). What a test writes to that ledger stays there
 * for the tests after it, so categories are counted against the repository and not against fixed
 * numbers. Two tests go through exec() and register their steps with DialogDriver beforehand.
 */
#include "support/TestMain.h"

#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/RecurringRepository.h"
#include "data/TransactionRepository.h"
#include "models/Category.h"
#include "support/AppStateFixture.h"
#include "support/DialogDriver.h"
#include "support/WindowShots.h"
#include "ui/MessageBox.h"
#include "ui/dialogs/RecurringFormDialog.h"
#include "ui/widgets/DateField.h"
#include "ui/widgets/SmartAmountField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QUuid>

namespace {

// Gives null when no child has both the type and the name. The callers use the result without a
// check, so a renamed widget in the dialog has to be renamed here too.
template <typename T>
T* child(const QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

// Asks the layout and not the widget, because isVisible() is false for every child of a dialog
// that has not been shown, and several tests never show theirs. The name has to belong to the
// field of a row, and the search takes the first form layout it finds.
bool rowVisible(const QWidget* dialog, const char* widgetName)
{
    auto* form = dialog->findChild<QFormLayout*>();
    return form->isRowVisible(dialog->findChild<QWidget*>(QString::fromLatin1(widgetName)));
}

// Jumps straight to the item, with no stops on the way. Data that is not in the box gives index
// -1, which clears the selection, so the comparison after the call is what catches a wrong id.
void selectData(QComboBox* combo, const QVariant& data)
{
    combo->setCurrentIndex(combo->findData(data));
}

}

// The slots run in the order they are declared, which matters here because the ledger is shared
// between them.
class TestRecurringFormDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fixture = new AppStateFixture;
        // If this fails, Qt Test skips the tests, so state() is not used on a fixture that did not
        // come up.
        QVERIFY(m_fixture->isValid());
        m_checking = m_fixture->addAccount("Everyday Checking");
        m_savings = m_fixture->addAccount("Savings");
        m_yen = m_fixture->addAccount("Tokyo Wallet", 0, "JPY");
        // Each dollar account gets a payee of its own, which payeeSuggestionsFollowTheAccount()
        // looks for after switching accounts.
        m_fixture->addTransaction(m_checking, "2024-03-01", "Cedar Market", -4200);
        m_fixture->addTransaction(m_savings, "2024-03-01", "Interest", 12);
    }

    // Frees the fixture, and with it ends the use of the pointer that state() gives out. Dialogs
    // live inside the tests, so they are gone by then.
    void cleanupTestCase() { delete m_fixture; }

    // Reads the defaults before the dialog is shown, then shows it for the focus and the pictures,
    // and last reads the item that an untouched form would save.
    void aNewFormShowsTheDefaults()
    {
        RecurringFormDialog dialog(state());
        QCOMPARE(dialog.windowTitle(), QString("New Recurring Transaction"));
        QCOMPARE(dialog.minimumWidth(), 480);
        auto* account = child<QComboBox>(&dialog, "accountCombo");
        QCOMPARE(account->count(), 3);
        QCOMPARE(account->currentText(), QString("Everyday Checking"));
        QVERIFY(account->isEnabled());
        QVERIFY(child<QRadioButton>(&dialog, "paymentRadio")->isChecked());
        QCOMPARE(child<QLineEdit>(&dialog, "payeeEdit")->placeholderText(), QString("Start typing to search payees..."));
        QCOMPARE(child<SmartAmountField>(&dialog, "amountField")->prefix(), QString("$ "));
        QCOMPARE(child<SmartAmountField>(&dialog, "amountField")->maximum(), 99999999.99);
        QCOMPARE(child<QComboBox>(&dialog, "categoryCombo")->currentText(), QString("(none)"));
        QCOMPARE(child<QLineEdit>(&dialog, "memoEdit")->placeholderText(), QString("Optional"));
        QCOMPARE(child<QComboBox>(&dialog, "frequencyCombo")->currentText(), QString("Monthly"));
        auto* interval = child<QSpinBox>(&dialog, "intervalSpin");
        QCOMPARE(interval->value(), 1);
        // Singular for 1; the longer forms are covered by frequencyDrivesTheRows().
        QCOMPARE(interval->suffix(), QString(" month"));
        QVERIFY(rowVisible(&dialog, "intervalSpin"));
        QCOMPARE(child<QComboBox>(&dialog, "firstDayCombo")->currentText(), QString("1"));
        QCOMPARE(child<QComboBox>(&dialog, "secondDayCombo")->currentText(), QString("15"));
        // Monthly uses the interval, so the two day rows are hidden, though their boxes already
        // hold 1 and 15.
        QVERIFY(!rowVisible(&dialog, "firstDayCombo"));
        QVERIFY(!rowVisible(&dialog, "secondDayCombo"));
        QCOMPARE(child<DateField>(&dialog, "startDateField")->date(), QDate::currentDate());
        QVERIFY(!child<QCheckBox>(&dialog, "hasEndDateCheck")->isChecked());
        // The end date, like the lead days below, is disabled until its check box is ticked.
        QVERIFY(!child<DateField>(&dialog, "endDateField")->isEnabled());
        QVERIFY(!child<QCheckBox>(&dialog, "autoPostCheck")->isChecked());
        auto* lead = child<QSpinBox>(&dialog, "leadDaysSpin");
        QCOMPARE(lead->value(), 0);
        QVERIFY(!lead->isEnabled());
        QCOMPARE(lead->suffix(), QString(" days"));
        QVERIFY(child<QCheckBox>(&dialog, "activeCheck")->isChecked());

        QStringList frequencies;
        auto* frequency = child<QComboBox>(&dialog, "frequencyCombo");
        // Text and data are joined, so a label paired with the wrong stored code fails as well.
        for (int i = 0; i < frequency->count(); ++i)
            frequencies << frequency->itemText(i) + "=" + frequency->itemData(i).toString();
        QCOMPARE(frequencies, QStringList({"Daily=daily", "Weekly=weekly", "Bi-weekly=biweekly", "Monthly=monthly",
                                           "Semi-monthly=semimonthly", "Quarterly=quarterly",
                                           "Semi-annual=semi_annual", "Annual=annual"}));
        auto* day = child<QComboBox>(&dialog, "firstDayCombo");
        // Days 1 to 31 and then "Last day" make 32 items. Index 30 holds day 31, and index 31
        // holds 0, a value no real day has, to stand for the end of the month.
        QCOMPARE(day->count(), 32);
        QCOMPARE(day->itemText(31), QString("Last day"));
        QCOMPARE(day->itemData(31).toInt(), 0);
        QCOMPARE(day->itemData(30).toInt(), 31);

        dialog.show();
        // The focus belongs to the shown window, so it is compared after the window is up.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&dialog, "payeeEdit"));
        WindowShots::grabBoth(&dialog, "recurring-form-new", state()->themeManager());

        const RecurringTransaction saved = dialog.recurring();
        QCOMPARE(saved.accountId, m_checking);
        QCOMPARE(saved.version, 1);
        QCOMPARE(saved.frequency, Frequency::Monthly);
        QCOMPARE(saved.startDate, QDate::currentDate());
        // A new item is first due on its start date.
        QCOMPARE(saved.nextDueDate, QDate::currentDate());
        QVERIFY(!saved.endDate);
        QCOMPARE(QUuid::fromString(saved.id).isNull(), false);
        // 36 characters rule out the form with braces, which has 38 and would also parse as a
        // UUID.
        QCOMPARE(saved.id.size(), 36);
        QVERIFY(saved.createdAt.isValid());
    }

    // The suffix turns plural above 1 and is empty for the semi-monthly, bi-weekly and semi-annual
    // rows. The semi-annual row sets 3 to show that a larger interval does not bring a suffix
    // back.
    void frequencyDrivesTheRows_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("semiMonthlyRows");
        QTest::addColumn<QString>("suffix");

        QTest::newRow("semi-monthly") << "semimonthly" << 1 << true << "";
        QTest::newRow("bi-weekly") << "biweekly" << 1 << false << "";
        QTest::newRow("semi-annual") << "semi_annual" << 3 << false << "";
        QTest::newRow("weekly 2") << "weekly" << 2 << false << " weeks";
        QTest::newRow("daily 1") << "daily" << 1 << false << " day";
        QTest::newRow("daily 5") << "daily" << 5 << false << " days";
        QTest::newRow("quarterly 1") << "quarterly" << 1 << false << " quarter";
        QTest::newRow("quarterly 2") << "quarterly" << 2 << false << " quarters";
        QTest::newRow("annual 1") << "annual" << 1 << false << " year";
        QTest::newRow("annual 10") << "annual" << 10 << false << " years";
        QTest::newRow("monthly 3") << "monthly" << 3 << false << " months";
    }

    void frequencyDrivesTheRows()
    {
        QFETCH(QString, frequency);
        QFETCH(int, interval);
        QFETCH(bool, semiMonthlyRows);
        QFETCH(QString, suffix);

        RecurringFormDialog dialog(state());
        dialog.show();
        auto* combo = child<QComboBox>(&dialog, "frequencyCombo");
        combo->setFocus();
        // Walk the list with the arrow keys, as a user would.
        QTest::keyClick(combo, Qt::Key_Home);
        // The index check ends the walk on the last item if the code is not in the list; Down
        // would not move any further and the loop would not end. The comparison after it then
        // reports the miss.
        while (combo->currentData().toString() != frequency && combo->currentIndex() < combo->count() - 1)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentData().toString(), frequency);
        auto* spin = child<QSpinBox>(&dialog, "intervalSpin");
        spin->setValue(interval);
        // The interval and the pair of day rows exclude each other: semi-monthly shows the days,
        // the other frequencies show the interval.
        QCOMPARE(rowVisible(&dialog, "intervalSpin"), !semiMonthlyRows);
        QCOMPARE(rowVisible(&dialog, "firstDayCombo"), semiMonthlyRows);
        QCOMPARE(rowVisible(&dialog, "secondDayCombo"), semiMonthlyRows);
        QCOMPARE(spin->suffix(), suffix);
        // One row takes the pictures, because the others would save different contents under the
        // same name.
        if (frequency == "semimonthly")
            WindowShots::grabBoth(&dialog, "recurring-form-semimonthly", state()->themeManager());
    }

    // The same typed 50.00 gives -5000 as a payment and 5000 as a deposit, so the sign comes from
    // the radio button and not from the amount field.
    void aTypedItemIsSavedWithItsSign_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("amount");
        QTest::newRow("payment") << "paymentRadio" << qint64(-5000);
        QTest::newRow("deposit") << "depositRadio" << qint64(5000);
    }

    void aTypedItemIsSavedWithItsSign()
    {
        QFETCH(QString, type);
        QFETCH(qint64, amount);
        RecurringFormDialog dialog(state());
        // Registered before exec(), which blocks until the click on OK at the end of these steps.
        DialogDriver::whenShown<RecurringFormDialog>([type](RecurringFormDialog* d) {
            QTest::mouseClick(d->findChild<QRadioButton*>(type), Qt::LeftButton);
            QTest::keyClicks(child<QLineEdit>(d, "payeeEdit"), "  City Power  ");
            auto* amountField = child<SmartAmountField>(d, "amountField");
            amountField->setFocus();
            // The typed digits replace the amount already in the field instead of joining it.
            amountField->selectAll();
            QTest::keyClicks(amountField, "50.00");
            QTest::keyClicks(child<QLineEdit>(d, "memoEdit"), "meter 7 ");
            QTest::mouseClick(child<QDialogButtonBox>(d, "formButtons")->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        const RecurringTransaction saved = dialog.recurring();
        QCOMPARE(saved.amount, amount);
        QCOMPARE(saved.payee, QString("City Power"));
        QCOMPARE(saved.memo, QString("meter 7"));
        // The category box was left on "(none)", which is saved as an empty id.
        QCOMPARE(saved.categoryId, QString());
        QCOMPARE(saved.syncStatus, SyncStatus::Pending);
    }

    void amountsFollowTheSelectedAccountsCurrency()
    {
        RecurringFormDialog dialog(state());
        auto* account = child<QComboBox>(&dialog, "accountCombo");
        auto* amountField = child<SmartAmountField>(&dialog, "amountField");
        // Changing the account changes the prefix and the decimals at once, with the dialog not
        // yet shown.
        selectData(account, m_yen);
        QCOMPARE(amountField->prefix(), QString("¥ "));
        QCOMPARE(amountField->decimals(), 0);
        amountField->setValue(1200);
        // Payment is the default, hence the minus. Yen has no decimals, so 1200 is saved as 1200
        // and not as 120000.
        QCOMPARE(dialog.recurring().amount, qint64(-1200));

        RecurringTransaction stored = itemIn(m_yen);
        // Positive, so the item opens as a deposit and comes back with the same sign.
        stored.amount = 8500;
        RecurringFormDialog edit(state(), stored);
        QCOMPARE(child<SmartAmountField>(&edit, "amountField")->text(), QString("¥ 8500"));
        QCOMPARE(edit.recurring().amount, qint64(8500));
    }

    void anAmountBeyondTheBoundIsKept_data()
    {
        QTest::addColumn<bool>("yen");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("shown");
        // The field shows the amount without its sign: -15000000000 cents appears as 150000000.00.
        // That is above the 99999999.99 a new form allows.
        QTest::newRow("dollars") << false << qint64(-15000000000) << "$ 150000000.00";
        QTest::newRow("yen") << true << qint64(250000000) << "¥ 250000000";
    }

    void anAmountBeyondTheBoundIsKept()
    {
        QFETCH(bool, yen);
        QFETCH(qint64, amount);
        QFETCH(QString, shown);
        RecurringTransaction stored = itemIn(yen ? m_yen : m_checking);
        stored.amount = amount;
        RecurringFormDialog dialog(state(), stored);
        auto* amountField = child<SmartAmountField>(&dialog, "amountField");
        QCOMPARE(amountField->text(), shown);
        // The amount is shown in full but locked, so a change to the memo can be saved without the
        // amount being cut to the normal range.
        QVERIFY(amountField->isReadOnly());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClicks(child<QLineEdit>(&dialog, "memoEdit"), "yearly");
        const RecurringTransaction saved = dialog.recurring();
        QCOMPARE(saved.memo, QString("yearly"));
        QCOMPARE(saved.amount, amount);
    }

    void payeeSuggestionsFollowTheAccount()
    {
        RecurringFormDialog dialog(state());
        QCompleter* completer = child<QLineEdit>(&dialog, "payeeEdit")->completer();
        QCOMPARE(completer->caseSensitivity(), Qt::CaseInsensitive);
        QCOMPARE(completer->filterMode(), Qt::MatchContains);
        QCOMPARE(completer->maxVisibleItems(), 10);
        // Asks the completer for its model on each call, so the list is right even if the dialog
        // puts in a new model when the account changes. The completer itself has to stay the same
        // object, as the pointer is fetched once.
        auto listed = [completer]() {
            QStringList all;
            for (int r = 0; r < completer->model()->rowCount(); ++r)
                all << completer->model()->index(r, 0).data().toString();
            return all;
        };
        QVERIFY(listed().contains("Cedar Market"));
        selectData(child<QComboBox>(&dialog, "accountCombo"), m_savings);
        QVERIFY(listed().contains("Interest"));
    }

    // The box lists "(none)" first with an empty id, then the categories, with a child written
    // after its parent as in "Housing > Maintenance".
    void categoriesListNoneThenParentAndChild()
    {
        RecurringFormDialog dialog(state());
        auto* combo = child<QComboBox>(&dialog, "categoryCombo");
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
        QCOMPARE(combo->itemText(0), QString("(none)"));
        QCOMPARE(combo->itemData(0).toString(), QString());
        // The extra one is the "(none)" item.
        QCOMPARE(combo->count(), state()->categories()->getAll().size() + 1);
        // Index 0 is "(none)" and -1 means not found, so a real category has to be above 0.
        QVERIFY(combo->findText("Housing > Maintenance") > 0);
        const QString groceries = state()->categories()->getByName("Groceries")->id;
        selectData(combo, groceries);
        QCOMPARE(dialog.recurring().categoryId, groceries);
        // Going back to the first item clears the category chosen just before.
        combo->setCurrentIndex(0);
        QCOMPARE(dialog.recurring().categoryId, QString());
    }

    // An item whose category was deleted since lists it as its current
    // item; leaving the box alone keeps it.
    void aDeletedCategoryIsKept()
    {
        Category old;
        old.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        old.name = "Gym";
        old.createdAt = old.updatedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(state()->categories()->insert(old));
        // A soft delete leaves the row in the ledger, which is how the dialog can still show the
        // name.
        QVERIFY(state()->categories()->softDelete(old.id));
        RecurringTransaction stored = itemIn(m_checking);
        stored.categoryId = old.id;
        RecurringFormDialog dialog(state(), stored);
        auto* combo = child<QComboBox>(&dialog, "categoryCombo");
        QCOMPARE(combo->currentText(), QString("Gym (deleted)"));
        // Two more than the repository lists: "(none)" and the deleted category, which getAll()
        // leaves out.
        QCOMPARE(combo->count(), state()->categories()->getAll().size() + 2);
        child<QLineEdit>(&dialog, "memoEdit")->setText("annual");
        QCOMPARE(dialog.recurring().categoryId, old.id);
    }

    // Tries two names in one run of the form. "Salary" is refused, although a category starts with
    // it, and the form stays open; "salary / wages" is then accepted whatever its case.
    void anUnknownCategoryIsRefused()
    {
        RecurringFormDialog dialog(state());
        child<QLineEdit>(&dialog, "payeeEdit")->setText("Employer");
        bool stillOpen = false;
        DialogDriver::whenShown<RecurringFormDialog>([&stillOpen](RecurringFormDialog* form) {
            auto* combo = child<QComboBox>(form, "categoryCombo");
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), "Salary");
            form->accept();
            // Taken between the two attempts, while the form is still up, and compared after
            // exec(). The payee shows that the refusal did not reset the other fields.
            stillOpen = form->isVisible() && child<QLineEdit>(form, "payeeEdit")->text() == "Employer";
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), "salary / wages");
            form->accept();
        });
        // Accepted can come from the second accept() alone, since the first one left the form
        // open.
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(stillOpen);
        QCOMPARE(MessageBox::lastShown().title, QString("Unknown Category"));
        QCOMPARE(MessageBox::lastShown().text, QString("No category named \"Salary\""));
        QCOMPARE(dialog.recurring().categoryId, state()->categories()->getByName("Salary / Wages")->id);
    }

    // A start date left at 2024-01-05 keeps the next due date of 2024-04-05, so saving an edit
    // does not bring back dates already passed. A start moved to 2025-06-01 makes that day the
    // next due date as well.
    void anEditKeepsOrRestartsTheSchedule_data()
    {
        QTest::addColumn<QDate>("typedStart");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("nextDue");
        QTest::newRow("start left alone") << QDate(2024, 1, 5) << QDate(2024, 1, 5) << QDate(2024, 4, 5);
        QTest::newRow("start changed") << QDate(2025, 6, 1) << QDate(2025, 6, 1) << QDate(2025, 6, 1);
    }

    void anEditKeepsOrRestartsTheSchedule()
    {
        QFETCH(QDate, typedStart);
        QFETCH(QDate, start);
        QFETCH(QDate, nextDue);
        RecurringTransaction stored = itemIn(m_checking);
        stored.startDate = QDate(2024, 1, 5);
        stored.nextDueDate = QDate(2024, 4, 5);
        stored.version = 4;
        stored.serverId = "srv-9";
        stored.createdAt = QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC);

        RecurringFormDialog dialog(state(), stored);
        QCOMPARE(dialog.windowTitle(), QString("Edit Recurring Transaction"));
        // An existing item cannot be moved to another account from this form; a new or memorized
        // one can choose.
        QVERIFY(!child<QComboBox>(&dialog, "accountCombo")->isEnabled());
        QCOMPARE(child<QComboBox>(&dialog, "accountCombo")->currentData().toString(), m_checking);
        // In the first row this sets the date that is already there, which must not count as a
        // change.
        child<DateField>(&dialog, "startDateField")->setDate(typedStart);
        const RecurringTransaction saved = dialog.recurring();
        QCOMPARE(saved.id, stored.id);
        QCOMPARE(saved.createdAt, stored.createdAt);
        QCOMPARE(saved.serverId, QString("srv-9"));
        // The repository raises the version when the edit is stored.
        QCOMPARE(saved.version, 4);
        QCOMPARE(saved.startDate, start);
        QCOMPARE(saved.nextDueDate, nextDue);
        // createdAt was set to the start of 2024, so any time taken from the clock now is later.
        QVERIFY(saved.updatedAt > stored.createdAt);
    }

    void brokenDatesAreReplaced()
    {
        // A new item typed before 2000: today, for both dates.
        RecurringFormDialog fresh(state());
        // One day before the earliest year accepted.
        child<DateField>(&fresh, "startDateField")->setDate(QDate(1999, 12, 31));
        // Has to stand before the call that logs the warning. Qt Test fails the test if the
        // message does not come, so this checks the warning as well as hiding it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("rejecting invalid startDate"));
        const RecurringTransaction saved = fresh.recurring();
        QCOMPARE(saved.startDate, QDate::currentDate());
        QCOMPARE(saved.nextDueDate, QDate::currentDate());

        // A quarantined item: the broken next due date becomes its start,
        // and ticking Active brings it back.
        RecurringTransaction quarantined = itemIn(m_checking);
        quarantined.startDate = QDate(2024, 2, 1);
        // Before 2000, like the start date above, but here the start date itself is good. The next
        // due date therefore falls back to 2024-02-01 and not to today.
        quarantined.nextDueDate = QDate(1970, 1, 1);
        quarantined.isActive = false;
        RecurringFormDialog edit(state(), quarantined);
        QVERIFY(!child<QCheckBox>(&edit, "activeCheck")->isChecked());
        child<QCheckBox>(&edit, "activeCheck")->setChecked(true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("rejecting invalid nextDueDate"));
        const RecurringTransaction mended = edit.recurring();
        QCOMPARE(mended.startDate, QDate(2024, 2, 1));
        QCOMPARE(mended.nextDueDate, QDate(2024, 2, 1));
        QVERIFY(mended.isActive);
    }

    // The lead days count only while auto-post is ticked. Unticking it saves 0, although 5 had
    // been set, and disables the field.
    void leadDaysNeedAutoPost()
    {
        RecurringFormDialog dialog(state());
        dialog.show();
        auto* autoPost = child<QCheckBox>(&dialog, "autoPostCheck");
        auto* lead = child<QSpinBox>(&dialog, "leadDaysSpin");
        QTest::mouseClick(autoPost, Qt::LeftButton);
        QVERIFY(lead->isEnabled());
        lead->setValue(5);
        QCOMPARE(dialog.recurring().leadDays, 5);
        QVERIFY(dialog.recurring().autoPost);
        QTest::mouseClick(autoPost, Qt::LeftButton);
        QVERIFY(!lead->isEnabled());
        QCOMPARE(dialog.recurring().leadDays, 0);
        QVERIFY(!dialog.recurring().autoPost);
    }

    // The check box decides whether an end date is saved. The date put in the field is dropped
    // from the item once the box is unticked again.
    void anEndDateIsSavedOnlyWhenTicked()
    {
        RecurringFormDialog dialog(state());
        dialog.show();
        auto* has = child<QCheckBox>(&dialog, "hasEndDateCheck");
        auto* end = child<DateField>(&dialog, "endDateField");
        QTest::mouseClick(has, Qt::LeftButton);
        QVERIFY(end->isEnabled());
        end->setDate(QDate(2020, 1, 1));   // before the start: accepted as typed
        QCOMPARE(dialog.recurring().endDate, std::optional<QDate>(QDate(2020, 1, 1)));
        QTest::mouseClick(has, Qt::LeftButton);
        QVERIFY(!dialog.recurring().endDate);
    }

    // A seed fills the form like a stored item, but the result is a new one, with its own id,
    // version 1 and an account that can still be changed. The destination of the transfer has to
    // come through from the seed.
    void memorizingATransferKeepsItsDestination()
    {
        RecurringTransaction seed;
        seed.accountId = m_savings;
        seed.payee = "Transfer to Everyday Checking";
        seed.amount = -25000;
        seed.transferDestAccountId = m_checking;
        seed.frequency = Frequency::Monthly;
        seed.startDate = QDate(2024, 3, 15);
        seed.nextDueDate = seed.startDate;

        // The unique_ptr takes over the raw pointer that createFromSeed() returns, so the dialog
        // is freed even when a check below ends the test early.
        std::unique_ptr<RecurringFormDialog> dialog(RecurringFormDialog::createFromSeed(state(), seed));
        QCOMPARE(dialog->windowTitle(), QString("Memorize Transaction"));
        QVERIFY(child<QComboBox>(dialog.get(), "accountCombo")->isEnabled());
        QCOMPARE(child<QComboBox>(dialog.get(), "accountCombo")->currentData().toString(), m_savings);
        QVERIFY(child<QRadioButton>(dialog.get(), "paymentRadio")->isChecked());
        // The seed's -25000 is split into the payment button and a plain 250.00, and recurring()
        // puts the two together again.
        QCOMPARE(child<SmartAmountField>(dialog.get(), "amountField")->value(), 250.0);
        // Set just before recurring(), which logs this line; the test fails if the line does not
        // appear.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("m_editMode= false isCreateFromSeed= true"));
        const RecurringTransaction saved = dialog->recurring();
        QCOMPARE(saved.transferDestAccountId, m_checking);
        QVERIFY(saved.isTransfer());
        QCOMPARE(saved.version, 1);
        QCOMPARE(saved.amount, qint64(-25000));
        // The seed's date is kept, where a plain new form would start today.
        QCOMPARE(saved.startDate, QDate(2024, 3, 15));
        QCOMPARE(saved.id.size(), 36);
        QVERIFY(state()->recurringRepo()->insert(saved));
        // Read back from the ledger, so the destination is shown to survive storing and not just
        // the form.
        QCOMPARE(state()->recurringRepo()->getById(saved.id)->transferDestAccountId, m_checking);
    }

    void semiMonthlyItemsShowTheirDays()
    {
        RecurringTransaction stored = itemIn(m_checking);
        stored.frequency = Frequency::SemiMonthly;
        stored.semimonthlyDay1 = 15;
        // 0 means the last day of the month and must not be taken for a missing value. If it were,
        // the second box would fall back to some other day, such as the 15 of a new form.
        stored.semimonthlyDay2 = 0;
        RecurringFormDialog dialog(state(), stored);
        QCOMPARE(child<QComboBox>(&dialog, "firstDayCombo")->currentText(), QString("15"));
        QCOMPARE(child<QComboBox>(&dialog, "secondDayCombo")->currentText(), QString("Last day"));
        // The rows have to fit the stored frequency from the start, without the frequency box
        // being touched.
        QVERIFY(rowVisible(&dialog, "secondDayCombo"));
        QVERIFY(!rowVisible(&dialog, "intervalSpin"));
        const RecurringTransaction saved = dialog.recurring();
        QCOMPARE(saved.frequency, Frequency::SemiMonthly);
        QCOMPARE(saved.semimonthlyDay1, 15);
        QCOMPARE(saved.semimonthlyDay2, 0);
        dialog.show();
        WindowShots::grabBoth(&dialog, "recurring-form-edit", state()->themeManager());
    }

    void anEditKeepsTheAccountOfAnUnlistedAccount()
    {
        // Last: the deleted account stays in the shared ledger.
        const QString closed = m_fixture->addAccount("Old Joint Account", 0, "JPY");
        QVERIFY(state()->accounts()->softDelete(closed));
        RecurringTransaction stored = itemIn(closed);
        stored.amount = -5000;
        // The account is deleted before the dialog is built, so the dialog has to add it to the
        // box itself for the name to appear. Otherwise a change to the memo could move the item to
        // another account.
        RecurringFormDialog dialog(state(), stored);
        const auto* account = child<QComboBox>(&dialog, "accountCombo");
        QCOMPARE(account->currentText(), QString("Old Joint Account"));
        child<QLineEdit>(&dialog, "memoEdit")->setText("split with Sam");
        const RecurringTransaction saved = dialog.recurring();
        QCOMPARE(saved.accountId, closed);
        QCOMPARE(saved.amount, qint64(-5000));
        QCOMPARE(saved.memo, QString("split with Sam"));
    }

private:
    // Usable between initTestCase() and cleanupTestCase(), while the fixture exists. The fixture
    // keeps the ownership.
    AppState* state() const { return m_fixture->state(); }

    // Builds an item in memory without storing it; the dialog takes it as an argument, so no row
    // is needed. Fields not set here keep the defaults of the struct, and tests change the ones
    // they are about.
    RecurringTransaction itemIn(const QString& accountId) const
    {
        RecurringTransaction r;
        r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        r.accountId = accountId;
        r.payee = "Rent";
        // Minor units, so 1500.00 in dollars but 150000 in yen. The yen tests set an amount of
        // their own.
        r.amount = -150000;
        r.startDate = QDate(2024, 1, 1);
        // A month after the start, so that a next due date reset to the start date can be told
        // from one that was kept.
        r.nextDueDate = QDate(2024, 2, 1);
        r.createdAt = QDateTime::currentDateTimeUtc();
        return r;
    }

    // Created in initTestCase() and deleted in cleanupTestCase(); null outside that span.
    AppStateFixture* m_fixture = nullptr;
    // The three strings hold account ids, not names, and are compared with the data of the account
    // box and with accountId.
    QString m_checking;
    QString m_savings;
    QString m_yen;
};

// The moc output for the class above is included last, because it needs the full declaration from
// this source file.
TALLIMOR_TEST_MAIN(TestRecurringFormDialog)
#include "tst_recurringformdialog.moc"
