/*
 * Turns a category list into id and text pairs, indexing it by id first so that parents are found
 * without a scan.
 */
#include "ui/widgets/CategoryItems.h"

namespace CategoryItems {

QString displayText(const Category& category, const QHash<QString, Category>& listedById)
{
    if (category.hasParent()) {
        const auto parent = listedById.constFind(category.parentId);
        if (parent != listedById.constEnd())
            return QStringLiteral("%1 > %2").arg(parent->name, category.name);
    }
    return category.name;
}

QList<Item> items(const QList<Category>& categories)
{
    // Filled completely before any text is made, so a child may precede its parent.
    QHash<QString, Category> byId;
    byId.reserve(categories.size());
    for (const Category& category : categories)
        byId.insert(category.id, category);
    QList<Item> result;
    result.reserve(categories.size());
    for (const Category& category : categories)
        result.append({category.id, displayText(category, byId)});
    return result;
}

}
