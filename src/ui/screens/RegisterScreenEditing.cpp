// The register page's row editing: the key map, the walk along the fields,
// the save of a typed row and the row commands.

#include "ui/screens/RegisterScreen.h"

#include "app/AppState.h"
#include "data/CategoryRepository.h"
#include "data/RecurringRepository.h"
#include "data/TransactionRepository.h"
#include "models/Category.h"
#include "models/RegisterEntry.h"
#include "ui/TransactionActions.h"
#include "ui/screens/RegisterDelegate.h"
#include "ui/screens/RegisterModel.h"
#include "ui/screens/RegisterTableView.h"
#include "ui/widgets/CategoryItems.h"
#include "ui/widgets/DateShortcuts.h"
#include "util/Money.h"

#include "ui/dialogs/RecurringFormDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUuid>
#include <memory>

namespace {

// Turns keys, clicks and field moves on the register table into edits of one row, and stores that
// row. Typed text goes from the cell editor into the model's single edit buffer, which belongs
// either to the new row (editing row -1) or to one existing transaction. A save first flushes the
// open editor, then reads and checks the buffer, writes through TransactionActions, reloads, and
// only then places the cursor, because a reload may move rows. A refused save leaves the buffer
// alone and reopens the row. Code that reads the buffer therefore relies on the editor having been
// flushed before.
const QString kPayeeMemoEditor = QStringLiteral("PayeeMemoEditor");
const QString kPayeeEdit = QStringLiteral("payeeEdit");
const QString kMemoEdit = QStringLiteral("memoEdit");

// Enter, clicks and copy-from-above ask this for split transactions, whose category and amounts
// cannot be typed in the row. It judges the column alone; callers check separately that the row is
// a split.
bool isSplitLockedColumn(int column)
{
    return column == RegisterModel::ColCategory || column == RegisterModel::ColPayment
        || column == RegisterModel::ColDeposit;
}

// The search starts at the parent, so a widget never matches itself, and a null widget gives null.
QWidget* ancestorNamed(QWidget* widget, const QString& name)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

// Payment and Deposit both go through here, so the user's decimal setting applies to them alike.
// No value means the text could not be read, which is different from a readable zero.
std::optional<qint64> readAmount(const QString& text, Currency currency)
{
    return Money::autoDecimalEnabled() ? Money::tryParseImplied(text, currency) : Money::tryParse(text, currency);
}

std::optional<RecurringTransaction> runMemorizeForm(AppState* state, const RecurringTransaction& seed,
                                                    QWidget* parent)
{
    // The dialog has a Qt parent, yet the unique_ptr deletes it as soon as this function returns.
    // The result is returned by value, so it outlives the form.
    const std::unique_ptr<RecurringFormDialog> dialog(RecurringFormDialog::createFromSeed(state, seed, parent));
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->recurring();
}

// One function-local static serves every register page in the process, so replacing the dialog
// affects all of them. It is set to the real form on first use.
RegisterScreen::MemorizeDialog& memorizeDialog()
{
    static RegisterScreen::MemorizeDialog dialog = runMemorizeForm;
    return dialog;
}

}

struct RegisterScreen::RowValues {
    QDate date;
    QString dateText;
    QString payee;
    QString checkNumber;
    QString memo;
    QString categoryId;
    QString destinationAccountId;
    // Signed: a payment is negative and a deposit positive, whichever of the two columns it was
    // typed in.
    qint64 amount = 0;
    bool cleared = false;
    // Which fields (by column) were changed in this edit. An existing row's
    // save writes only those: the others stay as stored, where a sync or a
    // reconciliation may have put newer values while the row was typed in.
    std::array<bool, RegisterModel::EditFieldCount> changed{};
    // Two columns feed one stored amount, so a change in either counts. Moving a figure from
    // Payment to Deposit changes only the sign, and still has to be written.
    bool amountChanged() const
    {
        return changed[RegisterModel::ColPayment] || changed[RegisterModel::ColDeposit];
    }
};

void RegisterScreen::setMemorizeDialog(MemorizeDialog dialog)
{
    memorizeDialog() = dialog ? std::move(dialog) : MemorizeDialog(runMemorizeForm);
}

// --- Rows and editors ---

