/*
 * Shows eight reports in tabs, filtered by account and period, and saves the visible one as CSV.
 * Filter signals end in onFilterChanged(), which calls runReport(); that settles the currencies
 * and lets fillReports() refill the tables of all eight tabs. The flag updating mutes those
 * signals while code, not the user, changes the filters. Repository changes take another way:
 * onDataChanged() marks a refresh as due and runDueRefresh() carries it out later, outside an
 * import. The order in which the tabs are added is shared by currentTable() and the export file
 * names.
 */
#include "ui/screens/ReportsScreen.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/TransactionRepository.h"
#include "services/ImportService.h"
#include "services/ReportService.h"
#include "ui/AccountTypeDisplayName.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "ui/screens/ReportTransactionsModel.h"
#include "ui/widgets/AmountColumns.h"
#include "util/Money.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// One entry of the period list. The custom entry carries invalid dates, so its from and to must
// not be copied into the date edits.
struct DatePreset {
    QString label;
    QDate from;
    QDate to;
};

// The last preset: the user's own dates.
constexpr int kCustomPreset = 10;

// Integer division drops the month to its quarter: for August, (8 - 1) / 3 is 2, and 2 * 3 + 1
// gives 7, so the quarter starts on 1 July.
QDate quarterStart(const QDate& today)
{
    return QDate(today.year(), ((today.month() - 1) / 3) * 3 + 1, 1);
}

// Free functions have no tr(), so the lookup names the class's context by hand. The literals
// passed in are wrapped in QT_TRANSLATE_NOOP so that the translation tools still find them.
QString reportText(const char* text)
{
    return QCoreApplication::translate("ReportsScreen", text);
}

// The presets in the order of the period list; kCustomPreset is the last.
QList<DatePreset> buildPresets(const QDate& today)
{
    // Past periods are reckoned back from the start of the current one, which copes with month
    // lengths and year ends. For 15 March 2024, last month is 1 to 29 February, and last quarter
    // runs from 1 October to 31 December 2023. An entry's position is its index in the combo box,
    // so inserting one also shifts kCustomPreset.
    const int y = today.year();
    const QDate monthStart(y, today.month(), 1);
    const QDate quarter = quarterStart(today);
    return {
        {reportText(QT_TRANSLATE_NOOP("ReportsScreen", "This Month")), monthStart, today},
        {reportText(QT_TRANSLATE_NOOP("ReportsScreen", "Last Month")), monthStart.addMonths(-1), monthStart.addDays(-1)},
        {reportText(QT_TRANSLATE_NOOP("ReportsScreen", "This Quarter")), quarter, today},
        {reportText(QT_TRANSLATE_NOOP("ReportsScreen", "Last Quarter")), quarter.addMonths(-3), quarter.addDays(-1)},
        {reportText(QT_TRANSLATE_NOOP("ReportsScreen", "This Year")), QDate(y, 1, 1), today},
        {reportText(QT_TRANSLATE_NOOP("ReportsScreen", "Last Year")), QDate(y - 1, 1, 1), QDate(y - 1, 12, 31)},
        {reportText(QT_TRANSLATE_NOOP("ReportsScreen", "Last 30 Days")), today.addDays(-30), today},
        {reportText(QT_TRANSLATE_NOOP("ReportsScreen", "Last 90 Days")), today.addDays(-90), today},
        {reportText(QT_TRANSLATE_NOOP("ReportsScreen", "Last 12 Months")), today.addYears(-1), today},
        {reportText(QT_TRANSLATE_NOOP("ReportsScreen", "All Time")), QDate(2000, 1, 1), today},
        {reportText(QT_TRANSLATE_NOOP("ReportsScreen", "Custom")), QDate(), QDate()},
    };
}

