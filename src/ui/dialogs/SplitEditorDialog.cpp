/*
 * Shows split lines beside a fixed total and keeps a live figure of what is left to allocate. The
 * total's sign is dropped for display and handed to the lines widget again in splitLines(), so the
 * header works in magnitudes. Edits in the widget emit changed, which drives updateRemaining(); OK
 * goes through accept(), which can keep the dialog open.
 */
#include "ui/dialogs/SplitEditorDialog.h"

#include "app/Style.h"
#include "ui/widgets/CategoryItems.h"
#include "ui/widgets/SplitLinesWidget.h"
#include "util/Money.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SplitEditorDialog::SplitEditorDialog(AppState* state, qint64 total, const QList<SplitLine>& lines, QWidget* parent,
                                     Currency currency)
    : QDialog(parent)
    , m_state(state)
    , m_total(total)
    , m_currency(currency)
{
    setWindowTitle(tr("Split Transaction"));
    setMinimumSize(550, 350);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    auto* totalLabel = new QLabel(tr("Total: %1").arg(Money::format(Money::abs(m_total), m_currency)), this);
    totalLabel->setObjectName(QStringLiteral("totalLabel"));
    m_remaining = new QLabel(this);
    m_remaining->setObjectName(QStringLiteral("remainingLabel"));
    Style::Font::applyRoleWeight(m_remaining, Style::Font::Body, QFont::Bold);
    header->addWidget(totalLabel);
    header->addStretch();
    header->addWidget(m_remaining);
    layout->addLayout(header);

    m_lines = new SplitLinesWidget(state, this);
    m_lines->setObjectName(QStringLiteral("splitLines"));
    m_lines->setCurrency(m_currency);
    // Connected once m_remaining and m_lines both exist, since updateRemaining() uses the two of
    // them and setLines() may emit changed.
    connect(m_lines, &SplitLinesWidget::changed, this, &SplitEditorDialog::updateRemaining);
    // The sign rule must match the one in splitLines(); a zero total counts as positive in both.
    m_lines->setLines(lines, m_total < 0 ? -1 : 1);
    layout->addWidget(m_lines, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept() is virtual, so this connection still reaches the override with its category check.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    updateRemaining();
}

QList<SplitLine> SplitEditorDialog::splitLines() const
{
    return m_lines->lines(m_total < 0 ? -1 : 1);
}

void SplitEditorDialog::accept()
{
    const QString unknown = m_lines->unknownCategoryText();
    if (!unknown.isEmpty()) {
        CategoryItems::warnUnknown(this, unknown);
        return;
    }
    QDialog::accept();
}

// With a total of -5000, 3000 allocated leaves 2000 in the default colour, 5000 leaves 0 in green,
// and 6000 gives -1000 in red.
void SplitEditorDialog::updateRemaining()
{
    const qint64 remaining = Money::abs(m_total) - m_lines->allocatedMagnitude();
    m_remaining->setText(tr("Remaining: %1").arg(Money::format(remaining, m_currency)));
    if (remaining == 0)
        m_remaining->setStyleSheet(QStringLiteral("color: %1;").arg(Style::Color::balancedGreen().name()));
    else if (remaining < 0)
        m_remaining->setStyleSheet(QStringLiteral("color: #cc0000;"));
    else
        m_remaining->setStyleSheet(QString());
}
