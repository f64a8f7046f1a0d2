/*
 * Exercises the table of split lines: rows go in through setLines(), addRow() or the buttons, and
 * come out again through lines() and allocatedMagnitude(). Stored amounts carry a sign, the rows
 * here show magnitudes when the signs agree, and the argument of lines() puts the sign back. Each
 * test gets a new application state from init() and builds its own widget on it. The changed
 * signal is counted with a spy that is attached after the rows are filled where that filling
 * should not count.
 */
#include "app/AppState.h"
#include "app/ThemeManager.h"
#include "data/CategoryRepository.h"
#include "models/Category.h"
#include "support/AppStateFixture.h"
#include "support/TestMain.h"
#include "support/TransactionFormParts.h"
#include "ui/widgets/SplitLinesWidget.h"

#include <QAbstractSpinBox>
#include <QCompleter>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QUuid>
#include <memory>

using TransactionFormParts::chooseCategory;
using TransactionFormParts::lineAmount;
using TransactionFormParts::lineCategory;

namespace {

// Fills in an id and a transaction id as a line from storage would have them, so a test can tell
// whether lines() passes them on or makes its own.
SplitLine storedLine(const QString& categoryId, qint64 amount, const QString& memo = QString())
{
    SplitLine line;
    line.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    line.transactionId = QStringLiteral("t1");
    line.categoryId = categoryId;
    line.amount = amount;
    line.memo = memo;
    return line;
}

}

class TestSplitLinesWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tableAndButtons();
    void emptyListShowsTwoBlankRows();
    void storedLinesShowAsMagnitudes();
    void linesDropZeroRowsAndKeepMemos();
    void categoryChoices();
    void changedSignal();
    void addAndRemoveRows();
    void widestAmountsShowWhole_data();
    void widestAmountsShowWhole();

private:
    // The name must be one of the categories in the fixture's data, because the result is used
    // without a test for null.
    QString categoryId(const QString& name) const { return m_fixture->state()->categories()->getByName(name)->id; }

    // Made anew by init() and dropped by cleanup(). The widgets are locals of the test functions,
    // so they are gone before the state they were given.
    std::unique_ptr<AppStateFixture> m_fixture;
};

void TestSplitLinesWidget::init()
{
    m_fixture = std::make_unique<AppStateFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestSplitLinesWidget::cleanup()
{
    m_fixture.reset();
}

void TestSplitLinesWidget::tableAndButtons()
{
    SplitLinesWidget widget(m_fixture->state());
    QTableWidget* table = widget.table();
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Category"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Amount"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Memo"));
    QVERIFY(table->columnWidth(1) >= 120);
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(2), QHeaderView::Stretch);
    QVERIFY(table->verticalHeader()->isHidden());
    QCOMPARE(table->minimumHeight(), 180);
    QCOMPARE(widget.findChild<QPushButton*>(QStringLiteral("addLineButton"))->text(), QStringLiteral("+ Add Line"));
    QCOMPARE(widget.findChild<QPushButton*>(QStringLiteral("removeLineButton"))->text(), QStringLiteral("- Remove"));
    // The amount field belongs to a row, so its prefix and range cannot be checked until there is
    // one.
    widget.addRow();
    QCOMPARE(lineAmount(&widget, 0)->prefix(), QStringLiteral("$ "));
    QCOMPARE(lineAmount(&widget, 0)->maximum(), 99999999.99);
    QCOMPARE(lineAmount(&widget, 0)->minimum(), 0.0);
}

void TestSplitLinesWidget::emptyListShowsTwoBlankRows()
{
    SplitLinesWidget widget(m_fixture->state());
    // Puts a line in first, to show that setLines() replaces the rows and that the two blank ones
    // are not just what a new widget starts with.
    widget.setLines({storedLine(categoryId(QStringLiteral("Groceries")), -500)});
    widget.setLines({});
    QCOMPARE(widget.table()->rowCount(), 2);
    QCOMPARE(lineCategory(&widget, 0)->currentText(), QStringLiteral("(none)"));
    QCOMPARE(widget.allocatedMagnitude(), 0);
    // The blank rows are there for typing and do not count as lines, since their amount is zero.
    QVERIFY(widget.lines(-1).isEmpty());
}

