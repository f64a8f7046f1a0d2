/*
 * Lets the user tick an account's unreconciled transactions until they agree with a bank
 * statement, then stores the result. startReconciliation() picks the account and loads the list;
 * m_transactions and m_marks run in parallel, with one tick per row, and the table only mirrors
 * them. Every change of a tick, the statement balance or the list ends in updateDifference(),
 * which enables the finish button when the balances match. finish() hands over to
 * storeReconciliation(), which checks everything again against the database before it writes
 * within one savepoint.
 */
#include "ui/screens/ReconciliationScreen.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/Database.h"
#include "data/ReconciliationRepository.h"
#include "data/SqlSavepoint.h"
#include "data/TransactionRepository.h"
#include "models/Reconciliation.h"
#include "ui/MessageBox.h"
#include "ui/TransactionActions.h"
#include "ui/widgets/AmountColumns.h"
#include "ui/widgets/DateField.h"
#include "ui/widgets/SmartAmountField.h"
#include "util/Money.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// The values are the table's column indexes, so they must stay in step with the header labels and
// the column count given in buildTransactionPanel().
enum Column { TickColumn = 0, DateColumn = 1, PayeeColumn = 2, AmountColumn = 3, ClearedColumn = 4 };

constexpr int LeftPanelWidth = 310;

QString mutedStyle()
{
    return QStringLiteral("color: %1;").arg(QLatin1String(Style::Color::Muted));
}

QFrame* sunkenLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

bool isTickKey(const QKeyEvent* event)
{
    const int key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_R || key == Qt::Key_C;
}

// Leaves out the editable and checkable flags, so the tick box is the only thing in a row that the
// user can change directly.
QTableWidgetItem* readOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}

ReconciliationScreen::ReconciliationScreen(AppState* state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    setupUi();
    setupShortcuts();
    // The amount colours differ between the light and the dark theme.
    connect(m_state->themeManager(), &ThemeManager::themeChanged, this, [this]() {
        // The currency is looked up once for all rows, since accountCurrency() reads the account
        // each time. The rows are redrawn from the lists in memory, so the ticks survive the theme
        // change.
        const Currency currency = accountCurrency();
        for (int row = 0; row < m_table->rowCount(); ++row)
            fillRow(row, currency);
        // The label is empty until the first updateDifference(). Without this test a theme change
        // before startReconciliation() would show figures for no account.
        if (!m_differenceLabel->text().isEmpty())
            updateDifference();
    });
}

void ReconciliationScreen::setupUi()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("reconcileSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(buildSummaryPanel());
    splitter->addWidget(buildTransactionPanel());
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);
}

