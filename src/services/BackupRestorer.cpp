#include "services/BackupRestorer.h"

#include "data/Database.h"
#include "data/SqlSavepoint.h"
#include "data/SqlValue.h"
#include "util/Utf16.h"
#include "util/ZipReader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <optional>

namespace {

QString quoted(const QString& identifier)
{
    QString text = identifier;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QVariant sqlNull()
{
    return QVariant(QMetaType(QMetaType::QString));
}

// A row's own savepoint: released when the row is written, rolled back
// when it is refused or anything escapes while it is written.
class RowSavepoint
{
public:
    explicit RowSavepoint(QSqlQuery& begin, QSqlQuery& release, QSqlQuery& rollback)
        : m_release(release)
        , m_rollback(rollback)
    {
        begin.exec();
    }
    ~RowSavepoint()
    {
        if (!m_done) {
            m_rollback.exec();
            m_release.exec();
        }
    }
    void release()
    {
        m_release.exec();
        m_done = true;
    }

private:
    QSqlQuery& m_release;
    QSqlQuery& m_rollback;
    bool m_done = false;
};

// A JSON number as a 64-bit integer, when it is one: a fraction, or a
// value beyond what qint64 holds, is none.
std::optional<qint64> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const QVariant number = value.toVariant();
    if (number.typeId() == QMetaType::LongLong)
        return number.toLongLong();
    const double real = number.toDouble();
    // 2^63 is exact in a double; anything from there on has no qint64.
    if (std::isfinite(real) && std::trunc(real) == real && real >= -9223372036854775808.0
        && real < 9223372036854775808.0)
        return qint64(real);
    return std::nullopt;
}

// The program's own form ("2025-03-14T09:26:53Z") is checked by hand, as a
// restore meets it two or three times a row; any other text goes to the
// reader that the ledger itself reads its stamps with.
bool isTime(const QString& text)
{
    if (text.size() == 20 && text.at(4) == u'-' && text.at(7) == u'-' && text.at(10) == u'T' && text.at(13) == u':'
        && text.at(16) == u':' && text.at(19) == u'Z') {
        const auto field = [&text](int from, int length) {
            int number = 0;
            for (int i = from; i < from + length; ++i) {
                const QChar c = text.at(i);
                if (c < u'0' || c > u'9')
                    return -1;
                number = number * 10 + (c.unicode() - u'0');
            }
            return number;
        };
        return QDate::isValid(field(0, 4), field(5, 2), field(8, 2))
            && QTime::isValid(field(11, 2), field(14, 2), field(17, 2));
    }
    return SqlValue::readTimestamp(text).isValid();
}

// The columns whose values are more than their SQL type says.
BackupRestorer::Column::Kind kindOf(const QString& name, bool integerType)
{
    using Kind = BackupRestorer::Column::Kind;
    static const QSet<QString> flags{QStringLiteral("is_shared"), QStringLiteral("is_tax_relevant"),
                                     QStringLiteral("is_default"), QStringLiteral("cleared"),
                                     QStringLiteral("reconciled"), QStringLiteral("is_split"),
                                     QStringLiteral("auto_post"), QStringLiteral("is_active")};
    static const QSet<QString> dates{QStringLiteral("date"), QStringLiteral("start_date"), QStringLiteral("end_date"),
                                     QStringLiteral("next_due_date"), QStringLiteral("statement_date")};
    static const QSet<QString> times{QStringLiteral("created_at"), QStringLiteral("updated_at"),
                                     QStringLiteral("deleted_at"), QStringLiteral("completed_at")};
    if (integerType)
        return flags.contains(name) ? Kind::Flag : Kind::Integer;
    if (dates.contains(name))
        return Kind::Date;
    if (times.contains(name))
        return Kind::Time;
    return Kind::Text;
}

}

BackupRestorer::BackupRestorer(Database* database, ImportMode mode)
    : m_database(database)
    , m_mode(mode)
{
}

BackupResult BackupRestorer::run(const QByteArray& data)
{
    const ZipReader zip(data);
    QList<QList<Entry>> entries;
    if (!acceptArchive(zip, data.isEmpty(), &entries))
        return m_result;

    // One transaction for the whole restore (nested when the caller holds
    // one): a large restore pays one disk sync, not one per row.
    SqlSavepoint restore(m_database->db(), "backup_restore");
    const QList<BackupFormat::Table>& tables = BackupFormat::tables();
    for (int i = 0; i < tables.size(); ++i)
        restoreTable(tables.at(i), zip, entries.at(i));
    finish(restore);
    return m_result;
}

