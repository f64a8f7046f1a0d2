/*
 * Each result is one line, flushed at once so that a pipe or file gets it without waiting for the
 * buffer to fill.
 */
#include "lib/BenchReport.h"

#include <cstdio>

namespace BenchReport {

void comparison(const QString& name, double oursMs, double floorMs, const Runs& runs)
{
    // A floor of zero cannot be divided by, so the ratio prints as inf.
    if (floorMs > 0.0)
        std::printf("BENCH %s ours_ms=%.2f floor_ms=%.2f ratio=%.2f", qPrintable(name), oursMs, floorMs,
                    oursMs / floorMs);
    else
        std::printf("BENCH %s ours_ms=%.2f floor_ms=%.2f ratio=inf", qPrintable(name), oursMs, floorMs);
    if (runs.ours < runs.asked)
        std::printf(" ours_runs=%d", runs.ours);
    if (runs.floor < runs.asked)
        std::printf(" floor_runs=%d", runs.floor);
    std::printf("\n");
    std::fflush(stdout);
}

void memory(const QString& name, long peakKb, long baselineKb)
{
    std::printf("MEM %s peak_rss_kb=%ld baseline_kb=%ld\n", qPrintable(name), peakKb, baselineKb);
    std::fflush(stdout);
}

}
