/*
 * Times both sides of a case with Timing::measure, ours before the floor, and reports their
 * medians; a failed set-up or measurement makes run() return false with no comparison printed.
 */
#include "lib/TimedCase.h"

#include "lib/BenchReport.h"
#include "lib/Timing.h"

#include <cstdio>

bool TimedCase::run(const BenchContext& context)
{
    if (!setUp(context)) {
        std::fprintf(stderr, "bench: %s: set-up failed\n", qPrintable(context.caseName));
        return false;
    }
    const std::optional<QList<double>> oursTimes = Timing::measure(ours(context), context);
    const std::optional<QList<double>> floorTimes = Timing::measure(floor(context), context);
    if (!oursTimes || !floorTimes)
        return false;
    // Both sizes are passed because a slow warm-up can cut either list below context.runs.
    BenchReport::comparison(context.caseName, Timing::median(*oursTimes), Timing::median(*floorTimes),
                            {int(oursTimes->size()), int(floorTimes->size()), context.runs});
    return true;
}
