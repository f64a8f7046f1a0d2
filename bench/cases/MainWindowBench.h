#pragma once

#include "lib/BenchContext.h"

#include <QString>

// What the main-window cases share: the program's data directory and
// settings inside the case's work directory, holding a copy of a ledger,
// so the window reads and writes nothing of the user's.
namespace MainWindowBench {

// Copies the ledger into <work>/data/tallimor.db and points the data
// directory and the settings there. False when the copy failed or the
// process has no QApplication.
bool useLedger(const BenchContext& context, const QString& ledger);

}
