/*
 * Checks a label that keeps its full text but paints a version cut to its width. Painting is
 * judged by rendering the label onto a white image and looking for pixels that are not white,
 * while the expected cut is computed from the label's own font. The remaining cases cover the size
 * hints and a layout squeezing the label below its text width.
 */
#include "support/TestMain.h"
#include "ui/widgets/ElidedLabel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>

namespace {

// Much wider than the 80 to 120 pixel labels used here, so it has to be cut there.
const QString kLongName = QStringLiteral("Everyday Checking at the Credit Union of the Northern Valleys");

// Paints the label into an image and tells whether any pixel in the
// columns from `fromX` on differs from the background.
bool paintsBeyond(ElidedLabel& label, int fromX)
{
    // The image matches the label's size, so `fromX` counts in label pixels.
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // Passing DrawChildren alone leaves out the window background, which could otherwise tint the
    // white and count as painted text.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int x = fromX; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

}

class TestElidedLabel : public QObject
{
    Q_OBJECT

private slots:
    void narrowShowsStartAndEllipsis();
    void wideningShowsMoreWithoutSetText();
    void sizeHints();
    void emptyTextPaintsNothing();
    void layoutMayMakeItNarrowerThanItsText();
};

void TestElidedLabel::narrowShowsStartAndEllipsis()
{
    ElidedLabel label;
    label.setText(kLongName);
    label.resize(120, 20);
    QCOMPARE(label.fullText(), kLongName);
    QCOMPARE(label.text(), kLongName);
    const QString shown = QFontMetrics(label.font()).elidedText(kLongName, Qt::ElideRight, label.width());
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // The last character is the ellipsis; without it, the rest must be the start of the name.
    QVERIFY(kLongName.startsWith(shown.chopped(1)));
    // The cut text is painted.
    QVERIFY(paintsBeyond(label, 0));
}

void TestElidedLabel::wideningShowsMoreWithoutSetText()
{
    ElidedLabel label;
    label.setText(kLongName);
    label.resize(80, 20);
    QVERIFY(!paintsBeyond(label, 80));
    // The 10 spare pixels added below leave room for the whole name, so nothing is elided.
    const int full = QFontMetrics(label.font()).horizontalAdvance(kLongName);
    label.resize(full + 10, 20);
    // The far end of the text is painted now: no new setText was needed.
    QVERIFY(paintsBeyond(label, full / 2));
    QCOMPARE(QFontMetrics(label.font()).elidedText(kLongName, Qt::ElideRight, label.width()), kLongName);
}

void TestElidedLabel::sizeHints()
{
    ElidedLabel label;
    label.setText(kLongName);
    const QFontMetrics metrics(label.font());
    // The hint is for the full text, whatever the current width.
    QCOMPARE(label.sizeHint(), QSize(metrics.horizontalAdvance(kLongName), metrics.height()));
    // Together with the Ignored policy, a zero minimum width lets a layout shrink the label
    // freely, while the height still fits one line.
    QCOMPARE(label.minimumSizeHint(), QSize(0, metrics.height()));
    QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    QCOMPARE(label.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
}

void TestElidedLabel::emptyTextPaintsNothing()
{
    ElidedLabel label;
    label.setText(QString());
    label.resize(100, 20);
    QCOMPARE(label.sizeHint().width(), 0);
    QVERIFY(!paintsBeyond(label, 0));
}

void TestElidedLabel::layoutMayMakeItNarrowerThanItsText()
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* label = new ElidedLabel(&row);
    label->setText(kLongName);
    // The row is 100 pixels wide, so the label can fit only by going below its hint.
    layout->addWidget(label, 1);
    row.resize(100, 30);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QVERIFY(label->width() < label->sizeHint().width());
}

TALLIMOR_TEST_MAIN(TestElidedLabel)
#include "tst_elidedlabel.moc"
