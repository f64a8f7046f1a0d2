#pragma once

#include <QProxyStyle>

// Fusion draws the frame of check boxes and radio buttons in the window
// colour darkened, which on our dark palette is all but black on a dark
// field: an unticked box or an unchosen option can't be seen. This style
// gives those frames the muted text colour instead whenever the palette is
// dark, and leaves everything else to the style underneath.
class IndicatorOutlineStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit IndicatorOutlineStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // Wraps the application's current style once; later calls do nothing.
    static void install();
};
