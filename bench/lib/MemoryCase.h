#pragma once

#include "lib/BenchCase.h"

// A case that measures the peak resident memory of one piece of work, in a
// process that has done nothing else but its set-up. Prints
// "MEM <name> peak_rss_kb=<peak> baseline_kb=<peak before the work>".
class MemoryCase : public BenchCase
{
public:
    bool run(const BenchContext& context) final;

protected:
    virtual bool setUp(const BenchContext& context) = 0;
    // Keeps its result alive until it returns, so the peak includes it.
    virtual void work() = 0;
};
