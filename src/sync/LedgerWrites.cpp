/*
 * Reads two SQLite counters through the default connection; one that cannot be read becomes -1, so
 * the mark is unknown.
 */
#include "sync/LedgerWrites.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

qint64 single(const char* statement)
{
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(QLatin1String(statement)) || !query.next())
        return -1;
    bool ok = false;
    const qint64 value = query.value(0).toLongLong(&ok);
    // A failed conversion yields 0, which would otherwise pass for a real count.
    return ok ? value : -1;
}

}

LedgerWrites LedgerWrites::now()
{
    LedgerWrites mark;
    mark.m_ownChanges = single("SELECT total_changes()");
    mark.m_otherCommits = single("PRAGMA data_version");
    return mark;
}
