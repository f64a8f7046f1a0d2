#pragma once

#include <QDate>
#include <QHash>
#include <QString>

// Which records of an import an account already holds, counted by
// duplicate key (date, amount in minor units, payee exactly as written;
// memo, category and check number play no part): a record is a duplicate
// when the account holds at least as many rows with its key as its file
// has up to and including the record. Rows stored before the import and
// rows this import stored from earlier files count as held, so two
// identical coffees of one statement both come in once, and stay out when
// the statement comes again.
class ImportDuplicates
{
public:
    // A row the account held before the import began.
    void addHeld(const QDate& date, qint64 amount, const QString& payee);

    // Counts the record in its file (files are numbered in import order
    // and come one after the other) and says whether it is a duplicate.
    bool isDuplicate(int file, const QDate& date, qint64 amount, const QString& payee);
    // The record that isDuplicate looked at last has been stored.
    void addStored();

private:
    // The payee shares the record's own text, so a key costs no copy of it.
    struct Key {
        qint64 day = 0;
        qint64 amount = 0;
        QString payee;
        friend bool operator==(const Key& a, const Key& b)
        {
            return a.day == b.day && a.amount == b.amount && a.payee == b.payee;
        }
        friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.day, key.amount, key.payee); }
    };
    struct Counts {
        int held = 0;
        int seenInFile = 0;
        int storedFromFile = 0;
    };

    void startFile(int file);

    QHash<Key, Counts> m_counts;
    Counts* m_last = nullptr;
    int m_file = 0;
};
