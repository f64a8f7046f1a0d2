#include "lib/Timing.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace Timing {

namespace {

const char kRunMarker[] = "@@bench-run";

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A call whose warm-up takes longer than this is timed kSlowRuns times
// instead: a run of minutes repeated seven times would make the whole
// bench too long, and its median over three is steady enough.
constexpr double kSlowWarmUpMs = 10000.0;
constexpr int kSlowRuns = 3;

QList<double> measureCall(const Measure& measure, int runs)
{
    QList<double> times;
    for (int run = 0; run <= runs; ++run) {
        if (measure.beforeEach)
            measure.beforeEach();
        const Clock::time_point start = Clock::now();
        measure.call();
        const double elapsed = millisecondsSince(start);
        if (run == 0 && elapsed > kSlowWarmUpMs)
            runs = std::min(runs, kSlowRuns);
        if (run > 0)
            times.append(elapsed);
    }
    return times;
}

// One shell process for the warm-up and every timed run, so the timed runs
// find the schema parsed and the pages cached, as our own calls do.
QString sqliteScript(const Measure& measure, int runs)
{
    QString script = QStringLiteral(".output /dev/null\n");
    for (int run = 0; run <= runs; ++run) {
        script += measure.untimedScript + QLatin1Char('\n');
        script += QStringLiteral(".output\n.print %1\n.output /dev/null\n.timer on\n").arg(QLatin1String(kRunMarker));
        script += measure.script + QLatin1Char('\n');
        script += QStringLiteral(".timer off\n");
    }
    return script;
}

// The shell prints "Run Time: real <s> user <s> sys <s>" on its own
// standard output after each timed statement. Its real time is the
// difference of two clock readings in whole milliseconds, too coarse for
// one short statement but right on average over many; user plus sys is
// exact to the microsecond and, the shell having one thread, never more
// than the wall time. A run is the larger of the two sums over its lines:
// taking the larger per line instead would count a millisecond for every
// short statement that happens to cross a clock tick.
struct RunTimes {
    double real = 0.0;
    double cpu = 0.0;

    double milliseconds() const { return std::max(real, cpu) * 1000.0; }
};

std::optional<QList<double>> parseShellTimes(const QString& output, int runs)
{
    static const QRegularExpression timeLine(
        QStringLiteral("^Run Time: real ([0-9.]+) user ([0-9.]+) sys ([0-9.]+)"));
    QList<RunTimes> sums;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line == QLatin1String(kRunMarker)) {
            sums.append(RunTimes());
            continue;
        }
        const QRegularExpressionMatch match = timeLine.match(line);
        if (match.hasMatch() && !sums.isEmpty()) {
            sums.last().real += match.captured(1).toDouble();
            sums.last().cpu += match.captured(2).toDouble() + match.captured(3).toDouble();
        }
    }
    if (sums.size() != runs + 1) {
        std::fprintf(stderr, "bench: the sqlite3 shell reported %d runs instead of %d\n", int(sums.size()), runs + 1);
        return std::nullopt;
    }
    QList<double> times;
    for (qsizetype run = 1; run < sums.size(); ++run)
        times.append(sums[run].milliseconds());
    return times;
}

std::optional<QList<double>> measureSqlite(const Measure& measure, const BenchContext& context)
{
    QProcess shell;
    shell.setWorkingDirectory(context.workDir);
    shell.start(context.sqlite3, {QStringLiteral("-batch"), QStringLiteral("-bail"), measure.database});
    if (!shell.waitForStarted(-1)) {
        std::fprintf(stderr, "bench: cannot start %s\n", qPrintable(context.sqlite3));
        return std::nullopt;
    }
    shell.write(sqliteScript(measure, context.runs).toUtf8());
    shell.closeWriteChannel();
    shell.waitForFinished(-1);
    const QString errors = QString::fromUtf8(shell.readAllStandardError()).trimmed();
    if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0 || !errors.isEmpty()) {
        std::fprintf(stderr, "bench: the sqlite3 shell failed: %s\n", qPrintable(errors));
        return std::nullopt;
    }
    return parseShellTimes(QString::fromUtf8(shell.readAllStandardOutput()), context.runs);
}

std::optional<QList<double>> measureCommand(const Measure& measure, const BenchContext& context)
{
    QList<double> times;
    for (int run = 0; run <= context.runs; ++run) {
        if (measure.beforeEach)
            measure.beforeEach();
        QProcess process;
        process.setWorkingDirectory(context.workDir);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const Clock::time_point start = Clock::now();
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), measure.command});
        process.waitForFinished(-1);
        const double elapsed = millisecondsSince(start);
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            std::fprintf(stderr, "bench: command failed: %s\n", qPrintable(measure.command));
            return std::nullopt;
        }
        if (run > 0)
            times.append(elapsed);
    }
    return times;
}

}

std::optional<QList<double>> measure(const Measure& measure, const BenchContext& context)
{
    switch (measure.kind) {
    case Measure::Kind::Call:
        return measureCall(measure, context.runs);
    case Measure::Kind::SqliteShell:
        return measureSqlite(measure, context);
    case Measure::Kind::Command:
        return measureCommand(measure, context);
    }
    return std::nullopt;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    return (values[middle - 1] + values[middle]) / 2.0;
}

void keep(qint64 value)
{
    static volatile qint64 sink = 0;
    sink = value;
}

}