bool RegisterScreen::isTransactionRow(int row) const
{
    // The range and new-row tests must come before entryAt, which is reached only for a row that
    // has an entry. Callers can thus pass any row number, including the -1 that editingRow gives
    // for the new row.
    if (row < 0 || row >= m_model->rowCount() || m_model->isNewRow(row))
        return false;
    // The opening-balance row has no id: it is the account's starting
    // balance, not a transaction any command could act on.
    return !m_model->entryAt(row).transaction.id.isEmpty();
}

bool RegisterScreen::editingSplitRow() const
{
    const int row = m_model->editingRow();
    return isTransactionRow(row) && m_model->entryAt(row).transaction.isSplit;
}

// Empty for the new row, the opening-balance row and a row out of range, so callers can test the
// result instead of the row.
QString RegisterScreen::transactionIdAt(int row) const
{
    return isTransactionRow(row) ? m_model->entryAt(row).transaction.id : QString();
}

// Gives a copy, which stays valid when a reload or a dialog replaces the model's rows.
std::optional<Transaction> RegisterScreen::transactionAt(int row) const
{
    if (!isTransactionRow(row))
        return std::nullopt;
    return m_model->entryAt(row).transaction;
}

// Looks only at the current cell, so it must be called before the cursor moves away from the cell
// being edited.
QWidget* RegisterScreen::openEditor() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() && m_view->isEditing() ? m_view->indexWidget(current) : nullptr;
}

// Emits the delegate's signal by hand so the view removes the editor. Nothing is written to the
// buffer on this path; a caller that wants to keep the text calls flushCurrentEditor first.
void RegisterScreen::closeOpenEditor()
{
    if (QWidget* editor = openEditor())
        emit m_delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// QAbstractItemView::edit complains about cells that take no editor.
void RegisterScreen::openEditorOn(const QModelIndex& index)
{
    if (index.isValid() && index.flags().testFlag(Qt::ItemIsEditable))
        m_view->edit(index);
}

// Copies the editor's text into the edit buffer. A plain editor stays open afterwards, while the
// combined payee and memo editor is closed as well, so openEditor may return null after this call.
void RegisterScreen::flushCurrentEditor()
{
    QWidget* editor = openEditor();
    if (!editor)
        return;
    m_delegate->setModelData(editor, m_model, m_view->currentIndex());
    // The table takes the focus before the editor goes, so the keyboard stays with the table
    // rather than with a widget about to disappear.
    if (editor->objectName() == kPayeeMemoEditor) {
        m_view->setFocus();
        emit m_delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// --- Key map ---

bool RegisterScreen::isInsideTable(QObject* watched) const
{
    if (watched == m_view || watched == m_view->viewport())
        return true;
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && m_view->isAncestorOf(widget);
}

// Editors come and go; each one gets the filter so the map's Ctrl keys
// reach it before a line edit takes them as its own editing keys.
void RegisterScreen::watchEditor(QObject* child)
{
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget)
        return;
    // An event filter sees only the events of the object it is installed on. In a combined editor
    // the keys arrive at the inner line edits, so those need the filter as much as the outer
    // widget does.
    widget->installEventFilter(this);
    const QList<QWidget*> inner = widget->findChildren<QWidget*>();
    for (QWidget* w : inner)
        w->installEventFilter(this);
}

// The order of the tests decides between overlapping combinations: Ctrl+Alt+Return saves because
// Ctrl is tested before Alt, and Shift+Return falls through to plain Enter. The keypad's Enter
// counts as Return throughout.
RegisterScreen::KeyCommand RegisterScreen::keyCommand(const QKeyEvent& key, QObject* watched) const
{
    const Qt::KeyboardModifiers mods = key.modifiers();
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool alt = mods.testFlag(Qt::AltModifier);
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    const int k = key.key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (enter && ctrl)
        return KeyCommand::Save;
    if (k == Qt::Key_E && ctrl && !shift)
        return KeyCommand::EditInDialog;
    if (enter && alt)
        return KeyCommand::Details;
    if (enter)
        return KeyCommand::Enter;
    if (k == Qt::Key_D && ctrl)
        return KeyCommand::Delete;
    if (k == Qt::Key_I && ctrl && !shift)
        return KeyCommand::Insert;
    // Ctrl+Shift+N is the window's New Account.
    if (k == Qt::Key_N && ctrl && !shift)
        return KeyCommand::NewDialog;
    if (k == Qt::Key_M && ctrl)
        return KeyCommand::Memorize;
    // Typed into an editor the apostrophe is text ("Joe's Diner"); only a
    // key no editor took, arriving at the table itself, copies.
    if (k == Qt::Key_Apostrophe && !ctrl && (watched == m_view || watched == m_view->viewport()))
        return KeyCommand::CopyAbove;
    return KeyCommand::None;
}

bool RegisterScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // ChildAdded can arrive while the editor is still being constructed, before its inner widgets
    // exist; ChildPolished comes later, when they can be found. Handling both is harmless, since
    // Qt does not install the same filter object twice on one widget.
    if (watched == m_view->viewport() && (type == QEvent::ChildAdded || type == QEvent::ChildPolished))
        watchEditor(static_cast<QChildEvent*>(event)->child());
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !isInsideTable(watched))
        return QWidget::eventFilter(watched, event);
    const KeyCommand command = keyCommand(*static_cast<QKeyEvent*>(event), watched);
    // Returning false passes the key on to the widget it was meant for, so ordinary typing reaches
    // the editor.
    if (command == KeyCommand::None)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Claiming the key here keeps it from the window's shortcuts and
        // from a line edit's own use of it; the key press follows.
        if (command == KeyCommand::Enter || command == KeyCommand::CopyAbove)
            return false;
        // An accepted ShortcutOverride makes Qt send the key as a normal key press instead of
        // triggering a shortcut. The command must not run here, or it would run twice, once for
        // each event.
        event->accept();
        return true;
    }
    runKeyCommand(command);
    return true;
}

