#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class Database;

// A developer tool: fills the ledger with a fixed two-month sample dated
// relative to today (three accounts, 49 transactions, three recurring
// items) and removes it again. Every sample row's id begins "sample-".
class SampleDataService : public QObject
{
    Q_OBJECT

public:
    SampleDataService(Database* database, QObject* parent = nullptr);

    // "sample-<kind>-" and the first eight hex digits of a random UUID.
    static QString sampleId(const QString& kind);

    // Whether any account row, deleted or not, has a sample id ("sample-"
    // in exactly these letters).
    bool hasSampleData();
    void buildCategoryMap();
    // The category of that name under that parent, else of that name
    // alone, else empty.
    QString categoryId(const QString& name, const QString& parentName) const;
    void loadSampleData();
    // Deletes the sample rows and every row that belongs to a sample
    // account or transaction, all or nothing; categories are never touched.
    void clearSampleData();

private:
    void insertAccounts(const QString& now);
    void insertTransactions(const QString& now, const QDate& today);
    void insertRecurring(const QString& now, const QDate& today);

    Database* m_database;
    QMap<QString, QString> m_categoryMap;
};
