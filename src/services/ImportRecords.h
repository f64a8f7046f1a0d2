#pragma once

#include "models/Account.h"
#include "util/TextImport.h"

#include <QList>
#include <QString>
#include <QStringList>

// Which CSV column holds what; columns are 0-based, -1 = none.
struct CsvMapping {
    int dateColumn = 0;
    int payeeColumn = 1;
    int amountColumn = 2;
    int memoColumn = -1;
    int categoryColumn = -1;
    bool hasHeader = true;
    QString dateFormat = QStringLiteral("MM/dd/yyyy"); // tried first; empty = lenient only
};

// One source of QIF transactions that the user maps to an account.
struct QifSource {
    QString key;   // account name of the "!Account" block, or the file path
    QString label;
    bool fromFile = false; // the whole file, which names no account
    AccountType suggestedType = AccountType::Checking;
    int transactionCount = 0; // readable transaction records, over every file
};

struct QifInspection {
    QList<QifSource> sources;
    int transactionCount = 0;
};

struct ImportResult {
    int imported = 0;
    int duplicates = 0;
    int skipped = 0;
    int metadataSkipped = 0;
    int unmapped = 0;
    int transfersLinked = 0;
    int retroactiveLinks = 0;
    int dbFailures = 0;
    bool aborted = false;
    // Split lines the database refused (a transfer or empty split has no
    // category); their transaction is stored with its full amount.
    int splitLinesDropped = 0;
    // The first record counted in skipped: its number from the first row
    // (CSV) or record (QIF) read, 0 when none, and the text that could not
    // be read (the date text, else the amount text).
    int firstUnreadableRecord = 0;
    QString firstUnreadableText;
    // QIF files that could not be read or hold no readable transaction.
    QStringList filesWithNothing;
    // Why a CSV file was not read at all; nothing else was done then.
    TextImport::Refusal refusal = TextImport::Refusal::None;
};