void RegisterScreen::runKeyCommand(KeyCommand command)
{
    const QModelIndex current = m_view->currentIndex();
    switch (command) {
    case KeyCommand::Save: commitCurrentRow(); break;
    case KeyCommand::EditInDialog:
        if (current.isValid() && m_model->isNewRow(current.row()))
            editNewRowInDialog();
        else if (current.isValid())
            editTransactionInDialog(current.row());
        break;
    case KeyCommand::Details:
        if (current.isValid())
            showTransactionDetails(current.row());
        break;
    case KeyCommand::Enter: onEnter(); break;
    case KeyCommand::Delete: deleteCurrentRow(); break;
    case KeyCommand::Insert: insertNewRow(); break;
    case KeyCommand::NewDialog: newTransactionDialog(); break;
    case KeyCommand::Memorize: memorizeCurrentRow(); break;
    case KeyCommand::CopyAbove: copyFromAbove(); break;
    case KeyCommand::None: break;
    }
}

// The first Enter on a cell opens its editor; the next one, with the editor open, moves on and
// finally saves. The cleared column has nothing to type, so Enter there moves on at once.
void RegisterScreen::onEnter()
{
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid() && !m_view->isEditing() && current.column() != RegisterModel::ColCleared) {
        const int row = current.row();
        // A locked cell of a split takes no editor, so Enter steps past it instead of getting
        // stuck.
        if (isTransactionRow(row) && m_model->entryAt(row).transaction.isSplit && isSplitLockedColumn(current.column())) {
            advanceToNextField();
            return;
        }
        // The row's values must be in the edit buffer before an editor opens on it, so the order
        // of these two calls matters.
        startEditingRow(row);
        openEditorOn(current);
        return;
    }
    advanceToNextField();
}

// --- Field walk ---

void RegisterScreen::advanceToNextField() { walk(Walk::Advance); }
void RegisterScreen::advanceToPreviousField() { walk(Walk::Back); }
void RegisterScreen::tabToNextField() { walk(Walk::Tab); }
void RegisterScreen::tabToPreviousField() { walk(Walk::BackTab); }