QString BackupRestorer::check(const QByteArray& data)
{
    const ZipReader zip(data);
    QList<QList<Entry>> entries;
    return acceptArchive(zip, data.isEmpty(), &entries) ? QString() : m_result.errors.value(0);
}

bool BackupRestorer::acceptArchive(const ZipReader& zip, bool empty, QList<QList<Entry>>* entries)
{
    if (zip.status() == ZipReader::Status::Failed) {
        m_result.errors << tr("Failed to open ZIP archive");
        return false;
    }
    // A truncated or overwritten file has no directory to find entries in;
    // saying its manifest is missing would send the user looking for the
    // wrong fault.
    if (zip.status() == ZipReader::Status::NotZip || empty) {
        m_result.errors << tr("Invalid backup: not a readable ZIP archive");
        return false;
    }
    if (!readManifest(zip))
        return false;
    *entries = entriesByTable(zip);
    return checkTotalSize(zip, *entries);
}

bool BackupRestorer::readManifest(const ZipReader& zip)
{
    const QString name = QLatin1String(BackupFormat::kManifestName);
    QByteArray bytes;
    const qint64 index = zip.indexOf(name);
    if (index >= 0 && !readEntry(zip, index, name, &bytes))
        return false;
    if (bytes.isEmpty()) {
        m_result.errors << tr("Invalid backup: missing manifest.json");
        return false;
    }
    const int version = QJsonDocument::fromJson(bytes).object().value(QLatin1String("version")).toInt(0);
    if (version != BackupFormat::kFormatVersion) {
        m_result.errors << tr("Unsupported backup version: %1").arg(version);
        return false;
    }
    return true;
}

QList<QList<BackupRestorer::Entry>> BackupRestorer::entriesByTable(const ZipReader& zip) const
{
    const QList<BackupFormat::Table>& tables = BackupFormat::tables();
    QStringList prefixes;
    for (const BackupFormat::Table& table : tables)
        prefixes << QLatin1String(table.folder) + QLatin1Char('/');

    QList<QList<Entry>> entries(tables.size());
    const qint64 count = zip.count();
    for (qint64 index = 0; index < count; ++index) {
        const QString path = zip.name(index);
        if (!path.endsWith(QLatin1String(".json")))
            continue;
        for (int t = 0; t < prefixes.size(); ++t) {
            if (path.startsWith(prefixes.at(t))) {
                entries[t].append({index, path});
                break;
            }
        }
    }
    return entries;
}

// A few kilobytes can inflate to gigabytes; what the archive states is
// checked before anything is read, and readEntry holds each entry to it.
bool BackupRestorer::checkTotalSize(const ZipReader& zip, const QList<QList<Entry>>& entries)
{
    qint64 total = qMax<qint64>(0, zip.statedSize(zip.indexOf(QLatin1String(BackupFormat::kManifestName))));
    for (const QList<Entry>& table : entries) {
        for (const Entry& entry : table) {
            const qint64 size = zip.statedSize(entry.index);
            if (size > BackupFormat::kMaxEntryBytes)
                continue; // refused on its own when its turn comes
            total += size < 0 ? BackupFormat::kMaxEntryBytes : size;
            if (total > BackupFormat::kMaxTotalBytes) {
                m_result.errors << tr("%1: backup too large").arg(entry.path);
                return false;
            }
        }
    }
    return true;
}

bool BackupRestorer::readEntry(const ZipReader& zip, qint64 index, const QString& path, QByteArray* data)
{
    const qint64 stated = zip.statedSize(index);
    const qint64 limit = stated < 0 ? BackupFormat::kMaxEntryBytes : qMin(stated, BackupFormat::kMaxEntryBytes);
    if (stated > BackupFormat::kMaxEntryBytes || zip.read(index, limit, data) == ZipReader::ReadStatus::TooLarge) {
        m_result.errors << tr("%1: entry too large").arg(path);
        return false;
    }
    // An entry that cannot be read (damaged, encrypted) reads as empty.
    return true;
}

