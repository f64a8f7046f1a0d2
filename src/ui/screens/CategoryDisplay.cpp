/*
 * Builds the register's text for a category in two steps: the caller makes one id-to-name table,
 * then text() looks the parent up in it.
 */
#include "ui/screens/CategoryDisplay.h"

namespace CategoryDisplay {

QHash<QString, QString> namesById(const QList<Category>& listed)
{
    QHash<QString, QString> names;
    names.reserve(listed.size());
    for (const Category& category : listed)
        names.insert(category.id, category.name);
    return names;
}

QString text(const Category& category, const QHash<QString, QString>& listedNamesById)
{
    const auto parent = category.hasParent() ? listedNamesById.constFind(category.parentId) : listedNamesById.constEnd();
    if (parent == listedNamesById.constEnd())
        return category.name;
    // One arg() call fills both places, so a "%2" inside a parent's name stays as typed.
    return QStringLiteral("%1 > %2").arg(*parent, category.name);
}

}
