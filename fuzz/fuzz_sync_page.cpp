// Any bytes as the body of a pull answer (or a push answer), read the way
// the engine gets them: the account library's body reading, then the page
// and record readers of the wire format. A record read from the service
// and written back must read the same again.
#include "sync/SyncWire.h"
#include "util/Utf16.h"

#include <QuorAccount/JsonBody.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonArray>
#include <cstdint>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&)
{
}

// Every text a record was read into is valid Unicode: the payload written
// from it holds each of them.
void requireValidText(const QJsonValue& value)
{
    if (value.isString() && !Utf16::isValid(value.toString()))
        abort();
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray())
            requireValidText(element);
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            requireValidText(it.value());
    }
}

// A payload read back as a pulled record: the server id travels in "id".
QJsonObject asPulled(const QJsonObject& payload)
{
    QJsonObject pulled = payload;
    pulled.insert(QStringLiteral("id"), payload.value(QLatin1String("server_id")));
    return pulled;
}

// An optional date or time that was set but unreadable is written as an
// empty text, and an empty text reads as unset: the one change a second
// round may make.
QJsonObject settled(QJsonObject payload)
{
    for (const char* key : {"end_date", "deleted_at"}) {
        if (payload.value(QLatin1String(key)) == QJsonValue(QString()))
            payload.remove(QLatin1String(key));
    }
    return payload;
}

template <typename Record, typename Read, typename Write>
void roundTrip(const Record& record, Read read, Write write)
{
    const QJsonObject payload = write(record);
    requireValidText(payload);
    const Record again = read(asPulled(payload));
    if (again.id != record.id || write(again) != settled(payload))
        abort();
}

void readRecord(SyncWire::Kind kind, const QJsonObject& record)
{
    using SyncWire::Kind;
    const QString clientId = SyncWire::readText(record.value(QLatin1String("client_id")));
    if (SyncWire::isAcceptableClientId(clientId)
        && (clientId.size() > 64 || clientId == QLatin1String(".") || clientId == QLatin1String("..")))
        abort();
    SyncWire::skipForBrokenDate(kind, record, clientId);
    const auto write = [](const auto& row) { return SyncWire::payload(row); };
    switch (kind) {
    case Kind::Account:
        roundTrip(SyncWire::readAccount(record), SyncWire::readAccount, write);
        break;
    case Kind::Category:
        roundTrip(SyncWire::readCategory(record), SyncWire::readCategory, write);
        break;
    case Kind::Recurring: {
        const auto read = [](const QJsonObject& object) { return SyncWire::readRecurring(object, std::nullopt); };
        const RecurringTransaction item = read(record);
        roundTrip(SyncWire::readRecurring(record, item), read, write);
        break;
    }
    case Kind::Transaction: {
        const Transaction transaction = SyncWire::readTransaction(record);
        const QList<SplitLine> lines = SyncWire::readSplitLines(record, transaction);
        if (!transaction.isSplit && !lines.isEmpty())
            abort();
        for (const SplitLine& line : lines) {
            if (line.transactionId != transaction.id || line.id.size() != 36)
                abort();
        }
        const QJsonObject payload = SyncWire::payload(transaction, lines);
        requireValidText(payload);
        const QJsonObject pulled = asPulled(payload);
        const Transaction again = SyncWire::readTransaction(pulled);
        if (SyncWire::payload(again, SyncWire::readSplitLines(pulled, again)) != settled(payload))
            abort();
        break;
    }
    case Kind::Reconciliation:
        roundTrip(SyncWire::readReconciliation(record), SyncWire::readReconciliation, write);
        break;
    }
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QuorAccount::JsonBody body = QuorAccount::JsonBody::read(bytes);
    if (!body.readable) {
        if (!body.object.isEmpty())
            abort();
        return 0;
    }
    const QJsonObject& page = body.object;
    for (const SyncWire::Kind kind : SyncWire::kinds()) {
        for (const QJsonValue& element : SyncWire::pageRecords(page, kind))
            readRecord(kind, element.toObject());
    }
    SyncWire::pageCursor(page);
    SyncWire::pageHasMore(page);
    SyncWire::readInt(page.value(QLatin1String("integrity")).toObject().value(QLatin1String("category_count")));
    for (const SyncWire::PushResult& result : SyncWire::readPushResults(page)) {
        if (result.ok() != (result.status == QLatin1String("ok")))
            abort();
        SyncWire::kindFromEntityType(result.entityType);
    }
    return 0;
}
