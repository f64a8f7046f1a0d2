// The register page's dialog commands, its two menus and the stored
// column layout.

#include "ui/screens/RegisterScreen.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/PreferencesRepository.h"
#include "models/RegisterEntry.h"
#include "ui/TransactionActions.h"
#include "ui/dialogs/TransactionDetailsDialog.h"
#include "ui/screens/RegisterDelegate.h"
#include "ui/screens/RegisterModel.h"
#include "ui/screens/RegisterTableView.h"
#include "ui/widgets/CellWidth.h"
#include "ui/widgets/ColumnFit.h"

#include <QAction>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QSettings>

namespace {

// Both names are keys in the preferences repository, whereas the layout keys below live in
// QSettings under "register/". Removing the "register" group in resetColumnLayout therefore leaves
// these two choices as they were.
const QString kNewestFirst = QStringLiteral("registerNewestFirst");
const QString kShowBalance = QStringLiteral("registerShowBalance");

// Column 2 is stored as "register/colWidth/2". The number is the model's column index, so
// inserting or reordering columns in RegisterModel would attach saved widths and hidden flags to
// the wrong columns.
QString widthKey(int column)
{
    return QStringLiteral("register/colWidth/%1").arg(column);
}

QString hiddenKey(int column)
{
    return QStringLiteral("register/colHidden/%1").arg(column);
}

// An empty key sequence gives a plain entry with no shortcut text. The action belongs to the menu
// and goes away with it.
QAction* addEntry(QMenu* menu, const QString& text, const QKeySequence& shown)
{
    QAction* action = menu->addAction(text);
    if (!shown.isEmpty()) {
        // Shown only: the keys themselves go through the page's key map.
        action->setShortcut(shown);
        // Widget context ties the shortcut to the menu itself, so it does not compete with the
        // page's handling of the same keys.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
    }
    return action;
}

}

// --- Dialog commands ---

void RegisterScreen::newTransactionDialog()
{
    presentNewTransactionDialog(nullptr, false);
}

// Shared by the plain command and the one that starts from the new row. Nothing happens without an
// account, and a form that reports no new transaction returns before the new row is touched, so
// text typed there survives a cancel.
void RegisterScreen::presentNewTransactionDialog(const Transaction* seed, bool seedFromInlineRow)
{
    if (m_accountId.isEmpty())
        return;
    if (!TransactionActions::presentNewTransaction(m_state, m_accountId, seed, this))
        return;
    if (seedFromInlineRow) {
        // What was typed is now a stored transaction. The fields and the editing row are cleared
        // before the reload, or the same entry would still stand in the new row, ready to be
        // entered twice.
        m_model->clearEditFields();
        m_model->setEditingRow(-1);
    }
    // A form opened on its own leaves what the new row holds in place.
    reload(!seedFromInlineRow);
    focusNewEntryRowUnlessTyping();
}

// Moving to the new row would drop what another row holds typed: a form
// chosen from a row's menu leaves the cursor on the row being typed in.
void RegisterScreen::focusNewEntryRowUnlessTyping()
{
    // The cursor moves when no existing transaction is being edited, or when one is open but
    // nothing in it has changed. Only changed text in an existing row holds it back.
    if (m_model->editingTransactionId().isEmpty() || !m_model->editBufferModified())
        focusNewEntryRow();
}

void RegisterScreen::editNewRowInDialog()
{
    // The open cell editor is flushed first, because the seed is built from the model's edit
    // fields and would otherwise miss what is still being typed.
    flushCurrentEditor();
    const Transaction seed = m_model->editFieldsAsTransaction(m_accountId);
    presentNewTransactionDialog(&seed, true);
}

// The row is turned into a transaction once, at the start. A row without one does nothing, and the
// reload runs only if the action reports a change; duplicate, split and delete follow the same
// pattern.
void RegisterScreen::editTransactionInDialog(int row)
{
    const std::optional<Transaction> t = transactionAt(row);
    if (t && TransactionActions::editInDialog(m_state, *t, this))
        reload(true);
}

