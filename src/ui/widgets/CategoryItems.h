#pragma once

#include "models/Category.h"

#include <QHash>
#include <QList>
#include <QString>

// How a category is named in the category pickers: "Parent > Child" when its
// parent is among the listed categories, else its own name. Pickers, the
// autofill of a remembered payee and the reading back of a picked text all
// go through here, so the same category always has the same text.
namespace CategoryItems {

struct Item {
    QString id;
    QString text;
};

QString displayText(const Category& category, const QHash<QString, Category>& listedById);

// One item per category, in the given order.
QList<Item> items(const QList<Category>& categories);

}
