/*
 * Holds the fixed table list that both the export and the restore walk, and builds the archive's
 * entry names. Each table carries pointers to its two BackupResult counters, so a restore can
 * count rows without a branch per table.
 */
#include "services/BackupFormat.h"

#include <QByteArray>

namespace BackupFormat {

const QList<Table>& tables()
{
    static const QList<Table> list{
        {"accounts", "accounts", "accountCount", &BackupResult::accountsImported, &BackupResult::accountsSkipped},
        {"categories", "categories", "categoryCount", &BackupResult::categoriesImported,
         &BackupResult::categoriesSkipped},
        {"transactions", "transactions", "transactionCount", &BackupResult::transactionsImported,
         &BackupResult::transactionsSkipped},
        {"split_lines", "split_lines", "splitLineCount", &BackupResult::splitLinesImported,
         &BackupResult::splitLinesSkipped},
        {"recurring", "recurring_transactions", "recurringCount", &BackupResult::recurringImported,
         &BackupResult::recurringSkipped},
        {"reconciliations", "reconciliations", "reconciliationCount", &BackupResult::reconciliationsImported,
         &BackupResult::reconciliationsSkipped},
    };
    return list;
}

QString entryName(const char* folder, const QString& id)
{
    // Percent-encoding leaves dots alone, so the two dot names are spelled out: ".." becomes
    // "%2E%2E". Other ids go the usual way, "a/b" as "a%2Fb".
    QByteArray encoded;
    if (id == QLatin1String(".") || id == QLatin1String(".."))
        encoded = QByteArray(id.size(), '.').replace(".", "%2E");
    else
        encoded = id.toUtf8().toPercentEncoding(QByteArray(), QByteArrayLiteral("~"));
    return QLatin1String(folder) + QLatin1Char('/') + QString::fromLatin1(encoded) + QLatin1String(".json");
}

}
