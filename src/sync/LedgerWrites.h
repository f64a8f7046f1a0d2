#pragma once

#include <QtGlobal>

// A mark of how much has been written to the ledger: the rows this
// program's connection changed since it opened (every writer of the
// program shares it) and SQLite's count of commits by other connections.
// Two equal, known marks mean that no row was written in between, so the
// rows read before are still as they were read.
class LedgerWrites
{
public:
    static LedgerWrites now();

    bool isKnown() const { return m_ownChanges >= 0 && m_otherCommits >= 0; }
    bool unchangedSince(const LedgerWrites& earlier) const
    {
        return isKnown() && earlier.isKnown() && m_ownChanges == earlier.m_ownChanges
            && m_otherCommits == earlier.m_otherCommits;
    }

private:
    qint64 m_ownChanges = -1;
    qint64 m_otherCommits = -1;
};
