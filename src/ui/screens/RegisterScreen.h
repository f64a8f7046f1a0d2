#pragma once

#include "models/RecurringTransaction.h"
#include "models/Transaction.h"
#include "ui/screens/RegisterFieldWalker.h"
#include "ui/screens/RegisterFilter.h"
#include "util/Currency.h"

#include <QModelIndex>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <variant>

class AppState;
class QKeyEvent;
class QLabel;
class QLayout;
class QMenu;
class QPushButton;
struct RegisterEntry;
class RegisterDelegate;
class RegisterModel;
class RegisterTableView;

// The preference holding an account's register filter.
QString filterPrefKey(const QString& accountId);

// The register page of one account: name and totals over the table, the
// filter, the status line and the key hints under it. The user types rows
// in place (the key map and field walk live here), saves them with Enter or
// Ctrl+Return and reaches the transaction dialogs from keys and menus.
//
// What is being typed lives in the model's edit buffer. Reloads asked for
// from outside (a sync, an import, a sidebar change) wait while a cell
// editor is open or the buffer holds changes, and run once the edit ends;
// commands remember transaction ids, never row numbers, across a reload.
class RegisterScreen : public QWidget, public RegisterFieldWalker
{
    Q_OBJECT

public:
    // Opens the memorize form on the seed; gives the accepted item, nothing
    // when the form was cancelled. Replaceable so tests answer it; an empty
    // function puts the real form back.
    using MemorizeDialog =
        std::function<std::optional<RecurringTransaction>(AppState*, const RecurringTransaction&, QWidget*)>;
    static void setMemorizeDialog(MemorizeDialog dialog);

    explicit RegisterScreen(AppState* state, QWidget* parent = nullptr);
    ~RegisterScreen() override;

    void setAccountId(const QString& accountId);
    QString accountId() const { return m_accountId; }
    void refresh();
    // The same, once the event loop is idle: a burst of writes (a sync, a
    // catch-up of recurring items) costs one reload, and the page's own
    // reload after its own write leaves nothing to do.
    void refreshWhenIdle();
    // Runs `step` at once when nothing is being typed, else once the edit
    // ends (the row saved, given up or left), as the waiting reload does.
    // A later call replaces a step still waiting.
    void whenIdle(std::function<void()> step);
    void focusNewEntryRow();
    void setTwoLineMode(bool on);

    void showFilterDialog();
    void loadFilter();
    void saveFilter();
    void updateFilterButton();
    RegisterFilter filter() const { return m_filter; }

    void showStatusMessage(const QString& text, int msec);

    RegisterModel* model() const { return m_model; }
    RegisterTableView* view() const { return m_view; }
    RegisterDelegate* delegate() const { return m_delegate; }

    // The field walk the table calls.
    void tabToNextField() override;
    void tabToPreviousField() override;
    void toggleClearedAt(int row) override;
    bool focusNextPrevChild(bool next) override;

    void flushCurrentEditor();
    void editTransactionInDialog(int row);
    void duplicateTransaction(int row);
    void splitTransaction(int row);
    void showTransactionDetails(int row);
    void deleteTransaction(int row);
    void memorizeCurrentRow();

