// Two words in one account over three years, as when looking up a store's
// receipts for a tax year or a warranty.
#include "cases/SearchCase.h"
#include "lib/BenchLedger.h"
#include "lib/BenchRegistry.h"

namespace {

SearchFilters filters()
{
    SearchFilters filters;
    filters.accountId = BenchLedger::accountId(BenchLedger::kLargeAccount);
    filters.dateFrom = QDate(2021, 1, 1);
    filters.dateTo = QDate(2023, 12, 31);
    return filters;
}

class SearchFiltered : public SearchCase
{
public:
    SearchFiltered()
        : SearchCase(QStringLiteral("cedar mark"), QStringLiteral("\"cedar\"* \"mark\"*"), filters())
    {
    }
};

}

TALLIMOR_BENCH_CASE(SearchFiltered, "search_filtered")
