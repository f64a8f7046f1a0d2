/*
 * Compares the width that labels, buttons and horizontal header sections have with the width their
 * text asks for, and returns one line for each that falls short. The three checks run in turn and
 * append to one shared list, so an empty list means nothing was found. Widths are read as they
 * stand, so the window must be laid out before the call.
 */
#include "CutTextCheck.h"

#include "ui/widgets/ElidedLabel.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QWidget>

namespace {

QString describe(const QWidget* widget, const QString& text, int have, int need)
{
    return QStringLiteral("%1 \"%2\" is %3 px wide, its text needs %4")
        .arg(QString::fromLatin1(widget->metaObject()->className()), text)
        .arg(have)
        .arg(need);
}

// isVisibleTo asks whether the widget would show once the window does, so children on a hidden tab
// page are passed over without the window itself having to be on screen.
bool shownIn(const QWidget* widget, const QWidget* window)
{
    return widget->isVisibleTo(window) && widget->width() > 0;
}

void checkLabels(QWidget* window, QStringList& found)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // A label left on automatic format can render markup without textFormat() saying RichText,
        // so its text is tested as well.
        if (!shownIn(label, window) || label->wordWrap() || qobject_cast<ElidedLabel*>(label)
            || label->text().isEmpty() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText
            || Qt::mightBeRichText(label->text()))
            continue;
        const int need = label->sizeHint().width();
        if (label->width() < need)
            found << describe(label, label->text(), label->width(), need);
    }
}

void checkButtons(QWidget* window, QStringList& found)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!shownIn(button, window) || button->text().isEmpty())
            continue;
        // The hint covers the whole button, with its icon and frame, and so is held against the
        // full width.
        const int need = button->sizeHint().width();
        if (button->width() < need)
            found << describe(button, button->text(), button->width(), need);
    }
}

// The width a section's text and sort arrow take in the header's style.
int sectionNeed(const QHeaderView* header, int section)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = section;
    option.text = header->model()->headerData(section, header->orientation()).toString();
    option.textAlignment = Qt::AlignCenter;
    option.fontMetrics = header->fontMetrics();
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

void checkHeaders(QWidget* window, QStringList& found)
{
    for (QHeaderView* header : window->findChildren<QHeaderView*>()) {
        if (!shownIn(header, window) || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const int need = sectionNeed(header, section);
            const int have = header->sectionSize(section);
            // A section of 80 px that needs 95 is reported; one of exactly 95 is not.
            if (have < need)
                found << describe(header, header->model()->headerData(section, Qt::Horizontal).toString(), have,
                                  need);
        }
    }
}

}

namespace CutTextCheck {

QStringList cutTexts(QWidget* window)
{
    QStringList found;
    checkLabels(window, found);
    checkButtons(window, found);
    checkHeaders(window, found);
    return found;
}

}
