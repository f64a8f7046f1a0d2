/*
 * Checks the category form by reading its widgets and comparing the Category it hands back. Small
 * lookup helpers find widgets by object name, and storedCategory() supplies a filled record that
 * the edit tests adjust before opening a form on it. Some tests work on a form that is not shown;
 * others register a DialogDriver callback first and then block in exec() while the callback types
 * and closes the dialog. Qt Test runs a _data slot before its partner and repeats the partner for
 * each row.
 */
#include "support/DialogDriver.h"
#include "support/FormInspection.h"
#include "support/TestMain.h"
#include "support/WindowShots.h"
#include "ui/dialogs/CategoryFormDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// These names must match the object names the dialog gives its widgets. findChild returns null
// when no child has both the name and the type.
QLineEdit* nameEdit(QDialog* d) { return d->findChild<QLineEdit*>("nameEdit"); }
QComboBox* typeCombo(QDialog* d) { return d->findChild<QComboBox*>("typeCombo"); }
QCheckBox* taxCheck(QDialog* d) { return d->findChild<QCheckBox*>("taxRelevantCheck"); }
QLineEdit* taxCodeEdit(QDialog* d) { return d->findChild<QLineEdit*>("taxCodeEdit"); }
QLabel* taxCodeLabel(QDialog* d) { return d->findChild<QLabel*>("taxCodeLabel"); }
// Null is a valid answer here: a form without a parent name has no such label, and
// titlesAndParentRow relies on that.
QLabel* parentLabel(QDialog* d) { return d->findChild<QLabel*>("parentLabel"); }

// A click on the box itself, not on the empty stretch the form gives it.
void clickBox(QCheckBox* box)
{
    // Eight pixels from the left edge and halfway down lands on the indicator. Without a position
    // QTest clicks the centre, which can be blank space when the form stretches the box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// The values are distinctive, so a field the form drops or resets shows up in editKeepsItsFields.
// The tax fields are left alone; tests that need them set them on their copy.
Category storedCategory()
{
    Category c;
    c.id = "5f0d3c1e-0000-4000-8000-000000000001";
    c.name = "Electric";
    c.type = CategoryType::Expense;
    c.parentId = "parent-id";
    c.isDefault = true;
    c.icon = "bolt";
    c.color = "#FFAA00";
    c.accountId = "acct-1";
    c.version = 4;
    // Starts as Synced so that Pending in the result proves the form marked the record as changed.
    c.syncStatus = SyncStatus::Synced;
    c.serverId = "srv-9";
    c.createdAt = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);
    c.updatedAt = c.createdAt;
    return c;
}

}

// The class has no fields and each test builds its own forms, so the tests do not depend on their
// order.
class TestCategoryFormDialog : public QObject
{
    Q_OBJECT

private slots:
    void titlesAndParentRow_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("parentId");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("labels");

