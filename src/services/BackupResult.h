#pragma once

#include <QStringList>

// What a restore does with an archive row whose id already exists.
enum class ImportMode {
    SkipExisting = 0,
    Replace = 1,
    KeepNewer = 2, // replace only when the archive's updated time is later
};

// Counts of one restore, table by table, and its error texts in the order
// they arose.
struct BackupResult {
    int accountsImported = 0;
    int categoriesImported = 0;
    int transactionsImported = 0;
    int splitLinesImported = 0;
    int recurringImported = 0;
    int reconciliationsImported = 0;

    int accountsSkipped = 0;
    int categoriesSkipped = 0;
    int transactionsSkipped = 0;
    int splitLinesSkipped = 0;
    int recurringSkipped = 0;
    int reconciliationsSkipped = 0;

    QStringList errors;

    int totalImported() const
    {
        return accountsImported + categoriesImported + transactionsImported + splitLinesImported
            + recurringImported + reconciliationsImported;
    }
    int totalSkipped() const
    {
        return accountsSkipped + categoriesSkipped + transactionsSkipped + splitLinesSkipped + recurringSkipped
            + reconciliationsSkipped;
    }
};
