#include "ui/screens/RegisterScreen.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/PreferencesRepository.h"
#include "data/TransactionRepository.h"
#include "models/Account.h"
#include "models/RegisterEntry.h"
#include "ui/dialogs/RegisterFilterDialog.h"
#include "ui/screens/RegisterDelegate.h"
#include "ui/screens/RegisterModel.h"
#include "ui/screens/RegisterTableView.h"
#include "ui/widgets/AmountToolTips.h"
#include "util/Money.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

QString mutedStyle(const char* color)
{
    return QStringLiteral("color: %1;").arg(QLatin1String(color));
}

// Gives the shortcut as the platform writes it, e.g. "Ctrl+D" on Windows and the Command symbol
// with D on macOS.
QString nativeKeys(QKeyCombination keys)
{
    return QKeySequence(keys).toString(QKeySequence::NativeText);
}

// Stacks a muted caption over an empty value label and returns the value label for the caller to
// fill later. The labels belong to parent; the inner layout passes to row through addLayout.
QLabel* addTotalBlock(QHBoxLayout* row, QWidget* parent, const QString& caption, const QString& objectName)
{
    auto* block = new QVBoxLayout;
    block->setSpacing(Style::Spacing::Xs);
    auto* captionLabel = new QLabel(caption, parent);
    Style::Font::applyRole(captionLabel, Style::Font::Caption);
    captionLabel->setStyleSheet(mutedStyle(Style::Color::Muted));
    captionLabel->setAlignment(Qt::AlignHCenter);
    auto* value = new QLabel(parent);
    value->setObjectName(objectName);
    value->setTextFormat(Qt::PlainText);
    Style::Font::applyRole(value, Style::Font::Subhead);
    value->setAlignment(Qt::AlignHCenter);
    block->addWidget(captionLabel);
    block->addWidget(value);
    row->addLayout(block);
    return value;
}

}

// One preference key per account, so each account keeps its own filter: id "a1" gives
// "registerFilter_a1".
QString filterPrefKey(const QString& accountId)
{
    return QStringLiteral("registerFilter_%1").arg(accountId);
}

// The build steps depend on their order: connectTable uses the view, model and delegate that
// buildTable creates. The table gets stretch 1, so it takes the spare height between header and
// footer.
RegisterScreen::RegisterScreen(AppState* state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(Style::Spacing::page());
    buildHeader(page);
    buildTable();
    connectTable();
    page->addWidget(m_view, 1);
    buildFooter(page);
}

// The children outlive this part of the object: an editor closing while
// the table is torn down must not call back into a page that is gone.
RegisterScreen::~RegisterScreen()
{
    m_view->removeEventFilter(this);
    m_view->viewport()->removeEventFilter(this);
    // The selection model is a sender of its own, so disconnecting the view would not end its
    // currentChanged connection.
    disconnect(m_view->selectionModel(), nullptr, this, nullptr);
    disconnect(m_delegate, nullptr, this, nullptr);
    disconnect(m_view, nullptr, this, nullptr);
    disconnect(m_model, nullptr, this, nullptr);
}

