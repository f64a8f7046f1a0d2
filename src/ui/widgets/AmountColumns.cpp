#include "ui/widgets/AmountColumns.h"

#include "ui/widgets/AmountToolTips.h"
#include "ui/widgets/CellWidth.h"
#include "ui/widgets/ColumnFit.h"

#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

AmountColumns::AmountColumns(QTableView* view, const QList<int>& amountColumns)
    : QObject(view)
    , m_view(view)
    , m_viewport(view->viewport())
    , m_columns(amountColumns)
{
    new AmountToolTips(view, amountColumns);
    view->viewport()->installEventFilter(this);
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, &AmountColumns::onSectionResized);
}

void AmountColumns::fit()
{
    QHeaderView* header = m_view->horizontalHeader();
    if (m_natural.isEmpty()) {
        for (int column = 0; column < header->count(); ++column)
            m_natural.insert(column, header->sectionSize(column));
    }
    for (int column : std::as_const(m_columns))
        m_needed.insert(column, widestIn(column));
    apply();
}

// Every row is read, and the longest texts of each font are measured: an
// amount shorter by more than two characters is not the widest. Most rows
// share one font.
int AmountColumns::widestIn(int column) const
{
    const QAbstractItemModel* model = m_view->model();
    QList<std::pair<QFont, QStringList>> byFont;
    qsizetype current = -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, column);
        const QVariant font = index.data(Qt::FontRole);
        const QFont shown = font.isValid() ? font.value<QFont>() : m_view->font();
        if (current < 0 || byFont.at(current).first != shown) {
            current = 0;
            while (current < byFont.size() && byFont.at(current).first != shown)
                ++current;
            if (current == byFont.size())
                byFont.append({shown, {}});
        }
        byFont[current].second << index.data(Qt::DisplayRole).toString();
    }
    int widest = 0;
    for (const auto& [font, texts] : std::as_const(byFont)) {
        qsizetype longest = 0;
        for (const QString& text : texts)
            longest = std::max(longest, text.size());
        QStringList candidates;
        for (const QString& text : texts) {
            if (text.size() + 2 >= longest)
                candidates << text;
        }
        widest = std::max(widest, CellWidth::forTexts(m_view, font, candidates));
    }
    return widest;
}

int AmountColumns::lastStretched() const
{
    const QHeaderView* header = m_view->horizontalHeader();
    if (!header->stretchLastSection())
        return -1;
    for (int visual = header->count() - 1; visual >= 0; --visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            return logical;
    }
    return -1;
}

// A stretched column counts with the least it needs: the header gives it
// the rest. Other sections the header sizes itself stay as they are.
ColumnFit::Column AmountColumns::fitted(int column, bool stretched) const
{
    const QHeaderView* header = m_view->horizontalHeader();
    const QHeaderView::ResizeMode mode = header->sectionResizeMode(column);
    const bool amount = m_needed.contains(column);
    ColumnFit::Column fitted;
    fitted.hidden = header->isSectionHidden(column);
    fitted.minimum = amount ? m_needed.value(column)
                            : CellWidth::forTexts(header, header->font(),
                                                  {m_view->model()->headerData(column, Qt::Horizontal).toString()});
    fitted.givesWay = !amount;
    // A stretched column, and the stretched last one, shrinks by itself.
    if (stretched || (!amount && mode == QHeaderView::Stretch)) {
        fitted.userSet = true;
        fitted.width = fitted.minimum;
        return fitted;
    }
    const bool headerSized = amount ? (mode == QHeaderView::Stretch || mode == QHeaderView::ResizeToContents)
                                    : mode != QHeaderView::Interactive;
    fitted.userSet = headerSized || m_userSized.contains(column);
    fitted.width = fitted.userSet ? header->sectionSize(column) : m_natural.value(column, header->sectionSize(column));
    fitted.comfortable = fitted.width / 2;
    return fitted;
}

void AmountColumns::apply()
{
    if (m_needed.isEmpty())
        return;
    QHeaderView* header = m_view->horizontalHeader();
    const int stretched = lastStretched();
    QList<ColumnFit::Column> columns;
    for (int column = 0; column < header->count(); ++column)
        columns << fitted(column, column == stretched);
    const QList<int> widths = ColumnFit::fit(columns, m_view->viewport()->width());
    m_applying = true;
    if (stretched >= 0 && m_needed.contains(stretched))
        setStretchFloor(stretched, m_needed.value(stretched));
    for (int column = 0; column < header->count(); ++column) {
        if (column != stretched && !columns.at(column).userSet && !columns.at(column).hidden
            && header->sectionSize(column) != widths.at(column))
            header->resizeSection(column, widths.at(column));
    }
    m_applying = false;
}

// The header keeps a stretched last section at least as wide as it was
// when the stretch began, however little room the others leave: that
// floor becomes what the amounts need.
void AmountColumns::setStretchFloor(int column, int width)
{
    if (m_stretchFloor == width)
        return;
    m_stretchFloor = width;
    QHeaderView* header = m_view->horizontalHeader();
    header->setStretchLastSection(false);
    header->resizeSection(column, width);
    header->setStretchLastSection(true);
}

bool AmountColumns::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewport && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}

// Only a drag of a section the user can size is the user's: the header
// sizes stretched and fitted sections by itself.
void AmountColumns::onSectionResized(int logicalIndex, int, int newSize)
{
    QHeaderView* header = m_view->horizontalHeader();
    if (m_applying || m_natural.isEmpty() || newSize <= 0 || logicalIndex == lastStretched()
        || header->sectionResizeMode(logicalIndex) != QHeaderView::Interactive)
        return;
    m_userSized.insert(logicalIndex);
}