void RegisterScreen::duplicateTransaction(int row)
{
    const std::optional<Transaction> t = transactionAt(row);
    if (t && TransactionActions::duplicate(m_state, *t, this)) {
        reload(true);
        focusNewEntryRowUnlessTyping();
    }
}

void RegisterScreen::splitTransaction(int row)
{
    const std::optional<Transaction> t = transactionAt(row);
    if (t && TransactionActions::editSplits(m_state, *t, this))
        reload(true);
}

// Runs the dialog modally and then acts on what it asked for. The dialog is a local, so its
// answers can still be read after exec returns, and t is held by value, so its id outlives the
// reload.
void RegisterScreen::showTransactionDetails(int row)
{
    const std::optional<Transaction> t = transactionAt(row);
    if (!t)
        return;
    TransactionDetailsDialog dialog(m_state, *t, this);
    dialog.exec();
    // Reloads however the dialog was closed, unlike the other commands, which wait for a reported
    // change.
    reload(true);
    // After a deletion there is no row left for an edit or duplicate request to act on.
    if (dialog.wasDeleted())
        return;
    // The reload may have moved the rows: the command follows the id.
    if (dialog.editRequested())
        runOnTransaction(t->id, &RegisterScreen::editTransactionInDialog);
    else if (dialog.duplicateRequested())
        runOnTransaction(t->id, &RegisterScreen::duplicateTransaction);
}

void RegisterScreen::deleteTransaction(int row)
{
    const std::optional<Transaction> t = transactionAt(row);
    if (t && TransactionActions::confirmAndDelete(m_state, *t, this))
        reload(true);
}

// Looks the id up at the moment of the call, so the command gets the current row number. An id no
// longer in the register gives a negative row, and the command is dropped.
void RegisterScreen::runOnTransaction(const QString& transactionId, void (RegisterScreen::*command)(int))
{
    const int row = m_model->rowOfTransaction(transactionId);
    if (row >= 0)
        (this->*command)(row);
}

// Takes an id rather than a row, so it does not go through runOnTransaction. The row is passed on
// unchecked: transactionAt has to return nothing for an id that was not found.
void RegisterScreen::toggleClearedById(const QString& transactionId)
{
    const int row = m_model->rowOfTransaction(transactionId);
    const std::optional<Transaction> t = transactionAt(row);
    if (t && TransactionActions::toggleCleared(m_state, *t))
        reload(true);
}

// --- Context menu ---

void RegisterScreen::onContextMenu(QPoint pos)
{
    // Both indexAt and the mapping to screen coordinates below work in viewport coordinates, so
    // pos must be relative to the viewport and not to the whole view, which also contains the
    // header.
    const QModelIndex index = m_view->indexAt(pos);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("registerContextMenu"));
    connect(addEntry(&menu, tr("&Insert New"), QKeySequence(Qt::CTRL | Qt::Key_I)), &QAction::triggered, this,
            &RegisterScreen::insertNewRow);
    connect(addEntry(&menu, tr("&New Transaction..."), QKeySequence(QKeySequence::New)), &QAction::triggered, this,
            &RegisterScreen::newTransactionDialog);
    // The new row has no stored transaction, so its dialog entry is seeded from the typed fields.
    // Below the last row the index is invalid and the menu keeps only the two commands for new
    // transactions.
    if (index.isValid() && m_model->isNewRow(index.row())) {
        connect(addEntry(&menu, tr("&Edit in Dialog..."), QKeySequence(Qt::CTRL | Qt::Key_E)), &QAction::triggered,
                this, &RegisterScreen::editNewRowInDialog);
    } else if (index.isValid() && isTransactionRow(index.row())) {
        addRowEntries(&menu, transactionIdAt(index.row()));
    }
    menu.exec(m_view->viewport()->mapToGlobal(pos));
}

