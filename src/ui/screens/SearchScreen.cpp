/*
 * Searches the ledger by text and filters and lists the matches in a read-only table. Typing
 * passes through a single-shot timer, while a filter change searches at once; both end in
 * performSearch, which reads the controls, queries the transaction repository and hands the rows
 * to the model. Commands on a row carry the transaction's id, and runRowAction reads the record
 * again before it acts and repeats the search if the action reports a change. The account and
 * category boxes hold only their "All ..." entry until refresh fills them, together with the
 * currency map the amounts are shown by.
 */
#include "ui/screens/SearchScreen.h"

#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/TransactionRepository.h"
#include "ui/TransactionActions.h"
#include "ui/dialogs/TransactionDetailsDialog.h"
#include "ui/screens/RegisterModel.h"
#include "ui/widgets/AmountColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Counted from the last change of the text. Five letters typed 100 ms apart lead to one search,
// 700 ms after the first letter, not to five.
constexpr int kDebounceMs = 300;
}

// Runs no search itself, so the table stays empty until refresh or the first change of a control.
// The result view is built here too, because performSearch uses the model and the amount columns
// without testing them for null.
SearchScreen::SearchScreen(AppState* state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);

    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setObjectName(QStringLiteral("searchEdit"));
    m_searchEdit->setPlaceholderText(tr("Search payee, memo, check number..."));
    m_searchEdit->setClearButtonEnabled(true);
    layout->addWidget(m_searchEdit);

    m_debounce = new QTimer(this);
    m_debounce->setSingleShot(true);
    m_debounce->setInterval(kDebounceMs);
    connect(m_debounce, &QTimer::timeout, this, &SearchScreen::performSearch);
    // Starting a running timer begins its interval anew, which is what makes this a debounce. The
    // empty qOverload picks the start() without arguments, which keeps the interval set above.
    connect(m_searchEdit, &QLineEdit::textChanged, m_debounce, qOverload<>(&QTimer::start));

    buildFilterRow(layout);
    buildResultView(layout);
}

void SearchScreen::buildFilterRow(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Account:"), this));
    m_accountCombo = new QComboBox(this);
    m_accountCombo->setObjectName(QStringLiteral("accountCombo"));
    // The text is translated and only for display; the item's data is what performSearch takes as
    // the account id.
    m_accountCombo->addItem(tr("All Accounts"), QString());
    row->addWidget(m_accountCombo);
    row->addWidget(new QLabel(tr("Category:"), this));
    m_categoryCombo = new QComboBox(this);
    m_categoryCombo->setObjectName(QStringLiteral("categoryCombo"));
    m_categoryCombo->addItem(tr("All Categories"), QString());
    row->addWidget(m_categoryCombo);
    // Sized by characters, not by the longest name, so the row fits the
    // window's first width; the open list still shows whole names. The
    // "All ..." entry is always readable, in every language.
    for (QComboBox* combo : {m_accountCombo, m_categoryCombo}) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // One character more than the "All ..." text, and at least 8 for languages where that text
        // is very short. In English "All Accounts" has 12 characters and gives 13, "All
        // Categories" has 14 and gives 15.
        combo->setMinimumContentsLength(qMax(8, int(combo->itemText(0).size()) + 1));
    }

    m_dateRangeCheck = new QCheckBox(tr("Date range:"), this);
    m_dateRangeCheck->setObjectName(QStringLiteral("dateRangeCheck"));
    row->addWidget(m_dateRangeCheck);
    // The range offered at first is the month up to today, worked out once when the screen is
    // built. refresh leaves both dates as they are.
    m_fromEdit = new QDateEdit(QDate::currentDate().addMonths(-1), this);
    m_fromEdit->setObjectName(QStringLiteral("fromDateEdit"));
    m_toEdit = new QDateEdit(QDate::currentDate(), this);
    m_toEdit->setObjectName(QStringLiteral("toDateEdit"));
    for (QDateEdit* edit : {m_fromEdit, m_toEdit}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        edit->setEnabled(false);
        // A date set by code also emits dateChanged, even while the field is disabled, so the
        // check box decides whether the date matters to the results. These changes skip the
        // debounce timer.
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            if (m_dateRangeCheck->isChecked())
                performSearch();
        });
    }
    row->addWidget(m_fromEdit);
    row->addWidget(new QLabel(tr("to"), this));
    row->addWidget(m_toEdit);
    m_clearedOnlyCheck = new QCheckBox(tr("Cleared only"), this);
    m_clearedOnlyCheck->setObjectName(QStringLiteral("clearedOnlyCheck"));
    row->addWidget(m_clearedOnlyCheck);
    row->addStretch();
    layout->addLayout(row);

    // Connected after the first entries are in. Adding an item to an empty box moves its index
    // from -1 to 0 and emits the signal, and performSearch would then run before the other
    // controls and the model exist.
    connect(m_accountCombo, &QComboBox::currentIndexChanged, this, &SearchScreen::performSearch);
    connect(m_categoryCombo, &QComboBox::currentIndexChanged, this, &SearchScreen::performSearch);
    // Searches when switched off as well as on, since the results widen again without the range.
    connect(m_dateRangeCheck, &QCheckBox::toggled, this, [this](bool on) {
        m_fromEdit->setEnabled(on);
        m_toEdit->setEnabled(on);
        performSearch();
    });
    connect(m_clearedOnlyCheck, &QCheckBox::toggled, this, &SearchScreen::performSearch);
}

