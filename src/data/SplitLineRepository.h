#pragma once

#include "models/SplitLine.h"

#include <QList>
#include <QObject>
#include <QString>

class Database;
class QSqlQuery;

// The split lines of a transaction. They are replaced, not edited: the
// caller deletes a transaction's lines and inserts the new set. No signal:
// every change goes with a change of the transaction, announced there.
class SplitLineRepository : public QObject
{
    Q_OBJECT

public:
    explicit SplitLineRepository(Database* database, QObject* parent = nullptr);

    // In the order the lines were inserted.
    QList<SplitLine> getByTransaction(const QString& transactionId) const;
    bool insert(const SplitLine& line);
    bool deleteByTransaction(const QString& transactionId);

private:
    SplitLine readRow(const QSqlQuery& query) const;

    Database* m_database;
};
