#pragma once

#include <QHash>
#include <QString>

// Which records of an import an account already holds, counted by
// duplicate key: a record is a duplicate when the account holds at least as
// many rows with its key as its file has up to and including the record.
// Rows stored before the import and rows this import stored from earlier
// files count as held, so two identical coffees of one statement both come
// in once, and stay out when the statement comes again.
class ImportDuplicates
{
public:
    // A row the account held before the import began.
    void addHeld(const QString& key) { ++m_held[key]; }

    // Counts the record in its file (files are numbered in import order
    // and come one after the other) and says whether it is a duplicate.
    bool isDuplicate(int file, const QString& key);
    // The record that isDuplicate last looked at has been stored.
    void addStored(const QString& key) { ++m_storedFromFile[key]; }

private:
    void startFile(int file);

    QHash<QString, int> m_held;
    QHash<QString, int> m_seenInFile;
    QHash<QString, int> m_storedFromFile;
    int m_file = 0;
};