void SearchScreen::buildResultView(QVBoxLayout* layout)
{
    m_model = new RegisterModel(this);
    // Without the entry row the table holds the search results alone. The handlers below count on
    // that when they pass a table row straight to entryAt.
    m_model->setNewRowEnabled(false);
    m_resultView = new QTableView(this);
    m_resultView->setObjectName(QStringLiteral("resultView"));
    m_resultView->setModel(m_model);
    m_resultView->setAlternatingRowColors(true);
    m_resultView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_resultView->setSelectionMode(QAbstractItemView::SingleSelection);
    // With editing in the cells off, a double click is free to open the transaction in a dialog.
    m_resultView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_resultView->setSortingEnabled(false);
    m_resultView->verticalHeader()->setVisible(false);
    m_resultView->setWordWrap(false);
    QHeaderView* header = m_resultView->horizontalHeader();
    // Rows stay in the order the search returned them; a header that took clicks would promise
    // sorting, which is switched off above.
    header->setSectionsClickable(false);
    for (int column : {RegisterModel::ColPayee, RegisterModel::ColCategory, RegisterModel::ColMemo})
        header->setSectionResizeMode(column, QHeaderView::Stretch);
    m_resultView->setColumnWidth(RegisterModel::ColDate, 90);
    m_resultView->setColumnWidth(RegisterModel::ColNum, 60);
    m_resultView->setColumnWidth(RegisterModel::ColCleared, 40);
    // The results may come from several accounts and leave out transactions in between, so a
    // balance beside each row would not add up.
    m_resultView->setColumnHidden(RegisterModel::ColBalance, true);
    // Told which two columns hold money here; performSearch asks it to fit them again after each
    // load.
    m_amounts = new AmountColumns(m_resultView, {RegisterModel::ColPayment, RegisterModel::ColDeposit});
    m_resultView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_resultView, &QTableView::customContextMenuRequested, this, &SearchScreen::onContextMenu);
    connect(m_resultView, &QTableView::doubleClicked, this, &SearchScreen::onDoubleClicked);
    layout->addWidget(m_resultView, 1);
}

namespace {

// Refills a box in one insertion rather than one per item: the categories
// run to a hundred and more, and the window refills on every opening.
void fillBox(QComboBox* box, const QString& allText, const QList<std::pair<QString, QString>>& entries)
{
    // Clearing and filling would each move the current index and start a search through the
    // connected slot. The block ends with this function, so the caller has to search afterwards.
    const QSignalBlocker blocker(box);
    box->clear();
    QList<QStandardItem*> items;
    items.reserve(entries.size() + 1);
    const auto add = [&items](const QString& text, const QString& id) {
        auto* item = new QStandardItem(text);
        // currentData() reads Qt::UserRole by default, so the id must be stored under that role
        // for performSearch to find it.
        item->setData(id, Qt::UserRole);
        items.append(item);
    };
    add(allText, QString());
    for (const auto& [text, id] : entries)
        add(text, id);
    // A combo box uses a QStandardItemModel unless given another. appendRows adds the items as
    // rows in one step, and the model owns them from then on.
    if (auto* model = qobject_cast<QStandardItemModel*>(box->model()))
        model->invisibleRootItem()->appendRows(items);
    box->setCurrentIndex(0);
}

}