// Expects page to be a QVBoxLayout: it is cast to one below, because QLayout itself has no
// addLayout or addSpacing.
void RegisterScreen::buildHeader(QLayout* page)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(Style::Spacing::Lg);
    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("accountNameLabel"));
    m_nameLabel->setTextFormat(Qt::PlainText);
    Style::Font::applyRole(m_nameLabel, Style::Font::Headline);
    header->addWidget(m_nameLabel);
    header->addStretch();
    m_clearedValue = addTotalBlock(header, this, tr("Cleared"), QStringLiteral("clearedValue"));
    m_unclearedValue = addTotalBlock(header, this, tr("Uncleared"), QStringLiteral("unclearedValue"));
    m_balanceValue = addTotalBlock(header, this, tr("Balance"), QStringLiteral("balanceValue"));
    Style::Font::applyRoleWeight(m_balanceValue, Style::Font::Subhead, QFont::Bold);

    m_filterButton = new QPushButton(this);
    m_filterButton->setObjectName(QStringLiteral("filterButton"));
    // Click focus keeps the button out of the Tab order while it still takes focus from the mouse.
    m_filterButton->setFocusPolicy(Qt::ClickFocus);
    connect(m_filterButton, &QPushButton::clicked, this, &RegisterScreen::showFilterDialog);
    updateFilterButton();
    header->addWidget(m_filterButton);

    m_reconcileButton = new QPushButton(tr("Reconcile"), this);
    m_reconcileButton->setObjectName(QStringLiteral("reconcileButton"));
    m_reconcileButton->setFocusPolicy(Qt::ClickFocus);
    // m_accountId is read at the click, not here, so the signal names the account shown at that
    // moment.
    connect(m_reconcileButton, &QPushButton::clicked, this, [this] { emit reconcileRequested(m_accountId); });
    header->addWidget(m_reconcileButton);
    static_cast<QVBoxLayout*>(page)->addLayout(header);

    m_institutionLabel = new QLabel(this);
    m_institutionLabel->setObjectName(QStringLiteral("institutionLabel"));
    m_institutionLabel->setTextFormat(Qt::PlainText);
    Style::Font::applyRole(m_institutionLabel, Style::Font::Caption);
    m_institutionLabel->setStyleSheet(mutedStyle(Style::Color::Muted));
    // Stays hidden until reload finds an institution to show.
    m_institutionLabel->hide();
    page->addWidget(m_institutionLabel);
    static_cast<QVBoxLayout*>(page)->addSpacing(Style::Spacing::Sm);
}

void RegisterScreen::buildTable()
{
    m_model = new RegisterModel(this);
    m_delegate = new RegisterDelegate(m_state, QString(), this);
    m_view = new RegisterTableView(this);
    m_view->setObjectName(QStringLiteral("registerTable"));
    m_view->setRegisterScreen(this);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setAlternatingRowColors(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setTabKeyNavigation(false);
    m_view->setFocusPolicy(Qt::StrongFocus);
    m_view->verticalHeader()->hide();
    m_view->setShowGrid(false);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->verticalHeader()->setDefaultSectionSize(Style::Dim::TableRowHeight);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);

    QHeaderView* header = m_view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(24);
    m_view->setSortingEnabled(true);
    header->setSortIndicatorShown(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    new AmountToolTips(m_view, {RegisterModel::ColPayment, RegisterModel::ColDeposit, RegisterModel::ColBalance});
}

void RegisterScreen::connectTable()
{
    QHeaderView* header = m_view->horizontalHeader();
    connect(header, &QHeaderView::customContextMenuRequested, this, &RegisterScreen::showHeaderContextMenu);
    connect(header, &QHeaderView::sectionResized, this, &RegisterScreen::onSectionResized);
    connect(m_model, &RegisterModel::sortChanged, this, &RegisterScreen::onSortChanged);
    restoreColumnLayout();
    connect(m_state->preferences(), &PreferencesRepository::changed, this, &RegisterScreen::onPreferenceChanged);
    connect(m_view, &QWidget::customContextMenuRequested, this, &RegisterScreen::onContextMenu);
    connect(m_view, &QAbstractItemView::clicked, this, &RegisterScreen::onClicked);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &RegisterScreen::onDoubleClicked);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, &RegisterScreen::onCurrentChanged);
    // A re-sort resets the model, which drops open editors unread: what is
    // typed in one goes into the buffer first, which follows its transaction.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, &RegisterScreen::noteCursorBeforeReset);
    connect(m_model, &RegisterModel::sortChanged, this, &RegisterScreen::keepCursorThroughSort);
    if (ThemeManager* themes = m_state->themeManager()) {
        connect(themes, &ThemeManager::themeChanged, this, &RegisterScreen::colourBalance);
        connect(themes, &ThemeManager::fontScaleChanged, this, &RegisterScreen::fitColumns);
    }
    connect(m_view, &RegisterTableView::viewportResized, this, &RegisterScreen::fitColumns);
    // An editor closing may end the edit a background reload waits for.
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, this, &RegisterScreen::runPendingRefreshWhenIdle);
}

