#pragma once

#include "app/AppState.h"

#include <QString>
#include <memory>

struct BenchContext;

// The program's own state over a copy of the generated ledger in the
// case's work folder, as the window cases need it.
namespace WindowState {

std::unique_ptr<AppState> open(const BenchContext& context);

}