void configureTableView(QAbstractItemView* view)
{
    view->setAlternatingRowColors(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
}

// Call this once the table has its columns: setting the width of a column that does not exist yet
// has no effect.
void configureHeaders(QTableView* table)
{
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(Style::Dim::TableRowHeight);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setShowGrid(false);
    // Rows stay in the order they were filled, which keeps a total row at the bottom.
    table->setSortingEnabled(false);
    // Long names are cut with an ellipsis rather than wrapped into a row
    // too low for two lines; the name column starts wide enough for most.
    table->setWordWrap(false);
    table->horizontalHeader()->setDefaultSectionSize(110);
    table->setColumnWidth(0, 180);
}

// The table is made without a parent; the tab widget or layout it is put into takes ownership.
QTableWidget* makeTable(const QList<QString>& headers)
{
    auto* table = new QTableWidget(0, int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    configureTableView(table);
    configureHeaders(table);
    return table;
}

QString shortDate(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

// The currency the amounts of a set of accounts are shown in: theirs when
// they all share one, otherwise dollars, since the reports do not convert.
Currency sharedCurrency(const QList<Account>& accounts)
{
    // The set's size decides: two accounts in one currency give 1 and that currency is used, while
    // mixed currencies give 2 or more and no accounts give 0, both of which fall back to dollars.
    QSet<Currency> seen;
    for (const Account& account : accounts)
        seen.insert(account.currency);
    return seen.size() == 1 ? *seen.begin() : Currency::USD;
}

}

namespace {

// Widens the table's amount columns to what they show now: one keeper of
// the widths per table, made on its first fill.
void fitAmounts(QTableView* table, const QList<int>& columns)
{
    // The keeper is looked up among the table's children. The columns matter just on the first
    // call; later calls reuse the keeper with the columns it was made with.
    auto* amounts = table->findChild<AmountColumns*>();
    if (!amounts)
        amounts = new AmountColumns(table, columns);
    amounts->fit();
}

// Replaces the whole content of a table. In each cell the flag next to the text marks a number: it
// right-aligns the cell and, in the first row, picks the columns to be widened. The last boldRows
// rows are set in bold, so with 13 rows and boldRows 1 just row 12, the total, is bold.
void fillTable(QTableWidget* table, const QList<QList<std::pair<QString, bool>>>& rows, int boldRows = 0)
{
    // Shrinking deletes the surplus rows with their items, and setItem() below deletes the item it
    // replaces, so refilling does not pile up old cells.
    table->setRowCount(int(rows.size()));
    QFont bold = QApplication::font();
    bold.setBold(true);
    for (int r = 0; r < rows.size(); ++r) {
        const auto& cells = rows.at(r);
        const bool isBold = r >= rows.size() - boldRows;
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells.at(c).first);
            if (cells.at(c).second)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (isBold)
                item->setFont(bold);
            table->setItem(r, c, item);
        }
    }
    // Without a row there are no flags to read, and constFirst() must not be called on an empty
    // list. Column widths stay as they were.
    if (rows.isEmpty())
        return;
    QList<int> amountColumns;
    // The first row speaks for the whole table, so the rows of one report must carry their flags
    // in the same columns.
    for (int c = 0; c < rows.constFirst().size(); ++c) {
        if (rows.constFirst().at(c).second)
            amountColumns << c;
    }
    fitAmounts(table, amountColumns);
}

std::pair<QString, bool> text(const QString& value)
{
    return {value, false};
}

// The reports name the rows without a category by a fixed word; the
// screen shows it in the interface language.
QString categoryText(const QString& category)
{
    if (category != QLatin1String(ReportService::kUncategorized))
        return category;
    return reportText(QT_TRANSLATE_NOOP("ReportsScreen", "Uncategorized"));
}

// The true flag marks the text as a number for fillTable(), unlike text() above, which leaves the
// cell left-aligned.
std::pair<QString, bool> money(qint64 amount, Currency currency)
{
    return {Money::format(amount, currency), true};
}

}

