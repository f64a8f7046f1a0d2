#include "ui/AccountSidebar.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/AccountRepository.h"
#include "data/TransactionRepository.h"
#include "services/ImportService.h"
#include "sync/SyncEngine.h"
#include "ui/AccountTypeDisplayName.h"
#include "ui/widgets/ElidedLabel.h"
#include "util/Money.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QShortcut>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace {

const char kNameColor[] = "#FFFFFF";
const char kNegativeColor[] = "#FF8A80";
const char kPositiveColor[] = "#66BB6A";
const char kSubtitleColor[] = "#8FAF9F";
constexpr int kSidebarMinWidth = 260;
constexpr int kSidebarMaxWidth = 500;
// Ten is the number of digit keys, one for each row that rebuildShortcuts can reach.
constexpr int kShortcutRows = 10;
// The sidebar style sheet pads every item 7px above and below, and a row
// widget is placed inside that padding: without it in the row's height the
// name's descenders would be cut off.
constexpr int kItemVerticalPadding = 14;

// Runs its callback whenever the watched widget is resized or shown, and
// lets every event through.
class ListResizeWatcher : public QObject
{
public:
    ListResizeWatcher(std::function<void()> callback, QObject* parent)
        : QObject(parent)
        , m_callback(std::move(callback))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A widget already has its new size when its resize event is delivered, so a callback run
        // from the viewport's event reads the new width.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            m_callback();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_callback;
};

// The code points show as icons only in the font that buildRow sets on the icon label. Other
// leaves the switch and takes the final glyph, as would a value outside the enum.
QChar typeGlyph(AccountType type)
{
    switch (type) {
    case AccountType::Checking:
        return QChar(0xE84F);
    case AccountType::Savings:
        return QChar(0xE2EB);
    case AccountType::CreditCard:
        return QChar(0xE870);
    case AccountType::Cash:
        return QChar(0xE57D);
    case AccountType::Investment:
        return QChar(0xE8E5);
    case AccountType::Other:
        break;
    }
    return QChar(0xE850);
}

// The institution stands first, or the type's display name when there is none. "My Bank" with last
// digits 1234 gives "My Bank  ·  *1234"; without digits the separator is left out too.
QString subtitleOf(const Account& account)
{
    QString text = account.institution.isEmpty() ? accountTypeDisplayName(account.type) : account.institution;
    if (!account.accountNumberLast4.isEmpty())
        text += QStringLiteral("  ·  *%1").arg(account.accountNumberLast4);
    return text;
}

QString colorSheet(const QString& color)
{
    return QStringLiteral("color: %1;").arg(color);
}

// A QLabel left on its default format treats text that looks like markup as rich text. Plain
// format keeps an institution typed with angle brackets readable as typed.
QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// Menu and button texts take "&" as a mnemonic; a name shows it as itself.
QString menuSafe(const QString& text)
{
    // The replacement works on a copy because the argument is const: "Rent & Food" becomes "Rent
    // && Food", which a menu draws with a single ampersand.
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}

AccountSidebar::AccountSidebar(AppState* state, QWidget* shortcutHost, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_shortcutHost(shortcutHost)
    , m_list(new QListWidget(this))
    , m_total(new QLabel(this))
    , m_rebuildTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("sidebar"));
    setMinimumWidth(kSidebarMinWidth);
    setMaximumWidth(kSidebarMaxWidth);

    m_list->setObjectName(QStringLiteral("accountList"));
    m_list->setMinimumWidth(kSidebarMinWidth);
    m_list->setStyleSheet(Style::sidebarStylesheet());
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    connect(m_list, &QListWidget::itemClicked, this, &AccountSidebar::onItemClicked);
    connect(m_list, &QListWidget::customContextMenuRequested, this, &AccountSidebar::showContextMenu);
    connect(m_list->model(), &QAbstractItemModel::rowsMoved, this, &AccountSidebar::storeOrder);
    // The list's own resize event comes before its viewport has the new
    // width, so the viewport is watched too.
    auto* watcher = new ListResizeWatcher([this] { fitRowWidths(); }, this);
    m_list->installEventFilter(watcher);
    m_list->viewport()->installEventFilter(watcher);

    m_total->setObjectName(QStringLiteral("accountTotal"));
    m_total->setTextFormat(Qt::PlainText);
    Style::Font::applyRole(m_total, Style::Font::BodyMedium);
    m_total->setAlignment(Qt::AlignCenter);
    m_total->setFixedHeight(32);
    m_total->setStyleSheet(QStringLiteral("background: %1; color: %2; border-top: 1px solid %3; padding: 4px;")
                               .arg(QLatin1String(Style::Color::SidebarBg), QLatin1String(kSubtitleColor),
                                    QLatin1String(Style::Color::SidebarDivider)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_total, 0);

    m_rebuildTimer->setObjectName(QStringLiteral("sidebarRebuildTimer"));
    m_rebuildTimer->setSingleShot(true);
    m_rebuildTimer->setInterval(0);
    connect(m_rebuildTimer, &QTimer::timeout, this, &AccountSidebar::runDueRebuild);
    // An import turns the event loop while its transaction is open; the
    // rebuild it asked for waits until it has finished.
    connect(m_state->importService(), &ImportService::importFinished, this, &AccountSidebar::runDueRebuild);
    connect(m_state->syncEngine(), &SyncEngine::stateChanged, this, [this](SyncEngine::SyncState state) {
        if (state == SyncEngine::Syncing || !std::exchange(m_dueAfterSyncRun, false))
            return;
        rebuild();
    });
}

