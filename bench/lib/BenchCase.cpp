/*
 * Supplies the default preparation step, which builds nothing and reports success.
 */
#include "lib/BenchCase.h"

bool BenchCase::prepare(const BenchContext& context)
{
    Q_UNUSED(context)
    return true;
}