ReportsScreen::ReportsScreen(AppState* state, QWidget* parent)
    : QWidget(parent)
    , appState(state)
{
    // Building the screen sets dates and adds tabs, which emits signals connected to
    // onFilterChanged(). Without the flag a report would run while some tables do not exist yet.
    updating = true;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(Style::Spacing::page());

    auto* title = new QLabel(tr("Reports"), this);
    Style::Font::applyRole(title, Style::Font::Headline);
    outer->addWidget(title);
    outer->addSpacing(12);

    auto* filterRow = new QHBoxLayout;
    filterRow->setSpacing(8);
    filterRow->addWidget(new QLabel(tr("Account:"), this));
    accountFilter = new QComboBox(this);
    accountFilter->setObjectName(QStringLiteral("accountFilter"));
    accountFilter->setMinimumWidth(140);
    // Sized by a fixed number of characters, not by the longest account
    // name, so the custom dates still fit beside it in a narrow window.
    accountFilter->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    accountFilter->setMinimumContentsLength(14);
    connect(accountFilter, &QComboBox::currentIndexChanged, this, &ReportsScreen::onFilterChanged);
    filterRow->addWidget(accountFilter);
    filterRow->addSpacing(12);
    filterRow->addWidget(new QLabel(tr("Period:"), this));
    presetCombo = new QComboBox(this);
    presetCombo->setObjectName(QStringLiteral("presetCombo"));
    presetCombo->setMinimumWidth(130);
    // Filled before the signal is connected, so the first entry being selected does not call
    // onDatePresetChanged(); applyDatePreset(0) further down does that work.
    for (const DatePreset& preset : buildPresets(today()))
        presetCombo->addItem(preset.label);
    presetCombo->setCurrentIndex(0);
    connect(presetCombo, &QComboBox::currentIndexChanged, this, &ReportsScreen::onDatePresetChanged);
    filterRow->addWidget(presetCombo);
    rangeLabel = new QLabel(this);
    rangeLabel->setObjectName(QStringLiteral("rangeLabel"));
    rangeLabel->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(Style::Color::Muted)));
    filterRow->addWidget(rangeLabel);
    fromDateEdit = new QDateEdit(this);
    fromDateEdit->setObjectName(QStringLiteral("fromDateEdit"));
    toDateEdit = new QDateEdit(this);
    toDateEdit->setObjectName(QStringLiteral("toDateEdit"));
    // Hidden until the custom period is chosen, yet they hold the dates of the other presets too:
    // fillReports() reads the period from these two edits and nowhere else.
    for (QDateEdit* edit : {fromDateEdit, toDateEdit}) {
        Style::configureDateEdit(edit);
        edit->hide();
        connect(edit, &QDateEdit::dateChanged, this, &ReportsScreen::onFilterChanged);
        filterRow->addWidget(edit);
    }
    filterRow->addStretch();
    auto* exportButton = new QPushButton(tr("Export CSV"), this);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    connect(exportButton, &QPushButton::clicked, this, &ReportsScreen::exportCurrentTab);
    filterRow->addWidget(exportButton);
    outer->addLayout(filterRow);
    outer->addSpacing(8);

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("reportTabs"));
    connect(tabs, &QTabWidget::currentChanged, this, &ReportsScreen::onFilterChanged);
    // This order gives the tabs their indexes 0 to 7. currentTable() and kFileNames in
    // exportCurrentTab() rely on it, so a tab moved here must move in both of them.
    setupCategorySpendingTab();
    setupPayeeSummaryTab();
    setupTaxReportTab();
    setupIncomeExpenseTab();
    setupCashFlowTab();
    setupYearOverYearTab();
    setupAccountSummaryTab();
    setupTransactionListTab();
    outer->addWidget(tabs, 1);

    // Puts the first preset's dates into the edits and the range label. The constructor runs no
    // report itself, and the account list stays empty until refresh() fills it.
    applyDatePreset(0);
    updating = false;

    // A storm of changes (an import, a sync) runs the reports once, on the
    // next turn of the event loop, and never inside an open import.
    connect(appState->accounts(), &AccountRepository::accountsChanged, this, &ReportsScreen::onDataChanged);
    connect(appState->categories(), &CategoryRepository::categoriesChanged, this, &ReportsScreen::onDataChanged);
    connect(appState->transactions(), &TransactionRepository::transactionsChanged, this,
            &ReportsScreen::onDataChanged);
    // Picks up a refresh that onDataChanged() marked during the import without starting a timer
    // for it. The zero timer lets the code that emitted the signal return first.
    connect(appState->importService(), &ImportService::importFinished, this, [this] {
        if (m_refreshDue)
            QTimer::singleShot(0, this, &ReportsScreen::runDueRefresh);
    });
}