void TestSplitLinesWidget::storedLinesShowAsMagnitudes()
{
    const QString groceries = categoryId(QStringLiteral("Groceries"));
    const QString gifts = categoryId(QStringLiteral("Gifts"));
    // Both amounts are negative, so they show as 12.50 and 7.50 and add up to 2000. Calling
    // lines(-1) turns them back into -1250 and -750, and lines(1) gives 1250 for the first.
    const QList<SplitLine> stored{storedLine(groceries, -1250), storedLine(gifts, -750)};
    SplitLinesWidget widget(m_fixture->state());
    widget.setLines(stored);
    QCOMPARE(lineAmount(&widget, 0)->text(), QStringLiteral("$ 12.50"));
    QCOMPARE(lineAmount(&widget, 1)->text(), QStringLiteral("$ 7.50"));
    QCOMPARE(widget.allocatedMagnitude(), 2000);

    const QList<SplitLine> lines = widget.lines(-1);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].amount, -1250);
    QCOMPARE(lines[0].categoryId, groceries);
    QCOMPARE(lines[1].amount, -750);
    QCOMPARE(lines[1].categoryId, gifts);
    // The result is made of new lines: a new id of 36 characters, which is a UUID without braces,
    // no transaction id, and one time stamp for both dates. The caller has to fill in the
    // transaction.
    QVERIFY(lines[0].id != stored[0].id);
    QCOMPARE(lines[0].id.size(), 36);
    QVERIFY(lines[0].transactionId.isEmpty());
    QVERIFY(lines[0].createdAt.isValid());
    QCOMPARE(lines[0].createdAt, lines[0].updatedAt);
    // Ids are made on each call, so two calls do not give the same lines. A caller that needs
    // stable ids must keep the first result.
    QVERIFY(widget.lines(-1)[0].id != lines[0].id);
    QCOMPARE(widget.lines(1)[0].amount, 1250);
}

void TestSplitLinesWidget::linesDropZeroRowsAndKeepMemos()
{
    const QString groceries = categoryId(QStringLiteral("Groceries"));
    SplitLinesWidget widget(m_fixture->state());
    // The first row has a category and a memo but no amount, and the amount alone decides that it
    // is dropped. The blanks around the second memo must come back untrimmed.
    widget.setLines({storedLine(groceries, 0, QStringLiteral("nothing")),
                     storedLine(groceries, 300, QStringLiteral("  spaced  "))});
    const QList<SplitLine> lines = widget.lines(1);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].memo, QStringLiteral("  spaced  "));
}

void TestSplitLinesWidget::categoryChoices()
{
    const QString maintenance = m_fixture->state()->categories()->getByName(QStringLiteral("Electric"))->id;
    const QString gone = categoryId(QStringLiteral("Pets"));
    // Deleted before the widget is built, so that the choices are read when the category is
    // already gone.
    QVERIFY(m_fixture->state()->categories()->softDelete(gone));

    SplitLinesWidget widget(m_fixture->state());
    widget.setLines({storedLine(maintenance, 100), storedLine(gone, 200)});
    // Plain names, no parent path; a deleted category is no choice, but the
    // line that has it keeps it, marked as deleted.
    QCOMPARE(lineCategory(&widget, 0)->currentText(), QStringLiteral("Electric"));
    QCOMPARE(lineCategory(&widget, 1)->currentText(), QStringLiteral("Pets (deleted)"));
    QCOMPARE(widget.lines(1)[1].categoryId, gone);
    QComboBox* box = lineCategory(&widget, 0);
    // The one extra entry is "(none)". Row 0 is used here because its own category still exists,
    // while row 1 holds the deleted one.
    QCOMPARE(box->count(), m_fixture->state()->categories()->getAll().size() + 1);
    QCOMPARE(box->findText(QStringLiteral("Pets")), -1);
    QVERIFY(box->isEditable());
    // The box is editable so that typing can search the names. Without this policy, text that
    // matches none of them could be added as a new entry.
    QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
    QCOMPARE(box->completer()->filterMode(), Qt::MatchContains);
    QCOMPARE(box->completer()->caseSensitivity(), Qt::CaseInsensitive);
}