// Moves the cursor within the current row over the visible fields. Advance and Back are the
// Enter-style moves, Tab and BackTab the keyboard's Tab moves; they differ at the ends of the row
// and in how the cursor is moved.
void RegisterScreen::walk(Walk how)
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    // Comes before any early return or cursor move, because openEditor finds the editor through
    // the current cell.
    flushCurrentEditor();
    QList<int> visible;
    for (int column : RegisterTableView::TAB_ORDER) {
        if (!m_view->isColumnHidden(column))
            visible << column;
    }
    if (visible.isEmpty())
        return;
    const bool forward = how == Walk::Advance || how == Walk::Tab;
    const int column = current.column();
    // Columns from TAB_ORDER_COUNT on are not typed fields. From there a forward move enters at
    // the first visible field, Back enters at the last, and BackTab does nothing.
    const bool fromField = column < RegisterTableView::TAB_ORDER_COUNT;
    int target = -1;
    if (!fromField) {
        if (how == Walk::BackTab)
            return;
        target = forward ? visible.first() : visible.last();
    } else {
        // Compares column numbers instead of looking up the current position, so it also works
        // when the current column is hidden. With 0, 1, 3 and 5 visible and the cursor on 3,
        // forward finds 5; backward tries 5, then 3, and takes 1.
        for (int i = 0; i < visible.size() && target < 0; ++i) {
            const int candidate = forward ? visible[i] : visible[visible.size() - 1 - i];
            if (forward ? candidate > column : candidate < column)
                target = candidate;
        }
    }
    // Only Advance saves when it runs past the last field. Tab and the backward moves stay on the
    // cell, with the text already in the buffer.
    if (target < 0) {
        if (how == Walk::Advance)
            commitCurrentRow();
        return;
    }

    const QModelIndex cell = m_model->index(current.row(), target);
    if (how == Walk::Advance || how == Walk::Back) {
        m_view->setCurrentIndex(cell);
        openEditorOn(cell);
    } else {
        closeOpenEditor();
        {
            // With the selection model's signals blocked the view does not notice the move, so it
            // neither closes the old editor nor scrolls or repaints. Those steps are done by hand
            // around this block.
            const QSignalBlocker blocker(m_view->selectionModel());
            m_view->setCurrentIndex(cell);
        }
        m_view->scrollTo(cell);
        m_view->viewport()->update();
        openEditorOn(cell);
    }
    // The payee column can hold two inputs, payee and then memo. Coming from the right, the walk
    // lands on the memo, so moving backward passes the inputs in reverse order.
    if (!forward && target == RegisterModel::ColPayee) {
        QWidget* editor = openEditor();
        if (editor && editor->objectName() == kPayeeMemoEditor) {
            if (auto* memo = editor->findChild<QWidget*>(kMemoEdit))
                memo->setFocus();
        }
    }
}

// Qt calls this for Tab and Shift+Tab. Returning true says the focus was handled, which keeps Tab
// inside the table; when the focus is elsewhere on the page the normal focus chain applies.
bool RegisterScreen::focusNextPrevChild(bool next)
{
    QWidget* focus = QApplication::focusWidget();
    if (!m_view->hasFocus() && !(focus && m_view->isAncestorOf(focus)))
        return QWidget::focusNextPrevChild(next);
    // Inside the combined editor Tab first goes from payee to memo, and Shift+Tab from memo to
    // payee. Only a step beyond the pair leaves the column, through the field walk.
    if (QWidget* payeeMemo = ancestorNamed(focus, kPayeeMemoEditor)) {
        if (next && focus->objectName() == kPayeeEdit) {
            if (auto* memo = payeeMemo->findChild<QWidget*>(kMemoEdit)) {
                memo->setFocus();
                return true;
            }
        }
        if (!next && focus->objectName() == kMemoEdit) {
            if (auto* payee = payeeMemo->findChild<QWidget*>(kPayeeEdit)) {
                payee->setFocus();
                return true;
            }
        }
    }
    if (next)
        tabToNextField();
    else
        tabToPreviousField();
    return true;
}

// --- Editing row and mouse ---

void RegisterScreen::startEditingRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    // Going to the new row gives up an edit of an existing row, since there is one buffer for
    // both. If the buffer already belongs to the new row, what was typed there stays.
    if (m_model->isNewRow(row)) {
        if (m_model->editingRow() >= 0) {
            m_model->clearEditFields();
            m_model->setEditingRow(-1);
        }
    } else if (isTransactionRow(row) && row != m_model->editingRow()) {
        // Reached only when the row differs from the one being edited: loading the same row again
        // would overwrite the user's typing with the stored values. The opening-balance row gets
        // here never and leaves the buffer as it was.
        const RegisterEntry& entry = m_model->entryAt(row);
        m_model->loadEditFields(entry.transaction, entry.categoryName);
        m_model->setEditingRow(row);
    }
    // Moving on ends whatever edit a background reload waited for.
    runPendingRefreshWhenIdle();
}

