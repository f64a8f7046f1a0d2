/*
 * Gathers script lines in an accumulator and cuts it at a line ending in a semicolon while no
 * BEGIN block is open; flush trims the piece and drops its final semicolon.
 */
#include "data/SqlScript.h"

namespace {

void flush(QString& accumulator, QStringList& statements)
{
    QString statement = accumulator.trimmed();
    accumulator.clear();
    if (statement.isEmpty() || statement == QLatin1String(";"))
        return;
    if (statement.endsWith(QLatin1Char(';')))
        statement.chop(1);
    statement = statement.trimmed();
    if (!statement.isEmpty())
        statements.append(statement);
}

}

namespace SqlScript {

QStringList splitStatements(const QString& script)
{
    QStringList statements;
    QString accumulator;
    int depth = 0;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("--")))
            continue;
        accumulator += line;
        accumulator += QLatin1Char('\n');
        const QString upper = trimmed.toUpper();
        if (upper.contains(QLatin1String("BEGIN")))
            ++depth;
        // Counted before the test below, so a line "END;" closes the trigger and ends its
        // statement at once.
        if (upper.startsWith(QLatin1String("END")) && depth > 0)
            --depth;
        if (depth == 0 && trimmed.endsWith(QLatin1Char(';')))
            flush(accumulator, statements);
    }
    // A last statement without a semicolon is still delivered.
    flush(accumulator, statements);
    return statements;
}

}