void AccountSidebar::scheduleRebuild()
{
    // A run applies its pages between turns of the event loop: what it
    // writes waits for the run's end, successful or not.
    if (m_state->syncEngine()->isWriting() && m_state->syncEngine()->state() == SyncEngine::Syncing) {
        m_dueAfterSyncRun = true;
        return;
    }
    m_due = true;
    if (!m_rebuildTimer->isActive())
        m_rebuildTimer->start();
}

void AccountSidebar::runDueRebuild()
{
    // Without this test each finished import would rebuild the list, even when nothing had asked
    // for it.
    if (m_due)
        rebuild();
}

void AccountSidebar::rebuild()
{
    // Set before the import check so that a direct call made during an import is remembered as
    // well, not only one that came through scheduleRebuild.
    m_due = true;
    if (m_state->importService()->isImporting())
        return;
    m_due = false;
    // This run answers the pending request, so a timer still waiting would only have repeated the
    // work.
    m_rebuildTimer->stop();

    m_list->clear();
    const QList<Account> accounts = m_state->accounts()->getAll();
    // Every account's live rows summed in one read, not one register each.
    const QHash<QString, qint64> sums = m_state->transactions()->liveAmountSums();
    QList<std::pair<Currency, qint64>> shown;
    for (const Account& account : accounts) {
        // An account missing from the sums reads as 0 and shows its starting balance. A starting
        // balance of 10000 with a sum of -2500 shows 7500 in the same units.
        const qint64 balance = Money::saturatingAdd(account.startingBalance, sums.value(account.id));
        QWidget* row = buildRow(account, balance);
        auto* item = new QListWidgetItem;
        item->setData(Qt::UserRole, account.id);
        m_list->addItem(item);
        // The item must already be in the list, since the view places the widget by the item's
        // index. The view also takes ownership of the row, which buildRow created without a
        // parent.
        m_list->setItemWidget(item, row);
        // Measured once inside the list, whose style sheet sets the fonts.
        row->ensurePolished();
        // A row that asks for 40px gets a hint of 40 + 10 + 14 = 64px. Later width changes go
        // through fitRowWidths, which keeps this height.
        item->setSizeHint(
            QSize(m_list->viewport()->width(), row->sizeHint().height() + 10 + kItemVerticalPadding));
        shown.append({account.currency, balance});
    }
    rebuildShortcuts();
    m_total->setText(totalText(shown));
    m_total->setToolTip(m_total->text());
    // Clearing the list also dropped its current row, so the current account has to be selected
    // again.
    highlight(m_state->currentAccountId());
    emit rebuilt(int(accounts.size()));
}

