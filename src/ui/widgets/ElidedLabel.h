#pragma once

#include <QLabel>
#include <QString>

// A label that keeps its full text and paints it cut to the width it is
// given, ending in an ellipsis, so a layout may make it narrower than the
// text (long account names in the sidebar).
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // Hides QLabel::setText on purpose: only calls through an ElidedLabel
    // keep the full text.
    void setText(const QString& text);
    QString fullText() const { return m_fullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_fullText;
};
