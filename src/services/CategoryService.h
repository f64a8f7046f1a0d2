#pragma once

#include <QObject>
#include <QString>

class CategoryRepository;

// Gives a new, empty ledger its default category tree.
class CategoryService : public QObject
{
    Q_OBJECT

public:
    explicit CategoryService(CategoryRepository* repository, QObject* parent = nullptr);

    // Seeds only a ledger without any undeleted category.
    void seedDefaultsIfNeeded();
    // Inserts the whole default tree, whatever the table already holds.
    void seedDefaults();

private:
    void addCategory(const QString& englishName, const QString& displayName, const QString& typeText,
                     const QString& parentId, bool isTaxRelevant, const QString& taxCategory);
    static QString findParentId(const QString& englishName);

    CategoryRepository* m_repository;
};