        // Labels are compared as raw text, with the ampersand that marks the shortcut key. The
        // empty string is a row without label text, between Type and Tax Code.
        const QStringList plain{"&Name:", "&Type:", "", "Tax &Code:"};
        const QStringList withParent = QStringList{"&Parent:"} + plain;
        QTest::newRow("new top-level") << false << "" << "" << "New Category" << plain;
        QTest::newRow("new subcategory") << false << "p1" << "Utilities" << "New Subcategory" << withParent;
        QTest::newRow("edit subcategory") << true << "p1" << "Utilities" << "Edit Category" << withParent;
        QTest::newRow("edit top-level") << true << "" << "" << "Edit Category" << plain;
    }

    void titlesAndParentRow()
    {
        QFETCH(bool, edit);
        QFETCH(QString, parentId);
        QFETCH(QString, parentName);
        QFETCH(QString, title);
        QFETCH(QStringList, labels);

        Category existing = storedCategory();
        // Overwrites the stored parent, so the top-level edit row has neither a parent id nor a
        // parent name.
        existing.parentId = parentId;
        // A Category opens the form for editing, a parent id opens it for a new entry. With a
        // parent id the title also changes from New Category to New Subcategory.
        std::unique_ptr<CategoryFormDialog> form(edit ? new CategoryFormDialog(existing, parentName)
                                                      : new CategoryFormDialog(parentId, parentName));
        QCOMPARE(form->windowTitle(), title);
        QCOMPARE(FormInspection::rowLabels(form.get()), labels);
        QCOMPARE(parentLabel(form.get()) != nullptr, !parentName.isEmpty());
        if (!parentName.isEmpty())
            QCOMPARE(parentLabel(form.get())->text(), parentName);
        QCOMPARE(form->minimumWidth(), 420);
    }

    void parentNameIsPlainText()
    {
        // A QLabel left on automatic format would take the tags for markup and draw a bold x.
        // text() returns the raw string in both cases, so the format check is the one that proves
        // the tags are shown.
        CategoryFormDialog form("p1", "<b>x</b>");
        QCOMPARE(parentLabel(&form)->textFormat(), Qt::PlainText);
        QCOMPARE(parentLabel(&form)->text(), QString("<b>x</b>"));
    }

    void newFormOpensOnExpenseWithTaxCodeOff()
    {
        // Braces are needed: with round brackets this line would declare a function taking two
        // functions, not a form.
        CategoryFormDialog form{QString(), QString()};
        // Each entry reads as shown text, slash, item data. Transfer is not offered for a new
        // category.
        QCOMPARE(FormInspection::comboItems(typeCombo(&form)), (QStringList{"Expense/expense", "Income/income"}));
        QCOMPARE(typeCombo(&form)->currentIndex(), 0);
        QVERIFY(!taxCheck(&form)->isChecked());
        QVERIFY(!taxCodeEdit(&form)->isEnabled());
        QVERIFY(!taxCodeLabel(&form)->isEnabled());
        QCOMPARE(taxCodeLabel(&form)->buddy(), taxCodeEdit(&form));
        QVERIFY(taxCodeEdit(&form)->text().isEmpty());
        QCOMPARE(taxCheck(&form)->toolTip(), QString("Mark this category for inclusion in tax-time reports."));
    }

    void typedFormThroughExec()
    {
        // A person's way through the form: keys into the fields, then OK.
        CategoryFormDialog form{QString(), QString()};
        // Recorded in the callback and checked after exec(). A QVERIFY inside the lambda would
        // only leave the lambda, and the dialog would stay open.
        bool focusInName = false;
        bool codeEnabled = false;
        DialogDriver::whenShown<CategoryFormDialog>([&](CategoryFormDialog* d) {
            focusInName = d->focusWidget() == nameEdit(d);
            QTest::keyClicks(nameEdit(d), "  Solar Panels  ");
            QTest::keyClick(nameEdit(d), Qt::Key_Tab);
            // Moves from Expense at index 0 to Income at index 1, which the result is checked for
            // below.
            QTest::keyClick(typeCombo(d), Qt::Key_Down);
            QTest::keyClick(typeCombo(d), Qt::Key_Tab);
            QTest::keyClick(taxCheck(d), Qt::Key_Space);
            codeEnabled = taxCodeEdit(d)->isEnabled();
            QTest::keyClicks(taxCodeEdit(d), " energy_credit ");
            WindowShots::grab(d, "category-form-new");
            d->accept();
        });
        QCOMPARE(form.exec(), int(QDialog::Accepted));
        QVERIFY(focusInName);
        QVERIFY(codeEnabled);
        const Category result = form.category();
        // The blanks typed around the name are trimmed, and so are those around the tax code.
        QCOMPARE(result.name, QString("Solar Panels"));
        QCOMPARE(result.type, CategoryType::Income);
        QVERIFY(result.isTaxRelevant);
        QCOMPARE(result.taxCategory, QString("energy_credit"));
        QVERIFY(result.parentId.isEmpty());
        // A UUID without braces: 32 hex digits and 4 hyphens make 36 characters.
        QCOMPARE(result.id.size(), 36);
        QCOMPARE(result.syncStatus, SyncStatus::Pending);
    }

    void uncheckingEmptiesTheCode()
    {
        CategoryFormDialog form{QString(), QString()};
        clickBox(taxCheck(&form));
        QVERIFY(taxCodeEdit(&form)->isEnabled());
        QTest::keyClicks(taxCodeEdit(&form), "medical_dental");
        clickBox(taxCheck(&form));
        // Unticking erases the text as well as disabling the field, so the code cannot reach the
        // saved category.
        QVERIFY(taxCodeEdit(&form)->text().isEmpty());
        QVERIFY(!taxCodeEdit(&form)->isEnabled());
        QVERIFY(form.category().taxCategory.isEmpty());
        QVERIFY(!form.category().isTaxRelevant);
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
        CategoryFormDialog form{QString(), QString()};
        DialogDriver::whenShown<CategoryFormDialog>([way](CategoryFormDialog* d) {
            // Text is typed first so that the form is dismissed with unsaved input in it.
            QTest::keyClicks(nameEdit(d), "Kept out");
            FormInspection::dismiss(d, way);
        });
        QCOMPARE(form.exec(), int(QDialog::Rejected));
    }

    void editKeepsItsFields()
    {
        Category existing = storedCategory();
        existing.isTaxRelevant = true;
        existing.taxCategory = "utilities";
        CategoryFormDialog form(existing, "Utilities");
        QCOMPARE(nameEdit(&form)->text(), QString("Electric"));
        QVERIFY(taxCheck(&form)->isChecked());
        QVERIFY(taxCodeEdit(&form)->isEnabled());
        QCOMPARE(taxCodeEdit(&form)->text(), QString("utilities"));
        // One second of slack allows for a timestamp cut to whole seconds: 10:00:05.700 becomes
        // 10:00:04.700, which is still before 10:00:05.000. The stored time from January 2024
        // would fail.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);

        const Category result = form.category();
        QCOMPARE(result.id, existing.id);
        QCOMPARE(result.createdAt, existing.createdAt);
        // The form leaves the version as it was, even though it sets the record to Pending and
        // renews updatedAt.
        QCOMPARE(result.version, 4);
        QVERIFY(result.isDefault);
        QCOMPARE(result.icon, QString("bolt"));
        QCOMPARE(result.color, QString("#FFAA00"));
        QCOMPARE(result.accountId, QString("acct-1"));
        QCOMPARE(result.serverId, QString("srv-9"));
        QVERIFY(!result.deletedAt);
        QCOMPARE(result.parentId, QString("parent-id"));
        QCOMPARE(result.syncStatus, SyncStatus::Pending);
        QVERIFY(result.updatedAt >= before);
        QCOMPARE(result.taxCategory, QString("utilities"));
    }

    // A code left on a category that is not tax relevant is still shown, greyed out, when the form
    // opens, but category() returns it empty. This differs from unticking the box, which clears
    // the field itself.
    void codeOfACategoryThatIsNotTaxRelevant()
    {
        Category existing = storedCategory();
        existing.isTaxRelevant = false;
        existing.taxCategory = "left_over";
        CategoryFormDialog form(existing, QString());
        QCOMPARE(taxCodeEdit(&form)->text(), QString("left_over"));
        QVERIFY(!taxCodeEdit(&form)->isEnabled());
        QVERIFY(!taxCodeLabel(&form)->isEnabled());
        QVERIFY(form.category().taxCategory.isEmpty());
    }

    // The Transfer entry appears only because the edited category already has that type; without
    // it the combo would have nothing to select. The income form in the second half shows the list
    // goes back to two entries.
    void transferCategoryKeepsItsType()
    {
        Category existing = storedCategory();
        existing.type = CategoryType::Transfer;
        CategoryFormDialog form(existing, QString());
        QCOMPARE(FormInspection::comboItems(typeCombo(&form)),
                 (QStringList{"Expense/expense", "Income/income", "Transfer/transfer"}));
        QCOMPARE(typeCombo(&form)->currentData().toString(), QString("transfer"));
        QCOMPARE(form.category().type, CategoryType::Transfer);

        Category income = storedCategory();
        income.type = CategoryType::Income;
        CategoryFormDialog incomeForm(income, QString());
        QCOMPARE(typeCombo(&incomeForm)->count(), 2);
        QCOMPARE(incomeForm.category().type, CategoryType::Income);
    }

    void everyNewFormGetsItsOwnId()
    {
        // Both forms get the same arguments and exist together, so a different id can only come
        // from the forms themselves.
        CategoryFormDialog first("p1", "Utilities");
        CategoryFormDialog second("p1", "Utilities");
        const Category a = first.category();
        const Category b = second.category();
        QVERIFY(a.id != b.id);
        QCOMPARE(a.parentId, QString("p1"));
        QVERIFY(a.createdAt.isValid());
        QCOMPARE(a.createdAt.timeSpec(), Qt::UTC);
        QVERIFY(!a.isDefault);
    }
};

TALLIMOR_TEST_MAIN(TestCategoryFormDialog)
#include "tst_categoryformdialog.moc"
