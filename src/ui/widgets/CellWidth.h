#pragma once

#include <QString>
#include <QStringList>

class QFont;
class QWidget;

// How wide a table cell must be to show a text whole: shared by every
// table with amounts in it, so no column cuts a number inside its digits.
namespace CellWidth {

// The least room left on each side of a cell's text; the register's two-line
// rows draw their text this far in.
constexpr int kTextInset = 4;

// The longest amount an entry can hold, as the tables write it.
QString longestAmount();

// The advance of the widest of `texts` in `font`, rounded up.
int widestText(const QFont& font, const QStringList& texts);

// The width of an item view cell of `view` that shows the widest of
// `texts` in `font` without eliding: the text and the style's margins,
// at least kTextInset on each side.
int forTexts(const QWidget* view, const QFont& font, const QStringList& texts);

}
