/*
 * Opens a split editor dialog on a given total, types amounts into its rows and checks the labels,
 * the colours and the split lines it hands back. Amounts are integers in minor units: rows are
 * typed as positive numbers, while the total and the returned lines carry the sign of the payment
 * or deposit. QtTest calls init() and cleanup() around each test function and each data row, so
 * each starts on a fresh fixture. The dialogs are locals of the test functions and so are gone
 * before cleanup() destroys the state they use.
 */
#include "app/AppState.h"
#include "app/ThemeManager.h"
#include "data/CategoryRepository.h"
#include "models/Category.h"
#include "support/AppStateFixture.h"
#include "support/TestMain.h"
#include "support/TransactionFormParts.h"
#include "support/WindowShots.h"
#include "ui/dialogs/SplitEditorDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QUuid>
#include <memory>

using TransactionFormParts::chooseCategory;
using TransactionFormParts::lineAmount;
using TransactionFormParts::lineCategory;

class TestSplitEditorDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout();
    void remaining_data();
    void remaining();
    void linesSignedLikeTheTotal_data();
    void linesSignedLikeTheTotal();
    void yen();
    void pictures();

private:
    std::unique_ptr<AppStateFixture> m_fixture;
};

void TestSplitEditorDialog::init()
{
    m_fixture = std::make_unique<AppStateFixture>();
    // A failed check in init() makes QtTest skip the test function, so no test runs on a broken
    // fixture.
    QVERIFY(m_fixture->isValid());
}

void TestSplitEditorDialog::cleanup()
{
    m_fixture.reset();
}

void TestSplitEditorDialog::layout()
{
    // No stored lines are passed, yet the editor opens with two empty rows. The payment of -2000
    // is shown without its sign, as $20.00.
    SplitEditorDialog dialog(m_fixture->state(), -2000, {});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Split Transaction"));
    QCOMPARE(dialog.minimumSize(), QSize(550, 350));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("totalLabel"))->text(), QStringLiteral("Total: $20.00"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("remainingLabel"))->text(), QStringLiteral("Remaining: $20.00"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("remainingLabel"))->font().weight(), QFont::Bold);
    QCOMPARE(dialog.findChild<SplitLinesWidget*>()->table()->rowCount(), 2);
}

void TestSplitEditorDialog::remaining_data()
{
    QTest::addColumn<QList<qint64>>("rows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("theme");
    QTest::newRow("all allocated") << QList<qint64>{1250, 750} << "Remaining: $0.00" << "color: #008000;"
                                   << "light";
    // The plain green cannot be read on the dark background.
    QTest::newRow("all allocated, dark") << QList<qint64>{1250, 750} << "Remaining: $0.00" << "color: #66bb6a;"
                                         << "dark";
    // 1250 + 1000 = 2250, which is 250 more than the total of 2000, hence -$2.50.
    QTest::newRow("over allocated") << QList<qint64>{1250, 1000} << "Remaining: -$2.50" << "color: #cc0000;"
                                    << "light";
    // The second row stays untouched and counts as zero: 2000 - 500 = 1500. An unfinished split
    // gets no colour at all.
    QTest::newRow("left to allocate") << QList<qint64>{500} << "Remaining: $15.00" << "" << "light";
}

void TestSplitEditorDialog::remaining()
{
    QFETCH(QList<qint64>, rows);
    QFETCH(QString, text);
    QFETCH(QString, style);
    QFETCH(QString, theme);
    // Applied before the dialog is built, so that its label colours are chosen under this theme.
    m_fixture->state()->themeManager()->applyTheme(theme);
    SplitEditorDialog dialog(m_fixture->state(), -2000, {});
    dialog.show();
    auto* lines = dialog.findChild<SplitLinesWidget*>();
    for (int i = 0; i < rows.size(); ++i) {
        if (i >= lines->table()->rowCount())
            lines->addRow();
        lineAmount(lines, i)->setMinorUnits(rows[i]);
    }
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("remainingLabel"));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->styleSheet(), style);
    m_fixture->state()->themeManager()->applyTheme(ThemeManager::System);

    // Nothing blocks OK.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    // Holds for each data row: with $15.00 left or $2.50 too much, the dialog still ends as
    // accepted.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestSplitEditorDialog::linesSignedLikeTheTotal_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("lineAmount");
    QTest::newRow("payment") << qint64(-2000) << qint64(-2000);
    QTest::newRow("deposit") << qint64(2000) << qint64(2000);
    // Zero has no sign to pass on; the line then comes back positive, as for a deposit.
    QTest::newRow("zero total") << qint64(0) << qint64(2000);
}

void TestSplitEditorDialog::linesSignedLikeTheTotal()
{
    QFETCH(qint64, total);
    // This local hides the lineAmount() helper inside this function.
    QFETCH(qint64, lineAmount);
    const QString groceries = m_fixture->state()->categories()->getByName(QStringLiteral("Groceries"))->id;
    SplitLine stored;
    stored.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    stored.categoryId = groceries;
    stored.amount = -2000;
    SplitEditorDialog dialog(m_fixture->state(), total, {stored});
    const QList<SplitLine> lines = dialog.splitLines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].amount, lineAmount);
    QCOMPARE(lines[0].categoryId, groceries);
    // Returned lines get new ids, so they cannot be matched to the stored ones by id.
    QVERIFY(lines[0].id != stored.id);
}

void TestSplitEditorDialog::yen()
{
    // Yen has no decimals: 5000 minor units are ¥5,000, not ¥50.00.
    SplitEditorDialog dialog(m_fixture->state(), -5000, {}, nullptr, Currency::JPY);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("totalLabel"))->text(), QStringLiteral("Total: ¥5,000"));
    auto* lines = dialog.findChild<SplitLinesWidget*>();
    QCOMPARE(lineAmount(lines, 0)->prefix(), QStringLiteral("¥ "));
    lineAmount(lines, 0)->setMinorUnits(5200);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("remainingLabel"))->text(), QStringLiteral("Remaining: -¥200"));
    // value(0) gives a default line if the list is empty, so the check fails instead of asserting
    // inside QList.
    QCOMPARE(dialog.splitLines().value(0).amount, -5200);
}

void TestSplitEditorDialog::pictures()
{
    // 6142 + 2000 = 8142 of 8642, so the picture shows $5.00 still to allocate.
    SplitEditorDialog dialog(m_fixture->state(), -8642, {});
    auto* lines = dialog.findChild<SplitLinesWidget*>();
    chooseCategory(lineCategory(lines, 0), QStringLiteral("Groceries"));
    lineAmount(lines, 0)->setMinorUnits(6142);
    lines->table()->item(0, 2)->setText(QStringLiteral("Produce, bread, dairy"));
    chooseCategory(lineCategory(lines, 1), QStringLiteral("Gifts"));
    lineAmount(lines, 1)->setMinorUnits(2000);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    WindowShots::grabBoth(&dialog, QStringLiteral("split-editor"), m_fixture->state()->themeManager());
}

// The .moc include has to follow the class, because a Q_OBJECT class declared in a .cpp is not
// visible to moc's output otherwise.
TALLIMOR_TEST_MAIN(TestSplitEditorDialog)
#include "tst_spliteditordialog.moc"
