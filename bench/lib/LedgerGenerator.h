#pragma once

#include "lib/LedgerShape.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QSqlDatabase;

// Writes a realistic ledger of the given shape into a new database created
// by Database (so schema, triggers and indexes are the program's own),
// with plain bound SQL: accounts with and without starting balances, two
// levels of categories, payees used with a long tail, memos, check numbers,
// cleared and reconciled history, linked transfer pairs (the counterpart
// stored first), split transactions with their split lines and a few
// soft-deleted rows. The same shape and seed give the same ledger.
class LedgerGenerator
{
public:
    explicit LedgerGenerator(const LedgerShape& shape);

    // Replaces whatever is at path; false with the reason on stderr.
    bool generate(const QString& path);

private:
    struct SplitPart {
        int category = 0;
        qint64 amount = 0;
    };
    struct Row {
        int account = 0;
        QDate date;
        QDateTime createdAt;
        QDateTime updatedAt;
        std::optional<QDateTime> deletedAt;
        QString payee;
        QString memo;
        qint64 amount = 0;
        int category = -1;
        bool wantsCheckNumber = false;
        QString checkNumber;
        bool cleared = false;
        bool reconciled = false;
        int link = -1;           // index of the other side of a transfer
        bool counterpart = false;
        QList<SplitPart> parts;
        int version = 1;
        bool synced = false;
    };

    void planAccountSizes();
    void planTransfers();
    void planRegularRows();
    void addTransferPair(int from, int to);
    void addRegularRow(int account);
    void splitRow(Row& row);
    void fillHistory(Row& row);
    void orderAndNumber();
    int pickAccountWithRoom(int except);
    QDate randomDate();
    QDateTime enteredAt(const QDate& date);
    QString randomMemo();
    int randomExpensePayee();

    bool writeAccounts(QSqlDatabase& db);
    bool writeCategories(QSqlDatabase& db);
    bool writeTransactions(QSqlDatabase& db);
    bool writeSplitLines(QSqlDatabase& db);

    quint64 nextRandom();
    int below(int bound);
    bool chance(int permille);

    LedgerShape m_shape;
    quint64 m_state;
    QDate m_firstDate;
    QList<int> m_room;           // rows still to plan, per account
    QStringList m_payees;
    QList<Row> m_rows;
    QList<int> m_order;          // indexes of m_rows in storage order
};
