#include "lib/BenchReport.h"

#include <cstdio>

namespace BenchReport {

void comparison(const QString& name, double oursMs, double floorMs)
{
    if (floorMs > 0.0)
        std::printf("BENCH %s ours_ms=%.2f floor_ms=%.2f ratio=%.2f\n", qPrintable(name), oursMs, floorMs,
                    oursMs / floorMs);
    else
        std::printf("BENCH %s ours_ms=%.2f floor_ms=%.2f ratio=inf\n", qPrintable(name), oursMs, floorMs);
    std::fflush(stdout);
}

void memory(const QString& name, long peakKb, long baselineKb)
{
    std::printf("MEM %s peak_rss_kb=%ld baseline_kb=%ld\n", qPrintable(name), peakKb, baselineKb);
    std::fflush(stdout);
}

}
