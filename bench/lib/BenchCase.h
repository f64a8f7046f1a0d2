#pragma once

#include "lib/BenchContext.h"

// One benchmark. The runner calls prepare() and run() in two separate
// processes of the bench program, so whatever prepare() builds (files in
// workDir) costs the measuring process neither time nor memory.
class BenchCase
{
public:
    virtual ~BenchCase() = default;

    virtual bool prepare(const BenchContext& context);
    // Measures and prints the case's one line; false when the case could not
    // be measured (the reason goes to stderr).
    virtual bool run(const BenchContext& context) = 0;
};