// Amounts of different currencies are never added together: one sum per
// currency, in the order each currency first appears in the list.
QString AccountSidebar::totalText(const QList<std::pair<Currency, qint64>>& balances)
{
    if (balances.isEmpty())
        return tr("No accounts");
    QList<std::pair<Currency, qint64>> sums;
    for (const auto& [currency, balance] : balances) {
        // Balances of 100 in one currency, 50 in another and -30 in the first give two sums, 70
        // and 50, in that order. The currency is copied into the lambda under a new name because
        // C++17 does not allow a structured binding to be captured directly.
        auto it = std::find_if(sums.begin(), sums.end(), [c = currency](const auto& sum) { return sum.first == c; });
        if (it == sums.end())
            sums.append({currency, balance});
        else
            it->second = Money::saturatingAdd(it->second, balance);
    }
    QStringList parts;
    for (const auto& [currency, sum] : sums)
        parts << Money::format(sum, currency);
    return tr("Total: %1").arg(parts.join(QStringLiteral("  ·  ")));
}

// Lays out the icon on the left and a column beside it, with name and balance on one line and the
// subtitle below. The returned widget has no parent until rebuild hands it to the list.
QWidget* AccountSidebar::buildRow(const Account& account, qint64 balance)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("accountRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 8, 8, 8);
    layout->setSpacing(8);

    auto* icon = new QLabel(QString(typeGlyph(account.type)), row);
    icon->setObjectName(QStringLiteral("accountIcon"));
    icon->setFixedSize(24, 24);
    icon->setAlignment(Qt::AlignCenter);
    QFont iconFont(QStringLiteral("Material Icons"));
    iconFont.setPixelSize(22);
    icon->setFont(iconFont);
    icon->setStyleSheet(colorSheet(Style::Color::accentLight().name()));
    layout->addWidget(icon, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    layout->addLayout(column, 1);
    // Spare height goes above and below the two lines, which stay together.
    column->addStretch(1);
    auto* firstLine = new QHBoxLayout;
    firstLine->setSpacing(8);
    firstLine->setAlignment(Qt::AlignVCenter);
    column->addLayout(firstLine);

    auto* name = new ElidedLabel(row);
    name->setObjectName(QStringLiteral("accountName"));
    name->setTextFormat(Qt::PlainText);
    Style::Font::applyRole(name, Style::Font::BodyMedium);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    name->setStyleSheet(colorSheet(QLatin1String(kNameColor)));
    // A tool tip reads markup whenever the text looks like it; a name that
    // does is escaped so it shows as typed.
    name->setToolTip(Qt::mightBeRichText(account.name)
                         ? QStringLiteral("<p>%1</p>").arg(account.name.toHtmlEscaped())
                         : account.name);
    name->setText(account.name);
    firstLine->addWidget(name, 1);

    const QString amount = Money::format(balance, account.currency);
    QLabel* balanceLabel = plainLabel(amount, row);
    balanceLabel->setObjectName(QStringLiteral("accountBalance"));
    Style::Font::applyRole(balanceLabel, Style::Font::Monospace);
    balanceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A balance of exactly zero takes the positive color.
    balanceLabel->setStyleSheet(colorSheet(QLatin1String(balance < 0 ? kNegativeColor : kPositiveColor)));
    // The fixed policy and the measured minimum width keep the amount whole. When the sidebar
    // narrows, the name gives up the space, as it alone has a stretch factor on this line. The
    // measurement uses the same monospace role the label is given, plus 4px to spare.
    balanceLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    balanceLabel->setMinimumWidth(QFontMetrics(Style::Font::monospace()).horizontalAdvance(amount) + 4);
    firstLine->addWidget(balanceLabel, 0);

    QLabel* subtitle = plainLabel(subtitleOf(account), row);
    subtitle->setObjectName(QStringLiteral("accountSubtitle"));
    Style::Font::applyRole(subtitle, Style::Font::Caption);
    subtitle->setStyleSheet(colorSheet(QLatin1String(kSubtitleColor)));
    column->addWidget(subtitle);
    column->addStretch(1);
    return row;
}

// Binds Alt and a digit to the first rows as they stand, so it has to run after the list is
// filled. The old shortcuts are deleted first: two enabled ones with the same keys in one window
// would be ambiguous, and neither would emit activated.
void AccountSidebar::rebuildShortcuts()
{
    qDeleteAll(m_shortcuts);
    m_shortcuts.clear();
    const int rows = std::min(m_list->count(), kShortcutRows);
    for (int i = 0; i < rows; ++i) {
        const QString id = m_list->item(i)->data(Qt::UserRole).toString();
        // Row 0 gets Alt+1 and row 8 gets Alt+9; row 9 gets Alt+0, matching the order of the
        // digits on the keyboard.
        const Qt::Key digit = i < 9 ? Qt::Key(Qt::Key_1 + i) : Qt::Key_0;
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | digit), m_shortcutHost);
        shortcut->setContext(Qt::WindowShortcut);
        // The id is captured by value, so the shortcut does not depend on the list item, which the
        // next rebuild deletes.
        connect(shortcut, &QShortcut::activated, this, [this, id] { emit accountActivated(id); });
        m_shortcuts.append(shortcut);
    }
}

