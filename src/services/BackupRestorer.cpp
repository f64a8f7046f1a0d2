#include "services/BackupRestorer.h"

#include "data/Database.h"
#include "data/SqlSavepoint.h"
#include "data/SqlValue.h"
#include "util/ZipReader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QStringList>
#include <cmath>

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

}

BackupRestorer::BackupRestorer(Database* database, ImportMode mode)
    : m_database(database)
    , m_mode(mode)
{
}

BackupResult BackupRestorer::run(const QByteArray& data)
{
    const ZipReader zip(data);
    if (zip.status() == ZipReader::Status::Failed) {
        m_result.errors << tr("Failed to open ZIP archive");
        return m_result;
    }
    if (!readManifest(zip))
        return m_result;

    const QList<QList<Entry>> entries = entriesByTable(zip);
    if (!checkTotalSize(zip, entries))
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
    // A restored row is a local change waiting for sync.
    row.insert(QLatin1String("sync_status"), QLatin1String("pending"));
    row.insert(QLatin1String("server_id"), QJsonValue::Null);
    row.insert(QLatin1String("version"), 1);

    const QString id = row.value(QLatin1String("id")).toString();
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

bool BackupRestorer::bindValue(QSqlQuery& query, int position, const QJsonValue& value, const Column& column) const
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        query.bindValue(position, sqlNull());
        return true;
    case QJsonValue::Bool:
        query.bindValue(position, value.toBool() ? 1 : 0);
        return true;
    case QJsonValue::String:
        query.bindValue(position, value.toString());
        return true;
    case QJsonValue::Double: {
        const QVariant number = value.toVariant();
        if (number.typeId() == QMetaType::LongLong) {
            query.bindValue(position, number.toLongLong());
            return true;
        }
        const double real = number.toDouble();
        // 2^63 is exact in a double; anything from there on has no qint64.
        const bool whole = std::isfinite(real) && std::trunc(real) == real && real >= -9223372036854775808.0
            && real < 9223372036854775808.0;
        if (whole) {
            query.bindValue(position, qint64(real));
            return true;
        }
        // Storing 0 for 12.5 in an amount would lose the row's value unseen.
        if (column.isInteger)
            return false;
        query.bindValue(position, real);
        return true;
    }
    case QJsonValue::Array:
    case QJsonValue::Object:
        return false;
    }
    return false;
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
        const int type = record.field(i).metaType().id();
        m_columns.insert(record.fieldName(i),
                         {type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Bool});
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