// A reset drops the open editor unread and the current cell with it: what
// is typed in the editor goes into the buffer first, which follows its
// transaction.
void RegisterScreen::noteCursorBeforeReset()
{
    const QModelIndex current = m_view->currentIndex();
    QWidget* focus = QApplication::focusWidget();
    m_cursorBeforeReset.column = current.isValid() ? current.column() : -1;
    m_cursorBeforeReset.onNewRow = current.isValid() && m_model->isNewRow(current.row());
    m_cursorBeforeReset.onEditingRow = current.isValid() && current.row() == m_model->editingRow();
    m_cursorBeforeReset.focused = focus && (focus == m_view || m_view->isAncestorOf(focus));
    if (QWidget* editor = openEditor())
        m_delegate->setModelData(editor, m_model, current);
}

// The model followed the row being typed into; the cursor goes with it,
// so the next key moves on from the same field of the same row.
void RegisterScreen::keepCursorThroughSort()
{
    const CursorBeforeReset& before = m_cursorBeforeReset;
    if (before.column < 0 || !(before.onNewRow || before.onEditingRow))
        return;
    const int row = before.onNewRow ? m_model->newRowIndex() : m_model->editingRow();
    if (row < 0)
        return;
    const QModelIndex cell = m_model->index(row, before.column);
    m_view->setCurrentIndex(cell);
    m_view->scrollTo(cell);
    if (before.focused)
        m_view->setFocus();
}

void RegisterScreen::buildFooter(QLayout* page)
{
    auto* bottom = new QHBoxLayout;
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("statusLine"));
    m_statusLabel->setTextFormat(Qt::PlainText);
    Style::Font::applyRole(m_statusLabel, Style::Font::Body);
    m_statusLabel->setStyleSheet(
        QStringLiteral("color: %1; padding: 2px 4px;").arg(QLatin1String(Style::Color::Muted)));
    bottom->addWidget(m_statusLabel);
    bottom->addStretch();
    m_hintLabel = new QLabel(this);
    m_hintLabel->setObjectName(QStringLiteral("keyHints"));
    m_hintLabel->setTextFormat(Qt::PlainText);
    Style::Font::applyRole(m_hintLabel, Style::Font::Body);
    m_hintLabel->setStyleSheet(
        QStringLiteral("color: %1; padding: 2px 4px;").arg(QLatin1String(Style::Color::SidebarSection)));
    // The arg call with three strings fills %1 to %3 in one pass, so a percent sign inside a key
    // name would not be taken for a placeholder.
    m_hintLabel->setText(tr("%1: save  |  Enter: next  |  %2: delete  |  %3: memorize  |  ': copy above")
                             .arg(nativeKeys(Qt::CTRL | Qt::Key_Return), nativeKeys(Qt::CTRL | Qt::Key_D),
                                  nativeKeys(Qt::CTRL | Qt::Key_M)));
    bottom->addWidget(m_hintLabel);
    static_cast<QVBoxLayout*>(page)->addLayout(bottom);
}

void RegisterScreen::setAccountId(const QString& accountId)
{
    // The buffer belongs to the account being left: nothing of it is kept.
    closeOpenEditor();
    // The order below matters: the buffer is emptied before the new rows arrive, loadFilter runs
    // before reload because reload applies m_filter, and the cursor moves to the new row last,
    // since its index depends on the loaded rows.
    m_accountId = accountId;
    m_refreshPending = false;
    m_delegate->setAccountId(accountId);
    m_model->clearEditFields();
    m_model->setEditingRow(-1);
    loadFilter();
    reload(false);
    focusNewEntryRow();
}

// Two states count as editing: an open cell editor, and a buffer that still differs from what was
// loaded after its editor closed. A memo typed into a row, with the cursor then moved to the payee
// cell, is the second case.
bool RegisterScreen::editInProgress() const
{
    return m_view->isEditing() || m_model->editBufferModified();
}

