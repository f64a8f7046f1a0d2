#include "ui/TransactionActions.h"

#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "data/Database.h"
#include "data/SplitLineRepository.h"
#include "data/SqlSavepoint.h"
#include "data/SqlValue.h"
#include "data/TransactionRepository.h"
#include "models/Account.h"
#include "ui/MessageBox.h"
#include "ui/dialogs/SplitEditorDialog.h"
#include "ui/dialogs/TransactionFormDialog.h"
#include "util/Money.h"

#include <QCoreApplication>
#include <QDialog>
#include <QUuid>

#include <algorithm>

namespace TransactionActions {

namespace {

// Marks a payee as a transfer request: "[Transfer] Savings" names the account Savings. The marker
// is for input; resolveTransferPayee replaces it with "Transfer to Savings" before the row is
// stored.
const QString kTransferPrefix = QStringLiteral("[Transfer] ");

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

Currency accountCurrency(AppState* state, const QString& accountId)
{
    const std::optional<Account> account = state->accounts()->getById(accountId);
    return account ? account->currency : Currency::USD;
}

QString accountName(AppState* state, const QString& accountId)
{
    const std::optional<Account> account = state->accounts()->getById(accountId);
    return account ? account->name : QString();
}

// The other leg of a transfer holds the same money the other way round.
qint64 counterpartAmount(qint64 amount)
{
    return Money::saturatingSubtract(0, amount);
}

void reportNotDeleted(QWidget* parent)
{
    MessageBox::warning(parent, QCoreApplication::translate("TransactionActions", "Transaction Not Deleted"),
                        QCoreApplication::translate("TransactionActions", "The transaction could not be deleted. Nothing was changed."));
}

// A row that still exists and is not deleted, as stored now.
std::optional<Transaction> liveRow(AppState* state, const QString& id)
{
    // An ordinary transaction has an empty link id, so callers can pass a link without testing it
    // first.
    if (id.isEmpty())
        return std::nullopt;
    std::optional<Transaction> row = state->transactions()->getById(id);
    if (!row || row->isDeleted())
        return std::nullopt;
    return row;
}

QString notSavedTitle()
{
    return QCoreApplication::translate("TransactionActions", "Transaction Not Saved");
}

bool refuseGoneAccount(AppState* state, const QString& accountId, QWidget* parent)
{
    if (!isAccountGone(state, accountId))
        return false;
    MessageBox::warning(parent, notSavedTitle(), accountDeletedText());
    return true;
}

// Replaces the whole set, so an empty list just removes the old lines. A failure midway leaves a
// partial set, which is why callers hold a savepoint and roll back. The list is taken by value
// because the lines get their transaction id here.
bool persistSplitLines(AppState* state, const QString& transactionId, QList<SplitLine> lines)
{
    if (!state->splitLines()->deleteByTransaction(transactionId))
        return false;
    for (SplitLine& line : lines) {
        line.transactionId = transactionId;
        if (!state->splitLines()->insert(line))
            return false;
    }
    return true;
}

// Creates the counterpart of `row` in the destination account and stores it.
bool insertCounterpart(AppState* state, Transaction& row, const QString& destinationAccountId)
{
    const Transaction counterpart = linkTransferCounterpart(state, row, destinationAccountId);
    return state->transactions()->insert(counterpart);
}

// Points an edited row at the destination account: keeps a link that
// already goes there, replaces one that goes elsewhere, creates a missing one.
bool relinkTransfer(AppState* state, const Transaction& stored, Transaction& row, const QString& destinationAccountId)
{
    // The link was already copied back into the row by storeEdit, so nothing has to change.
    if (stored.isTransfer() && stored.transferDestAccountId == destinationAccountId)
        return true;
    if (stored.isTransfer()) {
        if (liveRow(state, stored.transferLinkId) && !state->transactions()->softDelete(stored.transferLinkId))
            return false;
    }
    return insertCounterpart(state, row, destinationAccountId);
}

bool movesMoney(const Transaction& stored, const Transaction& edited)
{
    return edited.amount != stored.amount || edited.date != stored.date;
}

// Keeps the two legs of a transfer equal: when this leg's amount or date
// moved, the other leg takes the negated amount and the same date. Its
// payee, memo, number, category and marks stay its own. A counterpart that
// is gone or deleted is left alone.
bool followCounterpart(AppState* state, const Transaction& stored, const Transaction& row)
{
    if (!movesMoney(stored, row) || row.transferLinkId != stored.transferLinkId)
        return true;
    std::optional<Transaction> other = liveRow(state, row.transferLinkId);
    if (!other)
        return true;
    other->amount = counterpartAmount(row.amount);
    other->date = row.date;
    return state->transactions()->update(*other);
}

// The question for an edit that moves the money of a reconciled row or of
// a transfer whose other leg is reconciled; empty when none is needed.
QString reconciledEditQuestion(AppState* state, const Transaction& stored, const Transaction& edited)
{
    if (!movesMoney(stored, edited))
        return QString();
    if (stored.reconciled)
        return QCoreApplication::translate("TransactionActions",
                                           "This transaction is reconciled. Changing its amount or date means that "
                                           "the statement it was reconciled with no longer matches. Change it anyway?");
    const std::optional<Transaction> other = liveRow(state, stored.transferLinkId);
    if (!other || !other->reconciled)
        return QString();
    return QCoreApplication::translate("TransactionActions",
                                       "The other side of this transfer is reconciled in %1. Changing its amount or "
                                       "date means that the statement it was reconciled with no longer matches. "
                                       "Change it anyway?")
        .arg(accountName(state, other->accountId));
}

// Asks before an edit changes what a finished statement was built on. The
// box runs before the edit's database transaction opens, so nothing stays
// open while it waits. True when the edit may go ahead.
bool confirmReconciledEdit(AppState* state, const QString& transactionId, const EditFields& applyEdit,
                           QWidget* parent)
{
    const std::optional<Transaction> stored = liveRow(state, transactionId);
    if (!stored)
        return true;
    Transaction edited = *stored;
    applyEdit(edited);
    const QString question = reconciledEditQuestion(state, *stored, edited);
    if (question.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning,
                    QCoreApplication::translate("TransactionActions", "Change Reconciled Transaction"), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    // Account names come from the user and from other devices.
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* pressed = MessageBox::exec(box);
    return pressed && box.standardButton(pressed) == QMessageBox::Yes;
}

enum class EditOutcome { Stored, Refused, Failed };

EditOutcome storeEditOutcome(AppState* state, const QString& transactionId, const EditFields& applyEdit,
                             const QString& destinationAccountId,
                             const std::optional<QList<SplitLine>>& splitLines, QWidget* parent)
{
    if (!confirmReconciledEdit(state, transactionId, applyEdit, parent))
        return EditOutcome::Refused;
    SqlSavepoint savepoint(state->database()->db(), "transaction_store_edit");
    const std::optional<Transaction> stored = savepoint.isActive() ? liveRow(state, transactionId) : std::nullopt;
    if (stored && refuseGoneAccount(state, stored->accountId, parent))
        return EditOutcome::Failed;
    bool ok = stored.has_value();
    if (ok) {
        Transaction row = *stored;
        applyEdit(row);
        // The links are this function's to set, whatever the edit did.
        row.transferLinkId = stored->transferLinkId;
        row.transferDestAccountId = stored->transferDestAccountId;
        if (!destinationAccountId.isEmpty())
            ok = relinkTransfer(state, *stored, row, destinationAccountId);
        ok = ok && state->transactions()->update(row);
        ok = ok && followCounterpart(state, *stored, row);
        if (ok && splitLines)
            ok = persistSplitLines(state, row.id, *splitLines);
        ok = ok && savepoint.release();
    }
    if (!ok) {
        savepoint.rollback();
        showNotSaved(parent);
    }
    return ok ? EditOutcome::Stored : EditOutcome::Failed;
}

QString refusalText(int resolution)
{
    switch (resolution) {
    case TransferAccountNotFound:
        return QCoreApplication::translate("TransactionActions", "Transfer account not found");
    case TransferCurrencyMismatch:
        return QCoreApplication::translate("TransactionActions", "Transfers require both accounts to use the same currency");
    default:
        return transferSplitRefusal();
    }
}

void warnTransfer(QWidget* parent, const QString& text)
{
    MessageBox::warning(parent, QCoreApplication::translate("TransactionActions", "Transfer"), text, QMessageBox::Ok);
}

// The database keeps no split line without a category; saving one would
// fail as a whole, so the user is asked to choose one first and gets the
// dialog back with what was typed.
bool refuseUncategorizedLines(const QList<SplitLine>& lines, QWidget* parent)
{
    const bool uncategorized =
        std::any_of(lines.cbegin(), lines.cend(), [](const SplitLine& line) { return line.categoryId.isEmpty(); });
    if (uncategorized)
        MessageBox::warning(parent, QCoreApplication::translate("TransactionActions", "Split Transaction"),
                            QCoreApplication::translate("TransactionActions",
                                                        "Choose a category for every split line with an amount."),
                            QMessageBox::Ok);
    return uncategorized;
}

// What one accepted run of a form produced, once its payee is resolved.
struct FormEntry {
    Transaction transaction;
    // Empty unless the payee resolved to a transfer.
    QString destinationAccountId;
    QList<SplitLine> splitLines;
};

// Runs the form until it is cancelled (false) or accepted with an entry
// that is not refused. A refusal shows its warning and opens the same form
// again with everything the user typed. `linked` is a row that is already a
// transfer: the form shows it under its "Transfer to" payee, and it stays
// one unless a "[Transfer] " payee names another account.
bool runFormUntilValid(AppState* state, TransactionFormDialog& form, const QString& accountId, QWidget* parent,
                       FormEntry& entry, bool linked = false)
{
    for (;;) {
        if (form.exec() != QDialog::Accepted)
            return false;
        entry.transaction = form.transaction();
        entry.splitLines = form.splitLines();
        const int resolution =
            resolveTransferPayee(state, accountId, entry.transaction.payee, entry.destinationAccountId);
        const bool transfer = resolution == TransferResolved || (linked && resolution == NotATransfer);
        const bool refused = resolution == TransferAccountNotFound || resolution == TransferCurrencyMismatch
            || (transfer && !entry.splitLines.isEmpty());
        if (refused) {
            warnTransfer(parent, refusalText(resolution));
            continue;
        }
        if (!refuseUncategorizedLines(entry.splitLines, parent))
            return true;
    }
}

// The fields the edit form owns; the rest stays as stored.
void applyFormFields(Transaction& stored, const Transaction& edited)
{
    stored.date = edited.date;
    stored.payee = edited.payee;
    stored.amount = edited.amount;
    stored.isSplit = edited.isSplit;
    stored.categoryId = edited.categoryId;
    stored.memo = edited.memo;
    stored.checkNumber = edited.checkNumber;
    // A reconciled row stays cleared whatever a caller hands in.
    stored.cleared = stored.reconciled || edited.cleared;
}

QString deleteQuestion(AppState* state, const Transaction& transaction)
{
    const QString amount = Money::format(Money::abs(transaction.amount), accountCurrency(state, transaction.accountId));
    const QString question = transaction.isTransfer()
        ? QCoreApplication::translate("TransactionActions", "Delete transfer \"%1\" for %2?\n\nBoth sides of the transfer will be deleted.")
              .arg(transaction.payee, amount)
        : QCoreApplication::translate("TransactionActions", "Delete \"%1\" for %2?").arg(transaction.payee, amount);
    return question + reconciledDeleteNote(state, transaction);
}

}

// Turns a typed transfer payee into an account id. The payee and the destination are set just on
// success; every other result leaves the payee as typed and the destination empty, which the store
// functions read as no transfer.
int resolveTransferPayee(AppState* state, const QString& sourceAccountId, QString& payee,
                         QString& destinationAccountId)
{
    destinationAccountId.clear();
    if (!payee.startsWith(kTransferPrefix, Qt::CaseSensitive))
        return NotATransfer;
    // The prefix is 11 characters with its space, so "[Transfer] Savings" leaves "Savings".
    const QString name = payee.mid(kTransferPrefix.size());

    QString foundId;
    const QList<Account> accounts = state->accounts()->getAll();
    for (const Account& account : accounts) {
        // The source account is skipped, so a transfer to itself counts as not found. Of several
        // other accounts with the same name the first in the list wins.
        if (account.id != sourceAccountId && account.name == name) {
            foundId = account.id;
            break;
        }
    }
    if (foundId.isEmpty())
        return TransferAccountNotFound;

    const std::optional<Account> source = state->accounts()->getById(sourceAccountId);
    const std::optional<Account> destination = state->accounts()->getById(foundId);
    // Compared just when both accounts can be read. The currencies must match because the
    // counterpart takes the same amount with its sign reversed and no conversion.
    if (source && destination && source->currency != destination->currency)
        return TransferCurrencyMismatch;

    destinationAccountId = foundId;
    payee = QStringLiteral("Transfer to %1").arg(name);
    return TransferResolved;
}

Transaction linkTransferCounterpart(AppState* state, Transaction& source, const QString& destinationAccountId)
{
    const std::optional<Account> sourceAccount = state->accounts()->getById(source.accountId);

    Transaction counterpart;
    counterpart.id = newId();
    counterpart.accountId = destinationAccountId;
    counterpart.date = source.date;
    // Without a readable source account the payee still says what it is.
    counterpart.payee = sourceAccount ? QStringLiteral("Transfer from %1").arg(sourceAccount->name)
                                      : QStringLiteral("Transfer");
    counterpart.amount = counterpartAmount(source.amount);
    counterpart.cleared = source.cleared;
    // Only a reconciliation of the other account reconciles its rows: this
    // one was never on its statement, even when the source row was.
    counterpart.reconciled = false;
    counterpart.transferLinkId = source.id;
    counterpart.transferDestAccountId = source.accountId;
    counterpart.createdAt = source.createdAt;
    counterpart.updatedAt = source.updatedAt;

    source.transferLinkId = counterpart.id;
    source.transferDestAccountId = destinationAccountId;
    return counterpart;
}

bool isAccountGone(AppState* state, const QString& accountId)
{
    const std::optional<Account> account = state->accounts()->getById(accountId);
    return !account || account->isDeleted();
}

QString accountDeletedText()
{
    return QCoreApplication::translate("TransactionActions", "This account was deleted.");
}

QString reconciledDeleteNote(AppState* state, const Transaction& transaction)
{
    const std::optional<Transaction> stored = liveRow(state, transaction.id);
    const Transaction& row = stored ? *stored : transaction;
    const std::optional<Transaction> other = liveRow(state, row.transferLinkId);
    if (!row.reconciled && !(other && other->reconciled))
        return QString();
    return QStringLiteral("\n\n")
        + QCoreApplication::translate("TransactionActions",
                                      "It is reconciled: the statement it was reconciled with will no longer match.");
}

void showNotSaved(QWidget* parent)
{
    MessageBox::warning(parent, notSavedTitle(),
                        QCoreApplication::translate("TransactionActions",
                                                    "The transaction could not be saved. Nothing was changed."));
}

bool storeNew(AppState* state, Transaction& transaction, const QString& destinationAccountId,
              const QList<SplitLine>& splitLines, QWidget* parent)
{
    if (refuseGoneAccount(state, transaction.accountId, parent))
        return false;
    SqlSavepoint savepoint(state->database()->db(), "transaction_store_new");
    bool ok = savepoint.isActive();
    if (ok && !destinationAccountId.isEmpty())
        ok = insertCounterpart(state, transaction, destinationAccountId);
    ok = ok && state->transactions()->insert(transaction);
    if (ok && !splitLines.isEmpty())
        ok = persistSplitLines(state, transaction.id, splitLines);
    ok = ok && savepoint.release();
    if (!ok) {
        savepoint.rollback();
        showNotSaved(parent);
    }
    return ok;
}

bool storeEdit(AppState* state, const QString& transactionId, const EditFields& applyEdit,
               const QString& destinationAccountId, const std::optional<QList<SplitLine>>& splitLines,
               QWidget* parent)
{
    return storeEditOutcome(state, transactionId, applyEdit, destinationAccountId, splitLines, parent)
        == EditOutcome::Stored;
}

// Deletes a transaction and its counterpart together, or neither. If both are already gone there
// is nothing to delete, and that alone is no failure.
bool storeDelete(AppState* state, const Transaction& transaction, QWidget* parent)
{
    SqlSavepoint savepoint(state->database()->db(), "transaction_store_delete");
    bool ok = savepoint.isActive();
    // The links as stored now; a row gone meanwhile has nothing left to delete.
    const std::optional<Transaction> stored = liveRow(state, transaction.id);
    // When the row itself is gone, the caller's copy supplies the link, so a counterpart left
    // behind is still deleted.
    const QString linkId = stored ? stored->transferLinkId : transaction.transferLinkId;
    // A counterpart that is gone or already deleted is skipped.
    if (ok && liveRow(state, linkId))
        ok = state->transactions()->softDelete(linkId);
    if (ok && stored)
        ok = state->transactions()->softDelete(stored->id);
    ok = ok && savepoint.release();
    if (!ok) {
        savepoint.rollback();
        reportNotDeleted(parent);
    }
    return ok;
}

// Returns true once the entry is stored; a missing account, a cancelled form and a failed store
// all give false.
bool presentNewTransaction(AppState* state, const QString& accountId, const Transaction* seed, QWidget* parent)
{
    if (accountId.isEmpty())
        return false;
    TransactionFormDialog form(state, accountId, parent);
    if (seed)
        form.prefill(*seed);
    FormEntry entry;
    if (!runFormUntilValid(state, form, accountId, parent, entry))
        return false;
    return storeNew(state, entry.transaction, entry.destinationAccountId, entry.splitLines, parent);
}

bool duplicate(AppState* state, const Transaction& transaction, QWidget* parent)
{
    Transaction copy = transaction;
    copy.date = QDate::currentDate();
    copy.checkNumber.clear();
    copy.cleared = false;
    copy.reconciled = false;
    if (copy.isTransfer() && !copy.transferDestAccountId.isEmpty()) {
        // Puts the payee back into its input form, so "Transfer to Savings" becomes "[Transfer]
        // Savings" and resolving it creates a new counterpart. If the other account can't be read,
        // the payee goes into the form unchanged.
        if (const std::optional<Account> other = state->accounts()->getById(copy.transferDestAccountId))
            copy.payee = kTransferPrefix + other->name;
    }
    copy.transferLinkId.clear();
    copy.transferDestAccountId.clear();
    return presentNewTransaction(state, transaction.accountId, &copy, parent);
}

bool editInDialog(AppState* state, const Transaction& transaction, QWidget* parent)
{
    TransactionFormDialog form(state, transaction, parent);
    // A No to the reconciled-row question opens the form again as it was.
    for (;;) {
        FormEntry entry;
        if (!runFormUntilValid(state, form, transaction.accountId, parent, entry, transaction.isTransfer()))
            return false;
        const Transaction edited = entry.transaction;
        const EditOutcome outcome = storeEditOutcome(
            state, transaction.id, [&edited](Transaction& stored) { applyFormFields(stored, edited); },
            entry.destinationAccountId, entry.splitLines, parent);
        if (outcome != EditOutcome::Refused)
            return outcome == EditOutcome::Stored;
    }
}

QString transferSplitRefusal()
{
    return QCoreApplication::translate("TransactionActions", "A transfer can't be split across categories");
}

bool editSplits(AppState* state, const Transaction& transaction, QWidget* parent)
{
    if (transaction.isTransfer()) {
        warnTransfer(parent, transferSplitRefusal());
        return false;
    }
    const QList<SplitLine> stored = state->splitLines()->getByTransaction(transaction.id);
    SplitEditorDialog dialog(state, transaction.amount, stored, parent,
                             accountCurrency(state, transaction.accountId));
    QList<SplitLine> lines;
    do {
        if (dialog.exec() != QDialog::Accepted)
            return false;
        lines = dialog.splitLines();
    } while (refuseUncategorizedLines(lines, parent));
    const auto applySplit = [&lines](Transaction& row) {
        row.isSplit = !lines.isEmpty();
        if (!lines.isEmpty())
            row.categoryId.clear();
    };
    return storeEdit(state, transaction.id, applySplit, QString(), lines, parent);
}

bool toggleCleared(AppState* state, Transaction transaction)
{
    if (transaction.reconciled)
        return false;
    std::optional<Transaction> stored = liveRow(state, transaction.id);
    if (!stored || stored->reconciled || isAccountGone(state, stored->accountId))
        return false;
    stored->cleared = !transaction.cleared;
    return state->transactions()->update(*stored);
}

bool confirmAndDelete(AppState* state, const Transaction& transaction, QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("TransactionActions", "Delete Transaction"), deleteQuestion(state, transaction),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // The payee may come from a bank file or a sync: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* pressed = MessageBox::exec(box);
    if (!pressed || box.standardButton(pressed) != QMessageBox::Yes)
        return false;
    // False means refused or failed; storeDelete has already told the user about a failure.
    return storeDelete(state, transaction, parent);
}

}
