#pragma once

#include "lib/BenchContext.h"
#include "lib/LedgerShape.h"
#include "lib/TimedCase.h"
#include "models/RegisterEntry.h"
#include "util/Currency.h"

#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class RegisterDelegate;
class RegisterModel;
class RegisterTableView;

// What the register cases share: reading an account's register, a table
// set up as the register page sets it up, and the two sort cases.
namespace RegisterBench {

struct Loaded {
    QString accountId;
    QList<RegisterEntry> entries;
    Currency currency = Currency::USD;
};

// Opens the ledger, reads the account's register and closes the ledger
// again, so several ledgers can be read in one process.
bool read(const QString& ledgerPath, const QString& accountId, Loaded& loaded);

// A ledger like the shared one whose large account holds the given rows.
LedgerShape shapeWithLargeAccount(int rows);

// A 1280 by 800 register table over the rows, one-line or two-line,
// shown on the offscreen platform and rendered into an image.
class Table
{
public:
    Table(const Loaded& loaded, bool twoLine);
    ~Table();

    // Puts the row at the top of the viewport; false when it is not there.
    bool scrollTo(int row);
    void render();

private:
    std::unique_ptr<RegisterTableView> m_view;
    RegisterModel* m_model = nullptr;
    RegisterDelegate* m_delegate = nullptr;
    QImage m_image;
};

// RegisterModel::sort of the large account against std::stable_sort of the
// same entries, from the same starting order, with a plain comparison.
class SortCase : public TimedCase
{
public:
    using Less = std::function<bool(const RegisterEntry&, const RegisterEntry&)>;

    // The model is sorted by `column` in `order`, starting each run from the
    // order of `startColumn` ascending.
    SortCase(int column, Qt::SortOrder order, int startColumn, Less floorLess);
    ~SortCase() override;

protected:
    bool setUp(const BenchContext& context) override;
    Measure ours(const BenchContext& context) override;
    Measure floor(const BenchContext& context) override;

private:
    int m_column;
    Qt::SortOrder m_order;
    int m_startColumn;
    Less m_less;
    std::unique_ptr<RegisterModel> m_model;
    QList<RegisterEntry> m_start;
    QList<RegisterEntry> m_work;
};

}
