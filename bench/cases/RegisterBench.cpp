/*
 * Loads one account's register and puts it through the program's own table and sort. read fills a
 * Loaded, from which Table sets up a visible view to scroll and paint, while SortCase needs only a
 * model. SortCase sets the model's sort against std::stable_sort on the same rows. Its setUp must
 * succeed before ours or floor is used, because both work on what it leaves in the members.
 */
#include "cases/RegisterBench.h"

#include "cases/LedgerSession.h"
#include "lib/BenchLedger.h"
#include "lib/Timing.h"
#include "ui/screens/RegisterDelegate.h"
#include "ui/screens/RegisterModel.h"
#include "ui/screens/RegisterTableView.h"

#include <QApplication>
#include <QHeaderView>
#include <algorithm>
#include <cstdio>

namespace RegisterBench {

namespace {

// The register page's default column widths.
constexpr int kColumnWidths[RegisterModel::ColumnCount] = {130, 60, 250, 180, 180, 100, 100, 35, 110};

}

bool read(const QString& ledgerPath, const QString& accountId, Loaded& loaded)
{
    LedgerSession session;
    if (!session.open(ledgerPath))
        return false;
    const auto account = session.accounts().getById(accountId);
    if (!account) {
        std::fprintf(stderr, "bench: no account %s in %s\n", qPrintable(accountId), qPrintable(ledgerPath));
        return false;
    }
    // loaded is written only once the account was found, so a failed read leaves it as it was.
    loaded.accountId = accountId;
    loaded.currency = account->currency;
    loaded.entries = session.transactions().getRegister(accountId);
    return true;
}

LedgerShape shapeWithLargeAccount(int rows)
{
    LedgerShape shape;
    shape.largeAccountRows = rows;
    // The ledger needs a fifth more transactions than the large account, so 50,000 rows ask for at
    // least 60,000. A larger default stays.
    shape.transactions = std::max(shape.transactions, rows + rows / 5);
    return shape;
}

Table::Table(const Loaded& loaded, bool twoLine)
    : m_view(std::make_unique<RegisterTableView>())
    , m_image(1280, 800, QImage::Format_ARGB32_Premultiplied)
{
    // The view is the parent of model and delegate and deletes them, which is why the members are
    // plain pointers.
    m_model = new RegisterModel(m_view.get());
    m_delegate = new RegisterDelegate(nullptr, QString(), m_view.get());
    m_model->setAccountCurrencies({{loaded.accountId, loaded.currency}});
    m_model->setEntries(loaded.entries);
    // Model and delegate must agree on the mode, and the row height and the hidden memo column
    // below go with it.
    m_model->setTwoLineMode(twoLine);
    m_delegate->setTwoLineMode(twoLine);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setAlternatingRowColors(true);
    m_view->setShowGrid(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(twoLine ? 52 : 36);
    for (int column = 0; column < RegisterModel::ColumnCount; ++column)
        m_view->setColumnWidth(column, kColumnWidths[column]);
    m_view->setColumnHidden(RegisterModel::ColMemo, twoLine);
    m_view->resize(m_image.size());
    m_view->show();
    // Lets the pending show and layout events run before the first scroll or render.
    QApplication::processEvents();
}

// Defined here because unique_ptr needs the complete RegisterTableView, which the header only
// declares.
Table::~Table() = default;

bool Table::scrollTo(int row)
{
    m_view->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    // Rows of the last page cannot reach the top, as the view stops scrolling at its end; asking
    // for one returns false.
    if (m_view->rowAt(0) == row)
        return true;
    std::fprintf(stderr, "bench: the table shows row %d at the top, not %d\n", m_view->rowAt(0), row);
    return false;
}

void Table::render()
{
    m_view->render(&m_image);
    // Reads the centre pixel of the 1280 by 800 image, so the painted result is used.
    Timing::keep(m_image.pixel(640, 400));
}

SortCase::SortCase(int column, Qt::SortOrder order, int startColumn, Less floorLess)
    : m_column(column)
    , m_order(order)
    , m_startColumn(startColumn)
    , m_less(std::move(floorLess))
{
}

SortCase::~SortCase() = default;

bool SortCase::setUp(const BenchContext& context)
{
    Loaded loaded;
    if (!read(context.ledgerPath, BenchLedger::accountId(BenchLedger::kLargeAccount), loaded))
        return false;
    m_model = std::make_unique<RegisterModel>();
    m_model->setNewRowEnabled(false);
    m_model->setEntries(loaded.entries);
    m_model->sort(m_startColumn, Qt::AscendingOrder);
    // Read back from the sorted model rather than from loaded, so the floor starts in the same
    // order as the model.
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_start.append(m_model->entryAt(row));
    std::fprintf(stderr, "bench: sorting %lld register rows\n", static_cast<long long>(m_start.size()));
    // Fewer than 19,000 rows fail the setup.
    return m_start.size() >= 19000;
}

Measure SortCase::ours(const BenchContext&)
{
    Measure measure = Measure::ofCall([this] {
        m_model->sort(m_column, m_order);
        Timing::keep(m_model->rowCount());
    });
    // Without this, each run after the first would sort rows already in the wanted order.
    measure.beforeEach = [this] { m_model->sort(m_startColumn, Qt::AscendingOrder); };
    return measure;
}

Measure SortCase::floor(const BenchContext&)
{
    Measure measure = Measure::ofCall([this] {
        std::stable_sort(m_work.begin(), m_work.end(), m_less);
        Timing::keep(m_work.size());
    });
    // m_work is sorted in place, while m_start keeps the starting order for the next run.
    measure.beforeEach = [this] { m_work = m_start; };
    return measure;
}

}