// A click on the cleared column toggles the mark and does not start an edit. Any other click on
// the new row or a transaction makes that row the edited one, even where the cell itself takes no
// editor.
void RegisterScreen::onClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    const int column = index.column();
    if (column == RegisterModel::ColCleared) {
        toggleClearedAt(row);
        return;
    }
    if (!m_model->isNewRow(row) && !isTransactionRow(row))
        return;
    startEditingRow(row);
    const bool splitLocked = isTransactionRow(row) && m_model->entryAt(row).transaction.isSplit
        && isSplitLockedColumn(column);
    if (column != RegisterModel::ColBalance && !splitLocked)
        openEditorOn(index);
}

// A split's category and amounts cannot be typed in the row, so a double click opens the dialog
// for it. Other rows are already being edited after the first click.
void RegisterScreen::onDoubleClicked(const QModelIndex& index)
{
    if (index.isValid() && isTransactionRow(index.row()) && m_model->entryAt(index.row()).transaction.isSplit)
        editTransactionInDialog(index.row());
}

// Acts only when the row changes, so walking along the fields keeps the typing. An invalid current
// index is ignored too; commitCurrentRow relies on this when it clears the cursor while the buffer
// still holds the row.
void RegisterScreen::onCurrentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (current.isValid() && (!previous.isValid() || previous.row() != current.row()))
        startEditingRow(current.row());
}

// On the new row the mark changes in the buffer and is stored with the row. On a transaction it is
// written at once, and the reload keeps whatever is being typed.
void RegisterScreen::toggleClearedAt(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    if (m_model->isNewRow(row)) {
        // "C" or " c " becomes empty; anything else, including an empty mark, becomes "C".
        const QString mark = m_model->editField(RegisterModel::ColCleared).trimmed().toUpper();
        m_model->setEditField(RegisterModel::ColCleared, mark == QLatin1String("C") ? QString() : QStringLiteral("C"));
        m_model->notifyRowChanged(row);
        m_view->viewport()->update();
        return;
    }
    const std::optional<Transaction> transaction = transactionAt(row);
    if (transaction && TransactionActions::toggleCleared(m_state, *transaction))
        reload(true);
}

// --- Saving ---

// The cell's current item is the category its buffer holds: the stored one
// while neither the text nor the id was changed, else the one the editor
// or the payee's autofill picked, under its live text.
std::optional<QString> RegisterScreen::resolveCategory(const QString& typed) const
{
    const QList<Category> live = m_state->categories()->getAll();
    std::optional<CategoryItems::Item> current;
    const QString bufferId = m_model->editCategoryId();
    if (!bufferId.isEmpty()) {
        // An untouched category is passed on without a lookup, so it is handed to resolve even if
        // it is no longer in the live list. After a change the id must be found there, or current
        // stays empty and the text has to decide.
        if (!m_model->editCategoryIdModified() && !m_model->editFieldModified(RegisterModel::ColCategory)) {
            current = CategoryItems::Item{bufferId, typed};
        } else {
            for (const CategoryItems::Item& item : CategoryItems::items(live)) {
                if (item.id == bufferId)
                    current = item;
            }
        }
    }
    return CategoryItems::resolve(typed, current, live);
}

// Shows the message and names the field but does not move the cursor; commitCurrentRow does that
// with the returned value.
RegisterScreen::Refusal RegisterScreen::refuse(int column, const QString& statusText)
{
    showStatusMessage(statusText, 3000);
    return Refusal{column};
}

