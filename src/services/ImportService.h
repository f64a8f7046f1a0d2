#pragma once

#include "services/ImportRecords.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class AccountRepository;
class CategoryRepository;
class SplitLineRepository;
class TransactionRepository;

// Brings CSV and QIF bank files into the ledger. Each import runs in one
// database transaction, skips records already in the target account and
// reports by signals and counts, never by dialogs.
//
// Every 100 records the event loop runs briefly (user input excluded) while
// the transaction is open; isImporting() and importFinished() let other
// writers hold off until it has ended.
class ImportService : public QObject
{
    Q_OBJECT

public:
    // The accounts tell which targets keep whole units (yen).
    ImportService(TransactionRepository* transactions, CategoryRepository* categories,
                  SplitLineRepository* splitLines, AccountRepository* accounts, QObject* parent = nullptr);

    ImportResult importCsv(const QString& filePath, const QString& accountId, const CsvMapping& mapping);
    QifInspection inspectQifFiles(const QList<QString>& filePaths);
    // accountMapping: source key to account id, any letter case; an empty
    // id skips the source.
    ImportResult importQifFiles(const QList<QString>& filePaths,
                                const QHash<QString, QString>& accountMapping);

    // True from importStarted until importFinished.
    bool isImporting() const { return m_importing; }

signals:
    void importStarted(int totalRecords);
    void importProgress(int currentRecord, int totalRecords);
    // The import's database transaction has been committed or rolled back.
    void importFinished();

private:
    enum class Outcome { NotBegun, Stopped, Completed };

    bool start(int total);
    ImportResult finish(ImportResult result, Outcome outcome, int total);
    void countRecord(int& counter, int total);

    bool inWholeUnits(const QString& accountId) const;

    bool beginDbTransaction();
    bool commitDbTransaction();
    void rollbackDbTransaction();

    TransactionRepository* m_transactions;
    CategoryRepository* m_categories;
    SplitLineRepository* m_splitLines;
    AccountRepository* m_accounts;
    bool m_importing = false;
};
