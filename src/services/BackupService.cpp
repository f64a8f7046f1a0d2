/*
 * Exports the ledger tables to a ZIP archive in memory and passes archives back to a restorer for
 * checking or merging. An export queries one table after the other, writes each row as a JSON
 * entry and closes with a manifest of row counts; the first failure ends it with an error text in
 * place of the archive. Import and check each build a restorer of their own, so calls share
 * nothing but the database pointer.
 */
#include "services/BackupService.h"

#include "data/Database.h"
#include "services/BackupFormat.h"
#include "services/BackupRestorer.h"
#include "util/ZipWriter.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

// The current row as a JSON object: NULL as null, integers as 64-bit
// integers, booleans as 1 or 0, everything else as its text.
QJsonObject rowToJson(const QSqlQuery& query, const QStringList& columns)
{
    QJsonObject object;
    for (int i = 0; i < columns.size(); ++i) {
        const QVariant value = query.value(i);
        QJsonValue json;
        // Tested before the type: a NULL in an integer column would otherwise convert to 0 and
        // come back as a real value.
        if (value.isNull()) {
            json = QJsonValue::Null;
        } else {
            switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                json = value.toLongLong();
                break;
            case QMetaType::Double:
                json = value.toDouble();
                break;
            case QMetaType::Bool:
                json = value.toBool() ? 1 : 0;
                break;
            default:
                json = value.toString();
                break;
            }
        }
        object.insert(columns.at(i), json);
    }
    return object;
}

QByteArray toJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

}

BackupService::BackupService(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

BackupExport BackupService::exportBackup()
{
    BackupExport result;
    ZipWriter zip;
    QJsonObject manifest;
    for (const BackupFormat::Table& table : BackupFormat::tables()) {
        int count = 0;
        result.error = addTable(zip, table, &count);
        if (!result.ok())
            return result;
        manifest.insert(QLatin1String(table.countKey), count);
    }
    // The manifest goes in last because the counts are known only once the rows are written; an
    // empty table is listed with 0.
    manifest.insert(QLatin1String("version"), BackupFormat::kFormatVersion);
    manifest.insert(QLatin1String("exportedAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    const QString manifestName = QLatin1String(BackupFormat::kManifestName);
    if (!zip.addFile(manifestName, toJson(manifest))) {
        result.error = tr("Could not add %1 to the archive").arg(manifestName);
        return result;
    }
    result.archive = zip.finish();
    // The manifest entry is there even when all tables are empty, so no bytes can only mean a
    // failure.
    if (result.archive.isEmpty())
        result.error = tr("Could not write the archive");
    return result;
}

// Every row of one table as its own entry; the error text, or nothing.
QString BackupService::addTable(ZipWriter& zip, const BackupFormat::Table& table, int* count)
{
    const QString name = QLatin1String(table.table);
    QSqlQuery query(m_database->db());
    query.setForwardOnly(true);
    // SQL cannot bind a table name as a parameter, so it is put into the text; it comes from the
    // fixed list in BackupFormat, not from input.
    if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(name))) {
        qWarning() << "BackupService export query failed:" << query.lastError().text();
        return tr("Could not read the table %1: %2").arg(name, query.lastError().text());
    }
    const QSqlRecord record = query.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    while (query.next()) {
        const QJsonObject row = rowToJson(query, columns);
        // Goes through QVariant because QJsonValue::toString gives an empty text for a number, and
        // an integer id would then be lost from the entry name.
        const QString id = row.value(QLatin1String("id")).toVariant().toString();
        const QString entry = BackupFormat::entryName(table.folder, id);
        if (!zip.addFile(entry, toJson(row)))
            return tr("Could not add %1 to the archive").arg(entry);
        ++*count;
    }
    // next() returns false at the end and on an error alike; without this test a read that broke
    // off would pass for a shorter table.
    if (query.lastError().isValid()) {
        qWarning() << "BackupService export query failed:" << query.lastError().text();
        return tr("Could not read the table %1: %2").arg(name, query.lastError().text());
    }
    return {};
}

BackupResult BackupService::importBackup(const QByteArray& data, ImportMode mode)
{
    BackupRestorer restorer(m_database, mode);
    return restorer.run(data);
}

QString BackupService::checkBackup(const QByteArray& data)
{
    // The mode plays no part before the rows are read.
    BackupRestorer restorer(m_database, ImportMode::SkipExisting);
    return restorer.check(data);
}
