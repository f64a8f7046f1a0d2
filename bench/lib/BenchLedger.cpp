/*
 * Derives repeatable row ids and opens ledgers with their migrations applied.
 */
#include "lib/BenchLedger.h"

#include "data/Database.h"

#include <QUuid>
#include <cstdio>

namespace BenchLedger {

QString id(const char* kind, int index)
{
    static const QUuid nameSpace(QStringLiteral("6f1c2a9e-3b7d-4e15-9a0c-5d2e8b4f7a31"));
    // A version 5 UUID hashes the namespace and name, so kind "account" with index 3 hashes
    // "account-3" to the same id in every process.
    return QUuid::createUuidV5(nameSpace, QStringLiteral("%1-%2").arg(QLatin1String(kind)).arg(index))
        .toString(QUuid::WithoutBraces);
}

QString accountId(int index)
{
    return id("account", index);
}

bool open(Database& database, const QString& path)
{
    if (!database.open(path) || !database.runMigrations()) {
        std::fprintf(stderr, "bench: cannot open or migrate %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}
