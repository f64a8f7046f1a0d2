#pragma once

#include "lib/BenchContext.h"

#include <QString>

class LedgerSession;

// Copies of a ledger for the cases that write: each run starts from the
// same file, as the shell's floor does through ".restore".
namespace WorkLedger {

QString path(const BenchContext& context, const QString& fileName);

// Replaces to (and any journal files beside it) with a copy of from, a
// closed ledger without journal files of its own.
bool copy(const QString& from, const QString& to);

// Closes the session, puts a fresh copy of base at work and opens that;
// stops the program when it cannot, as a run on a wrong file would measure
// nothing.
void reopenCopy(LedgerSession& session, const QString& base, const QString& work);

}
