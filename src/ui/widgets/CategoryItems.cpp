/*
 * Turns categories into picker texts and picker texts back into category ids. Both directions
 * share displayText and the same separator, so a text that was listed can be found again. Reading
 * back tries the strictest reading first and loosens it step by step; the first hit wins.
 */
#include "ui/widgets/CategoryItems.h"

#include "data/CategoryRepository.h"
#include "ui/MessageBox.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

const QString kSeparator = QStringLiteral(" > ");

QString pathText(const QString& parentName, const QString& name)
{
    return parentName + kSeparator + name;
}

// The whole list is searched with exact case before case is ignored. With "food" listed before
// "Food", typing "Food" finds the second, while "FOOD" finds the first. Among equal matches, list
// order decides.
template <typename Text>
std::optional<QString> firstMatch(const QList<Category>& live, const QString& text, Text textOf)
{
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const Category& category : live) {
            if (textOf(category).compare(text, sensitivity) == 0)
                return category.id;
        }
    }
    return std::nullopt;
}

std::optional<QString> byName(const QList<Category>& live, const QString& name)
{
    return firstMatch(live, name, [](const Category& category) { return category.name; });
}

}

namespace CategoryItems {

QString displayText(const Category& category, const QHash<QString, Category>& listedById)
{
    if (category.hasParent()) {
        const auto parent = listedById.constFind(category.parentId);
        if (parent != listedById.constEnd())
            return pathText(parent->name, category.name);
    }
    return category.name;
}

// The index is filled before any text is made, because a child may come before its parent in the
// list.
QList<Item> items(const QList<Category>& categories)
{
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

std::optional<QString> resolve(const QString& typed, const std::optional<Item>& current, const QList<Category>& live)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QString();
    // Comes before the search so that an unchanged text keeps its id even when another category
    // has the same text, or when the item is a deleted one missing from the live list.
    if (current && current->text.trimmed() == text)
        return current->id;
    QHash<QString, Category> byId;
    byId.reserve(live.size());
    for (const Category& category : live)
        byId.insert(category.id, category);
    if (const auto shown = firstMatch(live, text, [&byId](const Category& c) { return displayText(c, byId); }))
        return shown;
    if (const auto named = byName(live, text))
        return named;
    const qsizetype separator = text.indexOf(kSeparator);
    // The parent part is dropped unchecked: "Old > Lunch" looks for "Lunch" under any parent. Only
    // the first separator splits, so "A > B > C" looks for "B > C".
    if (separator >= 0)
        return byName(live, text.mid(separator + kSeparator.size()).trimmed());
    return std::nullopt;
}

std::optional<QString> resolve(const QComboBox* box, const QList<Category>& live)
{
    std::optional<Item> current;
    // An index of -1 means no item is selected, so the text is judged by the live list alone.
    if (box->currentIndex() >= 0)
        current = Item{box->currentData().toString(), box->itemText(box->currentIndex())};
    return resolve(box->currentText(), current, live);
}

void ensureListed(QComboBox* box, const CategoryRepository* categories, const QString& id)
{
    if (id.isEmpty() || box->findData(id) >= 0)
        return;
    const std::optional<Category> category = categories->getById(id);
    if (!category)
        return;
    QString text = category->name;
    // The parent is looked up in the repository, not in the box, so the path can name a parent the
    // box does not list.
    if (category->hasParent()) {
        if (const std::optional<Category> parent = categories->getById(category->parentId))
            text = pathText(parent->name, category->name);
    }
    if (category->isDeleted())
        text = QCoreApplication::translate("CategoryItems", "%1 (deleted)").arg(text);
    box->addItem(text, id);
}

QString unknownText(const QString& text)
{
    return QCoreApplication::translate("CategoryItems", "No category named \"%1\"").arg(text.trimmed());
}

void warnUnknown(QWidget* parent, const QString& text)
{
    MessageBox::warning(parent, QCoreApplication::translate("CategoryItems", "Unknown Category"), unknownText(text));
}

}
