/*
 * Builds a Measure for each kind of work, setting kind together with the fields that go with it;
 * untimedScript and beforeEach stay empty for the caller to fill.
 */
#include "lib/Measure.h"

Measure Measure::ofCall(std::function<void()> call)
{
    Measure measure;
    measure.kind = Kind::Call;
    measure.call = std::move(call);
    return measure;
}

Measure Measure::ofSqlite(const QString& database, const QString& script)
{
    Measure measure;
    measure.kind = Kind::SqliteShell;
    measure.database = database;
    measure.script = script;
    return measure;
}

Measure Measure::ofCommand(const QString& command)
{
    Measure measure;
    measure.kind = Kind::Command;
    measure.command = command;
    return measure;
}
