#pragma once

#include <QString>
#include <QStringList>

// Cuts a migration script into the statements the runner executes one by
// one. Line-based: whole-line "--" comments are dropped, and a line that
// mentions BEGIN keeps the statement open until a line starting with END,
// so a trigger body stays one statement.
namespace SqlScript {

QStringList splitStatements(const QString& script);

}
