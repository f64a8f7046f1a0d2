// The bench program: generates ledgers and runs the registered cases, one
// step per process (bench/run drives it).
//
//   tallimor_bench generate <file> [--accounts N] [--transactions N] [--large-account-rows N] [--payees N]
//   tallimor_bench list [pattern...]
//   tallimor_bench prepare|run <case> --ledger <file> --work <dir> [--runs N] [--sqlite3 <program>]
#include "lib/BenchRegistry.h"
#include "lib/LedgerGenerator.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <cstdio>
#include <memory>

namespace {

constexpr int kMinimumRuns = 5;

// Gives exit code 2 for a wrong command line, apart from the 1 of a step that started and failed.
int usage()
{
    std::fprintf(stderr,
                 "usage: tallimor_bench generate <file> [--accounts N] [--transactions N] "
                 "[--large-account-rows N] [--payees N]\n"
                 "       tallimor_bench list [pattern...]\n"
                 "       tallimor_bench prepare|run <case> --ledger <file> --work <dir> [--runs N] "
                 "[--sqlite3 <program>]\n");
    return 2;
}

// "--name value" pairs after the positional arguments.
bool readOptions(const QStringList& arguments, int from, QHash<QString, QString>& options)
{
    // Walks name and value together: "--runs 7" is stored as "runs" -> "7". A name without a
    // value, or a word without "--" where a name belongs, fails the whole reading; a repeated name
    // keeps its last value.
    for (int index = from; index < arguments.size(); index += 2) {
        if (!arguments[index].startsWith(QLatin1String("--")) || index + 1 >= arguments.size())
            return false;
        options.insert(arguments[index].mid(2), arguments[index + 1]);
    }
    return true;
}

int generate(const QStringList& arguments)
{
    QHash<QString, QString> options;
    if (arguments.size() < 3 || !readOptions(arguments, 3, options))
        return usage();
    LedgerShape shape;
    // An option left out falls back to the default LedgerShape carries, turned into text so both
    // ways go through the same toInt(). Text that is no number gives 0.
    shape.accounts = options.value(QStringLiteral("accounts"), QString::number(shape.accounts)).toInt();
    shape.transactions = options.value(QStringLiteral("transactions"), QString::number(shape.transactions)).toInt();
    shape.largeAccountRows =
        options.value(QStringLiteral("large-account-rows"), QString::number(shape.largeAccountRows)).toInt();
    shape.payees = options.value(QStringLiteral("payees"), QString::number(shape.payees)).toInt();
    return LedgerGenerator(shape).generate(arguments[2]) ? 0 : 1;
}

int list(const QStringList& arguments)
{
    const QStringList patterns = arguments.mid(2);
    for (const QString& name : BenchRegistry::names()) {
        // Without patterns every name is listed. Otherwise one match is enough, and the converted
        // wildcard is anchored, so a pattern has to cover the whole name: "abc" does not list
        // "abcd", "abc*" does.
        bool wanted = patterns.isEmpty();
        for (const QString& pattern : patterns)
            wanted = wanted || QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(name).hasMatch();
        if (wanted)
            std::printf("%s\n", qPrintable(name));
    }
    return 0;
}

// Serves both prepare and run. Program, step and case name fill indexes 0 to 2, so the options
// start at 3.
int runStep(const QStringList& arguments)
{
    QHash<QString, QString> options;
    if (arguments.size() < 3 || !readOptions(arguments, 3, options) || !options.contains(QStringLiteral("ledger"))
        || !options.contains(QStringLiteral("work")))
        return usage();
    BenchContext context;
    context.caseName = arguments[2];
    context.ledgerPath = options.value(QStringLiteral("ledger"));
    context.workDir = options.value(QStringLiteral("work"));
    context.sqlite3 = options.value(QStringLiteral("sqlite3"), context.sqlite3);
    // Raises small values to the minimum: --runs 2 gives 5 and --runs 9 stays 9. Unreadable text
    // reads as 0 and so also gives 5.
    context.runs = std::max(kMinimumRuns, options.value(QStringLiteral("runs"), QString::number(context.runs)).toInt());
    // Looked up before the work directory is made, so a mistyped case name leaves no directory
    // behind.
    std::unique_ptr<BenchCase> benchCase = BenchRegistry::create(context.caseName);
    if (!benchCase) {
        std::fprintf(stderr, "bench: no case named %s\n", qPrintable(context.caseName));
        return 2;
    }
    // mkpath also succeeds when the directory exists, so both steps can use the same one.
    if (!QDir().mkpath(context.workDir)) {
        std::fprintf(stderr, "bench: cannot create %s\n", qPrintable(context.workDir));
        return 1;
    }
    // main() lets only the two step names through, so whatever is not prepare is run.
    const bool ok = arguments[1] == QLatin1String("prepare") ? benchCase->prepare(context) : benchCase->run(context);
    return ok ? 0 : 1;
}

// Widget cases paint and build editors, which needs a QApplication; on the
// offscreen platform so the bench runs without a display and no window
// system's timing enters the measure.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv)
{
    // Reads argv directly, since QCoreApplication::arguments() needs the application object that
    // is still to be built here.
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool step = command == QLatin1String("prepare") || command == QLatin1String("run");
    if (step && argc > 2 && BenchRegistry::needsWidgets(QString::fromLocal8Bit(argv[2]))) {
        // Has to be set before the constructor below, which is where Qt picks its platform plugin.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

}

int main(int argc, char** argv)
{
    // Lives until main returns: arguments() and the cases depend on an existing application
    // object.
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // value(1) gives an empty text when no command was typed, which falls through to usage().
    const QString command = arguments.value(1);
    if (command == QLatin1String("generate"))
        return generate(arguments);
    if (command == QLatin1String("list"))
        return list(arguments);
    if (command == QLatin1String("prepare") || command == QLatin1String("run"))
        return runStep(arguments);
    return usage();
}
