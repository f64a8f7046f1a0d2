#pragma once

#include "lib/BenchCase.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Every case known to the bench program, filled by the registrars of the
// files under bench/cases/ before main() runs.
namespace BenchRegistry {

using Factory = std::function<std::unique_ptr<BenchCase>()>;

void add(const QString& name, Factory factory);
// Sorted by name, so the order of the run does not depend on the link order.
QStringList names();
// Null when no case has that name.
std::unique_ptr<BenchCase> create(const QString& name);

struct Registrar {
    Registrar(const char* name, Factory factory) { add(QString::fromLatin1(name), std::move(factory)); }
};

}

// Registers CaseClass (default-constructible, derived from BenchCase) under
// the given name; write it once at the end of the case's file.
#define TALLIMOR_BENCH_CASE(CaseClass, name)                                                          \
    namespace {                                                                                        \
    const BenchRegistry::Registrar CaseClass##Registrar(name, [] { return std::make_unique<CaseClass>(); }); \
    }
