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

// A widget case needs a QApplication (on the offscreen platform) in its
// processes instead of the plain QCoreApplication of the other cases.
void add(const QString& name, Factory factory, bool widgets = false);
bool needsWidgets(const QString& name);
// Sorted by name, so the order of the run does not depend on the link order.
QStringList names();
// Null when no case has that name.
std::unique_ptr<BenchCase> create(const QString& name);

struct Registrar {
    Registrar(const char* name, Factory factory, bool widgets = false)
    {
        add(QString::fromLatin1(name), std::move(factory), widgets);
    }
};

}

// Registers CaseClass (default-constructible, derived from BenchCase) under
// the given name; write it once at the end of the case's file.
#define TALLIMOR_BENCH_CASE(CaseClass, name)                                                          \
    namespace {                                                                                        \
    const BenchRegistry::Registrar CaseClass##Registrar(name, [] { return std::make_unique<CaseClass>(); }); \
    }

// The same for a case that builds widgets.
#define TALLIMOR_BENCH_WIDGET_CASE(CaseClass, name)                                                   \
    namespace {                                                                                        \
    const BenchRegistry::Registrar CaseClass##Registrar(name, [] { return std::make_unique<CaseClass>(); }, true); \
    }