    void restoreColumnLayout();
    static int defaultColumnWidth(int column);
    // Fits the columns the user has not sized into the table's width.
    void fitColumns();
    void resolveDefaultSort(int& column, Qt::SortOrder& order) const;

public slots:
    void onContextMenu(QPoint pos);
    void commitCurrentRow();
    void deleteCurrentRow();
    void copyFromAbove();
    void advanceToNextField();
    void advanceToPreviousField();
    void startEditingRow(int row);
    void newTransactionDialog();
    void presentNewTransactionDialog(const Transaction* seed, bool seedFromInlineRow);
    void editNewRowInDialog();
    void showHeaderContextMenu(QPoint pos);
    void resetColumnLayout();
    void insertNewRow();

signals:
    void reconcileRequested(const QString& accountId);
    void errorMessage(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class KeyCommand { None, Save, EditInDialog, Details, Enter, Delete, Insert, NewDialog, Memorize, CopyAbove };
    enum class Walk { Advance, Back, Tab, BackTab };
    // What the user typed into a row, kept across the page's own reloads.
    struct Typing {
        QString transactionId; // empty for the new row
        std::array<QString, 8> fields;
        std::array<bool, 8> typed{};
        QString categoryId;
        bool categoryTyped = false;
        QString autofilledPayee;
    };

    void buildHeader(QLayout* page);
    void buildTable();
    void buildFooter(QLayout* page);
    void connectTable();

    // Runs the reload now; the page's own writes call it directly.
    void reload(bool keepTyping);
    void runPendingRefreshWhenIdle();
    bool runWaitingWork();
    bool editInProgress() const;
    void showTotals(qint64 cleared, qint64 uncleared, qint64 balance, Currency currency);
    void colourBalance();
    void focusNewEntryRowUnlessTyping();
    void restorePosition(const QString& currentId, int currentRow, int currentColumn, const QString& topId,
                         int topRow);
    int rowForRestore(const QString& id, int row) const;
    std::optional<Typing> takeTyping() const;
    void putBackTyping(const Typing& typing);

    bool isTransactionRow(int row) const;
    QString transactionIdAt(int row) const;
    bool editingSplitRow() const;
    std::optional<Transaction> transactionAt(int row) const;
    QWidget* openEditor() const;
    void openEditorOn(const QModelIndex& index);
    void closeOpenEditor();
    void walk(Walk how);
    void restartNewRow();
    void onClicked(const QModelIndex& index);
    void onDoubleClicked(const QModelIndex& index);
    void onCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void onEnter();

    KeyCommand keyCommand(const QKeyEvent& key, QObject* watched) const;
    void runKeyCommand(KeyCommand command);
    bool isInsideTable(QObject* watched) const;
    void watchEditor(QObject* child);

    // The save of the current row, split by concern.
    struct RowValues;
    // A save that stopped: its message is shown, and the cursor goes back
    // to the typed row on the field at fault, its editor open. Any check
    // that refuses a save reports only its field; AtSaveStart stands for
    // the cell that was current when the save began (a failed or refused
    // write, which no one field caused).
    struct Refusal {
        static constexpr int AtSaveStart = -1;
        int column = AtSaveStart;
    };
    // Where the save began: the row being saved and the current cell.
    struct SaveStart {
        bool isNew = true;
        QString transactionId;
        int column = 0;
    };
    using ReadResult = std::variant<RowValues, Refusal>;
    ReadResult readRowValues();
    Refusal refuse(int column, const QString& statusText);
    void reopenRefusedRow(const Refusal& refusal, const SaveStart& start);
    std::optional<QString> resolveCategory(const QString& text) const;
    // Says so on the status line when the account is gone.
    bool refuseGoneAccount(const QString& accountId);
    bool storeNewRow(RowValues& values);
    bool storeEditedRow(const RowValues& values, const QString& transactionId);
    void focusAfterSave(bool wasNew, const QString& belowId, bool belowIsNewRow);

    void addRowEntries(QMenu* menu, const QString& transactionId);
    void toggleClearedById(const QString& transactionId);
    void runOnTransaction(const QString& transactionId, void (RegisterScreen::*command)(int));
    void noteCursorBeforeReset();
    void keepCursorThroughSort();
    void onSectionResized(int logicalIndex, int oldSize, int newSize);
    void onSortChanged(int column, Qt::SortOrder order);
    void onPreferenceChanged(const QString& key);
    void setColumnShown(int column, bool shown);
    // Hides or shows a column without taking its new width for the user's.
    void setColumnHiddenQuietly(int column, bool hidden);
    int fitMinimum(int column) const;

    // The cursor as it was when the model began its last reset: a sort
    // puts it back on the same row, wherever that row went.
    struct CursorBeforeReset {
        int column = -1;
        bool onNewRow = false;
        bool onEditingRow = false;
        bool focused = false;
    };

    AppState* m_state;
    QString m_accountId;
    CursorBeforeReset m_cursorBeforeReset;
    RegisterFilter m_filter;
    bool m_restoringLayout = false;
    bool m_refreshPending = false;
    std::function<void()> m_idleStep;
    bool m_pendingCheckQueued = false;
    bool m_balanceNegative = false;

    QLabel* m_nameLabel = nullptr;
    QLabel* m_clearedValue = nullptr;
    QLabel* m_unclearedValue = nullptr;
    QLabel* m_balanceValue = nullptr;
    QLabel* m_institutionLabel = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_hintLabel = nullptr;
    QPushButton* m_filterButton = nullptr;
    QPushButton* m_reconcileButton = nullptr;
    RegisterModel* m_model = nullptr;
    RegisterDelegate* m_delegate = nullptr;
    RegisterTableView* m_view = nullptr;
};
