#pragma once

#include "lib/BenchContext.h"

#include <QString>
#include <memory>

class AppState;

// The program's whole state (repositories, services, theme) over a copy of
// a ledger, for the cases that measure windows: the windows read through
// AppState, which opens the database in its data directory.
class StateCopy
{
public:
    StateCopy();
    ~StateCopy();

    // Puts a fresh copy of base into <workDir>/<folder>/tallimor.db and opens
    // a new state over it (the previous one is closed first); stops the
    // program when it cannot, as a run on a wrong file would measure nothing.
    void reopen(const BenchContext& context, const QString& base, const QString& folder);
    void close();

    AppState* state() const { return m_state.get(); }

private:
    std::unique_ptr<AppState> m_state;
};
