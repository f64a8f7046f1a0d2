#pragma once

#include "models/Category.h"

#include <QHash>
#include <QString>

class CategoryRepository;

// The category look-up of one import: names (exact, letter case included)
// to ids, loaded from the live categories; a name not yet known becomes a
// new top-level category. A category the database refuses is not used and
// its name not remembered, so no record points at a missing row.
class ImportCategoryMap
{
public:
    explicit ImportCategoryMap(CategoryRepository* categories);

    // Empty for an empty name, or when the new category cannot be stored.
    QString idFor(const QString& name, CategoryType typeWhenNew = CategoryType::Expense);
    bool contains(const QString& name) const { return m_ids.contains(name); }

private:
    CategoryRepository* m_categories;
    QHash<QString, QString> m_ids;
};