void RegisterScreen::refresh()
{
    if (m_accountId.isEmpty())
        return;
    // Typing is never thrown away: the reload waits for the edit to end.
    if (editInProgress()) {
        m_refreshPending = true;
        return;
    }
    reload(false);
}

void RegisterScreen::refreshWhenIdle()
{
    if (m_accountId.isEmpty())
        return;
    m_refreshPending = true;
    runPendingRefreshWhenIdle();
}

// Queued: the end of an edit is seen from inside the view's own handlers
// (an editor closing, the current cell moving), where resetting the model
// would pull the ground from under them.
void RegisterScreen::runPendingRefreshWhenIdle()
{
    if ((!m_refreshPending && !m_idleStep) || m_pendingCheckQueued)
        return;
    m_pendingCheckQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_pendingCheckQueued = false;
        if (!editInProgress())
            runWaitingWork();
    });
}

void RegisterScreen::whenIdle(std::function<void()> step)
{
    if (!editInProgress()) {
        step();
        return;
    }
    m_idleStep = std::move(step);
}

// What waited for the edit to end: the reload first, so that a step finds
// the page current. True when a step ran.
bool RegisterScreen::runWaitingWork()
{
    if (m_refreshPending)
        reload(false);
    if (!m_idleStep)
        return false;
    std::exchange(m_idleStep, nullptr)();
    return true;
}

void RegisterScreen::reload(bool keepTyping)
{
    if (m_accountId.isEmpty())
        return;
    const std::optional<Account> account = m_state->accounts()->getById(m_accountId);
    if (!account)
        return;
    m_refreshPending = false;

    m_nameLabel->setText(account->name);
    QString institution = account->institution;
    if (!institution.isEmpty() && !account->accountNumberLast4.isEmpty())
        institution += tr("  ·  *%1").arg(account->accountNumberLast4);
    m_institutionLabel->setText(institution);
    m_institutionLabel->setVisible(!institution.isEmpty());

    const QModelIndex top = m_view->indexAt(QPoint(0, 0));
    const QModelIndex current = m_view->currentIndex();
    const QString topId = top.isValid() ? transactionIdAt(top.row()) : QString();
    const QString currentId = current.isValid() ? transactionIdAt(current.row()) : QString();
    const bool onNewRow = current.isValid() && m_model->isNewRow(current.row());

    QList<RegisterEntry> rows = m_state->transactions()->getRegister(m_accountId);
    qint64 cleared = account->startingBalance;
    qint64 uncleared = 0;
    // The balance is the exact sum brought back to the bounds, as each
    // running balance is; two sums stopped at a bound would not add up to it.
    __int128 balance = account->startingBalance;
    for (RegisterEntry& entry : rows) {
        Transaction& t = entry.transaction;
        // The opening-balance row stands for the starting balance, counted
        // above; it is built for the screen, so it is named in its language.
        if (t.id.isEmpty()) {
            t.payee = tr("Opening Balance");
            continue;
        }
        qint64& total = t.cleared ? cleared : uncleared;
        total = Money::saturatingAdd(total, t.amount);
        balance += t.amount;
    }
    if (m_filter.isActive()) {
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [this](const RegisterEntry& e) { return !m_filter.matches(e.transaction); }),
                   rows.end());
    }

    PreferencesRepository* prefs = m_state->preferences();
    setTwoLineMode(prefs->getBool(QStringLiteral("registerTwoLine"), false));
    setColumnHiddenQuietly(RegisterModel::ColBalance, !prefs->getBool(QStringLiteral("registerShowBalance"), true));

    // An editor still open (a command chosen from another row's menu) holds
    // typing the buffer has not seen yet.
    if (QWidget* editor = keepTyping ? openEditor() : nullptr)
        m_delegate->setModelData(editor, m_model, current);
    const std::optional<Typing> typing = keepTyping ? takeTyping() : std::nullopt;
    m_model->setAccountCurrencies({{m_accountId, account->currency}});
    // The currency may have changed since the account was opened; the cell
    // editors write amounts in it.
    m_delegate->setAccountId(m_accountId);
    m_model->setEntries(rows);
    if (typing)
        putBackTyping(*typing);
    // The new amounts and the columns shown may need other widths.
    fitColumns();

    showTotals(cleared, uncleared, Money::clampExact(balance), account->currency);
    // The new row has no id, but it is no row number either: a cursor on it
    // stays on it wherever the reload put it, and does not land on (and
    // load) the transaction that took its old place.
    const int currentRow = onNewRow ? m_model->newRowIndex() : (current.isValid() ? current.row() : -1);
    restorePosition(currentId, currentRow, current.isValid() ? current.column() : 0, topId,
                    top.isValid() ? top.row() : -1);
}