QWidget* ReconciliationScreen::buildSummaryPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("summaryPanel"));
    panel->setFixedWidth(LeftPanelWidth);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(Style::Spacing::Lg, Style::Spacing::Lg, Style::Spacing::Lg, Style::Spacing::Lg);

    auto* title = new QLabel(tr("Reconcile Account"), panel);
    title->setObjectName(QStringLiteral("reconcileTitle"));
    Style::Font::applyRoleWeight(title, Style::Font::Subhead, QFont::Bold);
    layout->addWidget(title);
    layout->addSpacing(Style::Spacing::Lg);

    layout->addWidget(new QLabel(tr("Statement Date:"), panel));
    m_statementDate = new DateField(panel);
    m_statementDate->setObjectName(QStringLiteral("statementDateField"));
    layout->addWidget(m_statementDate);
    layout->addSpacing(Style::Spacing::Sm);

    layout->addWidget(new QLabel(tr("Statement Balance:"), panel));
    m_statementBalance = new SmartAmountField(panel);
    m_statementBalance->setObjectName(QStringLiteral("statementBalanceField"));
    m_statementBalance->setCurrency(Currency::USD);
    m_statementBalance->setSigned(true);
    m_statementBalance->setValue(0.0);
    // Connected only after the starting value is set, because updateDifference() writes to labels
    // and a button that are created further down.
    connect(m_statementBalance, &QDoubleSpinBox::valueChanged, this, &ReconciliationScreen::updateDifference);
    layout->addWidget(m_statementBalance);
    layout->addSpacing(Style::Spacing::Lg);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(Style::Spacing::Md);
    grid->setVerticalSpacing(Style::Spacing::Xs);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 0);
    m_previousLabel = addSummaryRow(grid, 0, tr("Previous Balance"), true);
    m_depositsLabel = addSummaryRow(grid, 1, tr("Cleared Deposits"), false);
    m_withdrawalsLabel = addSummaryRow(grid, 2, tr("Cleared Withdrawals"), false);
    grid->addWidget(sunkenLine(panel), 3, 0, 1, 2);
    m_clearedLabel = addSummaryRow(grid, 4, tr("Cleared Balance"), false);
    m_statementLabel = addSummaryRow(grid, 5, tr("Statement Balance"), true);
    grid->addWidget(sunkenLine(panel), 6, 0, 1, 2);
    m_differenceLabel = addSummaryRow(grid, 7, tr("Difference"), false);
    // addSummaryRow() returns only the value label, so the caption is fetched from the grid. The
    // row number here must match the one used for the Difference row above.
    auto* differenceCaption = qobject_cast<QLabel*>(grid->itemAtPosition(7, 0)->widget());
    Style::Font::applyRoleWeight(differenceCaption, Style::Font::Body, QFont::Bold);
    Style::Font::applyRoleWeight(m_differenceLabel, Style::Font::Monospace, QFont::Bold);
    layout->addLayout(grid);
    layout->addStretch();

    m_finish = new QPushButton(tr("Finish Reconciliation"), panel);
    m_finish->setObjectName(QStringLiteral("finishButton"));
    // Stays disabled until updateDifference() finds the balances equal.
    m_finish->setEnabled(false);
    Style::applyPrimaryButton(m_finish);
    connect(m_finish, &QPushButton::clicked, this, &ReconciliationScreen::finish);
    layout->addWidget(m_finish);
    auto* cancel = new QPushButton(tr("Cancel"), panel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QPushButton::clicked, this, &ReconciliationScreen::cancelled);
    layout->addWidget(cancel);
    return panel;
}

QLabel* ReconciliationScreen::addSummaryRow(QGridLayout* grid, int row, const QString& caption, bool muted)
{
    // The grid joins the panel's layout only after its rows are added, so this is null while they
    // are being built. The labels get their parent when addLayout() takes the grid in.
    QWidget* panel = grid->parentWidget();
    auto* captionLabel = new QLabel(caption, panel);
    captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* value = new QLabel(panel);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Style::Font::applyRole(value, Style::Font::Monospace);
    if (muted) {
        captionLabel->setStyleSheet(mutedStyle());
        value->setStyleSheet(mutedStyle());
    }
    grid->addWidget(captionLabel, row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

QWidget* ReconciliationScreen::buildTransactionPanel()
{
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(Style::Spacing::Sm, Style::Spacing::Sm, Style::Spacing::Sm, Style::Spacing::Xs);
    buttons->setSpacing(Style::Spacing::Sm);
    const auto addButton = [panel, buttons](const QString& text, const QString& tip, const char* name) {
        auto* button = new QPushButton(text, panel);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(tip);
        buttons->addWidget(button);
        return button;
    };
    const QString newKey = QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText);
    connect(addButton(tr("Add Transaction"), tr("Add a transaction (%1)").arg(newKey), "addButton"),
            &QPushButton::clicked, this, &ReconciliationScreen::addTransaction);
    connect(addButton(tr("Edit"), tr("Edit selected transaction (F2)"), "editButton"), &QPushButton::clicked, this,
            &ReconciliationScreen::editSelectedTransaction);
    connect(addButton(tr("Delete"), tr("Delete selected transaction (Del)"), "deleteButton"), &QPushButton::clicked,
            this, &ReconciliationScreen::deleteSelectedTransaction);
    buttons->addStretch();
    layout->addLayout(buttons);

    m_table = new QTableWidget(0, 5, panel);
    m_table->setObjectName(QStringLiteral("reconcileTable"));
    m_table->setHorizontalHeaderLabels({QString(), tr("Date"), tr("Payee"), tr("Amount"), tr("Clr")});
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(TickColumn, QHeaderView::Fixed);
    header->resizeSection(TickColumn, 30);
    header->setSectionResizeMode(DateColumn, QHeaderView::Interactive);
    header->setSectionResizeMode(PayeeColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(AmountColumn, QHeaderView::Fixed);
    header->resizeSection(AmountColumn, 100);
    header->setSectionResizeMode(ClearedColumn, QHeaderView::Interactive);
    header->resizeSection(ClearedColumn, 44);
    m_amounts = new AmountColumns(m_table, {AmountColumn});
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Key presses go to the focused table rather than to this widget, so the filter is what lets
    // the tick keys be caught before the table handles them.
    m_table->installEventFilter(this);
    connect(m_table, &QTableWidget::itemChanged, this, &ReconciliationScreen::onItemChanged);
    // A double click in the tick column is left out, so that clicking a check box quickly does not
    // open the edit form.
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        if (column != TickColumn)
            editSelectedTransaction();
    });
    layout->addWidget(m_table, 1);
    return panel;
}