// A valid m_today stands in for the system date, so the presets and comparisons can be worked out
// for a fixed day.
QDate ReportsScreen::today() const
{
    return m_today.isValid() ? m_today : QDate::currentDate();
}

void ReportsScreen::setupCategorySpendingTab()
{
    // The headers here and the cells appended in fillReports() must agree in number and order; the
    // same holds for the other table tabs.
    categorySpendingTable = makeTable({tr("Category"), tr("Total")});
    categorySpendingTable->setObjectName(QStringLiteral("categorySpendingTable"));
    tabs->addTab(categorySpendingTable, tr("Category Spending"));
}

void ReportsScreen::setupPayeeSummaryTab()
{
    payeeSummaryTable = makeTable({tr("Payee"), tr("Total"), tr("Count")});
    payeeSummaryTable->setObjectName(QStringLiteral("payeeSummaryTable"));
    tabs->addTab(payeeSummaryTable, tr("Payee Summary"));
}

void ReportsScreen::setupTaxReportTab()
{
    taxReportTable = makeTable({tr("Category"), tr("Tax Code"), tr("Total")});
    taxReportTable->setObjectName(QStringLiteral("taxReportTable"));
    tabs->addTab(taxReportTable, tr("Tax Report"));
}

void ReportsScreen::setupIncomeExpenseTab()
{
    incomeExpenseTable = makeTable({tr("Month"), tr("Income"), tr("Expenses"), tr("Net")});
    incomeExpenseTable->setObjectName(QStringLiteral("incomeExpenseTable"));
    tabs->addTab(incomeExpenseTable, tr("Income vs Expenses"));
}

void ReportsScreen::setupCashFlowTab()
{
    cashFlowTable = makeTable({tr("Month"), tr("Inflows"), tr("Outflows"), tr("Net")});
    cashFlowTable->setObjectName(QStringLiteral("cashFlowTable"));
    tabs->addTab(cashFlowTable, tr("Cash Flow"));
}

void ReportsScreen::setupYearOverYearTab()
{
    // This tab holds a page with the compare row above the table, not the table itself, which is
    // why currentTable() names the tables instead of asking the tab widget for its current page.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);

    auto* compareRow = new QHBoxLayout;
    compareRow->setSpacing(8);
    compareRow->addWidget(new QLabel(tr("Compare:"), page));
    compareCombo = new QComboBox(page);
    compareCombo->setObjectName(QStringLiteral("compareCombo"));
    compareCombo->addItems({tr("This Year vs Last Year"), tr("Last Year vs Year Before"),
                            tr("This Quarter vs Last Quarter"), tr("Custom")});
    compareCombo->setCurrentIndex(0);
    // Connected after the first entry is selected, so applyComparePreset() does not run for it;
    // the matching dates are set by hand further down.
    connect(compareCombo, &QComboBox::currentIndexChanged, this, &ReportsScreen::applyComparePreset);
    compareRow->addWidget(compareCombo);
    compareRow->addSpacing(12);
    compareLabel = new QLabel(page);
    compareLabel->setObjectName(QStringLiteral("compareLabel"));
    compareLabel->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(Style::Color::Muted)));
    compareRow->addWidget(compareLabel);

    customCompareBox = new QWidget(page);
    customCompareBox->setObjectName(QStringLiteral("customCompareBox"));
    auto* custom = new QHBoxLayout(customCompareBox);
    custom->setContentsMargins(0, 0, 0, 0);
    custom->setSpacing(8);
    // The four edits differ just in object name and share onFilterChanged(), so a date picked by
    // hand reruns the reports at once.
    const auto makeEdit = [this](const char* name) {
        auto* edit = new QDateEdit(customCompareBox);
        edit->setObjectName(QLatin1String(name));
        Style::configureDateEdit(edit);
        connect(edit, &QDateEdit::dateChanged, this, &ReportsScreen::onFilterChanged);
        return edit;
    };
    p1FromEdit = makeEdit("p1FromEdit");
    p1ToEdit = makeEdit("p1ToEdit");
    p2FromEdit = makeEdit("p2FromEdit");
    p2ToEdit = makeEdit("p2ToEdit");
    custom->addWidget(new QLabel(tr("P1:"), customCompareBox));
    custom->addWidget(p1FromEdit);
    custom->addWidget(new QLabel(QStringLiteral("–"), customCompareBox));
    custom->addWidget(p1ToEdit);
    custom->addSpacing(12);
    custom->addWidget(new QLabel(tr("P2:"), customCompareBox));
    custom->addWidget(p2FromEdit);
    custom->addWidget(new QLabel(QStringLiteral("–"), customCompareBox));
    custom->addWidget(p2ToEdit);
    customCompareBox->hide();
    compareRow->addWidget(customCompareBox);
    compareRow->addStretch();
    layout->addLayout(compareRow);

    // These are the dates of compare entry 0. In 2024, P1 is the whole of 2023 and P2 runs from 1
    // January 2024 to today; a change to that entry in applyComparePreset() belongs here too.
    const int y = today().year();
    p1FromEdit->setDate(QDate(y - 1, 1, 1));
    p1ToEdit->setDate(QDate(y - 1, 12, 31));
    p2FromEdit->setDate(QDate(y, 1, 1));
    p2ToEdit->setDate(today());
    // Must come after the four dates are set, since the label is built from the edits.
    updateCompareLabel();

    yearOverYearTable = makeTable({tr("Category"), tr("Period 1"), tr("Period 2"), tr("Difference")});
    yearOverYearTable->setObjectName(QStringLiteral("yearOverYearTable"));
    layout->addWidget(yearOverYearTable, 1);
    tabs->addTab(page, tr("Year-over-Year"));
}