void BackupRestorer::restoreTable(const BackupFormat::Table& table, const ZipReader& zip,
                                  const QList<Entry>& entries)
{
    loadColumns(table);
    QList<Pending> refused;
    for (const Entry& entry : entries) {
        try {
            QByteArray bytes;
            if (!readEntry(zip, entry.index, entry.path, &bytes))
                continue;
            const QJsonObject row = QJsonDocument::fromJson(bytes).object();
            if (row.isEmpty()) {
                m_result.errors << tr("%1: invalid JSON").arg(entry.path);
                continue;
            }
            const Outcome outcome = writeGuarded(entry.path, row);
            if (outcome == Outcome::Written)
                ++(m_result.*table.imported);
            else if (outcome == Outcome::Refused)
                refused.append({entry.path, row, m_lastRefusal});
            else if (outcome != Outcome::Failed)
                ++(m_result.*table.skipped);
        } catch (...) {
            m_result.errors << tr("%1: unexpected error").arg(entry.path);
        }
    }

    // A row may refer to one that comes later in the archive (a category
    // before its parent): retry the refused rows as long as any succeeds.
    bool progress = !refused.isEmpty();
    while (progress) {
        progress = false;
        for (auto it = refused.begin(); it != refused.end();) {
            const Outcome outcome = writeGuarded(it->path, it->row);
            if (outcome == Outcome::Refused) {
                it->reason = m_lastRefusal;
                ++it;
                continue;
            }
            if (outcome == Outcome::Written)
                ++(m_result.*table.imported);
            else if (outcome != Outcome::Failed)
                ++(m_result.*table.skipped);
            progress = true;
            it = refused.erase(it);
        }
    }
    for (const Pending& row : refused) {
        ++(m_result.*table.skipped);
        qWarning() << "BackupService::importBackup failed:" << row.path << row.reason;
        m_result.errors << tr("%1: rejected by database").arg(row.path);
    }
}

BackupRestorer::Outcome BackupRestorer::writeGuarded(const QString& path, const QJsonObject& row)
{
    try {
        return writeRow(path, row);
    } catch (...) {
        m_result.errors << tr("%1: unexpected error").arg(path);
        return Outcome::Failed;
    }
}

BackupRestorer::Outcome BackupRestorer::writeRow(const QString& path, QJsonObject row)
{
    // A restored row is a local change waiting for sync; it keeps the
    // archive's version, so the service does not take it for an older copy.
    row.insert(QLatin1String("sync_status"), QLatin1String("pending"));
    row.insert(QLatin1String("server_id"), QJsonValue::Null);

    const QString id = Utf16::withoutLoneSurrogates(row.value(QLatin1String("id")).toString());
    if (id.isEmpty())
        return Outcome::Skipped;

    // Only keys that are columns of the table, exactly, are written.
    QStringList keys;
    for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
        if (m_columns.contains(it.key()))
            keys << it.key();
    }

    QSqlQuery& lookup = *m_lookup;
    lookup.bindValue(0, id);
    if (!lookup.exec()) {
        m_lastRefusal = lookup.lastError().text();
        return Outcome::Refused;
    }
    const bool exists = lookup.next();
    const QVariant storedUpdatedAt = exists ? lookup.value(1) : QVariant();
    lookup.finish();

    if (exists) {
        if (m_mode == ImportMode::SkipExisting)
            return Outcome::Skipped;
        if (m_mode == ImportMode::KeepNewer && !archiveIsNewer(row, storedUpdatedAt))
            return Outcome::Skipped;
        keys.removeAll(QLatin1String("id"));
        if (keys.isEmpty())
            return Outcome::Skipped;
    }

    QSqlQuery& write = writeStatement(m_tableName, keys, exists);
    for (int i = 0; i < keys.size(); ++i) {
        if (!bindValue(write, i, row.value(keys.at(i)), m_columns.value(keys.at(i)))) {
            m_result.errors << tr("%1: invalid value for column %2").arg(path, keys.at(i));
            return Outcome::Invalid;
        }
    }
    if (exists)
        write.bindValue(int(keys.size()), id);

    RowSavepoint savepoint(statement(QStringLiteral("SAVEPOINT backup_row")),
                           statement(QStringLiteral("RELEASE backup_row")),
                           statement(QStringLiteral("ROLLBACK TO backup_row")));
    if (!write.exec()) {
        m_lastRefusal = write.lastError().text();
        return Outcome::Refused;
    }
    savepoint.release();
    return Outcome::Written;
}

