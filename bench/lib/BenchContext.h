#pragma once

#include <QString>

// What the runner hands to every case: where the shared ledger is, where the
// case may write, which sqlite3 shell to use and how many timed runs to make.
struct BenchContext {
    QString caseName;
    // The ledger generated once per run with the default LedgerShape. Cases
    // only read it; a case that writes works on a copy in workDir.
    QString ledgerPath;
    // A directory of this case's own, kept between its prepare and run steps
    // and removed at the end of the run.
    QString workDir;
    QString sqlite3 = QStringLiteral("sqlite3");
    // Timed runs of each side, after one untimed warm-up run.
    int runs = 7;
};
