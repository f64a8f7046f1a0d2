/*
 * Shows the stored reconciliations of one account in a read-only table, or a centred message when
 * there are none. setAccountId() stores the id and calls refresh(), which reads the account for
 * its name and currency, then its reconciliations, and rebuilds every row. A theme change goes
 * through the same refresh(), because the colour of a negative amount is fixed in the item when it
 * is created.
 */
#include "ui/screens/ReconciliationHistoryScreen.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/ReconciliationRepository.h"
#include "ui/DateDisplay.h"
#include "util/Money.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Takes the amount as a whole number and leaves the decimals to Money::format(). Zero and positive
// amounts keep the table's default text colour, so they follow the theme by themselves.
QTableWidgetItem* amountItem(qint64 amount, Currency currency)
{
    auto* item = new QTableWidgetItem(Money::format(amount, currency));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (amount < 0)
        item->setForeground(Style::Color::negative());
    return item;
}

}

ReconciliationHistoryScreen::ReconciliationHistoryScreen(AppState* state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    // The widgets must exist before refresh() can run, since it uses the title, the table and the
    // message label without null checks.
    setupUi();
    // The negative colour differs between the light and the dark theme.
    connect(m_state->themeManager(), &ThemeManager::themeChanged, this, &ReconciliationHistoryScreen::refresh);
}

void ReconciliationHistoryScreen::setupUi()
{
    const QString muted = QStringLiteral("color: %1;").arg(QLatin1String(Style::Color::Muted));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Style::Spacing::page());
    layout->setSpacing(Style::Spacing::Md);

    m_title = new QLabel(tr("Reconciliation History"), this);
    m_title->setObjectName(QStringLiteral("historyTitle"));
    // The title carries the account's name, which is the user's text.
    m_title->setTextFormat(Qt::PlainText);
    Style::Font::applyRole(m_title, Style::Font::Headline);
    layout->addWidget(m_title);

    auto* subtitle = new QLabel(tr("Past reconciliations for this account."), this);
    subtitle->setObjectName(QStringLiteral("historySubtitle"));
    subtitle->setStyleSheet(muted);
    layout->addWidget(subtitle);
    layout->addSpacing(Style::Spacing::Sm);

    m_table = new QTableWidget(0, 4, this);
    m_table->setObjectName(QStringLiteral("historyTable"));
    m_table->setHorizontalHeaderLabels(
        {tr("Statement Date"), tr("Statement Balance"), tr("Reconciled Balance"), tr("Completed")});
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    layout->addWidget(m_table, 1);

    // The label has the same stretch as the table. refresh() shows one and hides the other, so
    // whichever is visible fills the space below the subtitle.
    m_emptyState = new QLabel(
        tr("No reconciliations yet. Reconcile your account from the register to see the history here."), this);
    m_emptyState->setObjectName(QStringLiteral("historyEmptyState"));
    m_emptyState->setAlignment(Qt::AlignCenter);
    m_emptyState->setWordWrap(true);
    m_emptyState->setStyleSheet(
        QStringLiteral("color: %1; padding: 32px;").arg(QLatin1String(Style::Color::Muted)));
    m_emptyState->hide();
    layout->addWidget(m_emptyState, 1);
}

// The id is not compared with the previous one, so passing the same account again simply reloads
// it.
void ReconciliationHistoryScreen::setAccountId(const QString& accountId)
{
    m_accountId = accountId;
    refresh();
}

void ReconciliationHistoryScreen::refresh()
{
    // A theme change can arrive before an account is chosen; the screen then stays as setupUi()
    // left it.
    if (m_accountId.isEmpty())
        return;

    // When the account is not found, the title keeps its previous text, but the reconciliations
    // stored under the id are still listed.
    const std::optional<Account> account = m_state->accounts()->getById(m_accountId);
    if (account)
        m_title->setText(tr("Reconciliation History — %1").arg(account->name));

    const QList<Reconciliation> reconciliations = m_state->reconciliationRepo()->getByAccount(m_accountId);
    // Emptying the table before the check for an empty list keeps the rows of the previous account
    // from lingering in the hidden table.
    m_table->setRowCount(0);
    if (reconciliations.isEmpty()) {
        m_table->hide();
        m_emptyState->show();
        return;
    }
    m_emptyState->hide();
    m_table->show();

    // US dollars serve only as a formatting fallback when the account could not be read.
    const Currency currency = account ? account->currency : Currency::USD;
    m_table->setRowCount(reconciliations.size());
    for (int row = 0; row < reconciliations.size(); ++row) {
        const Reconciliation& r = reconciliations.at(row);
        m_table->setItem(row, 0, new QTableWidgetItem(DateDisplay::date(r.statementDate)));
        m_table->setItem(row, 1, amountItem(r.statementBalance, currency));
        m_table->setItem(row, 2, amountItem(r.reconciledBalance, currency));
        m_table->setItem(row, 3, new QTableWidgetItem(DateDisplay::dateTime(r.completedAt)));
    }
}
