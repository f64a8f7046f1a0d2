#pragma once

#include "models/SplitLine.h"
#include "models/Transaction.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class AppState;
class QWidget;

// The transaction commands shared by the register page, the search window
// and the reconciliation window: new transactions through the form,
// transfers, duplicates, edits, split edits, clearing and deleting.
//
// A transfer is a pair of rows linked by their transferLinkId and
// transferDestAccountId fields: the row the user entered ("Transfer to %1")
// and its counterpart in the other account ("Transfer from %1", negated
// amount, same date and flags). The counterpart is always stored first.
//
// Every command that writes runs its writes in one database transaction:
// when any write fails, nothing is kept, a warning box says so and the
// command returns false. Commands write onto the row as stored at the
// moment of writing, read by id, so a server id or version that a sync
// stored while a dialog was open survives the save. Nothing here emits
// signals: the repositories announce their writes, and callers refresh
// their views when a command returns true.
namespace TransactionActions {

enum TransferResolution {
    NotATransfer = 0,
    TransferResolved = 1,
    TransferAccountNotFound = 2,
    TransferCurrencyMismatch = 3,
};

// Resolves a "[Transfer] <account name>" payee typed in the source
// account. The name after the prefix must equal the name of a live account
// other than the source account exactly (first by sort order, then name).
// Result 1 rewrites the payee to "Transfer to <name>" and sets the
// destination id; every other result leaves the payee as it was and the
// destination id empty. Stores nothing.
int resolveTransferPayee(AppState* state, const QString& sourceAccountId, QString& payee,
                         QString& destinationAccountId);

// Builds the counterpart of a transfer and writes the link fields into the
// source row. Stores nothing; storeNew and storeEdit use it.
Transaction linkTransferCounterpart(AppState* state, Transaction& source, const QString& destinationAccountId);

// Whether the account is soft-deleted (here, by a sync or by a backup) or
// no longer stored at all: nothing is stored into it any more.
bool isAccountGone(AppState* state, const QString& accountId);
// What a refused save into such an account says.
QString accountDeletedText();

// --- Store functions (no dialogs but the failure box) ---

// Stores a new transaction; with a destination account id it first
// creates and stores the linked counterpart (the link fields of
// `transaction` are written). Non-empty split lines replace the
// transaction's lines. One database transaction; false (with the box
// "Transaction Not Saved") when any write fails, and then nothing is kept.
// A row for a gone account is refused with a warning box.
bool storeNew(AppState* state, Transaction& transaction, const QString& destinationAccountId,
              const QList<SplitLine>& splitLines, QWidget* parent);

// Lays the user's edited fields onto the row as stored now. It must not
// touch the transfer link fields: storeEdit owns those.
using EditFields = std::function<void(Transaction& stored)>;

// Stores an edit of the transaction with the given id: reads the stored
// row, lets `applyEdit` replace the fields the user edited, and writes it.
// A destination account id (from resolveTransferPayee) makes the row a
// transfer to that account: a row that is not yet a transfer gets a new
// counterpart; a row already linked to that account keeps its link; a row
// linked to another account has its live old counterpart soft-deleted and
// a new one created. With split lines given, they replace the stored ones
// (an empty list removes them all); std::nullopt leaves them alone.
// A row that is missing or deleted, or whose account is gone (a warning
// box says so), is not written. An edit of a transfer
// that moves its amount or date writes the live counterpart too (negated
// amount, same date; its other fields stay its own). An edit that moves
// the amount or date of a reconciled row, or of a transfer whose other leg
// is reconciled, first asks; No stores nothing and returns false without
// another box. One database transaction; false (with the box "Transaction
// Not Saved") on failure.
bool storeEdit(AppState* state, const QString& transactionId, const EditFields& applyEdit,
               const QString& destinationAccountId, const std::optional<QList<SplitLine>>& splitLines,
               QWidget* parent);

// Soft-deletes the transaction and, for a transfer, its live counterpart,
// without asking. One database transaction; false (with the box
// "Transaction Not Deleted") on failure.
bool storeDelete(AppState* state, const Transaction& transaction, QWidget* parent);

// The paragraph a delete question ends with when the row, or either leg
// of its transfer, is reconciled (as stored now), with the blank line
// before it; empty for any other row.
QString reconciledDeleteNote(AppState* state, const Transaction& transaction);

// The box "Transaction Not Saved" for a write that failed, for dialogs that
// write through these functions and must say so themselves.
void showNotSaved(QWidget* parent);

// --- Commands ---

// Runs the new-transaction form for the account (prefilled from the seed
// when given) until it is cancelled or an entry is saved. A transfer to a
// missing account, across currencies or with split lines is refused with a
// warning and the same form opens again with what was typed.
bool presentNewTransaction(AppState* state, const QString& accountId, const Transaction* seed, QWidget* parent);

// Offers a copy dated today, without check number, uncleared, in the new-
// transaction form; a transfer's copy asks for a new transfer to the same
// account. Nothing is stored until the form is accepted.
bool duplicate(AppState* state, const Transaction& transaction, QWidget* parent);

// Runs the edit form; a "[Transfer] " payee is resolved and refused as for
// a new transaction. The split lines are always replaced by the form's.
// A No to the reconciled-row question opens the same form again.
bool editInDialog(AppState* state, const Transaction& transaction, QWidget* parent);

// The refusal of a transfer with split lines: a transfer has no
// categories to split its amount across.
QString transferSplitRefusal();

// Runs the split editor against the transaction's amount and stores the
// lines; the split flag follows the list, the amount stays. A transfer is
// refused with a warning, and the editor does not open.
bool editSplits(AppState* state, const Transaction& transaction, QWidget* parent);

// Flips the cleared flag the caller saw and stores it onto the stored row.
// False, writing nothing, for a reconciled, missing or deleted row, a row
// of a gone account and when the write fails; shows nothing, the caller
// decides what to say.
bool toggleCleared(AppState* state, Transaction transaction);

// Asks "Delete ... ?" (Yes/No) and on Yes runs storeDelete.
bool confirmAndDelete(AppState* state, const Transaction& transaction, QWidget* parent);

}