std::optional<RegisterScreen::Typing> RegisterScreen::takeTyping() const
{
    if (!m_model->editBufferModified())
        return std::nullopt;
    Typing typing;
    typing.transactionId = m_model->editingTransactionId();
    for (int column = 0; column < int(typing.fields.size()); ++column) {
        typing.fields[column] = m_model->editField(column);
        typing.typed[column] = m_model->editFieldModified(column);
    }
    typing.categoryId = m_model->editCategoryId();
    typing.categoryTyped =
        m_model->editCategoryIdModified() || m_model->editFieldModified(RegisterModel::ColCategory);
    typing.autofilledPayee = m_model->autofilledPayee();
    return typing;
}

// A transaction row gets its stored values first, then only the fields the
// user typed over them, but for the cleared mark, which a write may just
// have changed: a dialog may just have stored new values in the others,
// and putting back the old ones would undo that edit at the next save.
void RegisterScreen::putBackTyping(const Typing& typing)
{
    const bool newRow = typing.transactionId.isEmpty();
    int row = m_model->newRowIndex();
    if (!newRow) {
        row = m_model->rowOfTransaction(typing.transactionId);
        if (row < 0)
            return;
        const RegisterEntry& entry = m_model->entryAt(row);
        m_model->loadEditFields(entry.transaction, entry.categoryName);
        m_model->setEditingRow(row);
    }
    for (int column = 0; column < int(typing.fields.size()); ++column) {
        if (newRow || (typing.typed[column] && column != RegisterModel::ColCleared))
            m_model->setEditField(column, typing.fields[column]);
    }
    if (newRow || typing.categoryTyped)
        m_model->setEditCategoryId(typing.categoryId);
    if (newRow)
        m_model->setAutofilledPayee(typing.autofilledPayee);
    m_model->notifyRowChanged(row);
}

void RegisterScreen::showTotals(qint64 cleared, qint64 uncleared, qint64 balance, Currency currency)
{
    m_clearedValue->setText(Money::format(cleared, currency));
    m_unclearedValue->setText(Money::format(uncleared, currency));
    m_balanceValue->setText(Money::format(balance, currency));
    m_balanceNegative = balance < 0;
    colourBalance();
}

// Also on a theme change: the light and dark themes have their own greens and reds.
void RegisterScreen::colourBalance()
{
    const QColor color = m_balanceNegative ? Style::Color::negative() : Style::Color::positive();
    m_balanceValue->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
}

// Finds the row by transaction id, which survives rows being added or moved, and falls back to the
// old row number, capped at the last row: old row 12 in a table of 10 rows gives 9. Returns -1
// when there is neither a match nor a usable number.
int RegisterScreen::rowForRestore(const QString& id, int row) const
{
    const int byId = m_model->rowOfTransaction(id);
    if (byId >= 0)
        return byId;
    if (row < 0 || m_model->rowCount() == 0)
        return -1;
    return std::min(row, m_model->rowCount() - 1);
}

