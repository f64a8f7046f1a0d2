/*
 * Produces the files the backup comparisons work on, all inside the case's work directory, and
 * hands out their paths. The zip written by writeArchive is the source for the rest: extractRows
 * and writeEmptyLedgerAndInserts both read it back from disk, so it has to exist before either
 * runs. resetTarget in turn copies the empty ledger, which writeEmptyLedgerAndInserts must have
 * left behind. The functions share no state beyond these files and report failure by returning
 * false.
 */
#include "cases/BackupFiles.h"

#include "data/Database.h"
#include "lib/BenchLedger.h"
#include "lib/ShellSql.h"
#include "services/BackupFormat.h"
#include "services/BackupService.h"
#include "util/ZipReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlRecord>
#include <QStringList>
#include <cstdio>

namespace BackupFiles {

namespace {

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    // A write that stores fewer bytes than given counts as a failure, just like a file that does
    // not open.
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size())
        return true;
    std::fprintf(stderr, "bench: cannot write %s\n", qPrintable(path));
    return false;
}

// Turns one JSON member into SQL literal text. Null falls to the default branch and becomes NULL,
// and so do arrays and objects.
QString sqlValue(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QJsonValue::Double: {
        // JSON has a single number type, but toVariant gives a LongLong when the value is held as
        // an integer, so 1250 is written as 1250. Other numbers get 17 significant digits, enough
        // for a double to read back unchanged.
        const QVariant number = value.toVariant();
        return number.typeId() == QMetaType::LongLong ? QString::number(number.toLongLong())
                                                      : QString::number(number.toDouble(), 'g', 17);
    }
    case QJsonValue::String:
        return ShellSql::literal(value.toString());
    default:
        return QStringLiteral("NULL");
    }
}

}

QString archivePath(const BenchContext& context)
{
    return context.workDir + QStringLiteral("/backup.zip");
}

QString rowsDir(const BenchContext& context)
{
    return context.workDir + QStringLiteral("/rows");
}

QString emptyLedgerPath(const BenchContext& context)
{
    return context.workDir + QStringLiteral("/empty.db");
}

QString insertsPath(const BenchContext& context)
{
    return context.workDir + QStringLiteral("/inserts.sql");
}

QString targetPath(const BenchContext& context)
{
    return context.workDir + QStringLiteral("/target.db");
}

bool writeArchive(const BenchContext& context)
{
    Database database;
    if (!BenchLedger::open(database, context.ledgerPath))
        return false;
    const BackupExport backup = BackupService(&database).exportBackup();
    if (!backup.ok()) {
        qWarning("backup export failed: %s", qPrintable(backup.error));
        return false;
    }
    return writeFile(archivePath(context), backup.archive);
}

QByteArray readArchive(const BenchContext& context)
{
    QFile file(archivePath(context));
    // A file that cannot be opened gives empty bytes, the same as an empty file; the callers here
    // go by ZipReader's status instead.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool extractRows(const BenchContext& context)
{
    const ZipReader zip(readArchive(context));
    if (zip.status() != ZipReader::Status::Ok || zip.count() == 0)
        return false;
    const QDir root(rowsDir(context));
    for (qint64 i = 0; i < zip.count(); ++i) {
        const QString path = root.filePath(zip.name(i));
        QByteArray data;
        // Entry names may contain folders, so the parent directory is made first; mkpath also
        // succeeds when it exists already. The first failing entry ends the loop and leaves the
        // files written so far in place.
        if (zip.read(i, BackupFormat::kMaxEntryBytes, &data) != ZipReader::ReadStatus::Ok
            || !QDir().mkpath(QFileInfo(path).path()) || !writeFile(path, data))
            return false;
    }
    return true;
}

bool writeEmptyLedgerAndInserts(const BenchContext& context)
{
    Database database;
    if (!BenchLedger::open(database, emptyLedgerPath(context)))
        return false;
    const ZipReader zip(readArchive(context));
    if (zip.status() != ZipReader::Status::Ok)
        return false;

    // The restore's order: table by table, each in archive order; its
    // three sync values; only the members that are columns.
    QByteArray script = "BEGIN;\n";
    for (const BackupFormat::Table& table : BackupFormat::tables()) {
        const QSqlRecord record = database.db().record(QLatin1String(table.table));
        // With the slash included, a folder "a" does not also match entries under "ab/".
        const QString prefix = QLatin1String(table.folder) + QLatin1Char('/');
        for (qint64 i = 0; i < zip.count(); ++i) {
            const QString name = zip.name(i);
            if (!name.startsWith(prefix) || !name.endsWith(QLatin1String(".json")))
                continue;
            QByteArray data;
            zip.read(i, BackupFormat::kMaxEntryBytes, &data);
            QJsonObject row = QJsonDocument::fromJson(data).object();
            // insert replaces a member of the same name, so these values win over the archived
            // ones. They are set before the column filter, which drops them again for a table
            // without such columns.
            row.insert(QLatin1String("sync_status"), QLatin1String("pending"));
            row.insert(QLatin1String("server_id"), QJsonValue::Null);
            row.insert(QLatin1String("version"), 1);
            QStringList columns;
            QStringList values;
            for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
                if (!record.contains(it.key()))
                    continue;
                // Both lists grow together, so the nth value belongs to the nth column.
                columns << it.key();
                values << sqlValue(it.value());
            }
            // One arg call with three strings substitutes in a single pass, so a "%2" inside a
            // value stays as it is.
            script += QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);\n")
                          .arg(QLatin1String(table.table), columns.join(QLatin1Char(',')),
                               values.join(QLatin1Char(',')))
                          .toUtf8();
        }
    }
    script += "COMMIT;\n";
    return writeFile(insertsPath(context), script);
}

bool resetTarget(const BenchContext& context)
{
    const QString target = targetPath(context);
    // SQLite keeps -wal and -shm files beside a database, and old ones must not meet the fresh
    // copy. The old target has to go as well, because QFile::copy does not overwrite.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(target + suffix);
    return QFile::copy(emptyLedgerPath(context), target);
}

}