void ReconciliationScreen::setupShortcuts()
{
    // The context limits each shortcut to times when the focus is in this screen or one of its
    // children, so Delete or F2 pressed elsewhere in the window does not act on this table.
    const auto bind = [this](const QKeySequence& keys, const char* name, void (ReconciliationScreen::*slot)()) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setObjectName(QLatin1String(name));
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    bind(QKeySequence::New, "addShortcut", &ReconciliationScreen::addTransaction);
    bind(QKeySequence(Qt::Key_Insert), "insertShortcut", &ReconciliationScreen::addTransaction);
    bind(QKeySequence(Qt::Key_F2), "editShortcut", &ReconciliationScreen::editSelectedTransaction);
    bind(QKeySequence(Qt::Key_Delete), "deleteShortcut", &ReconciliationScreen::deleteSelectedTransaction);
}

// The list is loaded before the date is suggested, because loadTransactions() is what fills in
// lastReconciled. If the account is not found, the method stops before the currency, list and date
// are touched.
void ReconciliationScreen::startReconciliation(const QString& accountId)
{
    m_accountId = accountId;
    const std::optional<Account> account = m_state->accounts()->getById(accountId);
    if (!account)
        return;

    m_statementBalance->setCurrency(account->currency);

    QDate lastReconciled;
    loadTransactions(&lastReconciled);

    // The statement after the last one, or after the last reconciled row
    // when that is later (rows reconciled before statements were stored).
    const std::optional<Reconciliation> latest = m_state->reconciliationRepo()->getLatest(accountId);
    QDate suggested;
    // With a last statement of 31 January and a last reconciled row of 20 January, the suggestion
    // is the last day of February, since addMonths() clamps to the month's length. With a last row
    // of 10 March instead, it is 10 April. With neither date the field keeps what it shows.
    if (latest && (!lastReconciled.isValid() || latest->statementDate >= lastReconciled))
        suggested = latest->statementDate.addMonths(1);
    else if (lastReconciled.isValid())
        suggested = lastReconciled.addMonths(1);
    if (suggested.isValid())
        m_statementDate->setDate(suggested);
}

// Adds the sum of the reconciled rows to the starting balance: 10000 and -2500 give 7500. An empty
// result means the sum could not be read; loadTransactions() then falls back to the starting
// balance, while storeReconciliation() refuses to go on.
std::optional<qint64> ReconciliationScreen::storedPreviousBalance(const Account& account,
                                                                  QDate* lastReconciled) const
{
    const std::optional<qint64> reconciled = m_state->transactions()->reconciledSum(account.id, lastReconciled);
    if (!reconciled)
        return std::nullopt;
    return Money::saturatingAdd(account.startingBalance, *reconciled);
}