void TestSplitLinesWidget::changedSignal()
{
    SplitLinesWidget widget(m_fixture->state());
    // Comes before the spy, so signals sent while the rows are filled are not counted.
    widget.setLines({});
    QSignalSpy spy(&widget, &SplitLinesWidget::changed);
    chooseCategory(lineCategory(&widget, 0), QStringLiteral("Groceries"));
    // Choosing a category moves no money between the lines and sends no signal, unlike a new
    // amount or memo.
    QCOMPARE(spy.count(), 0);
    lineAmount(&widget, 0)->setMinorUnits(500);
    QCOMPARE(spy.count(), 1);
    widget.table()->item(0, 2)->setText(QStringLiteral("memo"));
    QCOMPARE(spy.count(), 2);
}

void TestSplitLinesWidget::addAndRemoveRows()
{
    SplitLinesWidget widget(m_fixture->state());
    widget.show();
    QSignalSpy spy(&widget, &SplitLinesWidget::changed);
    QTest::mouseClick(widget.findChild<QPushButton*>(QStringLiteral("addLineButton")), Qt::LeftButton);
    QTest::mouseClick(widget.findChild<QPushButton*>(QStringLiteral("addLineButton")), Qt::LeftButton);
    QCOMPARE(widget.table()->rowCount(), 2);
    QCOMPARE(spy.count(), 2);
    // Marks the second row, so that the total tells which row is left after the first is removed.
    // This sends a signal too, which the spy then forgets.
    lineAmount(&widget, 1)->setMinorUnits(900);
    spy.clear();

    widget.table()->setCurrentCell(0, 2);
    QTest::mouseClick(widget.findChild<QPushButton*>(QStringLiteral("removeLineButton")), Qt::LeftButton);
    QCOMPARE(widget.table()->rowCount(), 1);
    QCOMPARE(widget.allocatedMagnitude(), 900);
    QCOMPARE(spy.count(), 1);

    // Without a current cell there is no row to remove, so the call leaves the table as it is and
    // sends no signal.
    widget.table()->setCurrentCell(-1, -1);
    widget.removeSelectedRow();
    QCOMPARE(widget.table()->rowCount(), 1);
    QCOMPARE(spy.count(), 1);
}

void TestSplitLinesWidget::widestAmountsShowWhole_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("Default") << 100;
    QTest::newRow("Large") << 130;
}

// Lines of both signs: the amounts keep their minus sign.
void TestSplitLinesWidget::widestAmountsShowWhole()
{
    QFETCH(int, percent);
    // The scale is set before the widget is built, so its columns are laid out for the larger font
    // from the start.
    m_fixture->state()->themeManager()->applyFontScalePercent(percent);
    const QString groceries = categoryId(QStringLiteral("Groceries"));
    SplitLinesWidget widget(m_fixture->state());
    widget.resize(640, 300);
    // These are the longest amounts that can be typed, with and without the minus sign.
    widget.setLines({storedLine(groceries, -9999999999), storedLine(groceries, 9999999999)});
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    for (int row = 0; row < 2; ++row) {
        auto* field = qobject_cast<QAbstractSpinBox*>(widget.table()->cellWidget(row, 1));
        QVERIFY(field);
        const QLineEdit* edit = field->findChild<QLineEdit*>();
        // A line edit keeps two pixels of its own on each side of the text.
        QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) + 4 <= edit->contentsRect().width(),
                 qPrintable(QStringLiteral("\"%1\" in %2").arg(edit->text()).arg(edit->contentsRect().width())));
    }
    // Puts the scale back, so the larger font does not carry over into what runs next.
    m_fixture->state()->themeManager()->applyFontScalePercent(100);
}

TALLIMOR_TEST_MAIN(TestSplitLinesWidget)
#include "tst_splitlineswidget.moc"
