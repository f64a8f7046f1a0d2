#pragma once

#include <QString>

// The lines the runner prints on standard output, one per case; everything
// else a case says goes to stderr.
namespace BenchReport {

// How many timed runs each side had, of the runs asked for.
struct Runs {
    int ours = 0;
    int floor = 0;
    int asked = 0;
};

// "BENCH <name> ours_ms=<a> floor_ms=<b> ratio=<a/b>", followed by
// " ours_runs=<n>" or " floor_runs=<n>" for a side timed fewer times than
// asked (a slow run, see Timing).
void comparison(const QString& name, double oursMs, double floorMs, const Runs& runs);
// "MEM <name> peak_rss_kb=<peak> baseline_kb=<before the work>"
void memory(const QString& name, long peakKb, long baselineKb);

}
