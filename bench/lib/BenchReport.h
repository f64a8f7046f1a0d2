#pragma once

#include <QString>

// The lines the runner prints on standard output, one per case; everything
// else a case says goes to stderr.
namespace BenchReport {

// "BENCH <name> ours_ms=<a> floor_ms=<b> ratio=<a/b>"
void comparison(const QString& name, double oursMs, double floorMs);
// "MEM <name> peak_rss_kb=<peak> baseline_kb=<before the work>"
void memory(const QString& name, long peakKb, long baselineKb);

}
