// The search window's first keystroke: every word starting with "a", over
// all accounts, newest 200.
#include "cases/SearchCase.h"
#include "lib/BenchRegistry.h"

namespace {

class SearchPrefix : public SearchCase
{
public:
    SearchPrefix()
        : SearchCase(QStringLiteral("a"), QStringLiteral("\"a\"*"), SearchFilters())
    {
    }
};

}

TALLIMOR_BENCH_CASE(SearchPrefix, "search_prefix")