void ReportsScreen::setupAccountSummaryTab()
{
    // The total of an account is its balance, which some languages name
    // apart from a sum.
    accountSummaryTable = makeTable(
        {tr("Account"), tr("Type"), tr("Cleared"), tr("Uncleared"), tr("Total", "account balance")});
    accountSummaryTable->setObjectName(QStringLiteral("accountSummaryTable"));
    tabs->addTab(accountSummaryTable, tr("Account Summary"));
}

void ReportsScreen::setupTransactionListTab()
{
    transactionListTable = new QTableView;
    transactionListTable->setObjectName(QStringLiteral("transactionListTable"));
    // The screen is the model's parent because a view does not take ownership of the model set on
    // it.
    transactionListModel = new ReportTransactionsModel(
        {tr("Date"), tr("Account"), tr("Payee"), tr("Category"), tr("Memo"), tr("Amount")}, this);
    transactionListTable->setModel(transactionListModel);
    // Both helpers run after setModel(), when the columns exist and can be given widths. The
    // widths set below then replace the shared 180 of column 0 and the default 110 of the next
    // three; Memo keeps 110 and Amount stretches as the last column.
    configureTableView(transactionListTable);
    configureHeaders(transactionListTable);
    transactionListTable->setColumnWidth(0, 100);
    transactionListTable->setColumnWidth(1, 140);
    transactionListTable->setColumnWidth(2, 170);
    transactionListTable->setColumnWidth(3, 140);
    tabs->addTab(transactionListTable, tr("Transactions"));
}

void ReportsScreen::refresh()
{
    // Clearing and refilling the combo box changes its index and would start a report for a
    // half-built list. With the flag set, the reports run once, after the list is complete.
    updating = true;
    populateAccountFilter();
    updating = false;
    runReport();
}

void ReportsScreen::populateAccountFilter()
{
    accountFilter->clear();
    // The empty id stands for all accounts; runReport() tests for it. The other entries carry
    // their account's id, so accounts with the same name stay distinct.
    accountFilter->addItem(tr("All Accounts"), QString());
    for (const Account& account : appState->accounts()->getAll())
        accountFilter->addItem(account.name, account.id);
}

