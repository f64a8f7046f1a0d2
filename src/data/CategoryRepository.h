#pragma once

#include "models/Category.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>

class Database;
class QSqlQuery;

// The table categories: live lists, look-ups, writes, soft delete, sync
// marks and the full name path of a category.
class CategoryRepository : public QObject
{
    Q_OBJECT

public:
    explicit CategoryRepository(Database* database, QObject* parent = nullptr);

    // What a list to choose a category from shows and files under it.
    struct Label {
        QString id;
        QString name;
    };

    QList<Category> getAll() const;
    // The labels of getAll(), in its order, read without the rest of each
    // row: a window refilling its category box on every opening needs no more.
    QList<Label> getAllLabels() const;
    QList<Category> getPending() const;
    std::optional<Category> getById(const QString& id) const;
    std::optional<Category> getByName(const QString& name) const;
    // "Utilities > Electric": from the top-level ancestor down to the category.
    QString categoryPath(const QString& id) const;
    int count() const;

    // Stores the record as given (a new row of the user's, or a pulled one).
    bool insert(const Category& category);
    // The user's writes: each stores one version more than the stored row,
    // pending, updated now (see WriteStamp).
    bool update(const Category& category);
    bool softDelete(const QString& id);
    // The sync engine's write of a pulled record: every field as given.
    bool storePulled(const Category& category);
    bool markSynced(const QString& id, const QString& serverId);
    int markAllPendingForResync();

signals:
    void categoriesChanged();

private:
    // The columns both updates write, in their order.
    static QVariantList fieldValues(const Category& category);
    // Runs one write and announces it; false after a logged failure.
    bool write(const char* operation, const QString& sql, const QVariantList& values);
    Category readRow(const QSqlQuery& query) const;
    QList<Category> select(const char* condition, const QVariantList& values) const;

    Database* m_database;
};
