#include "services/ImportDuplicates.h"

void ImportDuplicates::addHeld(const QDate& date, qint64 amount, const QString& payee)
{
    ++m_counts[Key{date.toJulianDay(), amount, payee}].held;
    m_last = nullptr;
}

bool ImportDuplicates::isDuplicate(int file, const QDate& date, qint64 amount, const QString& payee)
{
    if (file != m_file)
        startFile(file);
    Counts& counts = m_counts[Key{date.toJulianDay(), amount, payee}];
    // Valid until the next insertion into the hash, which only these calls make.
    m_last = &counts;
    return counts.held >= ++counts.seenInFile;
}

void ImportDuplicates::addStored()
{
    if (m_last)
        ++m_last->storedFromFile;
}

// What the previous file stored is held from now on; its own counts end.
void ImportDuplicates::startFile(int file)
{
    for (Counts& counts : m_counts) {
        counts.held += counts.storedFromFile;
        counts.storedFromFile = 0;
        counts.seenInFile = 0;
    }
    m_last = nullptr;
    m_file = file;
}