void ReportsScreen::applyDatePreset(int index)
{
    const QList<DatePreset> presets = buildPresets(today());
    // A combo box without a selection reports index -1, which is ignored here.
    if (index < 0 || index >= presets.size())
        return;
    const DatePreset& preset = presets.at(index);
    const bool custom = index == kCustomPreset;
    fromDateEdit->setVisible(custom);
    toDateEdit->setVisible(custom);
    rangeLabel->setVisible(!custom);
    // Custom keeps the dates already in the edits, so the user starts from the period shown last.
    if (custom)
        return;
    // Each setDate() would otherwise run the reports, the first time with a new start and an old
    // end. The former value is put back, not false, because the constructor calls this with the
    // flag already set.
    const bool wasUpdating = updating;
    updating = true;
    fromDateEdit->setDate(preset.from);
    toDateEdit->setDate(preset.to);
    updating = wasUpdating;
    rangeLabel->setText(tr("%1 – %2").arg(shortDate(preset.from), shortDate(preset.to)));
}

void ReportsScreen::onDatePresetChanged(int index)
{
    // The dates must be in place before the reports read them; the signals they emit are muted, so
    // the call below makes the single run.
    applyDatePreset(index);
    onFilterChanged();
}

void ReportsScreen::applyComparePreset(int index)
{
    // Up to four dates change here, and the reports should run once with the finished set, through
    // the onFilterChanged() call at the end, after the flag is cleared.
    updating = true;
    const QDate now = today();
    const int y = now.year();
    // Used by entry 2. On 20 August 2024 the quarter starts on 1 July, so P1 is 1 April to 30 June
    // and P2 is 1 July to 20 August.
    const QDate quarter = quarterStart(now);
    // Index 3 is Custom: the edits replace the label and keep the dates of the comparison shown
    // before.
    customCompareBox->setVisible(index == 3);
    compareLabel->setVisible(index != 3);
    if (index == 0) {
        p1FromEdit->setDate(QDate(y - 1, 1, 1));
        p1ToEdit->setDate(QDate(y - 1, 12, 31));
        p2FromEdit->setDate(QDate(y, 1, 1));
        p2ToEdit->setDate(now);
    } else if (index == 1) {
        p1FromEdit->setDate(QDate(y - 2, 1, 1));
        p1ToEdit->setDate(QDate(y - 2, 12, 31));
        p2FromEdit->setDate(QDate(y - 1, 1, 1));
        p2ToEdit->setDate(QDate(y - 1, 12, 31));
    } else if (index == 2) {
        p1FromEdit->setDate(quarter.addMonths(-3));
        p1ToEdit->setDate(quarter.addDays(-1));
        p2FromEdit->setDate(quarter);
        p2ToEdit->setDate(now);
    }
    if (index != 3)
        updateCompareLabel();
    updating = false;
    onFilterChanged();
}

void ReportsScreen::updateCompareLabel()
{
    compareLabel->setText(tr("P1: %1 – %2    P2: %3 – %4")
                              .arg(shortDate(p1FromEdit->date()), shortDate(p1ToEdit->date()),
                                   shortDate(p2FromEdit->date()), shortDate(p2ToEdit->date())));
}

void ReportsScreen::onFilterChanged()
{
    // Code that changes filters sets the flag and starts its own run afterwards, so dropping the
    // signal here loses nothing.
    if (updating)
        return;
    runReport();
}

void ReportsScreen::runReport()
{
    ++m_runCount;
    const QString accountId = accountFilter->currentData().toString();
    const QList<Account> accounts = appState->accounts()->getAll();
    // The shared currency is the starting value and stays in place when no account is chosen or
    // the chosen id is not in the list.
    Currency accountCurrency = sharedCurrency(accounts);
    if (!accountId.isEmpty()) {
        for (const Account& account : accounts) {
            if (account.id == accountId)
                accountCurrency = account.currency;
        }
    }
    // Two currencies go on: one for the reports that follow the account filter, and one for the
    // tax report, which spans the accounts whatever the filter says.
    fillReports(accountId, accountCurrency, sharedCurrency(accounts));
}