// Reads only the edit buffer and stores nothing. The first check that fails ends the read, in the
// order payee, amount, category, transfer, so the user is told of one problem at a time.
RegisterScreen::ReadResult RegisterScreen::readRowValues()
{
    RowValues values;
    values.payee = m_model->editField(RegisterModel::ColPayee).trimmed();
    if (values.payee.isEmpty())
        return refuse(RegisterModel::ColPayee, tr("Payee is required"));
    const QString payment = m_model->editField(RegisterModel::ColPayment).trimmed();
    const QString deposit = m_model->editField(RegisterModel::ColDeposit).trimmed();
    const Currency currency = m_model->currencyOf(m_accountId);
    std::optional<qint64> amount;
    // Payment wins when both columns hold text. A payment that reads as 1250 becomes -1250; the
    // same figure under Deposit stays 1250.
    if (!payment.isEmpty()) {
        amount = readAmount(payment, currency);
        if (amount)
            amount = -*amount;
    } else if (!deposit.isEmpty())
        amount = readAmount(deposit, currency);
    if (!amount) {
        // Unreadable text under Deposit alone sends the cursor to Deposit. If both are empty, or
        // Payment holds text that cannot be read, it goes to Payment.
        const int faulty = payment.isEmpty() && !deposit.isEmpty() ? RegisterModel::ColDeposit : RegisterModel::ColPayment;
        return refuse(faulty, tr("Enter a payment or deposit amount"));
    }
    values.amount = *amount;

    values.dateText = m_model->editField(RegisterModel::ColDate);
    // Text that does not match the display format gives today's date; the date never refuses a
    // save.
    values.date = QDate::fromString(values.dateText, DateShortcuts::displayFormat());
    if (!values.date.isValid())
        values.date = QDate::currentDate();
    const QString categoryText = m_model->editField(RegisterModel::ColCategory);
    const std::optional<QString> categoryId = resolveCategory(categoryText);
    if (!categoryId)
        return refuse(RegisterModel::ColCategory, CategoryItems::unknownText(categoryText));
    values.categoryId = *categoryId;
    // Typing never reconciles: an "R" reads as cleared.
    const QString mark = m_model->editField(RegisterModel::ColCleared).trimmed().toUpper();
    values.cleared = mark == QLatin1String("C") || mark == QLatin1String("R");
    for (int column = 0; column < RegisterModel::EditFieldCount; ++column)
        values.changed[column] = m_model->editFieldModified(column);
    // The category can change by id while its text was not typed, for example when the payee's
    // autofill picks it, so either change counts.
    values.changed[RegisterModel::ColCategory] =
        values.changed[RegisterModel::ColCategory] || m_model->editCategoryIdModified();
    values.checkNumber = m_model->editField(RegisterModel::ColNum).trimmed();
    values.memo = m_model->editField(RegisterModel::ColMemo).trimmed();

    switch (TransactionActions::resolveTransferPayee(m_state, m_accountId, values.payee, values.destinationAccountId)) {
    case TransactionActions::TransferAccountNotFound:
        return refuse(RegisterModel::ColPayee, tr("Transfer account not found"));
    case TransactionActions::TransferCurrencyMismatch:
        // This case is reported through the errorMessage signal instead of the status line, so the
        // refusal is built directly and not by refuse.
        emit errorMessage(tr("Transfers require both accounts to use the same currency"));
        return Refusal{RegisterModel::ColPayee};
    case TransactionActions::TransferResolved:
        // The edited row is still known here although the cursor was cleared, because the model
        // keeps the editing row apart from the view's current cell.
        if (editingSplitRow())
            return refuse(RegisterModel::ColPayee, TransactionActions::transferSplitRefusal());
        break;
    default: break;
    }
    return values;
}

// True means the caller must stop; the message has been shown by then.
bool RegisterScreen::refuseGoneAccount(const QString& accountId)
{
    if (!TransactionActions::isAccountGone(m_state, accountId))
        return false;
    showStatusMessage(TransactionActions::accountDeletedText(), 5000);
    return true;
}

// Returns false when nothing was stored. The filter notice and the session date come only after a
// successful store, so a failed save changes neither.
bool RegisterScreen::storeNewRow(RowValues& values)
{
    Transaction t;
    t.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    t.accountId = m_accountId;
    t.date = values.date;
    t.payee = values.payee;
    t.checkNumber = values.checkNumber;
    t.memo = values.memo;
    t.amount = values.amount;
    t.categoryId = values.categoryId;
    t.cleared = values.cleared;
    t.version = 1;
    t.syncStatus = SyncStatus::Pending;
    t.createdAt = QDateTime::currentDateTimeUtc();
    t.updatedAt = t.createdAt;
    if (!TransactionActions::storeNew(m_state, t, values.destinationAccountId, {}, this))
        return false;
    if (m_filter.isActive() && !m_filter.matches(t))
        showStatusMessage(tr("Saved. It isn't listed because of the current filter."), 4000);
    m_model->setSessionDate(values.dateText);
    return true;
}

