/*
 * Drives RegisterFilterDialog from both sides: each dialog is built from a RegisterFilter, its
 * widgets are looked up by object name and checked or operated, and most tests then read the
 * result back through filter(). One fixture serves the whole run, so initTestCase must come first,
 * and a category written by one test stays in the data for the next. Tests that call exec() hand
 * their clicks to DialogDriver::whenShown beforehand, because exec() blocks until the dialog
 * closes.
 */
#include "support/TestMain.h"

#include "app/AppState.h"
#include "data/CategoryRepository.h"
#include "support/AppStateFixture.h"
#include "support/DialogDriver.h"
#include "support/WindowShots.h"
#include "ui/dialogs/RegisterFilterDialog.h"
#include "ui/widgets/DateField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPushButton>
#include <QRadioButton>
#include <QUuid>

namespace {

// Finds a descendant widget by object name and type. A wrong name or type gives null, and callers
// use the result directly, so the names here must match the ones the dialog sets.
template <typename T>
T* child(const QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

// Renders a filter as its JSON text. QTest::toString allocates the array, and whoever receives it
// must free it with delete[].
char* toString(const RegisterFilter& filter)
{
    return QTest::toString(filter.toJson());
}

}

// Makes RegisterFilter usable as a test data column, since addColumn and QFETCH pass values
// through the meta type system.
Q_DECLARE_METATYPE(RegisterFilter)

class TestRegisterFilterDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fixture = new AppStateFixture;
        // A failure here keeps QtTest from running the test functions, which all depend on the
        // fixture's state.
        QVERIFY(m_fixture->isValid());
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/MaterialIcons-Regular.otf"));
        CategoryRepository* categories = m_fixture->state()->categories();
        // Looked up by name once, so that later tests can compare ids without knowing the value in
        // advance.
        m_groceries = categories->getByName("Groceries")->id;
        QVERIFY(!m_groceries.isEmpty());
    }

    void cleanupTestCase() { delete m_fixture; }

    // With no filter set, the date fields are disabled yet already show a range from one month ago
    // to today. That range must not leak out: filter() still equals an empty RegisterFilter while
    // the check box is off.
    void opensOnTheEmptyFilter()
    {
        RegisterFilterDialog dialog(state(), RegisterFilter());
        QCOMPARE(dialog.windowTitle(), QString("Filters"));
        QCOMPARE(dialog.minimumWidth(), 480);
        QVERIFY(child<QRadioButton>(&dialog, "statusAll")->isChecked());
        QVERIFY(!child<QCheckBox>(&dialog, "dateRangeCheck")->isChecked());
        auto* from = child<DateField>(&dialog, "dateFromField");
        auto* to = child<DateField>(&dialog, "dateToField");
        QVERIFY(!from->isEnabled());
        QVERIFY(!to->isEnabled());
        const QDate today = QDate::currentDate();
        QCOMPARE(from->date(), today.addMonths(-1));
        QCOMPARE(to->date(), today);
        auto* category = child<QComboBox>(&dialog, "categoryCombo");
        QCOMPARE(category->currentIndex(), 0);
        QCOMPARE(category->currentText(), QString("All Categories"));
        QCOMPARE(dialog.filter(), RegisterFilter());

        auto* buttons = child<QDialogButtonBox>(&dialog, "filterButtons");
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QString("Done"));
        QVERIFY(buttons->button(QDialogButtonBox::Cancel));
        auto* clearAll = child<QPushButton>(&dialog, "clearAllButton");
        QCOMPARE(clearAll->text(), QString("Clear All"));
        // With the reset role, a click makes the button box emit neither accepted nor rejected, so
        // the button can clear the form without closing the dialog.
        QCOMPARE(buttons->buttonRole(clearAll), QDialogButtonBox::ResetRole);
    }

    void listsCategoriesUnderTheirParents()
    {
        RegisterFilterDialog dialog(state(), RegisterFilter());
        auto* combo = child<QComboBox>(&dialog, "categoryCombo");
        const QList<Category> all = state()->categories()->getAll();
        // The extra row is "All Categories" at index 0. It carries an empty id, which stands for
        // no category filter.
        QCOMPARE(combo->count(), all.size() + 1);
        QCOMPARE(combo->itemData(0).toString(), QString());
        // Same name, two parents: told apart by the parent's name.
        const int housing = combo->findText("Housing > Maintenance");
        const int transport = combo->findText("Transportation > Maintenance");
        // Greater than 0 rules out both -1, which means not found, and row 0, which is "All
        // Categories".
        QVERIFY(housing > 0);
        QVERIFY(transport > 0);
        QVERIFY(combo->itemData(housing) != combo->itemData(transport));
        // findText matches the whole text by default, so this proves that no row shows the
        // ambiguous bare name.
        QCOMPARE(combo->findText("Maintenance"), -1);
        // Parents can be chosen themselves.
        QVERIFY(combo->findText("Housing") > 0);
        QCOMPARE(combo->itemData(combo->findText("Groceries")).toString(), m_groceries);
    }

    // Each row gives a filter and what the dialog must show for it. The cleared member has three
    // states: true selects statusCleared, false selects statusUncleared and unset, as in the last
    // row, selects statusAll.
    void showsAFilter_data()
    {
        QTest::addColumn<RegisterFilter>("given");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QDate>("shownFrom");
        QTest::addColumn<QDate>("shownTo");
        QTest::addColumn<QString>("category");

        const QDate today = QDate::currentDate();
        RegisterFilter full;
        full.cleared = true;
        full.dateFrom = QDate(2024, 1, 1);
        full.dateTo = QDate(2024, 3, 31);
        // A marker, not a real id. showsAFilter replaces it with the fixture's id in upper case,
        // so the row also checks that ids are matched without regard to case.
        full.categoryId = "GROCERIES";
        QTest::newRow("full") << full << "statusCleared" << QDate(2024, 1, 1) << QDate(2024, 3, 31) << "Groceries";

        RegisterFilter fromOnly;
        fromOnly.cleared = false;
        fromOnly.dateFrom = QDate(2024, 5, 6);
        // A single bound is enough to switch the date range on. The missing end takes the same
        // default as in an empty dialog: today for the last date, one month before today for the
        // first.
        QTest::newRow("first date only") << fromOnly << "statusUncleared" << QDate(2024, 5, 6) << today << "All Categories";

        RegisterFilter toOnly;
        toOnly.dateTo = QDate(2024, 5, 6);
        QTest::newRow("last date only") << toOnly << "statusAll" << today.addMonths(-1) << QDate(2024, 5, 6)
                                        << "All Categories";
    }

    void showsAFilter()
    {
        QFETCH(RegisterFilter, given);
        QFETCH(QString, status);
        QFETCH(QDate, shownFrom);
        QFETCH(QDate, shownTo);
        QFETCH(QString, category);
        if (given.categoryId == "GROCERIES")
            given.categoryId = m_groceries.toUpper();

        RegisterFilterDialog dialog(state(), given);
        // The object name comes from the data row as a QString, so this calls findChild directly
        // instead of child().
        QVERIFY(dialog.findChild<QRadioButton*>(status)->isChecked());
        QVERIFY(child<QCheckBox>(&dialog, "dateRangeCheck")->isChecked());
        QVERIFY(child<DateField>(&dialog, "dateFromField")->isEnabled());
        QCOMPARE(child<DateField>(&dialog, "dateFromField")->date(), shownFrom);
        QCOMPARE(child<DateField>(&dialog, "dateToField")->date(), shownTo);
        QCOMPARE(child<QComboBox>(&dialog, "categoryCombo")->currentText(), category);

        // Accepting stores both bounds, and the id as the list holds it.
        RegisterFilter read = dialog.filter();
        QCOMPARE(read.cleared, given.cleared);
        QCOMPARE(read.dateFrom, shownFrom);
        QCOMPARE(read.dateTo, shownTo);
        QCOMPARE(read.categoryId, category == "Groceries" ? m_groceries : QString());
    }

    // Builds a filter through simulated input. The callback is registered first and runs while
    // exec() is spinning its event loop; the click on Done at its end is what lets exec() return.
    void userBuildsAFilter()
    {
        RegisterFilterDialog dialog(state(), RegisterFilter());
        DialogDriver::whenShown<RegisterFilterDialog>([](RegisterFilterDialog* d) {
            QTest::mouseClick(child<QRadioButton>(d, "statusUncleared"), Qt::LeftButton);
            QTest::mouseClick(child<QCheckBox>(d, "dateRangeCheck"), Qt::LeftButton);
            auto* from = child<DateField>(d, "dateFromField");
            from->setFocus();
            // Selects the date already shown, so that the typed text replaces it. "1/5/24" is read
            // month first with a two-digit year, giving 5 January 2024.
            from->selectAll();
            QTest::keyClicks(from, "1/5/24");
            auto* to = child<DateField>(d, "dateToField");
            to->setFocus();
            // A single "r" is a shortcut in the date field that jumps to 31 December of the
            // current year, hence the expected dateTo below.
            QTest::keyClicks(to, "r");
            auto* combo = child<QComboBox>(d, "categoryCombo");
            combo->setFocus();
            combo->setCurrentIndex(combo->findText("Groceries"));
            QTest::mouseClick(child<QPushButton>(d, "doneButton"), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        RegisterFilter expected;
        expected.cleared = false;
        expected.dateFrom = QDate(2024, 1, 5);
        expected.dateTo = QDate(QDate::currentDate().year(), 12, 31);
        expected.categoryId = m_groceries;
        QCOMPARE(dialog.filter(), expected);
    }

    void rangeCheckBoxEnablesTheDates()
    {
        RegisterFilterDialog dialog(state(), RegisterFilter());
        dialog.show();
        // The window has to be on screen before mouse clicks are sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* check = child<QCheckBox>(&dialog, "dateRangeCheck");
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(child<DateField>(&dialog, "dateFromField")->isEnabled());
        QVERIFY(child<DateField>(&dialog, "dateToField")->isEnabled());
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(!child<DateField>(&dialog, "dateFromField")->isEnabled());
        QVERIFY(!child<DateField>(&dialog, "dateToField")->isEnabled());
        // Unchecking the box drops both dates from the filter, although the fields still hold
        // values.
        QCOMPARE(dialog.filter().activeCount(), 0);
    }

    void clearAllThenDecide_data()
    {
        QTest::addColumn<QString>("closeWith");
        QTest::addColumn<int>("result");
        QTest::newRow("Done") << "doneButton" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "cancelButton" << int(QDialog::Rejected);
    }

    // Clear All changes only the widgets; the closing button decides whether that counts. Done
    // yields an empty filter, while Cancel leaves the caller with the filter it had before.
    void clearAllThenDecide()
    {
        QFETCH(QString, closeWith);
        QFETCH(int, result);

        RegisterFilter stored;
        stored.cleared = true;
        stored.dateFrom = QDate(2024, 1, 1);
        stored.categoryId = m_groceries;
        const RegisterFilter before = stored;

        RegisterFilterDialog dialog(state(), stored);
        bool stayedOpen = false;
        DialogDriver::whenShown<RegisterFilterDialog>([&stayedOpen, closeWith](RegisterFilterDialog* d) {
            QTest::mouseClick(child<QPushButton>(d, "clearAllButton"), Qt::LeftButton);
            // Both conditions are needed: Rejected is also 0, so result() alone could not tell an
            // open dialog from a cancelled one.
            stayedOpen = d->isVisible() && d->result() == 0;
            QVERIFY(child<QRadioButton>(d, "statusAll")->isChecked());
            QVERIFY(!child<QCheckBox>(d, "dateRangeCheck")->isChecked());
            QCOMPARE(child<QComboBox>(d, "categoryCombo")->currentIndex(), 0);
            QTest::mouseClick(d->findChild<QPushButton*>(closeWith), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), result);
        QVERIFY(stayedOpen);
        // The caller reads the dialog only when it was accepted.
        const RegisterFilter after = result == QDialog::Accepted ? dialog.filter() : stored;
        QCOMPARE(after, result == QDialog::Accepted ? RegisterFilter() : before);
    }

    // A stored filter can outlive its category. The dialog then falls back to "All Categories",
    // and filter() returns an empty id, so accepting it drops the stale one.
    void deletedCategoryShowsAllCategories()
    {
        CategoryRepository* categories = state()->categories();
        Category hobbies;
        // Uses a category of its own, so deleting it leaves the ones other tests look up
        // untouched.
        hobbies.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        hobbies.name = "Hobbies";
        hobbies.createdAt = hobbies.updatedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(categories->insert(hobbies));
        QVERIFY(categories->softDelete(hobbies.id));

        RegisterFilter stored;
        stored.categoryId = hobbies.id;
        RegisterFilterDialog dialog(state(), stored);
        auto* combo = child<QComboBox>(&dialog, "categoryCombo");
        QCOMPARE(combo->currentText(), QString("All Categories"));
        QCOMPARE(combo->findText("Hobbies"), -1);
        QCOMPARE(dialog.filter().categoryId, QString());
    }

    // Takes pictures of a filled and an empty dialog for viewing; it compares nothing itself.
    void picture()
    {
        RegisterFilter filter;
        filter.cleared = false;
        filter.dateFrom = QDate(2024, 10, 1);
        filter.dateTo = QDate(2024, 12, 31);
        filter.categoryId = state()->categories()->getByName("Groceries")->id;
        RegisterFilterDialog dialog(state(), filter);
        WindowShots::grabBoth(&dialog, QStringLiteral("register-filter"), state()->themeManager());
        RegisterFilterDialog empty(state(), RegisterFilter());
        WindowShots::grabBoth(&empty, QStringLiteral("register-filter-empty"), state()->themeManager());
    }

private:
    AppState* state() const { return m_fixture->state(); }

    // Owned by this class: created in initTestCase and deleted in cleanupTestCase, so state() is
    // valid only between the two.
    AppStateFixture* m_fixture = nullptr;
    QString m_groceries;
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file needs
// its generated code compiled in the same file.
TALLIMOR_TEST_MAIN(TestRegisterFilterDialog)
#include "tst_registerfilterdialog.moc"
