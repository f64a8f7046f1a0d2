/*
 * Measures texts in a given font and adds the side margins of a table cell, giving the width below
 * which a text would be cut.
 */
#include "ui/widgets/CellWidth.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace CellWidth {

QString longestAmount()
{
    return QStringLiteral("-99,999,999.99");
}

// Rounding up keeps a fraction from being cut off: 50.2 becomes 51. An empty list gives 0.
int widestText(const QFont& font, const QStringList& texts)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return int(std::ceil(widest));
}

int forTexts(const QWidget* view, const QFont& font, const QStringList& texts)
{
    const QStyle* style = view ? view->style() : QApplication::style();
    // An item view's cell keeps this margin on each side of its text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    // With a style margin of 3 the inset of 4 wins, so a 50 pixel text needs 58.
    return widestText(font, texts) + 2 * std::max(margin, kTextInset);
}

}