bool RegisterScreen::storeEditedRow(const RowValues& values, const QString& transactionId)
{
    // Runs on the stored transaction, not on a copy made when the edit began. If the user changed
    // only the memo while a sync changed the date, the new date survives. It holds the values by
    // reference, so it is good only during this call.
    const auto applyEdit = [&values](Transaction& stored) {
        const auto& changed = values.changed;
        if (changed[RegisterModel::ColDate])
            stored.date = values.date;
        // A payee that names a transfer is written even when it was not changed in this edit.
        if (changed[RegisterModel::ColPayee] || !values.destinationAccountId.isEmpty())
            stored.payee = values.payee;
        if (changed[RegisterModel::ColNum])
            stored.checkNumber = values.checkNumber;
        if (changed[RegisterModel::ColMemo])
            stored.memo = values.memo;
        if (values.amountChanged())
            stored.amount = values.amount;
        if (changed[RegisterModel::ColCategory])
            stored.categoryId = values.categoryId;
        // Only a reconciliation sets the reconciled flag, and a reconciled
        // row stays cleared.
        if (changed[RegisterModel::ColCleared])
            stored.cleared = stored.reconciled || values.cleared;
    };
    return TransactionActions::storeEdit(m_state, transactionId, applyEdit, values.destinationAccountId,
                                         std::nullopt, this);
}

// Saves the buffer, whichever row it belongs to; the view's current cell only supplies the open
// editor and the column to return to. All positions needed later are noted before the cursor is
// cleared and the model reloads.
void RegisterScreen::commitCurrentRow()
{
    const QModelIndex current = m_view->currentIndex();
    if (QWidget* editor = openEditor())
        m_delegate->setModelData(editor, m_model, current);
    const int editingRow = m_model->editingRow();
    SaveStart start;
    start.isNew = editingRow < 0 || m_model->isNewRow(editingRow);
    start.transactionId = m_model->editingTransactionId();
    start.column = current.isValid() ? current.column() : int(RegisterModel::ColDate);
    if (!start.isNew && start.transactionId.isEmpty())
        return;
    // Where the cursor goes after an edit, kept as an id: the reload may
    // move every row.
    const int below = editingRow + 1;
    const QString belowId = start.isNew ? QString() : transactionIdAt(below);
    const bool belowIsNewRow = !start.isNew && m_model->isNewRow(below);
    // Clearing the cursor makes the view close its editor. From here every refusal has to go
    // through reopenRefusedRow, or the user is left without a current cell.
    m_view->setCurrentIndex(QModelIndex());
    // The account went (a sync, a backup) while the row was typed: the
    // typing stays for the user to copy or give up.
    if (refuseGoneAccount(m_accountId)) {
        reopenRefusedRow(Refusal{}, start);
        return;
    }

    ReadResult read = readRowValues();
    if (const Refusal* refusal = std::get_if<Refusal>(&read)) {
        reopenRefusedRow(*refusal, start);
        return;
    }
    // A reference into the variant, so read has to stay alive and unchanged until the store is
    // done.
    RowValues& values = std::get<RowValues>(read);
    const bool stored = start.isNew ? storeNewRow(values) : storeEditedRow(values, start.transactionId);
    if (!stored) {
        reopenRefusedRow(Refusal{}, start);
        return;
    }
    // The typing is now stored, so the reload drops it. The focus is set afterwards because row
    // numbers found earlier may no longer hold.
    reload(false);
    focusAfterSave(start.isNew, belowId, belowIsNewRow);
}

// The typed row stays as it was; a field the user hid is no place to put
// the cursor, the cell where the save began is.
void RegisterScreen::reopenRefusedRow(const Refusal& refusal, const SaveStart& start)
{
    // The row is looked up again by id, as it may have moved since the save began. If it is gone,
    // there is no cell to return to and the cursor stays cleared.
    const int row = start.isNew ? m_model->newRowIndex() : m_model->rowOfTransaction(start.transactionId);
    if (row < 0)
        return;
    int column = refusal.column == Refusal::AtSaveStart ? start.column : refusal.column;
    if (m_view->isColumnHidden(column))
        column = start.column;
    const QModelIndex cell = m_model->index(row, column);
    m_view->setCurrentIndex(cell);
    m_view->scrollTo(cell);
    openEditorOn(cell);
}

void RegisterScreen::focusAfterSave(bool wasNew, const QString& belowId, bool belowIsNewRow)
{
    // After a new row the cursor returns to the new row, ready for the next entry; after an edit
    // it goes to the row that was below. If that row cannot be found, the cursor stays where the
    // reload left it.
    if (wasNew) {
        focusNewEntryRow();
        return;
    }
    const int row = belowIsNewRow ? m_model->newRowIndex() : m_model->rowOfTransaction(belowId);
    if (row >= 0)
        m_view->setCurrentIndex(m_model->index(row, RegisterModel::ColDate));
}