// The order matters: setting the current cell may scroll the view, so the old top row is scrolled
// back afterwards. The last step then moves the view just as far as needed if the current cell
// lies outside it.
void RegisterScreen::restorePosition(const QString& currentId, int currentRow, int currentColumn,
                                     const QString& topId, int topRow)
{
    const int current = rowForRestore(currentId, currentRow);
    if (current >= 0)
        m_view->setCurrentIndex(m_model->index(current, std::max(currentColumn, 0)));
    const int top = rowForRestore(topId, topRow);
    if (top >= 0)
        m_view->scrollTo(m_model->index(top, RegisterModel::ColDate), QAbstractItemView::PositionAtTop);
    if (current >= 0)
        m_view->scrollTo(m_view->currentIndex(), QAbstractItemView::EnsureVisible);
}

void RegisterScreen::focusNewEntryRow()
{
    if (m_model->rowCount() == 0)
        return;
    // The new row sits at one end of the table, depending on the sort, so the view is scrolled to
    // that end.
    if (m_model->newRowAtTop())
        m_view->scrollToTop();
    else
        m_view->scrollToBottom();
    // A negative index means there is no new row; the cursor then stays where it is.
    const int row = m_model->newRowIndex();
    if (row >= 0)
        m_view->setCurrentIndex(m_model->index(row, RegisterModel::ColDate));
}

void RegisterScreen::setTwoLineMode(bool on)
{
    m_delegate->setTwoLineMode(on);
    if (on)
        setColumnHiddenQuietly(RegisterModel::ColMemo, true);
    else
        setColumnHiddenQuietly(RegisterModel::ColMemo,
                               QSettings().value(QStringLiteral("register/colHidden/%1").arg(RegisterModel::ColMemo),
                                                 false)
                                   .toBool());
    m_model->setTwoLineMode(on);
    m_view->verticalHeader()->setDefaultSectionSize(on ? Style::Dim::TableRowHeightTwoLine
                                                       : Style::Dim::TableRowHeight);
    m_view->viewport()->update();
}

void RegisterScreen::loadFilter()
{
    m_filter = RegisterFilter::fromJson(m_state->preferences()->get(filterPrefKey(m_accountId), QString()));
    updateFilterButton();
}

// An inactive filter removes the key instead of storing an empty filter, so preferences hold
// entries just for accounts that are filtered.
void RegisterScreen::saveFilter()
{
    if (m_filter.isActive())
        m_state->preferences()->set(filterPrefKey(m_accountId), m_filter.toJson());
    else
        m_state->preferences()->remove(filterPrefKey(m_accountId));
}

// Cancelling leaves the filter as it was. After accepting, an edited transaction goes through
// refresh, which still reloads at once if its row was merely loaded and nothing in it was changed
// or is open in an editor.
void RegisterScreen::showFilterDialog()
{
    if (m_accountId.isEmpty())
        return;
    RegisterFilterDialog dialog(m_state, m_filter, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_filter = dialog.filter();
    saveFilter();
    updateFilterButton();
    // The user's own change: shown at once, keeping what the new row holds;
    // changes to a transaction row being edited wait as for any reload.
    if (m_model->editingTransactionId().isEmpty() && !m_view->isEditing())
        reload(true);
    else
        refresh();
}

void RegisterScreen::updateFilterButton()
{
    if (!m_filterButton)
        return;
    // The button shows how many filters apply: two give "Filter (2)" in bold, none gives a plain
    // "Filter".
    const int active = m_filter.activeCount();
    m_filterButton->setText(active > 0 ? tr("Filter (%1)").arg(active) : tr("Filter"));
    // Works on a copy of the button's font, so just the weight changes and the size and family
    // stay.
    QFont font = m_filterButton->font();
    font.setBold(active > 0);
    m_filterButton->setFont(font);
    m_filterButton->setToolTip(active > 0 ? tr("Filters are applied. Click to change or clear them.")
                                          : tr("Filter which transactions are listed"));
}

// The timer is bound to this page, so if the page is destroyed before msec milliseconds have
// passed, the callback does not run.
void RegisterScreen::showStatusMessage(const QString& text, int msec)
{
    m_statusLabel->setText(text);
    // Earlier timers stay: whichever fires first clears the line.
    QTimer::singleShot(msec, this, [this] { m_statusLabel->clear(); });
}