void SearchScreen::refresh()
{
    // The boxes stay quiet while refilled: one search afterwards gives the
    // same result as one per index change.
    const QList<AccountRepository::Label> accounts = m_state->accounts()->getAllLabels();
    QList<std::pair<QString, QString>> entries;
    entries.reserve(accounts.size());
    // Rebuilt from the same labels as the account box, so accounts that are gone drop out and each
    // account offered has its currency.
    m_currencies.clear();
    for (const AccountRepository::Label& account : accounts) {
        // Display text first, id second: fillBox reads the pairs in that order.
        entries.append({account.name, account.id});
        m_currencies.insert(account.id, account.currency);
    }
    fillBox(m_accountCombo, tr("All Accounts"), entries);
    const QList<CategoryRepository::Label> categories = m_state->categories()->getAllLabels();
    entries.clear();
    entries.reserve(categories.size());
    for (const CategoryRepository::Label& category : categories)
        entries.append({category.name, category.id});
    fillBox(m_categoryCombo, tr("All Categories"), entries);
    performSearch();
}

void SearchScreen::focusSearch()
{
    m_searchEdit->setFocus(Qt::OtherFocusReason);
    m_searchEdit->selectAll();
}

// Takes everything from the controls as they stand, so any signal can be connected to it and it
// can be called at any time to bring the results up to date.
void SearchScreen::performSearch()
{
    ++m_searchCount;
    SearchFilters filters;
    filters.accountId = m_accountCombo->currentData().toString();
    filters.categoryId = m_categoryCombo->currentData().toString();
    // With the box off, both dates stay at the filter's default, whatever the disabled fields
    // show.
    if (m_dateRangeCheck->isChecked()) {
        filters.dateFrom = m_fromEdit->date();
        filters.dateTo = m_toEdit->date();
    }
    // Set to true or not set at all. Switched off it means cleared and uncleared alike, not
    // uncleared only.
    if (m_clearedOnlyCheck->isChecked())
        filters.cleared = true;
    // Spaces around the text are dropped, so " rent " finds the same as "rent". Spaces inside it
    // are kept.
    const QList<RegisterEntry> entries =
        m_state->transactions()->search(m_searchEdit->text().trimmed(), filters);

    // Each amount in its own account's currency; an account made since the
    // last refresh is read once when its rows first appear.
    for (const RegisterEntry& entry : entries) {
        // One unknown account is enough to stop looking, because the reload reads the currencies
        // of all accounts. The rows are not checked a second time, so an id that is still unknown
        // cannot cause another reload.
        if (!m_currencies.contains(entry.transaction.accountId)) {
            reloadCurrencies();
            break;
        }
    }
    // The currencies go in before the entries, so the model already has them when the rows arrive.
    // The columns are fitted last, to the new amounts.
    m_model->setAccountCurrencies(m_currencies);
    m_model->setEntries(entries);
    m_amounts->fit();
}

// Renews the map alone. Calling refresh here instead would put the filters back to "All ..." in
// the middle of a search.
void SearchScreen::reloadCurrencies()
{
    m_currencies.clear();
    for (const AccountRepository::Label& account : m_state->accounts()->getAllLabels())
        m_currencies.insert(account.id, account.currency);
}

void SearchScreen::onDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Copied out of the model before anything else runs, because a new search replaces the
    // entries.
    const QString id = m_model->entryAt(index.row()).transaction.id;
    // Sent before the record is read again, so a receiver gets the id even if the transaction has
    // been deleted since the search.
    emit editTransactionRequested(id);
    runRowAction(id, [this](const Transaction& t) { return TransactionActions::editInDialog(m_state, t, this); });
}

