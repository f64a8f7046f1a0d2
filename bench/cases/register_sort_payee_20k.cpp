// Sorting the 20,000-row register by payee, as a header click does:
// locale-aware, ties by the later date, against a stable sort of the same
// entries with a plain text comparison.
#include "cases/RegisterBench.h"
#include "lib/BenchRegistry.h"
#include "ui/screens/RegisterModel.h"

namespace {

class RegisterSortPayee20k : public RegisterBench::SortCase
{
public:
    RegisterSortPayee20k()
        : SortCase(RegisterModel::ColPayee, Qt::AscendingOrder, RegisterModel::ColDate,
                   [](const RegisterEntry& a, const RegisterEntry& b) {
                       return QString::compare(a.transaction.payee, b.transaction.payee) < 0;
                   })
    {
    }
};

}

TALLIMOR_BENCH_CASE(RegisterSortPayee20k, "register_sort_payee_20k")
