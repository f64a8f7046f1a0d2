/*
 * Keeps a process-wide map from case names to factories, plus the set of names that need widgets.
 * Registrars fill both through add() before the lookups can find anything, and create() runs the
 * stored factory.
 */
#include "lib/BenchRegistry.h"

#include <QMap>
#include <QSet>
#include <cstdio>

namespace BenchRegistry {

namespace {

// A function-local map: the registrars run during static initialisation, in
// no defined order across files.
QMap<QString, Factory>& factories()
{
    static QMap<QString, Factory> map;
    return map;
}

QSet<QString>& widgetCases()
{
    static QSet<QString> names;
    return names;
}

}

void add(const QString& name, Factory factory, bool widgets)
{
    if (widgets)
        widgetCases().insert(name);
    // A duplicate is only reported; the insert below then replaces the earlier factory.
    if (factories().contains(name))
        std::fprintf(stderr, "bench: case %s is registered twice\n", qPrintable(name));
    factories().insert(name, std::move(factory));
}

bool needsWidgets(const QString& name)
{
    return widgetCases().contains(name);
}

QStringList names()
{
    // QMap keeps its keys sorted, so the order does not depend on registration.
    return factories().keys();
}

// An unknown name gives null.
std::unique_ptr<BenchCase> create(const QString& name)
{
    const auto found = factories().constFind(name);
    if (found == factories().constEnd())
        return nullptr;
    return (*found)();
}

}
