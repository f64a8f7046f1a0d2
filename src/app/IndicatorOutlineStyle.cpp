/*
 * Gives check box and radio button frames a visible colour on dark palettes by passing the base
 * style a copy of the drawing option with a different window colour. Everything else goes to the
 * base style unchanged. install puts this proxy around the application's style.
 */
#include "app/IndicatorOutlineStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

IndicatorOutlineStyle::IndicatorOutlineStyle(QStyle* base)
    : QProxyStyle(base)
{
}

void IndicatorOutlineStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                          const QWidget* widget) const
{
    const bool indicator = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton
                           || element == PE_IndicatorItemViewItemCheck;
    if (!indicator || !option || option->palette.color(QPalette::Window).lightness() >= 128) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The frame is the window colour darkened by 140 %: hand the style a
    // window colour that darkens to the muted text colour.
    QStyleOptionButton button;
    QStyleOptionViewItem item;
    QStyleOption* adjusted = nullptr;
    // The incoming option is const, so the palette is changed on a copy of its full type, which
    // keeps the button or item fields the base style reads.
    if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        button = *b;
        adjusted = &button;
    } else if (const auto* i = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
        item = *i;
        adjusted = &item;
    } else {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QColor outline = option->palette.color(QPalette::PlaceholderText);
    // Darkening by 140 undoes this lightening: a muted #8FAF9F has a value of 175, goes up to 245
    // and comes back to 175.
    adjusted->palette.setColor(QPalette::Window, outline.lighter(140));
    QProxyStyle::drawPrimitive(element, adjusted, painter, widget);
}

void IndicatorOutlineStyle::install()
{
    if (qobject_cast<IndicatorOutlineStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new IndicatorOutlineStyle(QStyleFactory::create(QApplication::style()->name())));
}