// Both updated times are read as UTC instants, so the program's "…T…Z"
// form and SQLite's "yyyy-MM-dd HH:mm:ss" form compare by time. A row
// without an updated time always wins; texts that are no time at all
// compare as texts.
bool BackupRestorer::archiveIsNewer(const QJsonObject& row, const QVariant& storedUpdatedAt) const
{
    const QString incoming = row.value(QLatin1String("updated_at")).toString();
    if (incoming.isEmpty())
        return true;
    const QString stored = SqlValue::readText(storedUpdatedAt);
    const QDateTime incomingTime = SqlValue::readTimestamp(incoming);
    const QDateTime storedTime = SqlValue::readTimestamp(stored);
    if (incomingTime.isValid() && storedTime.isValid())
        return incomingTime > storedTime;
    return incoming > stored;
}

// The value bound for a JSON value, or an invalid QVariant when the
// column's kind does not take it: a wrong value stored quietly ("12.75" as
// an amount, "yes" as a flag) would show up only as a wrong balance.
QVariant BackupRestorer::acceptedValue(const QJsonValue& value, const Column& column)
{
    using Kind = Column::Kind;
    if (value.isNull() || value.isUndefined())
        return column.nullable ? sqlNull() : QVariant();
    switch (column.kind) {
    case Kind::Integer: {
        const std::optional<qint64> number = wholeNumber(value);
        return number ? QVariant(*number) : QVariant();
    }
    case Kind::Flag: {
        if (value.isBool())
            return value.toBool() ? 1 : 0;
        const std::optional<qint64> number = wholeNumber(value);
        return number && (*number == 0 || *number == 1) ? QVariant(*number) : QVariant();
    }
    case Kind::Date: {
        const QString text = value.toString();
        return value.isString() && QDate::fromString(text, Qt::ISODate).toString(Qt::ISODate) == text ? QVariant(text)
                                                                                                      : QVariant();
    }
    case Kind::Time:
        return value.isString() && isTime(value.toString()) ? QVariant(value.toString()) : QVariant();
    case Kind::Text:
        return value.isString() ? QVariant(Utf16::withoutLoneSurrogates(value.toString())) : QVariant();
    }
    return {};
}

bool BackupRestorer::bindValue(QSqlQuery& query, int position, const QJsonValue& value, const Column& column) const
{
    const QVariant sqlValue = acceptedValue(value, column);
    if (!sqlValue.isValid())
        return false;
    query.bindValue(position, sqlValue);
    return true;
}

QSqlQuery& BackupRestorer::writeStatement(const QString& table, const QStringList& keys, bool update)
{
    const int kind = update ? 1 : 0;
    if (m_lastWrite[kind] && keys == m_lastKeys[kind])
        return *m_lastWrite[kind];

    QString sql;
    if (update) {
        QStringList sets;
        for (const QString& key : keys)
            sets << quoted(key) + QLatin1String(" = ?");
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(table, sets.join(QLatin1String(", ")));
    } else {
        QStringList names;
        QStringList marks;
        for (const QString& key : keys) {
            names << quoted(key);
            marks << QStringLiteral("?");
        }
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    }
    m_lastKeys[kind] = keys;
    m_lastWrite[kind] = &statement(sql);
    return *m_lastWrite[kind];
}

QSqlQuery& BackupRestorer::statement(const QString& sql)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        it = m_statements.emplace(sql, QSqlQuery(m_database->db())).first;
        it->second.setForwardOnly(true);
        it->second.prepare(sql);
    }
    return it->second;
}

void BackupRestorer::loadColumns(const BackupFormat::Table& table)
{
    m_columns.clear();
    m_lastWrite[0] = m_lastWrite[1] = nullptr;
    m_tableName = quoted(QLatin1String(table.table));
    m_lookup = &statement(QStringLiteral("SELECT id, updated_at FROM %1 WHERE id = ?").arg(m_tableName));
    const QSqlRecord record = m_database->db().record(QLatin1String(table.table));
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        const int type = field.metaType().id();
        const bool integer = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Bool;
        m_columns.insert(field.name(),
                         {kindOf(field.name(), integer), field.requiredStatus() != QSqlField::Required});
    }
}

void BackupRestorer::finish(SqlSavepoint& restore)
{
    // Statements still open would keep the transaction from committing.
    m_lastWrite[0] = m_lastWrite[1] = nullptr;
    m_lookup = nullptr;
    m_statements.clear();
    if (!restore.isActive() || restore.release())
        return;
    // Nothing of the restore reached the file: every row counts as skipped.
    for (const BackupFormat::Table& table : BackupFormat::tables()) {
        m_result.*table.skipped += m_result.*table.imported;
        m_result.*table.imported = 0;
    }
    m_result.errors << tr("Failed to save the restored rows");
}