// Reads the list again without losing the user's work. The ticks are remembered by transaction id
// before the lists are replaced, so a row keeps its tick even if it moves. A row not listed before
// starts ticked if it is already marked as cleared.
void ReconciliationScreen::loadTransactions(QDate* lastReconciled)
{
    if (m_accountId.isEmpty())
        return;
    // Rows reconciled meanwhile (another window, a sync) leave the list;
    // their money must then count in the previous balance, or the
    // difference is off by exactly those rows.
    if (const std::optional<Account> account = m_state->accounts()->getById(m_accountId))
        m_previousBalance = storedPreviousBalance(*account, lastReconciled).value_or(account->startingBalance);
    QHash<QString, bool> remembered;
    for (int i = 0; i < m_transactions.size(); ++i)
        remembered.insert(m_transactions.at(i).id, m_marks.at(i));
    // The current row is kept as an id, because its number may belong to another transaction after
    // the reload.
    const int currentRow = m_table->currentRow();
    const QString currentId = currentRow >= 0 && currentRow < m_transactions.size()
                                  ? m_transactions.at(currentRow).id
                                  : QString();

    m_transactions = m_state->transactions()->getUnreconciled(m_accountId);
    // The marks are rebuilt in the order of the new list; the rest of the class uses one index for
    // both lists and relies on their equal length.
    m_marks.clear();
    m_marks.reserve(m_transactions.size());
    for (const Transaction& t : m_transactions)
        m_marks.append(remembered.value(t.id, t.cleared));

    // Filling the table would otherwise emit itemChanged for the new items and run
    // updateDifference() again and again over a half-built table. One call at the end replaces
    // them all.
    const QSignalBlocker blocker(m_table);
    m_table->setRowCount(0);
    m_table->setRowCount(int(m_transactions.size()));
    const Currency currency = accountCurrency();
    int restoredRow = -1;
    for (int row = 0; row < m_transactions.size(); ++row) {
        fillRow(row, currency);
        if (!currentId.isEmpty() && m_transactions.at(row).id == currentId)
            restoredRow = row;
    }
    // If the transaction that was current has left the list, no row is made current, and edit and
    // delete then do nothing until one is chosen.
    if (restoredRow >= 0)
        m_table->setCurrentCell(restoredRow, PayeeColumn);
    m_amounts->fit();
    updateDifference();
}

// Builds new items for the whole row, and setItem() deletes the ones they replace. The tick shows
// the mark of this session, while the last column shows the stored cleared flag, so the two can
// differ until the reconciliation is finished.
void ReconciliationScreen::fillRow(int row, Currency currency)
{
    const QSignalBlocker blocker(m_table);
    const Transaction& t = m_transactions.at(row);
    auto* tick = new QTableWidgetItem;
    tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    tick->setCheckState(m_marks.at(row) ? Qt::Checked : Qt::Unchecked);
    m_table->setItem(row, TickColumn, tick);
    m_table->setItem(row, DateColumn, readOnlyItem(t.date.toString(QStringLiteral("MM/dd/yyyy"))));
    m_table->setItem(row, PayeeColumn, readOnlyItem(t.payee));
    auto* amount = readOnlyItem(Money::format(t.amount, currency));
    amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (t.amount < 0)
        amount->setForeground(Style::Color::negative());
    m_table->setItem(row, AmountColumn, amount);
    auto* cleared = readOnlyItem(t.cleared ? QStringLiteral("C") : QString());
    cleared->setTextAlignment(Qt::AlignCenter);
    m_table->setItem(row, ClearedColumn, cleared);
}

// Handles ticks made with the mouse; the keyboard goes through toggleCurrentMark(). Changes in
// other columns are ignored, as they carry no mark.
void ReconciliationScreen::onItemChanged(QTableWidgetItem* item)
{
    if (item->column() != TickColumn || item->row() >= m_marks.size())
        return;
    m_marks[item->row()] = item->checkState() == Qt::Checked;
    updateDifference();
}

bool ReconciliationScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isTickKey(key)) {
            // Claimed whatever the modifiers, so Ctrl+C ticks instead of
            // copying and the table's type-to-search never sees R or C.
            if (event->type() == QEvent::ShortcutOverride) {
                // An accepted override makes Qt deliver the key as a normal KeyPress, which comes
                // back through this filter and toggles the mark. Toggling here as well would flip
                // it twice.
                event->accept();
                return true;
            }
            // Consuming the press also keeps Space from the table, whose own handling could toggle
            // the check box a second time.
            toggleCurrentMark();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Changes the mark first and then copies it to the check box. The signals are blocked for that, so
// onItemChanged() does not recalculate the totals before the call below does.
void ReconciliationScreen::toggleCurrentMark()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_marks.size())
        return;
    m_marks[row] = !m_marks.at(row);
    {
        const QSignalBlocker blocker(m_table);
        m_table->item(row, TickColumn)->setCheckState(m_marks.at(row) ? Qt::Checked : Qt::Unchecked);
    }
    updateDifference();
}