// The results are a picture of one moment: the transaction is read
// again by id, so an action never writes back what another window has
// changed since. A row that has gone only makes the results current.
void SearchScreen::runRowAction(const QString& id, const RowAction& action)
{
    const std::optional<Transaction> stored = m_state->transactions()->getById(id);
    // A deleted transaction may still be found by its id with the deleted mark set, so both cases
    // count as gone.
    if (!stored || stored->isDeleted()) {
        performSearch();
        return;
    }
    // An action that stored nothing, such as a cancelled dialog, leaves the results alone.
    if (action(*stored))
        performSearch();
}

// Answers true on every path, so the results are read again after the details were open, even if
// they were only looked at. That is also why the answers of the edit and duplicate calls are not
// used.
bool SearchScreen::showDetails(const Transaction& transaction)
{
    TransactionDetailsDialog dialog(m_state, transaction, this);
    dialog.exec();
    if (dialog.wasDeleted())
        return true;
    // The dialog may have stayed open for a while, so the edit or the copy starts from the record
    // as it is now, not from the one handed in.
    const std::optional<Transaction> now = m_state->transactions()->getById(transaction.id);
    if (!now || now->isDeleted())
        return true;
    // The details dialog only notes the wish; the next dialog opens after it has closed, so the
    // two are never stacked.
    if (dialog.editRequested())
        TransactionActions::editInDialog(m_state, *now, this);
    else if (dialog.duplicateRequested())
        TransactionActions::duplicate(m_state, *now, this);
    return true;
}

void SearchScreen::onContextMenu(const QPoint& pos)
{
    const QModelIndex index = m_resultView->indexAt(pos);
    if (!index.isValid())
        return;
    // Kept by id: a pending search may reload the results while the menu
    // is open, and the row number would then name another transaction.
    const QString id = m_model->entryAt(index.row()).transaction.id;
    // The menu's entries depend on the split, transfer, reconciled and cleared marks, so they are
    // taken from the stored record rather than from the result row.
    const std::optional<Transaction> stored = m_state->transactions()->getById(id);
    if (!stored || stored->isDeleted()) {
        performSearch();
        return;
    }
    const Transaction& t = *stored;

    QMenu menu(this);
    menu.setObjectName(QStringLiteral("searchRowMenu"));
    const auto add = [&](const QString& text, const char* name, RowAction action) {
        QAction* entry = menu.addAction(text);
        entry->setObjectName(QLatin1String(name));
        // The id and the action are captured by value, since the action is a parameter that ends
        // with this call. Going through runRowAction reads the record once more at the moment of
        // the click.
        connect(entry, &QAction::triggered, this, [this, id, action] { runRowAction(id, action); });
    };
    add(tr("Show De&tails..."), "detailsAction", [this](const Transaction& tx) { return showDetails(tx); });
    // A transfer has no categories to split its amount across.
    if (!t.isTransfer()) {
        add(t.isSplit ? tr("Edit &Splits...") : tr("&Split Transaction..."), "splitsAction",
            [this](const Transaction& tx) { return TransactionActions::editSplits(m_state, tx, this); });
    }
    add(tr("&Edit in Dialog..."), "editAction",
        [this](const Transaction& tx) { return TransactionActions::editInDialog(m_state, tx, this); });
    add(tr("Du&plicate..."), "duplicateAction",
        [this](const Transaction& tx) { return TransactionActions::duplicate(m_state, tx, this); });
    // A reconciled transaction gets no entry for its cleared mark, so the mark cannot be switched
    // from this menu.
    if (!t.reconciled) {
        add(t.cleared ? tr("Mark &Uncleared") : tr("Mark &Cleared"), "toggleClearedAction",
            [this](const Transaction& tx) { return TransactionActions::toggleCleared(m_state, tx); });
    }
    menu.addSeparator();
    add(tr("&Delete..."), "deleteAction",
        [this](const Transaction& tx) { return TransactionActions::confirmAndDelete(m_state, tx, this); });
    // For a table view the requested position is given in the viewport's coordinates, as indexAt
    // above expects, so the viewport has to map it to the screen. exec returns once the menu is
    // closed, which keeps the local menu alive long enough.
    menu.exec(m_resultView->viewport()->mapToGlobal(pos));
}
