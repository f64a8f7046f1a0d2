#include "services/CategoryService.h"

#include "data/CategoryRepository.h"
#include "data/SqlValue.h"
#include "services/DefaultCategories.h"

#include <QCoreApplication>
#include <QMap>

namespace {

// Link a child to its parent's id during one seeding run; empty otherwise.
// A later row with the same English name ("Maintenance") replaces the
// earlier entry; no parent name repeats, so parent look-ups are unaffected.
QMap<QString, QString> s_seedNameToId;
QMap<QString, QString> s_seedIdToName;

}

CategoryService::CategoryService(CategoryRepository* repository, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
{
}

void CategoryService::seedDefaultsIfNeeded()
{
    if (m_repository->count() == 0)
        seedDefaults();
}

void CategoryService::seedDefaults()
{
    s_seedNameToId.clear();
    s_seedIdToName.clear();
    for (const DefaultCategories::Row& row : DefaultCategories::rows()) {
        const QString englishName = QString::fromUtf8(row.englishName);
        const QString parentId = row.parentName ? findParentId(QString::fromUtf8(row.parentName)) : QString();
        addCategory(englishName, QCoreApplication::translate("CategoryService", row.englishName),
                    QString::fromUtf8(row.typeText), parentId, row.isTaxRelevant,
                    QString::fromUtf8(row.taxCategory));
    }
    s_seedNameToId.clear();
    s_seedIdToName.clear();
}

void CategoryService::addCategory(const QString& englishName, const QString& displayName,
                                  const QString& typeText, const QString& parentId, bool isTaxRelevant,
                                  const QString& taxCategory)
{
    const QString id = DefaultCategories::categoryId(typeText, s_seedIdToName.value(parentId), englishName);

    Category category;
    category.id = id;
    category.name = displayName;
    category.type = categoryTypeFromString(typeText);
    category.parentId = parentId;
    category.isTaxRelevant = isTaxRelevant;
    category.taxCategory = taxCategory;
    category.isDefault = true;
    category.createdAt = SqlValue::nowUtc();
    category.updatedAt = category.createdAt;
    // A row refused (say, its id survives soft-deleted) is logged by the
    // repository; the rest of the tree still goes in, and its children
    // still get this id as their parent.
    m_repository->insert(category);

    s_seedNameToId.insert(englishName, id);
    s_seedIdToName.insert(id, englishName);
}

QString CategoryService::findParentId(const QString& englishName)
{
    return s_seedNameToId.value(englishName);
}
