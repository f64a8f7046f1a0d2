/*
 * Quotes text for SQL scripts and counts a query's rows in a separate sqlite3 process, so that
 * sameRowCount can hold our count against the shell's. A count that cannot be read fails the check
 * just as a difference does.
 */
#include "lib/ShellSql.h"

#include <QProcess>
#include <cstdio>

namespace ShellSql {

QString literal(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

std::optional<qint64> rowCount(const BenchContext& context, const QString& database, const QString& select)
{
    QProcess shell;
    shell.start(context.sqlite3, {QStringLiteral("-batch"), QStringLiteral("-bail"), database});
    shell.write(QStringLiteral("SELECT count(*) FROM (%1);\n").arg(select).toUtf8());
    // End of input is what makes the shell exit; without it the unlimited wait below would not
    // return.
    shell.closeWriteChannel();
    shell.waitForFinished(-1);
    bool ok = false;
    const qint64 count = QString::fromUtf8(shell.readAllStandardOutput()).trimmed().toLongLong(&ok);
    // Empty output, as from a shell that never started, is caught through ok.
    if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0 || !ok) {
        std::fprintf(stderr, "bench: the sqlite3 shell could not count the rows: %s\n",
                     shell.readAllStandardError().constData());
        return std::nullopt;
    }
    return count;
}

bool sameRowCount(const BenchContext& context, const QString& select, qint64 ourRows)
{
    const std::optional<qint64> shellRows = rowCount(context, context.ledgerPath, select);
    if (!shellRows)
        return false;
    if (*shellRows != ourRows) {
        std::fprintf(stderr, "bench: %s: ours gave %lld rows, the shell %lld\n", qPrintable(context.caseName),
                     static_cast<long long>(ourRows), static_cast<long long>(*shellRows));
        return false;
    }
    return true;
}

}