// Fills the tables of all tabs, not just the visible one, from the dates in the edits. An empty
// accountId means no account was picked.
void ReportsScreen::fillReports(const QString& accountId, Currency cur, Currency allCurrency)
{
    ReportService* reports = appState->reportService();
    const QDate from = fromDateEdit->date();
    const QDate to = toDateEdit->date();
    using Cells = QList<std::pair<QString, bool>>;

    QList<Cells> rows;
    for (const CategorySpendingRow& row : reports->getCategorySpending(from, to, accountId))
        rows.append({text(categoryText(row.category)), money(row.total, cur)});
    fillTable(categorySpendingTable, rows);

    rows.clear();
    // The count is no sum of money but carries the number flag as well, so it is right-aligned and
    // its column is widened like an amount.
    for (const PayeeSummaryRow& row : reports->getPayeeSummary(from, to, accountId))
        rows.append({text(row.payee), money(row.total, cur), {QString::number(row.count), true}});
    fillTable(payeeSummaryTable, rows);

    rows.clear();
    // The query takes no account, hence allCurrency here where the reports around it use cur.
    for (const TaxReportRow& row : reports->getTaxReport(from, to))
        rows.append({text(row.category), text(row.taxCategory), money(row.total, allCurrency)});
    fillTable(taxReportTable, rows);

    QList<Cells> incomeRows;
    // Totals are added up beside the rows. They go through Money::saturatingAdd() because plain
    // signed addition that overflows is undefined in C++. Net is summed from the rows' own net
    // values, not worked out from the other two totals.
    qint64 income = 0, expenses = 0, net = 0;
    for (const IncomeExpenseRow& row : reports->getIncomeExpense(from, to, accountId)) {
        income = Money::saturatingAdd(income, row.income);
        expenses = Money::saturatingAdd(expenses, row.expenses);
        net = Money::saturatingAdd(net, row.net);
        incomeRows.append({text(row.month), money(row.income, cur), money(row.expenses, cur), money(row.net, cur)});
    }
    // A period without months gets no total row, so the table stays empty and exportCurrentTab()
    // finds nothing to save. The bold count passed below follows the same test.
    if (!incomeRows.isEmpty())
        incomeRows.append({text(tr("Total")), money(income, cur), money(expenses, cur), money(net, cur)});
    fillTable(incomeExpenseTable, incomeRows, incomeRows.isEmpty() ? 0 : 1);

    QList<Cells> flowRows;
    qint64 inflows = 0, outflows = 0, flowNet = 0;
    for (const CashFlowRow& row : reports->getCashFlow(from, to, accountId)) {
        inflows = Money::saturatingAdd(inflows, row.inflows);
        outflows = Money::saturatingAdd(outflows, row.outflows);
        flowNet = Money::saturatingAdd(flowNet, row.net);
        flowRows.append({text(row.month), money(row.inflows, cur), money(row.outflows, cur), money(row.net, cur)});
    }
    // The same rule as for income and expenses: a total is added just when there are months to
    // sum.
    if (!flowRows.isEmpty())
        flowRows.append({text(tr("Total")), money(inflows, cur), money(outflows, cur), money(flowNet, cur)});
    fillTable(cashFlowTable, flowRows, flowRows.isEmpty() ? 0 : 1);

    rows.clear();
    // Takes its two periods from the compare edits; the period filter above the tabs has no effect
    // on it, but the account filter does.
    for (const YearOverYearRow& row : reports->getYearOverYear(p1FromEdit->date(), p1ToEdit->date(),
                                                               p2FromEdit->date(), p2ToEdit->date(), accountId))
        rows.append({text(categoryText(row.category)), money(row.period1, cur), money(row.period2, cur),
                     money(row.difference, cur)});
    fillTable(yearOverYearTable, rows);

    rows.clear();
    // Takes neither dates nor account, and formats the amounts of a row in that row's own
    // currency, so accounts in different currencies can stand side by side.
    for (const AccountSummaryRow& row : reports->getAccountSummary())
        rows.append({text(row.name), text(accountTypeDisplayName(accountTypeFromString(row.accountType))),
                     money(row.clearedBalance, row.currency), money(row.unclearedAmount, row.currency),
                     money(row.balance, row.currency)});
    fillTable(accountSummaryTable, rows);

    transactionListModel->setRows(reports->getTransactionList(from, to, accountId, QString()));
    // This table is not filled by fillTable(), so the width fit is asked for here, after the new
    // rows are in the model.
    fitAmounts(transactionListTable, {ReportTransactionsModel::AmountColumn});
}

