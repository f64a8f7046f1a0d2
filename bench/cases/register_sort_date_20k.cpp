// Sorting the 20,000-row register newest first, which every load of a
// register shown newest first does, against a stable sort of the same
// entries by date.
#include "cases/RegisterBench.h"
#include "lib/BenchRegistry.h"
#include "ui/screens/RegisterModel.h"

namespace {

class RegisterSortDate20k : public RegisterBench::SortCase
{
public:
    RegisterSortDate20k()
        : SortCase(RegisterModel::ColDate, Qt::DescendingOrder, RegisterModel::ColPayee,
                   [](const RegisterEntry& a, const RegisterEntry& b) {
                       return b.transaction.date < a.transaction.date;
                   })
    {
    }
};

}

TALLIMOR_BENCH_CASE(RegisterSortDate20k, "register_sort_date_20k")
