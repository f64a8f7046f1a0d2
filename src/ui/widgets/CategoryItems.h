#pragma once

#include "models/Category.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class CategoryRepository;
class QComboBox;
class QWidget;

// How a category is named in the category pickers: "Parent > Child" when its
// parent is among the listed categories, else its own name. Pickers, the
// autofill of a remembered payee and the reading back of a picked text all
// go through here, so the same category always has the same text and the
// same text always names the same category.
namespace CategoryItems {

struct Item {
    QString id;
    QString text;
};

QString displayText(const Category& category, const QHash<QString, Category>& listedById);

// One item per category, in the given order.
QList<Item> items(const QList<Category>& categories);

// The category a picker's text names, in this order: the picker's current
// item while the text is still its text; the live category shown as the
// text, exactly, then ignoring case; the live category of that name,
// exactly, then ignoring case; the part after the first " > " by name.
// Empty text is no category (an empty id); text naming none gives nothing.
std::optional<QString> resolve(const QString& text, const std::optional<Item>& current, const QList<Category>& live);
// The same for a category box, its current item being the current one.
std::optional<QString> resolve(const QComboBox* box, const QList<Category>& live);

// Lists a category the box does not offer (deleted since, or not yet
// among the live ones) as the item it is, "(deleted)" when it is deleted,
// so that choosing nothing keeps it. Does nothing for a listed or unknown id.
void ensureListed(QComboBox* box, const CategoryRepository* categories, const QString& id);

// The refusal of a text that names no category.
QString unknownText(const QString& text);
// The same as a form's warning box.
void warnUnknown(QWidget* parent, const QString& text);

}
