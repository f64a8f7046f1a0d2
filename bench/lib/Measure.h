#pragma once

#include <QString>
#include <functional>

// One side of a timed comparison: the work, and so how it is timed.
// - a call into our code, timed in the measuring process;
// - a SQL script given to the sqlite3 shell, timed by the shell's own timer
//   (which counts SQL statements only, not dot-commands), output discarded;
// - a shell command, timed from its start to its exit, output discarded.
struct Measure {
    enum class Kind { Call, SqliteShell, Command };

    Kind kind = Kind::Call;
    std::function<void()> call;
    // SqliteShell: the database file, the timed statements, and statements
    // run untimed before each timed run (to reset what the timed ones change).
    QString database;
    QString script;
    QString untimedScript;
    // Command: run by /bin/sh -c in the case's work directory.
    QString command;
    // Call and Command: untimed, before each run (the warm-up run too).
    std::function<void()> beforeEach;

    static Measure ofCall(std::function<void()> call);
    static Measure ofSqlite(const QString& database, const QString& script);
    static Measure ofCommand(const QString& command);
};