// --- Row commands ---

void RegisterScreen::deleteCurrentRow()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    // On the new row there is nothing stored to delete, so the command only empties the typed
    // fields.
    if (!m_model->isNewRow(current.row())) {
        deleteTransaction(current.row());
        return;
    }
    restartNewRow();
    showStatusMessage(tr("Fields cleared"), 3000);
}

void RegisterScreen::insertNewRow()
{
    restartNewRow();
}

// Empties the new row, without writing back an open editor, and puts the
// cursor in its Date field. The emptied row ends the edit that a
// background reload or a whenIdle step waited for, so they run first.
void RegisterScreen::restartNewRow()
{
    // The editor must go before the buffer is emptied: if it were still open when the cursor
    // moves, the view would write its text back into the cleared row.
    closeOpenEditor();
    m_model->clearEditFields();
    m_model->setEditingRow(-1);
    // A waiting step may have put another page in front (the account went
    // and none is left): an editor here would take the keys meant for it.
    if (runWaitingWork() && !isVisible())
        return;
    // Looked up only after the waiting work, since a reload in it may have changed the row count.
    const int row = m_model->newRowIndex();
    if (row < 0)
        return;
    m_model->notifyRowChanged(row);
    const QModelIndex date = m_model->index(row, RegisterModel::ColDate);
    m_view->scrollTo(date);
    m_view->setCurrentIndex(date);
    openEditorOn(date);
}

void RegisterScreen::copyFromAbove()
{
    const QModelIndex current = m_view->currentIndex();
    // The mark above says nothing about this row: only its toggle and a
    // reconciliation change it.
    if (!current.isValid() || current.row() == 0 || current.column() >= RegisterModel::EditFieldCount
        || current.column() == RegisterModel::ColCleared)
        return;
    // The buffer belongs to the new row or the row being edited: a copy onto
    // the opening-balance row, or onto a split's amount or category (its
    // lines own those), would be saved into a row it does not belong to.
    const int row = current.row();
    const bool editedRow = m_model->isNewRow(row) || (isTransactionRow(row) && row == m_model->editingRow());
    if (!editedRow
        || (isTransactionRow(row) && m_model->entryAt(row).transaction.isSplit && isSplitLockedColumn(current.column())))
        return;
    // Takes the text as displayed in the row above, in the table's current sort and filter, not
    // the previously entered transaction.
    const QString text = m_model->index(current.row() - 1, current.column()).data(Qt::DisplayRole).toString();
    m_model->setData(current, text, Qt::EditRole);
    // An open line edit keeps its own text, and the next flush would put that old text back over
    // the copy, so it is updated too.
    if (auto* line = qobject_cast<QLineEdit*>(openEditor()))
        line->setText(text);
}

void RegisterScreen::memorizeCurrentRow()
{
    const QModelIndex current = m_view->currentIndex();
    const std::optional<Transaction> t = current.isValid() ? transactionAt(current.row()) : std::nullopt;
    if (!t)
        return;
    // The first date accepted is 1 January 2000.
    if (!t->date.isValid() || t->date.year() <= 1999) {
        showStatusMessage(tr("Cannot memorize: source transaction has an invalid date"), 5000);
        return;
    }
    RecurringTransaction seed;
    seed.accountId = t->accountId;
    seed.payee = t->payee;
    seed.memo = t->memo;
    seed.amount = t->amount;
    seed.categoryId = t->categoryId;
    seed.frequency = Frequency::Monthly;
    seed.startDate = t->date;
    seed.nextDueDate = t->date;
    seed.isActive = true;
    seed.transferDestAccountId = t->transferDestAccountId;
    // The form works on the seed, a copy, so a reload while it is open cannot change what is being
    // memorized.
    std::optional<RecurringTransaction> item = memorizeDialog()(m_state, seed, this);
    if (!item)
        return;
    // A sync may have taken the account while the form was open.
    if (refuseGoneAccount(item->accountId))
        return;
    // Gives the fresh item equal creation and update times.
    item->updatedAt = item->createdAt;
    if (m_state->recurringRepo()->insert(*item))
        showStatusMessage(tr("Transaction memorized as recurring"), 3000);
}