QStringList AccountSidebar::accountIds() const
{
    QStringList ids;
    ids.reserve(m_list->count());
    for (int row = 0; row < m_list->count(); ++row)
        ids << m_list->item(row)->data(Qt::UserRole).toString();
    return ids;
}

// Changing the current row from code does not emit itemClicked, so highlighting never comes back
// as accountActivated. An empty or unknown id leaves the current row as it is.
void AccountSidebar::highlight(const QString& accountId)
{
    if (accountId.isEmpty())
        return;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toString() == accountId) {
            m_list->setCurrentRow(row);
            return;
        }
    }
}

void AccountSidebar::onItemClicked(QListWidgetItem* item)
{
    const QString id = item ? item->data(Qt::UserRole).toString() : QString();
    if (!id.isEmpty())
        emit accountActivated(id);
}

// After a drag the rows' order from the top becomes the accounts' sort
// order. The stored order comes back through accountsChanged; a failed
// write rebuilds from the database, so the list never shows an order that
// is not stored.
void AccountSidebar::storeOrder()
{
    // Dragging the third of the accounts A, B, C to the top stores C as 0, A as 1 and B as 2. The
    // rows are numbered afresh from the top, so no earlier sort value is needed.
    QList<std::pair<QString, int>> orders;
    for (int row = 0; row < m_list->count(); ++row) {
        const QString id = m_list->item(row)->data(Qt::UserRole).toString();
        if (!id.isEmpty())
            orders.append({id, row});
    }
    // Rebuilding inside the drop would delete the rows the view is still
    // moving: the rebuild runs on the next turn.
    if (!m_state->accounts()->updateSortOrder(orders))
        scheduleRebuild();
}

void AccountSidebar::fitRowWidths()
{
    const int width = m_list->viewport()->width();
    // A viewport without width has nothing to fit, and the hints keep their last usable width.
    if (width <= 0)
        return;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        const QSize hint = item->sizeHint();
        // Changing a hint makes the list lay itself out again, so rows that already fit are left
        // alone.
        if (hint.width() != width)
            item->setSizeHint(QSize(width, hint.height()));
    }
}

void AccountSidebar::showContextMenu(const QPoint& pos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("accountContextMenu"));
    menu.addAction(tr("New Account..."), this, &AccountSidebar::newAccountRequested);
    QListWidgetItem* item = m_list->itemAt(pos);
    // A click on empty space finds no item and leaves the id empty, so the menu then offers only
    // the new account entry.
    const QString id = item ? item->data(Qt::UserRole).toString() : QString();
    if (!id.isEmpty()) {
        // The name is read from the repository because the item stores only the id. If the account
        // is not found the entries still appear, with an empty name.
        const std::optional<Account> account = m_state->accounts()->getById(id);
        const QString name = menuSafe(account ? account->name : QString());
        menu.addSeparator();
        menu.addAction(tr("Edit \"%1\"...").arg(name), this, [this, id] { emit editRequested(id); });
        menu.addAction(tr("Reconcile..."), this, [this, id] { emit reconcileRequested(id); });
        menu.addAction(tr("Reconciliation History..."), this, [this, id] { emit reconciliationHistoryRequested(id); });
        menu.addAction(tr("Rename Payees..."), this, [this, id] { emit payeesRequested(id); });
        menu.addSeparator();
        menu.addAction(tr("Share..."), this, [this, id] { emit shareRequested(id); });
        menu.addSeparator();
        // The entry only asks for the deletion through a signal; neither the row nor the account
        // is touched here.
        menu.addAction(tr("Delete \"%1\"").arg(name), this, [this, id] { emit deleteRequested(id); });
    }
    // The position is relative to the viewport, so the viewport maps it to the screen. exec runs
    // its own event loop, in which a rebuild may delete the clicked item; the actions therefore
    // hold copies of the id, not the item.
    menu.exec(m_list->viewport()->mapToGlobal(pos));
}
