#include "services/ImportDuplicates.h"

bool ImportDuplicates::isDuplicate(int file, const QString& key)
{
    if (file != m_file)
        startFile(file);
    const int seen = ++m_seenInFile[key];
    return m_held.value(key) >= seen;
}

// What the previous file stored is held from now on; its own counts end.
void ImportDuplicates::startFile(int file)
{
    for (auto it = m_storedFromFile.cbegin(); it != m_storedFromFile.cend(); ++it)
        m_held[it.key()] += it.value();
    m_storedFromFile.clear();
    m_seenInFile.clear();
    m_file = file;
}