Currency ReconciliationScreen::accountCurrency() const
{
    const std::optional<Account> account = m_state->accounts()->getById(m_accountId);
    return account ? account->currency : Currency::USD;
}

// The field is a double spin box, but the balance is taken in whole minor units, so it can be
// compared exactly with the sums.
qint64 ReconciliationScreen::statementBalance() const
{
    return m_statementBalance->minorUnits();
}

// Recalculates everything from the marks. With a previous balance of 10000 and ticked rows of 5000
// and -2000, the cleared balance is 13000; a statement of 13000 gives a difference of 0 and
// enables the finish button, while 12000 gives -1000 and disables it.
void ReconciliationScreen::updateDifference()
{
    qint64 deposits = 0;
    qint64 withdrawals = 0;
    for (int i = 0; i < m_transactions.size(); ++i) {
        if (!m_marks.at(i))
            continue;
        const qint64 amount = m_transactions.at(i).amount;
        // Withdrawals keep their negative sign, which is why they are added to the cleared balance
        // below. A zero amount falls under deposits and changes nothing.
        qint64& sum = amount >= 0 ? deposits : withdrawals;
        sum = Money::saturatingAdd(sum, amount);
    }
    const Currency currency = accountCurrency();
    const qint64 cleared = Money::saturatingAdd(Money::saturatingAdd(m_previousBalance, deposits), withdrawals);
    const qint64 statement = statementBalance();
    const qint64 difference = Money::saturatingSubtract(statement, cleared);

    m_previousLabel->setText(Money::format(m_previousBalance, currency));
    m_depositsLabel->setText(Money::format(deposits, currency));
    m_withdrawalsLabel->setText(Money::format(withdrawals, currency));
    m_clearedLabel->setText(Money::format(cleared, currency));
    m_statementLabel->setText(Money::format(statement, currency));
    m_differenceLabel->setText(Money::format(difference, currency));

    const bool balanced = cleared == statement;
    const QColor colour = balanced ? Style::Color::positive() : Style::Color::negative();
    m_differenceLabel->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    m_finish->setEnabled(balanced);
}

// Only a stored reconciliation emits reconciliationCompleted(); after any other result the user
// gets a warning and the ticks are kept for another attempt.
void ReconciliationScreen::finish()
{
    switch (storeReconciliation()) {
    case FinishResult::Done:
        MessageBox::information(this, tr("Reconciliation Complete"), tr("Account reconciled successfully."));
        emit reconciliationCompleted();
        return;
    case FinishResult::Changed:
        // Reloading before the warning means that the figures behind the message are already the
        // new ones.
        loadTransactions();
        MessageBox::warning(this, tr("Reconciliation Not Finished"),
                            tr("The transactions changed since they were listed. Check the difference and finish "
                               "again."));
        return;
    case FinishResult::AccountGone:
        MessageBox::warning(this, tr("Reconciliation Not Finished"), TransactionActions::accountDeletedText());
        return;
    case FinishResult::Failed:
        MessageBox::warning(this, tr("Reconciliation Failed"),
                            tr("The reconciliation could not be saved. Nothing was changed."));
        // The rolled-back writes were announced one by one; announce the
        // account once more so every view reads what is stored.
        emit m_state->transactions()->transactionsChanged(m_accountId);
        return;
    }
}

