/*
 * Resolves category names to ids through a map filled once at construction, and stores a new
 * category when a name is missing from it.
 */
#include "services/ImportCategoryMap.h"

#include "data/CategoryRepository.h"
#include "data/SqlValue.h"

#include <QUuid>

ImportCategoryMap::ImportCategoryMap(CategoryRepository* categories)
    : m_categories(categories)
{
    // Ordered by name: where names repeat, the last one wins.
    for (const Category& category : m_categories->getAll())
        m_ids.insert(category.name, category.id);
}

QString ImportCategoryMap::idFor(const QString& name, CategoryType typeWhenNew)
{
    if (name.isEmpty())
        return QString();
    const auto it = m_ids.constFind(name);
    // A known name keeps its stored type; typeWhenNew counts only for a new row.
    if (it != m_ids.constEnd())
        return *it;

    Category category;
    category.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    category.name = name;
    category.type = typeWhenNew;
    category.createdAt = SqlValue::nowUtc();
    category.updatedAt = category.createdAt;
    if (!m_categories->insert(category))
        return QString();
    // Remembered so that the next record with this name reuses the row.
    m_ids.insert(name, category.id);
    return category.id;
}