void ReportsScreen::onDataChanged()
{
    // A refresh that is already due covers this change too: a hundred signals before it runs lead
    // to one run. A hidden screen schedules nothing.
    if (!isVisible() || m_refreshDue)
        return;
    m_refreshDue = true;
    // During an import just the flag is set; the importFinished handler then starts the timer.
    if (!appState->importService()->isImporting())
        QTimer::singleShot(0, this, &ReportsScreen::runDueRefresh);
}

void ReportsScreen::runDueRefresh()
{
    // An import re-enters the event loop with its transaction open; the
    // reports wait for its end instead of reading its half-written rows.
    if (!m_refreshDue || appState->importService()->isImporting())
        return;
    // Cleared before refresh(), so a change reported while the reports run can schedule another
    // pass. The early return above leaves it set, and the end of the import picks it up.
    m_refreshDue = false;
    // The screen may have been hidden between the signal and this turn of the event loop.
    if (isVisible())
        refresh();
}

// Maps the tab index to its table in the order the constructor adds the tabs. With no current tab
// the index is -1 and the result is null.
QAbstractItemView* ReportsScreen::currentTable() const
{
    switch (tabs->currentIndex()) {
    case 0: return categorySpendingTable;
    case 1: return payeeSummaryTable;
    case 2: return taxReportTable;
    case 3: return incomeExpenseTable;
    case 4: return cashFlowTable;
    case 5: return yearOverYearTable;
    case 6: return accountSummaryTable;
    case 7: return transactionListTable;
    default: return nullptr;
    }
}

void ReportsScreen::exportCurrentTab()
{
    // Suggested names by tab index. The null check on the view below also keeps the index within
    // this list, as currentTable() knows just 0 to 7.
    static const char* const kFileNames[] = {
        "category_spending.csv", "payee_summary.csv", "tax_report.csv", "income_vs_expenses.csv",
        "cash_flow.csv", "year_over_year.csv", "account_summary.csv", "transactions.csv",
    };
    QAbstractItemView* view = currentTable();
    if (!view || view->model()->rowCount() == 0)
        return;
    const QString path = FileDialog::getSaveFileName(this, tr("Export CSV"),
                                                     QLatin1String(kFileNames[tabs->currentIndex()]),
                                                     tr("CSV Files (*.csv)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;

    // Reading through the model interface serves the table widgets and the transaction model
    // alike.
    const QAbstractItemModel* model = view->model();
    QList<QString> headers;
    for (int c = 0; c < model->columnCount(); ++c)
        headers.append(model->headerData(c, Qt::Horizontal).toString());
    QList<QList<QString>> rows;
    rows.reserve(model->rowCount());
    // The cells are taken as displayed, so the file holds formatted amounts and local dates, in
    // screen order and with the total row where there is one.
    for (int r = 0; r < model->rowCount(); ++r) {
        QList<QString> cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells.append(model->index(r, c).data().toString());
        rows.append(cells);
    }
    if (writeCsv(path, ReportService::exportCsv(headers, rows)))
        return;
    QMessageBox box(QMessageBox::Warning, tr("Export CSV"), tr("The report could not be saved to %1.").arg(path),
                    QMessageBox::Ok, this);
    // The path is the user's text; as plain text, characters such as < or & in it are shown as
    // they are and not read as markup.
    box.setTextFormat(Qt::PlainText);
    MessageBox::exec(box);
}

bool ReportsScreen::writeCsv(const QString& path, const QString& csv)
{
    // Written aside and renamed over the target only when complete, so a
    // failed export leaves an earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Converted first because write() counts bytes, not characters: é is one character but two
    // bytes in UTF-8, so comparing with the string's length would report a false failure.
    const QByteArray bytes = csv.toUtf8();
    // Catches both a short write and the -1 that signals an error.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // The rename happens here and can fail as well, so its result decides whether the caller shows
    // the warning.
    return file.commit();
}
