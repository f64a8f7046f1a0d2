/*
 * Replaces work ledgers with fresh copies of a base, so that each run starts from equal data.
 */
#include "cases/WorkLedger.h"

#include "cases/LedgerSession.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace WorkLedger {

QString path(const BenchContext& context, const QString& fileName)
{
    return QDir(context.workDir).filePath(fileName);
}

bool copy(const QString& from, const QString& to)
{
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(to + suffix);
    // A journal beside the source may hold changes that the main file lacks, so such a source is
    // refused. QFile::copy does not overwrite, hence the removal above.
    if (QFile::exists(from + QStringLiteral("-wal")) || !QFile::copy(from, to)) {
        std::fprintf(stderr, "bench: cannot copy %s to %s\n", qPrintable(from), qPrintable(to));
        return false;
    }
    return true;
}

void reopenCopy(LedgerSession& session, const QString& base, const QString& work)
{
    session.close();
    if (!copy(base, work) || !session.open(work)) {
        std::fprintf(stderr, "bench: cannot restore %s\n", qPrintable(work));
        std::exit(1);
    }
}

}
