#pragma once

#include "data/SearchFilters.h"
#include "models/RegisterEntry.h"
#include "models/Transaction.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

class Database;
class QSqlQuery;

// Reads and writes the transactions table: rows, soft deletion, sync marks,
// and the register, search and payee queries behind the screens. The
// full-text index follows every write through the schema's triggers.
class TransactionRepository : public QObject
{
    Q_OBJECT

public:
    explicit TransactionRepository(Database* database, QObject* parent = nullptr);

    std::optional<Transaction> getById(const QString& id) const;
    QList<Transaction> getByAccount(const QString& accountId) const;
    QList<Transaction> getUnreconciled(const QString& accountId) const;
    QList<Transaction> getPending() const;
    // The sum of the account's live reconciled rows, held at the 64-bit
    // bounds, and the latest of their dates (left alone when there are
    // none); nullopt when they cannot be read.
    std::optional<qint64> reconciledSum(const QString& accountId, QDate* lastDate = nullptr) const;

    // Stores the record as given (a new row of the user's, or a pulled one).
    bool insert(const Transaction& transaction);
    // The user's writes (an edit, a cleared toggle, a reconciliation's
    // marks, a transfer's counterpart, a deletion, a restore, a payee
    // rename): each stores one version more than the stored row, pending,
    // updated now (see WriteStamp); the record's own version, sync status,
    // server id and times are not written.
    bool update(const Transaction& transaction);
    bool softDelete(const QString& id);
    int softDeleteByAccount(const QString& accountId);
    // Restores the account's rows deleted at or after deletedSince, an
    // ISO 8601 UTC timestamp text compared as text with the stored times.
    int restoreByAccount(const QString& accountId, const QString& deletedSince);

    // Gives the live rows named from the payee to; the count changed, -1
    // after a logged failure. Announces nothing: the caller renames several
    // payees in one transaction and says so once.
    int renamePayee(const QString& from, const QString& to);

    // The sync engine's write of a pulled record over the stored row: every
    // field as given, the version, sync status, server id, updated and
    // deleted times included.
    bool storePulled(const Transaction& transaction);
    bool markSynced(const QString& id, const QString& serverId);
    int markAllPendingForResync();

    // Live rows oldest first with running balances, after a synthetic
    // "Opening Balance" row when the account's starting balance is not 0.
    QList<RegisterEntry> getRegister(const QString& accountId) const;
    // Per account id, the sum of its live rows' amounts: with the account's
    // starting balance, the running balance after its last register row,
    // for every account in one pass. Accounts without live rows are absent.
    QHash<QString, qint64> liveAmountSums() const;
    // Newest first, at most 200 rows, running balance 0.
    QList<RegisterEntry> search(const QString& text, const SearchFilters& filters) const;

    // Payee completion always offers the payees of every account.
    QStringList distinctPayees(const QString& accountId) const;
    QStringList allDistinctPayees() const;
    std::optional<Transaction> mostRecentByPayee(const QString& payee, const QString& accountId) const;
    std::optional<QString> nextCheckNumber(const QString& accountId) const;

signals:
    void transactionsChanged(const QString& accountId);

private:
    static QVariantList fieldValues(const Transaction& transaction);
    QHash<QString, qint64> clampedLiveAmountSums() const;
    QList<Transaction> select(const QString& whereAndOrder, const QVariantList& values) const;
    QList<RegisterEntry> selectEntries(QSqlQuery& query, qint64 startingBalance) const;
    qint64 startingBalance(const QString& accountId) const;
    // Bulk writes of an account's rows: the count changed, 0 after a logged failure.
    int updateAccountRows(const char* operation, const QString& sql, const QVariantList& values,
                          const QString& accountId);
    // Runs one write and announces it for the account; false after a logged failure.
    bool write(const char* operation, const QString& sql, const QVariantList& values, const QString& accountId);
    Transaction readRow(const QSqlQuery& query) const;

    Database* m_database;
};