// Each entry keeps the id under the pointer and finds that transaction
// again when chosen: a reload while the menu was open may move it.
void RegisterScreen::addRowEntries(QMenu* menu, const QString& id)
{
    // The lookup is not checked here, so the id must belong to a row now in the model;
    // onContextMenu has just read it from one. The reference is used only while the menu is built,
    // and the handlers keep the id instead.
    const Transaction& t = m_model->entryAt(m_model->rowOfTransaction(id)).transaction;
    // Builds a handler for one command. The id must be captured by value: the string passed in by
    // onContextMenu is a temporary that is gone before the menu is shown.
    const auto onRow = [this, id](void (RegisterScreen::*command)(int)) {
        return [this, id, command] { runOnTransaction(id, command); };
    };
    menu->addSeparator();
    connect(addEntry(menu, tr("Show De&tails..."), QKeySequence(Qt::ALT | Qt::Key_Return)), &QAction::triggered, this,
            onRow(&RegisterScreen::showTransactionDetails));
    // A transfer has no categories to split its amount across.
    if (!t.isTransfer()) {
        connect(addEntry(menu, t.isSplit ? tr("Edit &Splits...") : tr("&Split Transaction..."), QKeySequence()),
                &QAction::triggered, this, onRow(&RegisterScreen::splitTransaction));
    }
    connect(addEntry(menu, tr("&Edit in Dialog..."), QKeySequence(Qt::CTRL | Qt::Key_E)), &QAction::triggered, this,
            onRow(&RegisterScreen::editTransactionInDialog));
    connect(addEntry(menu, tr("Du&plicate..."), QKeySequence()), &QAction::triggered, this,
            onRow(&RegisterScreen::duplicateTransaction));
    // A reconciled transaction belongs to a finished statement: no toggle.
    if (!t.reconciled) {
        connect(addEntry(menu, t.cleared ? tr("Mark &Uncleared") : tr("Mark &Cleared"), QKeySequence()),
                &QAction::triggered, this, [this, id] { toggleClearedById(id); });
    }
    connect(addEntry(menu, tr("&Delete"), QKeySequence(Qt::CTRL | Qt::Key_D)), &QAction::triggered, this,
            onRow(&RegisterScreen::deleteTransaction));
}

// --- Header menu and column layout ---

