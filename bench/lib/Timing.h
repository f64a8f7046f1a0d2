#pragma once

#include "lib/BenchContext.h"
#include "lib/Measure.h"

#include <QList>
#include <optional>

// Runs a Measure once untimed to warm up and then context.runs times, and
// gives the times of the timed runs in milliseconds; no value when the work
// failed (the reason goes to stderr). A call whose warm-up takes over ten
// seconds is timed three times only; the list's size says how many.
namespace Timing {

std::optional<QList<double>> measure(const Measure& measure, const BenchContext& context);
double median(QList<double> values);

// Hands a result's size to a volatile, so no optimiser drops the work
// whose result a timed call would otherwise ignore.
void keep(qint64 value);

}
