#include "lib/BenchRegistry.h"

#include <QMap>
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

}

void add(const QString& name, Factory factory)
{
    if (factories().contains(name))
        std::fprintf(stderr, "bench: case %s is registered twice\n", qPrintable(name));
    factories().insert(name, std::move(factory));
}

QStringList names()
{
    return factories().keys();
}

std::unique_ptr<BenchCase> create(const QString& name)
{
    const auto found = factories().constFind(name);
    if (found == factories().constEnd())
        return nullptr;
    return (*found)();
}

}
