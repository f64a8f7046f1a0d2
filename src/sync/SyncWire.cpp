#include "sync/SyncWire.h"

#include "data/SqlValue.h"
#include "util/PathSegment.h"
#include "util/Utf16.h"

#include <QDebug>
#include <QUrl>
#include <QUuid>
#include <limits>

namespace SyncWire {

namespace {

// One row per kind, so that code handling all kinds alike can look up the differences instead of
// branching. The strings are literals, so the pointers stay valid for the whole program.
struct KindInfo {
    Kind kind;
    const char* entityType;
    const char* pageKey;
    const char* table;
    // The date a record is skipped for when it is broken, and what the
    // warning says then (nullptr: the kind has no such date).
    const char* keyDate;
    // Set whenever keyDate is set: skipForBrokenDate() streams it without testing it for null.
    const char* brokenDateWarning;
    // Adds the record's payee to the warning, for kinds whose records carry one.
    bool warningNamesPayee;
    bool appliesDeletion;
};

// The rows must stand in the numeric order of Kind, because info() uses the enum value as the
// index. A row out of place would silently give one kind the table name and page key of another.
const KindInfo kKindTable[] = {
    {Kind::Account, "account", "accounts", "accounts", nullptr, nullptr, false, true},
    {Kind::Category, "category", "categories", "categories", nullptr, nullptr, false, true},
    {Kind::Recurring, "recurring", "recurring_transactions", "recurring_transactions", "next_due_date",
     "applyRecurring: skipping server record with broken nextDueDate:", true, true},
    {Kind::Transaction, "transaction", "transactions", "transactions", "date",
     "applyTransaction: skipping server record with broken date:", true, true},
    // A reconciliation goes with its account; a deletion from the service
    // only updates it.
    {Kind::Reconciliation, "reconciliation", "reconciliations", "reconciliations", "statement_date",
     "applyReconciliation: skipping server record with broken statementDate:", false, false},
};

// Needs a row for every enum value, as the index is not checked. A new kind therefore needs its
// row here and its place in kinds().
const KindInfo& info(Kind kind)
{
    return kKindTable[static_cast<int>(kind)];
}

// Booleans go out as the numbers 1 and 0. readBool() accepts both these and real JSON booleans on
// the way back.
int flag(bool value)
{
    return value ? 1 : 0;
}

// Keys common to every payload, in the order the service has always seen.
void putHead(QJsonObject& out, const QString& id, const QString& serverId)
{
    out.insert(QStringLiteral("client_id"), id);
    // A row without a server id sends no server_id key at all, rather than an empty one.
    if (!serverId.isEmpty())
        out.insert(QStringLiteral("server_id"), serverId);
}

// The two first times are written even when invalid, then as empty strings, while deleted_at
// appears only on a deleted row. Its mere presence thus tells a deleted row from a live one.
void putTimes(QJsonObject& out, const QDateTime& createdAt, const QDateTime& updatedAt,
              const std::optional<QDateTime>& deletedAt)
{
    out.insert(QStringLiteral("created_at"), writeTimestamp(createdAt));
    out.insert(QStringLiteral("updated_at"), writeTimestamp(updatedAt));
    if (deletedAt)
        out.insert(QStringLiteral("deleted_at"), writeTimestamp(*deletedAt));
}

// A key that is absent gives an undefined value, which readText() turns into an empty string, so
// callers need not test for the key first.
QString text(const QJsonObject& record, const char* key)
{
    return readText(record.value(QLatin1String(key)));
}

// Absent, null, non-text and empty values all mean that there is no time. For deleted_at this is
// what keeps a live record from being read as deleted.
std::optional<QDateTime> optionalTimestamp(const QJsonObject& record, const char* key)
{
    const QString value = text(record, key);
    if (value.isEmpty())
        return std::nullopt;
    return readTimestamp(value);
}

std::optional<QDate> optionalDate(const QJsonObject& record, const char* key)
{
    const QString value = text(record, key);
    if (value.isEmpty())
        return std::nullopt;
    return readDate(value);
}

// The fallback stands in only for an absent key. A key that is present but null or not a number
// goes through readInt() and gives 0, not the fallback.
int intOr(const QJsonObject& record, const char* key, int fallback)
{
    const QLatin1String name(key);
    return record.contains(name) ? readInt(record.value(name)) : fallback;
}

// The sync fields every pulled record carries.
template <typename Record>
void readHead(const QJsonObject& record, Record& out)
{
    // The names differ by direction: a pulled record has the service's own id under "id" and ours
    // under "client_id", while a payload sends the service's id as "server_id". Swapping the two
    // here would break the match between pulled records and local rows.
    out.id = text(record, "client_id");
    out.serverId = text(record, "id");
    out.version = readInt(record.value(QLatin1String("version")));
    // The values come from the service, so the row has nothing to push.
    out.syncStatus = SyncStatus::Synced;
    out.createdAt = readTimestamp(record.value(QLatin1String("created_at")));
    out.updatedAt = readTimestamp(record.value(QLatin1String("updated_at")));
    out.deletedAt = optionalTimestamp(record, "deleted_at");
}

}

// Each kind comes after the kinds its records point to: categories name an account, recurring
// items an account and a category, transactions all three. Going through the kinds in this order
// lets a referenced row be handled before the row that refers to it.
const std::array<Kind, 5>& kinds()
{
    static const std::array<Kind, 5> order = {Kind::Account, Kind::Category, Kind::Recurring,
                                              Kind::Transaction, Kind::Reconciliation};
    return order;
}

QString entityType(Kind kind)
{
    return QString::fromLatin1(info(kind).entityType);
}

QString pageKey(Kind kind)
{
    return QString::fromLatin1(info(kind).pageKey);
}

QString tableName(Kind kind)
{
    return QString::fromLatin1(info(kind).table);
}

// False only for reconciliations, whose deletion from the service is treated as an update.
bool appliesDeletion(Kind kind)
{
    return info(kind).appliesDeletion;
}

// Returns true when the record must be left out, after logging why. It looks at the raw record,
// because the read functions pass a broken date on as an invalid QDate without complaint. Kinds
// without a key date are never skipped.
bool skipForBrokenDate(Kind kind, const QJsonObject& record, const QString& id)
{
    const KindInfo& entry = info(kind);
    if (!entry.keyDate)
        return false;
    const QDate date = readDate(record.value(QLatin1String(entry.keyDate)));
    if (!isBrokenDate(date))
        return false;
    // The stream is held in a variable so that the optional payee lands in the same message. The
    // text is put out once, when the variable goes out of scope.
    QDebug warning = qWarning();
    warning << entry.brokenDateWarning << id;
    if (entry.warningNamesPayee)
        warning << text(record, "payee");
    warning << date;
    return true;
}

// The reverse of entityType(), by exact and case-sensitive match. An unknown or empty name gives
// no kind, so the caller has to handle that case.
std::optional<Kind> kindFromEntityType(const QString& text)
{
    for (const KindInfo& entry : kKindTable) {
        if (text == QLatin1String(entry.entityType))
            return entry.kind;
    }
    return std::nullopt;
}

// An invalid date becomes an empty string, which readDate() reads back as an invalid date.
QString writeDate(const QDate& date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QString writeTimestamp(const QDateTime& stamp)
{
    if (!stamp.isValid())
        return QString();
    const QDateTime utc = stamp.toUTC();
    // Rebuilt from whole seconds in UTC, so the text ends in "Z" and carries no fraction:
    // 14:30:15.250 at offset +02:00 goes out as 12:30:15Z.
    return QDateTime(utc.date(), QTime(utc.time().hour(), utc.time().minute(), utc.time().second()), Qt::UTC)
        .toString(Qt::ISODate);
}

// The payload overloads write the complete row, not just the edited fields, so a field added to a
// row type needs a line both here and in the matching read function.
QJsonObject payload(const Account& account)
{
    QJsonObject out;
    putHead(out, account.id, account.serverId);
    out.insert(QStringLiteral("name"), account.name);
    out.insert(QStringLiteral("account_type"), accountTypeToString(account.type));
    out.insert(QStringLiteral("currency"), currencyToString(account.currency));
    out.insert(QStringLiteral("is_shared"), flag(account.isShared));
    out.insert(QStringLiteral("institution"), account.institution);
    out.insert(QStringLiteral("account_number_last4"), account.accountNumberLast4);
    out.insert(QStringLiteral("starting_balance"), account.startingBalance);
    out.insert(QStringLiteral("sort_order"), account.sortOrder);
    out.insert(QStringLiteral("version"), account.version);
    putTimes(out, account.createdAt, account.updatedAt, account.deletedAt);
    return out;
}

QJsonObject payload(const Category& category)
{
    QJsonObject out;
    putHead(out, category.id, category.serverId);
    out.insert(QStringLiteral("name"), category.name);
    out.insert(QStringLiteral("category_type"), categoryTypeToString(category.type));
    // Sent even when empty, as is account_id below, so a category whose parent was removed shows
    // this in its payload.
    out.insert(QStringLiteral("parent_id"), category.parentId);
    out.insert(QStringLiteral("is_tax_relevant"), flag(category.isTaxRelevant));
    out.insert(QStringLiteral("tax_category"), category.taxCategory);
    out.insert(QStringLiteral("icon"), category.icon);
    out.insert(QStringLiteral("color"), category.color);
    out.insert(QStringLiteral("is_default"), flag(category.isDefault));
    out.insert(QStringLiteral("account_id"), category.accountId);
    out.insert(QStringLiteral("version"), category.version);
    putTimes(out, category.createdAt, category.updatedAt, category.deletedAt);
    return out;
}

QJsonObject payload(const RecurringTransaction& item)
{
    QJsonObject out;
    putHead(out, item.id, item.serverId);
    out.insert(QStringLiteral("account_id"), item.accountId);
    out.insert(QStringLiteral("payee"), item.payee);
    out.insert(QStringLiteral("memo"), item.memo);
    out.insert(QStringLiteral("amount"), item.amount);
    out.insert(QStringLiteral("category_id"), item.categoryId);
    out.insert(QStringLiteral("transfer_dest_account_id"), item.transferDestAccountId);
    out.insert(QStringLiteral("frequency"), frequencyToString(item.frequency));
    out.insert(QStringLiteral("start_date"), writeDate(item.startDate));
    // An item without an end has no end_date key, and optionalDate() reads the absent key back as
    // no end.
    if (item.endDate)
        out.insert(QStringLiteral("end_date"), writeDate(*item.endDate));
    out.insert(QStringLiteral("next_due_date"), writeDate(item.nextDueDate));
    out.insert(QStringLiteral("auto_post"), flag(item.autoPost));
    out.insert(QStringLiteral("lead_days"), item.leadDays);
    out.insert(QStringLiteral("interval_count"), item.intervalCount);
    out.insert(QStringLiteral("semimonthly_day_1"), item.semimonthlyDay1);
    out.insert(QStringLiteral("semimonthly_day_2"), item.semimonthlyDay2);
    out.insert(QStringLiteral("is_active"), flag(item.isActive));
    // The item's version travels in the change object only.
    putTimes(out, item.createdAt, item.updatedAt, item.deletedAt);
    return out;
}

// The split lines are used only for a split transaction; for others the argument is ignored and
// may be empty.
QJsonObject payload(const Transaction& transaction, const QList<SplitLine>& splitLines)
{
    QJsonObject out;
    putHead(out, transaction.id, transaction.serverId);
    out.insert(QStringLiteral("account_id"), transaction.accountId);
    out.insert(QStringLiteral("date"), writeDate(transaction.date));
    out.insert(QStringLiteral("payee"), transaction.payee);
    out.insert(QStringLiteral("memo"), transaction.memo);
    out.insert(QStringLiteral("amount"), transaction.amount);
    out.insert(QStringLiteral("category_id"), transaction.categoryId);
    out.insert(QStringLiteral("check_number"), transaction.checkNumber);
    out.insert(QStringLiteral("cleared"), flag(transaction.cleared));
    out.insert(QStringLiteral("reconciled"), flag(transaction.reconciled));
    out.insert(QStringLiteral("transfer_link_id"), transaction.transferLinkId);
    out.insert(QStringLiteral("transfer_dest_account_id"), transaction.transferDestAccountId);
    out.insert(QStringLiteral("is_split"), flag(transaction.isSplit));
    out.insert(QStringLiteral("recurring_id"), transaction.recurringId);
    out.insert(QStringLiteral("version"), transaction.version);
    putTimes(out, transaction.createdAt, transaction.updatedAt, transaction.deletedAt);
    if (transaction.isSplit) {
        QJsonArray lines;
        for (const SplitLine& line : splitLines) {
            // Only the content of a line travels, without its id or times, so lines have no
            // identity across the service. readSplitLines() gives them new ids on the way back.
            QJsonObject entry;
            entry.insert(QStringLiteral("category_id"), line.categoryId);
            entry.insert(QStringLiteral("amount"), line.amount);
            entry.insert(QStringLiteral("memo"), line.memo);
            lines.append(entry);
        }
        out.insert(QStringLiteral("split_lines"), lines);
    }
    return out;
}

QJsonObject payload(const Reconciliation& reconciliation)
{
    QJsonObject out;
    putHead(out, reconciliation.id, reconciliation.serverId);
    out.insert(QStringLiteral("account_id"), reconciliation.accountId);
    out.insert(QStringLiteral("statement_date"), writeDate(reconciliation.statementDate));
    out.insert(QStringLiteral("statement_balance"), reconciliation.statementBalance);
    out.insert(QStringLiteral("reconciled_balance"), reconciliation.reconciledBalance);
    out.insert(QStringLiteral("completed_at"), writeTimestamp(reconciliation.completedAt));
    out.insert(QStringLiteral("version"), reconciliation.version);
    putTimes(out, reconciliation.createdAt, reconciliation.updatedAt, reconciliation.deletedAt);
    return out;
}

// A deletion carries the payload as well; only the action tells the two apart. The version is
// passed in separately because not every payload holds one.
QJsonObject change(Kind kind, const QString& id, int version, bool deleted, const QJsonObject& payload)
{
    QJsonObject out;
    out.insert(QStringLiteral("entity_type"), entityType(kind));
    out.insert(QStringLiteral("entity_id"), id);
    out.insert(QStringLiteral("action"), deleted ? QStringLiteral("delete") : QStringLiteral("upsert"));
    out.insert(QStringLiteral("version"), version);
    out.insert(QStringLiteral("payload"), payload);
    return out;
}

QJsonObject pushBody(const QJsonArray& changes)
{
    QJsonObject body;
    body.insert(QStringLiteral("changes"), changes);
    return body;
}

// An empty cursor leaves the parameter out. As an example of the encoding, the cursor "a+b%41" is
// sent as "a%2Bb%2541", which decodes to exactly the original text.
QUrlQuery pullQuery(const QString& cursor)
{
    QUrlQuery query;
    // Handed over encoded: QUrlQuery would otherwise take a "%41" in the
    // opaque cursor for an encoded "A" and send a "+" that servers read as
    // a blank.
    if (!cursor.isEmpty())
        query.addQueryItem(QStringLiteral("cursor"), QString::fromLatin1(QUrl::toPercentEncoding(cursor)));
    query.addQueryItem(QStringLiteral("limit"), QString::number(kPullLimit));
    return query;
}

QString readText(const QJsonValue& value)
{
    return value.isString() ? Utf16::withoutLoneSurrogates(value.toString()) : QString();
}

// Amounts are whole numbers and never pass through rounding. 1250 is kept as it is, while 12.5 or
// the text "1250" gives 0.
qint64 readMoney(const QJsonValue& value)
{
    return value.toInteger(0);
}

int readInt(const QJsonValue& value)
{
    const qint64 number = value.toInteger(0);
    // Checked before the cast, which would otherwise wrap: 2147483648 gives 0 instead of a
    // negative number.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(number);
}

// Any whole number other than 0 counts as true. Text does not, so "true" and "1" in quotes both
// read as false.
bool readBool(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool();
    return value.toInteger(0) != 0;
}

QDate readDate(const QJsonValue& value)
{
    const QString text = readText(value);
    if (text.isEmpty())
        return QDate();
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid())
        return date;
    // Text with a time part is accepted too. The day is taken as written, without conversion to
    // another zone: 2024-03-05T23:30:00-05:00 gives 5 March, although it is already 6 March in
    // UTC.
    const QDateTime stamp = QDateTime::fromString(text, Qt::ISODate);
    return stamp.isValid() ? stamp.date() : QDate();
}

QDateTime readTimestamp(const QJsonValue& value)
{
    const QString text = readText(value);
    if (text.isEmpty())
        return QDateTime();
    return SqlValue::readTimestamp(text);
}

// An absent or unreadable date is invalid and so counts as broken, as does any year before 2000:
// 1999-12-31 is broken, 2000-01-01 is not.
bool isBrokenDate(const QDate& date)
{
    return !date.isValid() || date.year() < 2000;
}

bool isAcceptableClientId(const QString& id)
{
    // "." and ".." name no row anywhere (and would climb a path).
    if (id.size() > 64 || !PathSegment::isUsable(id))
        return false;
    // Compares against ASCII ranges because QChar's own letter test would also let through letters
    // of other scripts. A UUID without braces passes; one with braces does not.
    for (const QChar c : id) {
        const ushort u = c.unicode();
        const bool alnum = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        if (!alnum && u != '-' && u != '_' && u != '.')
            return false;
    }
    return true;
}

// The record is taken as the full state of the row: a field it lacks comes out empty, zero or
// false, not as the value held locally.
Account readAccount(const QJsonObject& record)
{
    Account out;
    readHead(record, out);
    out.name = text(record, "name");
    out.type = accountTypeFromString(text(record, "account_type"));
    out.currency = currencyFromString(text(record, "currency"));
    out.isShared = readBool(record.value(QLatin1String("is_shared")));
    out.institution = text(record, "institution");
    out.accountNumberLast4 = text(record, "account_number_last4");
    out.startingBalance = readMoney(record.value(QLatin1String("starting_balance")));
    out.sortOrder = readInt(record.value(QLatin1String("sort_order")));
    return out;
}

Category readCategory(const QJsonObject& record)
{
    Category out;
    readHead(record, out);
    out.name = text(record, "name");
    out.type = categoryTypeFromString(text(record, "category_type"));
    out.parentId = text(record, "parent_id");
    out.isTaxRelevant = readBool(record.value(QLatin1String("is_tax_relevant")));
    out.taxCategory = text(record, "tax_category");
    out.icon = text(record, "icon");
    out.color = text(record, "color");
    out.isDefault = readBool(record.value(QLatin1String("is_default")));
    out.accountId = text(record, "account_id");
    return out;
}

RecurringTransaction readRecurring(const QJsonObject& record, const std::optional<RecurringTransaction>& local)
{
    RecurringTransaction out;
    readHead(record, out);
    out.accountId = text(record, "account_id");
    out.payee = text(record, "payee");
    out.memo = text(record, "memo");
    out.amount = readMoney(record.value(QLatin1String("amount")));
    out.categoryId = text(record, "category_id");
    out.transferDestAccountId = text(record, "transfer_dest_account_id");
    out.frequency = frequencyFromString(text(record, "frequency"));
    out.startDate = readDate(record.value(QLatin1String("start_date")));
    out.endDate = optionalDate(record, "end_date");
    out.nextDueDate = readDate(record.value(QLatin1String("next_due_date")));
    out.autoPost = readBool(record.value(QLatin1String("auto_post")));
    out.isActive = readBool(record.value(QLatin1String("is_active")));
    // These four keep the local value when the record lacks the key, so a pull does not reset a
    // schedule. With a local interval of 3, a record without interval_count gives 3 and one that
    // sends 2 gives 2; for an item not known locally the result is 1.
    out.leadDays = intOr(record, "lead_days", local ? local->leadDays : 0);
    out.intervalCount = intOr(record, "interval_count", local ? local->intervalCount : 1);
    out.semimonthlyDay1 = intOr(record, "semimonthly_day_1", local ? local->semimonthlyDay1 : 1);
    out.semimonthlyDay2 = intOr(record, "semimonthly_day_2", local ? local->semimonthlyDay2 : 15);
    return out;
}

Transaction readTransaction(const QJsonObject& record)
{
    Transaction out;
    readHead(record, out);
    out.accountId = text(record, "account_id");
    // May be invalid here; skipForBrokenDate() is what rejects such a record.
    out.date = readDate(record.value(QLatin1String("date")));
    out.payee = text(record, "payee");
    out.memo = text(record, "memo");
    out.amount = readMoney(record.value(QLatin1String("amount")));
    out.categoryId = text(record, "category_id");
    out.checkNumber = text(record, "check_number");
    out.cleared = readBool(record.value(QLatin1String("cleared")));
    out.reconciled = readBool(record.value(QLatin1String("reconciled")));
    out.transferLinkId = text(record, "transfer_link_id");
    out.transferDestAccountId = text(record, "transfer_dest_account_id");
    out.isSplit = readBool(record.value(QLatin1String("is_split")));
    out.recurringId = text(record, "recurring_id");
    return out;
}

// The owner must already be read from the same record, since its split flag, id and times are
// used. Without the flag the result is empty, even if the record holds lines.
QList<SplitLine> readSplitLines(const QJsonObject& record, const Transaction& owner)
{
    QList<SplitLine> lines;
    if (!owner.isSplit)
        return lines;
    const QJsonArray array = record.value(QLatin1String("split_lines")).toArray();
    lines.reserve(array.size());
    for (const QJsonValue& element : array) {
        const QJsonObject entry = element.toObject();
        SplitLine line;
        // A new id on every call, so reading the same record twice gives different ids. Lines can
        // therefore be replaced only as a set, not matched one by one with stored ones.
        line.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        line.transactionId = owner.id;
        line.categoryId = text(entry, "category_id");
        line.amount = readMoney(entry.value(QLatin1String("amount")));
        line.memo = text(entry, "memo");
        line.createdAt = owner.createdAt;
        line.updatedAt = owner.updatedAt;
        lines.append(line);
    }
    return lines;
}

Reconciliation readReconciliation(const QJsonObject& record)
{
    Reconciliation out;
    readHead(record, out);
    out.accountId = text(record, "account_id");
    out.statementDate = readDate(record.value(QLatin1String("statement_date")));
    out.statementBalance = readMoney(record.value(QLatin1String("statement_balance")));
    out.reconciledBalance = readMoney(record.value(QLatin1String("reconciled_balance")));
    out.completedAt = readTimestamp(record.value(QLatin1String("completed_at")));
    return out;
}

QJsonArray pageRecords(const QJsonObject& page, Kind kind)
{
    QString key = pageKey(kind);
    // The short key is tried only when the long one is absent. A long key with an empty array
    // still wins, and means no recurring items.
    if (kind == Kind::Recurring && !page.contains(key))
        key = QStringLiteral("recurring");
    return page.value(key).toArray();
}

QString pageCursor(const QJsonObject& page)
{
    return readText(page.value(QLatin1String("cursor")));
}

bool pageHasMore(const QJsonObject& page)
{
    const QJsonValue value = page.value(QLatin1String("has_more"));
    // Stricter than readBool(): only a JSON true counts, so a missing flag, a 1 or a "true" in
    // quotes reads as no further page.
    return value.isBool() && value.toBool();
}

// Gives one result per element, in the order of the answer. Absent fields, or an element that is
// not an object, leave empty strings, so the caller must check status and ids before using them.
QList<PushResult> readPushResults(const QJsonObject& answer)
{
    QList<PushResult> results;
    const QJsonArray array = answer.value(QLatin1String("results")).toArray();
    results.reserve(array.size());
    for (const QJsonValue& element : array) {
        const QJsonObject entry = element.toObject();
        PushResult result;
        result.status = text(entry, "status");
        result.entityType = text(entry, "entity_type");
        result.entityId = text(entry, "entity_id");
        result.serverId = text(entry, "server_id");
        result.message = text(entry, "message");
        results.append(result);
    }
    return results;
}

}
