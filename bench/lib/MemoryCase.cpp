/*
 * Reads the process's peak after set-up and again after the work; a peak never falls, so the
 * second reading includes set-up.
 */
#include "lib/MemoryCase.h"

#include "lib/BenchReport.h"
#include "lib/PeakMemory.h"

#include <cstdio>

bool MemoryCase::run(const BenchContext& context)
{
    if (!setUp(context)) {
        std::fprintf(stderr, "bench: %s: set-up failed\n", qPrintable(context.caseName));
        return false;
    }
    const long baseline = PeakMemory::peakRssKb();
    work();
    BenchReport::memory(context.caseName, PeakMemory::peakRssKb(), baseline);
    return true;
}
