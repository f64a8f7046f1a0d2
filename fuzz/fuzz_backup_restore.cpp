// Any bytes as a backup archive, restored into an in-memory ledger in each
// of the three modes.
#include "data/Database.h"
#include "services/BackupService.h"
#include "util/TextImport.h"
#include "util/Utf16.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSqlQuery>
#include <cstdint>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&)
{
}

Database* ledger()
{
    static Database* database = [] {
        auto* db = new Database;
        if (!db->open(QStringLiteral(":memory:")) || !db->runMigrations())
            abort();
        return db;
    }();
    return database;
}

const char* const kTables[] = {"reconciliations", "recurring_transactions", "split_lines",
                               "transactions",    "categories",             "accounts"};

// Every text the restore stored is valid Unicode: the bytes SQLite keeps
// are strict UTF-8, and they read back as valid UTF-16.
void requireValidText(Database* db, const char* table)
{
    QSqlQuery columns(db->db());
    if (!columns.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(QLatin1String(table))))
        abort();
    while (columns.next()) {
        const QString column = columns.value(0).toString();
        QSqlQuery query(db->db());
        if (!query.exec(QStringLiteral("SELECT CAST(\"%1\" AS BLOB), \"%1\" FROM %2 WHERE typeof(\"%1\") = 'text'")
                            .arg(column, QLatin1String(table))))
            abort();
        while (query.next()) {
            if (!TextImport::isValidUtf8(query.value(0).toByteArray()) || !Utf16::isValid(query.value(1).toString()))
                abort();
        }
    }
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    ledger();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Database* db = ledger();
    BackupService service(db);
    const BackupResult result = service.importBackup(bytes, ImportMode(size % 3));
    if (result.totalImported() < 0 || result.totalSkipped() < 0)
        abort();
    for (const char* table : kTables)
        requireValidText(db, table);
    // Whatever a restore let in can be backed up again.
    const BackupExport backup = service.exportBackup();
    if (!backup.ok() || backup.archive.isEmpty())
        abort();

    // The restore leaves no transaction open, and no key of the archive
    // ever reached the schema: every table is still there to be emptied.
    if (!db->db().transaction())
        abort();
    for (const char* table : kTables) {
        QSqlQuery query(db->db());
        if (!query.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))))
            abort();
    }
    if (!db->db().commit())
        abort();
    return 0;
}