// Works in two stages inside one savepoint: first every check, then every write. The results
// Changed and AccountGone are returned only from the first stage, before anything has been
// written.
ReconciliationScreen::FinishResult ReconciliationScreen::storeReconciliation()
{
    const qint64 statement = statementBalance();
    SqlSavepoint savepoint(m_state->database()->db(), "reconciliation_finish");
    if (!savepoint.isActive())
        return FinishResult::Failed;

    // A sync, the sample data's removal or another window may have taken
    // the account while this one stayed open.
    const std::optional<Account> account = m_state->accounts()->getById(m_accountId);
    if (!account || account->isDeleted())
        return FinishResult::AccountGone;
    // Another window or a sync may have reconciled rows, or changed
    // reconciled ones, since the list was read: the statement must follow
    // on from what is stored, not from the balance shown.
    const std::optional<qint64> previous = storedPreviousBalance(*account, nullptr);
    if (!previous)
        return FinishResult::Failed;
    // If the window shows 10000 and a row of 500 was reconciled elsewhere, the stored balance is
    // 10500 and the attempt stops here, as the ticks were weighed against an outdated start.
    if (*previous != m_previousBalance)
        return FinishResult::Changed;

    // Every ticked row as stored now: an edit made meanwhile elsewhere is
    // kept, and the window's older copy is never written back.
    QList<Transaction> ticked;
    // Equal to the stored previous balance after the check above, so the total below rests on
    // database values alone.
    qint64 reconciled = m_previousBalance;
    for (int i = 0; i < m_transactions.size(); ++i) {
        if (!m_marks.at(i))
            continue;
        std::optional<Transaction> stored = m_state->transactions()->getById(m_transactions.at(i).id);
        if (!stored || stored->isDeleted() || stored->reconciled || stored->accountId != m_accountId)
            return FinishResult::Changed;
        reconciled = Money::saturatingAdd(reconciled, stored->amount);
        ticked.append(*stored);
    }
    // Catches amounts edited since the list was read: a row listed with 5000 but now stored with
    // 4500 makes the total miss the statement. A changed payee does not affect the sum, and is
    // kept.
    if (reconciled != statement)
        return FinishResult::Changed;

    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Starts only after all ticked rows have passed. With nothing ticked and a statement equal to
    // the previous balance, no row is updated, but a reconciliation record is still stored.
    for (Transaction& t : ticked) {
        t.cleared = true;
        t.reconciled = true;
        if (!m_state->transactions()->update(t)) {
            savepoint.rollback();
            return FinishResult::Failed;
        }
    }

    Reconciliation record;
    record.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.accountId = m_accountId;
    record.statementDate = m_statementDate->date();
    record.statementBalance = statement;
    record.reconciledBalance = reconciled;
    record.completedAt = now;
    record.createdAt = now;
    record.updatedAt = now;
    record.syncStatus = SyncStatus::Pending;
    // The release is tried only if the insert succeeded. If either fails, the rollback also undoes
    // the transaction updates, so rows are not left reconciled without their record.
    if (!m_state->reconciliationRepo()->insert(record) || !savepoint.release()) {
        savepoint.rollback();
        return FinishResult::Failed;
    }
    return FinishResult::Done;
}

// Reloads whether or not a transaction was saved, since the outcome is not looked at here; the
// ticks survive because they are matched by id.
void ReconciliationScreen::addTransaction()
{
    if (m_accountId.isEmpty())
        return;
    TransactionActions::presentNewTransaction(m_state, m_accountId, nullptr, this);
    loadTransactions();
}

void ReconciliationScreen::editSelectedTransaction()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_transactions.size())
        return;
    // The form edits the row as stored now, not the copy of the last load.
    const std::optional<Transaction> stored = m_state->transactions()->getById(m_transactions.at(row).id);
    // The transaction is gone from the store, so the list is brought up to date instead of opening
    // a form for it.
    if (!stored || stored->isDeleted()) {
        loadTransactions();
        return;
    }
    if (TransactionActions::editInDialog(m_state, *stored, this))
        loadTransactions();
}

void ReconciliationScreen::deleteSelectedTransaction()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_transactions.size())
        return;
    // Refers into m_transactions, which loadTransactions() replaces, so it must not be used after
    // the reload at the end.
    const Transaction& listed = m_transactions.at(row);
    QMessageBox box(QMessageBox::Question, tr("Delete Transaction"),
                    tr("Delete the transaction for %1?").arg(listed.payee)
                        + TransactionActions::reconciledDeleteNote(m_state, listed),
                    QMessageBox::Yes | QMessageBox::No,
                    this);
    // Pressing Enter straight away therefore keeps the transaction.
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* pressed = MessageBox::exec(box);
    if (!pressed || box.standardButton(pressed) != QMessageBox::Yes)
        return;
    // Both legs of a transfer, or neither; a failure says so and keeps both.
    if (TransactionActions::storeDelete(m_state, listed, this))
        loadTransactions();
}
