#pragma once

#include "models/Account.h"
#include "models/Category.h"
#include "models/Reconciliation.h"
#include "models/RecurringTransaction.h"
#include "models/SplitLine.h"
#include "models/Transaction.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QUrlQuery>
#include <array>
#include <optional>

// The JSON exchanged with the data service: push changes and their
// results, pull pages and the records in them. Payload keys are the local
// column names, so the database, the backups and the wire share one
// vocabulary. Readers are lenient: a key of the wrong type reads as the
// empty or zero value rather than failing the page.
namespace SyncWire {

enum class Kind {
    Account,
    Category,
    Recurring,
    Transaction,
    Reconciliation,
};

// Push collection order and pull application order: parents first.
const std::array<Kind, 5>& kinds();
QString entityType(Kind kind);
QString pageKey(Kind kind);
// The only table names that ever reach SQL text; never taken from an answer.
QString tableName(Kind kind);
std::optional<Kind> kindFromEntityType(const QString& text);
// Whether a deletion from the service soft-deletes the local row.
bool appliesDeletion(Kind kind);
// For a kind with a key date (recurring items, transactions,
// reconciliations): true, with the kind's warning naming the record by
// id, when that date is broken; the record is then not applied.
bool skipForBrokenDate(Kind kind, const QJsonObject& record, const QString& id);

constexpr int kPullLimit = 200;

// Writers.
QString writeDate(const QDate& date);
QString writeTimestamp(const QDateTime& stamp);

QJsonObject payload(const Account& account);
QJsonObject payload(const Category& category);
QJsonObject payload(const RecurringTransaction& item);
// Split lines go out only for a split transaction (then always, maybe empty).
QJsonObject payload(const Transaction& transaction, const QList<SplitLine>& splitLines);
QJsonObject payload(const Reconciliation& reconciliation);

QJsonObject change(Kind kind, const QString& id, int version, bool deleted, const QJsonObject& payload);
QJsonObject pushBody(const QJsonArray& changes);
// "cursor" (only when not empty), then "limit".
QUrlQuery pullQuery(const QString& cursor);

// Readers of single values.
QString readText(const QJsonValue& value);
qint64 readMoney(const QJsonValue& value);
int readInt(const QJsonValue& value);
bool readBool(const QJsonValue& value);
QDate readDate(const QJsonValue& value);
QDateTime readTimestamp(const QJsonValue& value);
// Invalid, or before the year 2000.
bool isBrokenDate(const QDate& date);
// A client id becomes a primary key here; only short ids of a safe
// alphabet are taken from the service.
bool isAcceptableClientId(const QString& id);

// Readers of pulled records. The record's id is its "client_id", its
// server id the record's "id", its status synced.
Account readAccount(const QJsonObject& record);
Category readCategory(const QJsonObject& record);
// Four schedule keys fall back to the local row's values when missing.
RecurringTransaction readRecurring(const QJsonObject& record, const std::optional<RecurringTransaction>& local);
Transaction readTransaction(const QJsonObject& record);
// The split lines of a pulled split transaction, with fresh ids, owned by
// the given transaction and stamped with its times; empty when unsplit.
QList<SplitLine> readSplitLines(const QJsonObject& record, const Transaction& owner);
Reconciliation readReconciliation(const QJsonObject& record);

// Pull page.
QJsonArray pageRecords(const QJsonObject& page, Kind kind);
QString pageCursor(const QJsonObject& page);
// Only a JSON true counts.
bool pageHasMore(const QJsonObject& page);

struct PushResult {
    QString status;
    QString entityType;
    QString entityId;
    QString serverId;
    QString message;

    bool ok() const { return status == QLatin1String("ok"); }
};

QList<PushResult> readPushResults(const QJsonObject& answer);

}
