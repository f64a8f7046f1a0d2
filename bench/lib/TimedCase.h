#pragma once

#include "lib/BenchCase.h"
#include "lib/Measure.h"

// A case that compares our work with a floor: the same work done by the
// sqlite3 shell or another program, or a smaller run of our own (then the
// ratio says how our time grows). Prints
// "BENCH <name> ours_ms=<median> floor_ms=<median> ratio=<ours/floor>".
class TimedCase : public BenchCase
{
public:
    bool run(const BenchContext& context) final;

protected:
    // Opens what ours() and floor() work on; runs once, untimed.
    virtual bool setUp(const BenchContext& context) = 0;
    virtual Measure ours(const BenchContext& context) = 0;
    virtual Measure floor(const BenchContext& context) = 0;
};
