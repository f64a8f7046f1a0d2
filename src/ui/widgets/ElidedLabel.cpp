/*
 * Keeps the full text beside the copy QLabel holds; the size hints and the painting both measure
 * that copy with the current font. setText and resizeEvent schedule a repaint, and each paint cuts
 * the text afresh for the current width.
 */
#include "ui/widgets/ElidedLabel.h"

#include <QFontMetrics>
#include <QPainter>

ElidedLabel::ElidedLabel(QWidget* parent)
    : QLabel(parent)
{
    // Ignored lets the layout go below the width in sizeHint, down to the zero of minimumSizeHint.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString& text)
{
    m_fullText = text;
    QLabel::setText(text);
    update();
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(m_fullText), metrics.height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, QFontMetrics(font()).height()};
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    // Painted by hand: the base would draw the whole text and let the
    // layout cut it off mid-letter.
    QPainter painter(this);
    const QString shown = QFontMetrics(font()).elidedText(m_fullText, Qt::ElideRight, width());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), int(alignment()), shown);
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    update();
}