void RegisterScreen::showHeaderContextMenu(QPoint pos)
{
    // Allocated on the heap because popup returns at once, while the menu is still open. It
    // deletes itself on closing.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("registerHeaderMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSection(tr("Show columns"));
    for (int column = 0; column < RegisterModel::ColumnCount; ++column) {
        QAction* action = menu->addAction(m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        action->setCheckable(true);
        // The check mark is set before toggled is connected, so building the menu does not change
        // or store anything.
        action->setChecked(!m_view->isColumnHidden(column));
        // These entries are greyed out because restoreColumnLayout overrides their stored flags:
        // the date is always shown, and the memo column is always hidden in two-line mode.
        if (column == RegisterModel::ColDate
            || (column == RegisterModel::ColMemo && m_delegate->twoLineMode()))
            action->setEnabled(false);
        if (column == RegisterModel::ColBalance) {
            // The column follows at the reload the preference change brings.
            connect(action, &QAction::toggled, this,
                    [this](bool on) { m_state->preferences()->setBool(kShowBalance, on); });
        } else {
            connect(action, &QAction::toggled, this, [this, column](bool on) { setColumnShown(column, on); });
        }
    }
    menu->addSeparator();
    QAction* reset = menu->addAction(tr("Reset register layout"));
    reset->setObjectName(QStringLiteral("resetLayoutAction"));
    connect(reset, &QAction::triggered, this, &RegisterScreen::resetColumnLayout);
    menu->popup(m_view->horizontalHeader()->mapToGlobal(pos));
}

void RegisterScreen::setColumnShown(int column, bool shown)
{
    // The column is hidden or shown before the fit, because fitColumns reads the hidden state from
    // the view. The stored flag is the inverse of shown: unticking a column writes true.
    setColumnHiddenQuietly(column, !shown);
    QSettings().setValue(hiddenKey(column), !shown);
    fitColumns();
}

// Changes visibility with m_restoringLayout raised, so that onSectionResized ignores resizes
// caused by it. The old value is put back rather than false, so a call made during a restore does
// not end it early.
void RegisterScreen::setColumnHiddenQuietly(int column, bool hidden)
{
    if (m_view->isColumnHidden(column) == hidden)
        return;
    const bool restoring = m_restoringLayout;
    m_restoringLayout = true;
    m_view->setColumnHidden(column, hidden);
    m_restoringLayout = restoring;
}

void RegisterScreen::resetColumnLayout()
{
    QSettings settings;
    // Removing the group clears every key below it: widths, hidden flags and the stored sort. The
    // restore that follows then finds only defaults.
    settings.remove(QStringLiteral("register"));
    restoreColumnLayout();
}

int RegisterScreen::defaultColumnWidth(int column)
{
    // One width per model column, in index order, so a new column needs its entry here. An index
    // outside the range gets 100.
    static const int widths[RegisterModel::ColumnCount] = {130, 60, 250, 180, 180, 100, 100, 35, 110};
    const int base = column >= 0 && column < RegisterModel::ColumnCount ? widths[column] : 100;
    // Integer arithmetic rounds down: at 125 percent a base of 130 becomes 16250 / 100 = 162.
    const int percent = Style::Font::userFontScalePercent();
    // A smaller font never narrows the columns.
    return percent > 100 ? base * percent / 100 : base;
}

// Used when no sort has been stored: by date, oldest first unless the preference asks for newest
// first.
void RegisterScreen::resolveDefaultSort(int& column, Qt::SortOrder& order) const
{
    column = RegisterModel::ColDate;
    order = m_state->preferences()->getBool(kNewestFirst, false) ? Qt::DescendingOrder : Qt::AscendingOrder;
}

void RegisterScreen::restoreColumnLayout()
{
    QSettings settings;
    QHeaderView* header = m_view->horizontalHeader();
    // While this is set, onSectionResized stores nothing. Without it, the defaults applied here
    // would be saved as widths chosen by the user, and fitColumns would treat them as such.
    m_restoringLayout = true;
    for (int column = 0; column < RegisterModel::ColumnCount; ++column)
        header->resizeSection(column, settings.value(widthKey(column), defaultColumnWidth(column)).toInt());
    const bool showBalance = m_state->preferences()->getBool(kShowBalance, true);
    for (int column = 0; column < RegisterModel::ColumnCount; ++column) {
        bool hidden = settings.value(hiddenKey(column), false).toBool();
        // Three cases overrule the stored flag: the date column never hides, the balance follows
        // its preference, and the memo column is hidden in two-line mode whatever was saved.
        if (column == RegisterModel::ColDate)
            hidden = false;
        else if (column == RegisterModel::ColBalance)
            hidden = !showBalance;
        else if (column == RegisterModel::ColMemo && m_delegate->twoLineMode())
            hidden = true;
        m_view->setColumnHidden(column, hidden);
    }
    m_restoringLayout = false;
    // Runs after the visibility loop because hidden columns are passed to the fit as hidden.
    fitColumns();

    int column = 0;
    Qt::SortOrder order = Qt::AscendingOrder;
    // Testing for the key tells a sort that was stored from none at all, since column 0 is itself
    // a valid choice.
    if (settings.contains(QStringLiteral("register/sortColumn"))) {
        column = settings.value(QStringLiteral("register/sortColumn")).toInt();
        order = settings.value(QStringLiteral("register/sortOrder"), 0).toInt() == 1 ? Qt::DescendingOrder
                                                                                      : Qt::AscendingOrder;
    } else {
        resolveDefaultSort(column, order);
    }
    // A stored index outside the present columns falls back to the date column but keeps the
    // stored order.
    if (column < 0 || column >= RegisterModel::ColumnCount)
        column = RegisterModel::ColDate;
    m_view->sortByColumn(column, order);
}

// The narrowest a column may get before the fit stops at it: the longest
// text it shows, or its header for the columns of free text.
int RegisterScreen::fitMinimum(int column) const
{
    QHeaderView* header = m_view->horizontalHeader();
    switch (column) {
    case RegisterModel::ColDate:
        return CellWidth::forTexts(m_view, m_view->font(), {QStringLiteral("12/31/2027")});
    case RegisterModel::ColPayment:
    case RegisterModel::ColDeposit:
    case RegisterModel::ColBalance: {
        // The longest amounts in the model are joined by a fixed long sample, so the minimum does
        // not drop below the sample's width when the register is empty or holds small amounts.
        // Measuring uses the monospace font, not the view's own.
        const QStringList amounts = m_model->widestAmountTexts() << CellWidth::longestAmount();
        return CellWidth::forTexts(m_view, Style::Font::monospace(), amounts);
    }
    default:
        return CellWidth::forTexts(header, header->font(),
                                   {m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()});
    }
}

// Shares the viewport width among the columns. Each pass starts from the stored or default widths,
// not from the current ones, so a column squeezed in a narrow window can widen again when there is
// room.
void RegisterScreen::fitColumns()
{
    const QSettings settings;
    QList<ColumnFit::Column> columns;
    for (int column = 0; column < RegisterModel::ColumnCount; ++column) {
        ColumnFit::Column fitted;
        fitted.userSet = settings.contains(widthKey(column));
        fitted.width = fitted.userSet ? settings.value(widthKey(column)).toInt() : defaultColumnWidth(column);
        fitted.minimum = fitMinimum(column);
        // Marks the three free-text columns as the ones to give way when space is short.
        fitted.givesWay = column == RegisterModel::ColPayee || column == RegisterModel::ColCategory
            || column == RegisterModel::ColMemo;
        // Half the default width, so a default of 250 gives 125. It grows with the font scale,
        // because the default does.
        fitted.comfortable = defaultColumnWidth(column) / 2;
        fitted.hidden = m_view->isColumnHidden(column);
        columns << fitted;
    }
    const QList<int> widths = ColumnFit::fit(columns, m_view->viewport()->width());
    QHeaderView* header = m_view->horizontalHeader();
    const bool restoring = m_restoringLayout;
    // The fitted widths depend on the window and must not be stored as the user's own, so
    // onSectionResized is held off during the loop.
    m_restoringLayout = true;
    for (int column = 0; column < RegisterModel::ColumnCount; ++column) {
        // Hidden sections are left alone, and a width that already matches causes no resize.
        if (!columns.at(column).hidden && header->sectionSize(column) != widths.at(column))
            header->resizeSection(column, widths.at(column));
    }
    m_restoringLayout = restoring;
}

void RegisterScreen::onSectionResized(int logicalIndex, int, int newSize)
{
    // Hiding a column resizes it to nothing; that is no width to keep.
    if (m_restoringLayout || newSize <= 0 || m_view->isColumnHidden(logicalIndex))
        return;
    // From here on fitColumns finds the key and treats the width as set by the user, until the
    // layout is reset.
    QSettings().setValue(widthKey(logicalIndex), newSize);
}

void RegisterScreen::onSortChanged(int column, Qt::SortOrder order)
{
    QSettings settings;
    settings.setValue(QStringLiteral("register/sortColumn"), column);
    // Stored as 1 for descending and 0 for ascending, which is how restoreColumnLayout reads it
    // back.
    settings.setValue(QStringLiteral("register/sortOrder"), order == Qt::DescendingOrder ? 1 : 0);
}

void RegisterScreen::onPreferenceChanged(const QString& key)
{
    // Only the sort preference is handled here. A change to the balance preference passes through
    // without effect, as that column is updated by the reload.
    if (key != kNewestFirst)
        return;
    // Sorts by date even if another column was in use, because the preference is about date order.
    m_view->sortByColumn(RegisterModel::ColDate,
                         m_state->preferences()->getBool(kNewestFirst, false) ? Qt::DescendingOrder
                                                                              : Qt::AscendingOrder);
}
