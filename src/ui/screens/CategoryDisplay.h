#pragma once

#include "models/Category.h"

#include <QHash>
#include <QList>
#include <QString>

// How the register writes a category: "Parent > Child" when the parent is
// itself listed, else the bare name. The category cell's items, the payee
// autofill and the register's save all go through here, so a text written
// into the cell always finds its item again and keeps its id.
namespace CategoryDisplay {

// Names of the listed categories by id, for text().
QHash<QString, QString> namesById(const QList<Category>& listed);

QString text(const Category& category, const QHash<QString, QString>& listedNamesById);

}
