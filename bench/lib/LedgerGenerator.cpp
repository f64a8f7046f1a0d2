/*
 * Plans a whole ledger in memory from a seeded random stream, then writes it to SQLite in one
 * transaction. The row count is first shared out over the accounts in m_room; transfer pairs and
 * then regular rows use that room up and land in m_rows. A row is known by its index there, which
 * its id and transfer link are made from, so sorting fills m_order and leaves m_rows in place.
 * Accounts and categories are written before the rows that name them, and split lines last. Random
 * choices all come from m_state, so one extra draw changes the rest.
 */
#include "lib/LedgerGenerator.h"

#include "lib/BenchLedger.h"

#include "data/Database.h"
#include "data/SqlValue.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace {

struct CategoryName {
    const char* name;
    int parent; // index of the parent in kCategories, -1 for a top-level one
};

// Twelve top-level categories with four children each; the first group is
// the only income group.
const CategoryName kCategories[] = {
    {"Income", -1}, {"Housing", -1}, {"Utilities", -1}, {"Food", -1}, {"Transportation", -1}, {"Health", -1},
    {"Insurance", -1}, {"Personal", -1}, {"Entertainment", -1}, {"Education", -1}, {"Gifts & Donations", -1},
    {"Financial", -1},
    {"Salary", 0}, {"Bonus", 0}, {"Interest", 0}, {"Dividends", 0},
    {"Rent", 1}, {"Mortgage", 1}, {"Repairs", 1}, {"Furnishings", 1},
    {"Electricity", 2}, {"Water", 2}, {"Internet", 2}, {"Phone", 2},
    {"Groceries", 3}, {"Restaurants", 3}, {"Coffee", 3}, {"Alcohol", 3},
    {"Fuel", 4}, {"Parking", 4}, {"Public Transit", 4}, {"Car Maintenance", 4},
    {"Doctor", 5}, {"Dentist", 5}, {"Pharmacy", 5}, {"Fitness", 5},
    {"Auto Insurance", 6}, {"Home Insurance", 6}, {"Life Insurance", 6}, {"Health Insurance", 6},
    {"Clothing", 7}, {"Haircut", 7}, {"Toiletries", 7}, {"Pets", 7},
    {"Movies", 8}, {"Books", 8}, {"Music", 8}, {"Hobbies", 8},
    {"Tuition", 9}, {"School Supplies", 9}, {"Courses", 9}, {"Childcare", 9},
    {"Gifts", 10}, {"Charity", 10}, {"Church", 10}, {"Celebrations", 10},
    {"Bank Fees", 11}, {"Interest Paid", 11}, {"Taxes", 11}, {"Investments", 11},
};
// kPayeeKinds and the constants below hold indexes into this table, so moving or inserting an
// entry means changing them too. The children of group g start at 12 + 4 * g: Food is 3, so
// Groceries is 24.
constexpr int kCategoryCount = int(sizeof(kCategories) / sizeof(kCategories[0]));
constexpr int kSalaryCategory = 12;
// From here to the end, 16 to 59, there are only expense children, which is what splitRow draws
// from.
constexpr int kFirstExpenseChild = 16;

const char* const kPayeeFirstWords[] = {
    "Green", "Sunny", "Blue", "Golden", "Main Street", "Corner", "Joe's", "Maria's", "City", "Harbor",
    "Lakeside", "Hilltop", "Northside", "Riverside", "Oak", "Maple", "Pine", "Cedar", "Silver", "Red",
    "Village", "Union", "Central", "Metro", "Family", "Country", "Pioneer", "Summit", "Valley", "Coastal",
    "Prairie", "Liberty", "Evergreen", "Atlas", "Apex", "Bright", "Crystal", "Eagle", "Falcon", "Granite",
    "Heritage", "Iron", "Jade", "Keystone", "Landmark", "Meadow", "Noble", "Orchard", "Park", "Quarry",
    "Royal", "Sterling", "Trinity", "Urban", "Vista", "Willow", "Alpine", "Bay", "Copper", "Delta",
};
constexpr int kFirstWordCount = int(sizeof(kPayeeFirstWords) / sizeof(kPayeeFirstWords[0]));

struct PayeeKind {
    const char* word;
    int category;
};

// The second word of a payee and the category its rows are filed under.
const PayeeKind kPayeeKinds[] = {
    {"Market", 24}, {"Grocery", 24}, {"Bakery", 24}, {"Deli", 24}, {"Diner", 25}, {"Bistro", 25},
    {"Pizza", 25}, {"Sushi", 25}, {"Tacos", 25}, {"Noodles", 25}, {"Steakhouse", 25}, {"Cafe", 26},
    {"Coffee", 26}, {"Liquors", 27}, {"Hardware", 18}, {"Plumbing", 18}, {"Furniture", 19}, {"Electric", 20},
    {"Water Co", 21}, {"Telecom", 22}, {"Mobile", 23}, {"Gas", 28}, {"Fuel Stop", 28}, {"Parking", 29},
    {"Transit", 30}, {"Auto Repair", 31}, {"Clinic", 32}, {"Dental", 33}, {"Pharmacy", 34}, {"Fitness", 35},
    {"Insurance", 36}, {"Mutual", 37}, {"Outfitters", 40}, {"Salon", 41}, {"Barber", 41}, {"Pet Supply", 43},
    {"Cinema", 44}, {"Books", 45}, {"Records", 46}, {"Crafts", 47}, {"Academy", 48}, {"Stationers", 49},
    {"Daycare", 51}, {"Florist", 52}, {"Toys", 52}, {"Charity", 53}, {"Bank", 56}, {"Realty", 16},
    {"Brokerage", 59}, {"Payroll", kSalaryCategory},
};
constexpr int kPayeeKindCount = int(sizeof(kPayeeKinds) / sizeof(kPayeeKinds[0]));
// Payroll has to stay the last kind: pay-day rows build their payee from this index and expense
// rows avoid it.
constexpr int kPayrollKind = kPayeeKindCount - 1;

const char* const kMemos[] = {
    "weekly groceries", "lunch", "refill", "monthly bill", "gift for Sam", "birthday present", "reimbursed",
    "office supplies", "school trip", "dinner with friends", "annual fee", "subscription", "repair",
    "deposit", "invoice", "order", "refund pending", "split with Alex", "vacation", "back to school",
    "holiday shopping", "car wash", "team lunch", "anniversary", "weekend trip", "household", "autopay",
};
constexpr int kMemoCount = int(sizeof(kMemos) / sizeof(kMemos[0]));

// Account n takes entry n % 6: stored type, then display word. isChecking counts on checking being
// entry 0.
const char* const kAccountKinds[][2] = {
    {"checking", "Checking"}, {"savings", "Savings"}, {"credit_card", "Visa"},
    {"cash", "Cash"},         {"investment", "Brokerage"}, {"other", "Other"},
};

// The first word changes with each index, the kind after every 60, and a number is added once all
// 3000 pairs are used: 61 gives Sunny Grocery, 3000 gives Green Market 2.
QString payeeName(int index)
{
    QString name = QStringLiteral("%1 %2").arg(QLatin1String(kPayeeFirstWords[index % kFirstWordCount]),
                                               QLatin1String(kPayeeKinds[index / kFirstWordCount % kPayeeKindCount].word));
    const int round = index / (kFirstWordCount * kPayeeKindCount);
    if (round > 0)
        name += QStringLiteral(" %1").arg(round + 1);
    return name;
}

// Must find the kind exactly as payeeName does, or names and categories stop matching.
int payeeCategory(int index)
{
    return kPayeeKinds[index / kFirstWordCount % kPayeeKindCount].category;
}

QString accountName(int index)
{
    if (index == BenchLedger::kLargeAccount)
        return QStringLiteral("Everyday Checking");
    return QStringLiteral("%1 %2").arg(QLatin1String(kAccountKinds[index % 6][1])).arg(index);
}

bool isChecking(int account)
{
    return account % 6 == 0;
}

// In cents. Every fifth account from 1 opens with money: account 6 has 600.00.
qint64 startingBalance(int account)
{
    if (account == BenchLedger::kLargeAccount)
        return 250000;
    return account % 5 == 1 ? qint64(account) * 10000 : 0;
}

bool execOrWarn(QSqlQuery& query, const char* what)
{
    if (query.exec())
        return true;
    std::fprintf(stderr, "bench: writing %s failed: %s\n", what, qPrintable(query.lastError().text()));
    return false;
}

// A null that still has the string type, for binding NULL where an empty string would be stored as
// text.
QVariant nullText()
{
    return QVariant(QMetaType(QMetaType::QString));
}

}

// The added day makes the range whole years with both ends included: ten years ending on 30 June
// begin on 1 July.
LedgerGenerator::LedgerGenerator(const LedgerShape& shape)
    : m_shape(shape)
    , m_state(shape.seed)
    , m_firstDate(shape.lastDate.addYears(-shape.years).addDays(1))
{
    for (int index = 0; index < shape.payees; ++index)
        m_payees.append(payeeName(index));
}

bool LedgerGenerator::generate(const QString& path)
{
    // SQLite keeps its write-ahead log and shared-memory index beside the database; leftovers must
    // not meet the new file.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
    // Transfers need room in two accounts, so they come before the regular rows, which fill
    // whatever is left. m_rows and m_state are not reset here, so each ledger takes a fresh
    // generator.
    planAccountSizes();
    planTransfers();
    planRegularRows();
    orderAndNumber();

    Database database;
    if (!BenchLedger::open(database, path))
        return false;
    QSqlDatabase& db = database.db();
    // One transaction makes the ledger all or nothing and spares SQLite a commit for each of many
    // thousand inserts.
    if (!db.transaction())
        return false;
    if (!writeAccounts(db) || !writeCategories(db) || !writeTransactions(db) || !writeSplitLines(db)) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        std::fprintf(stderr, "bench: commit failed: %s\n", qPrintable(db.lastError().text()));
        return false;
    }
    return true;
}

void LedgerGenerator::planAccountSizes()
{
    const int accounts = std::max(1, m_shape.accounts);
    m_room = QList<int>(accounts, 0);
    if (accounts == 1) {
        m_room[0] = m_shape.transactions;
        return;
    }
    m_room[BenchLedger::kLargeAccount] = std::min(m_shape.largeAccountRows, m_shape.transactions);
    // The other accounts differ in size, as a household's do.
    QList<int> weights;
    int totalWeight = 0;
    for (int account = 1; account < accounts; ++account) {
        weights.append(1 + account * 37 % 9);
        totalWeight += weights.last();
    }
    int left = m_shape.transactions - m_room[BenchLedger::kLargeAccount];
    const int toShare = left;
    for (int account = 1; account < accounts; ++account) {
        // Rounding down loses a few rows, so the last account takes the remainder and the total
        // stays exact. By default 80000 rows meet a total weight of 239, and account 1 gets 80000
        // * 2 / 239 = 669.
        const int share = account == accounts - 1 ? left : int(qint64(toShare) * weights[account - 1] / totalWeight);
        m_room[account] = share;
        left -= share;
    }
}

void LedgerGenerator::planTransfers()
{
    if (m_room.size() < 2)
        return;
    // Divided by 2000 and not 1000 because each pair makes two rows: 100000 rows at 20 permille
    // give 1000 pairs.
    const int pairs = int(qint64(m_shape.transactions) * m_shape.transferPermille / 2000);
    for (int pair = 0; pair < pairs; ++pair) {
        // The second pick leaves out the first account, so no account transfers to itself. Without
        // two accounts with room, the remaining pairs are dropped.
        const int from = pickAccountWithRoom(-1);
        const int to = from < 0 ? -1 : pickAccountWithRoom(from);
        if (to < 0)
            return;
        addTransferPair(from, to);
    }
}

void LedgerGenerator::planRegularRows()
{
    for (int account = 0; account < m_room.size(); ++account) {
        while (m_room[account] > 0)
            addRegularRow(account);
    }
}

// The entered row and its counterpart: opposite amounts, the same day and
// flags, each naming the other; the counterpart carries no memo, category
// or check number and is stored first.
void LedgerGenerator::addTransferPair(int from, int to)
{
    Row source;
    source.account = from;
    source.date = randomDate();
    source.createdAt = enteredAt(source.date);
    source.payee = QStringLiteral("Transfer to %1").arg(accountName(to));
    source.amount = -(5000 + qint64(below(200)) * 2500);
    if (chance(300))
        source.memo = randomMemo();
    fillHistory(source);

    // Copied only after fillHistory, so both sides share dates, flags and version without a second
    // set of draws.
    Row counterpart = source;
    counterpart.account = to;
    counterpart.payee = QStringLiteral("Transfer from %1").arg(accountName(from));
    counterpart.amount = -source.amount;
    counterpart.memo.clear();
    counterpart.counterpart = true;

    // Set before the appends, which store copies. With 10 rows planned, the source becomes 10 and
    // links to 11, and the counterpart links back to 10.
    const int sourceIndex = int(m_rows.size());
    source.link = sourceIndex + 1;
    counterpart.link = sourceIndex;
    m_rows.append(source);
    m_rows.append(counterpart);
    --m_room[from];
    --m_room[to];
}

// Plans one pay or expense row. Keep the order of steps: fillHistory reads date and createdAt, and
// the deletion time builds on updatedAt.
void LedgerGenerator::addRegularRow(int account)
{
    Row row;
    row.account = account;
    row.date = randomDate();
    row.createdAt = enteredAt(row.date);
    // The payroll name is not taken from m_payees, which may be too short: account 5 gives index
    // 2945, Corner Payroll.
    if (chance(40)) {
        // Pay day: each account is paid by one employer.
        row.payee = payeeName(account % kFirstWordCount + kPayrollKind * kFirstWordCount);
        row.category = kSalaryCategory;
        row.amount = 180000 + qint64(below(240)) * 1000;
    } else {
        const int payee = randomExpensePayee();
        row.payee = m_payees[payee];
        row.category = chance(50) ? -1 : payeeCategory(payee);
        // Log-uniform between 3.00 and 300.00: many small amounts, a few large.
        row.amount = -qint64(std::llround(300.0 * std::pow(100.0, below(10000) / 10000.0)));
        row.wantsCheckNumber = isChecking(account) && chance(50);
        if (chance(m_shape.splitPermille))
            splitRow(row);
    }
    if (chance(300))
        row.memo = randomMemo();
    fillHistory(row);
    if (chance(m_shape.deletedPermille)) {
        // Deleted one to thirty days after the last update. Clearing synced stores the row as
        // pending and without a server id.
        row.deletedAt = row.updatedAt.addDays(1 + below(30));
        row.synced = false;
    }
    m_rows.append(row);
    --m_room[account];
}

// Two to four lines in expense categories whose amounts add up to the row's.
void LedgerGenerator::splitRow(Row& row)
{
    row.category = -1;
    const int lines = 2 + below(3);
    qint64 left = row.amount;
    for (int line = 0; line < lines; ++line) {
        SplitPart part;
        part.category = kFirstExpenseChild + below(kCategoryCount - kFirstExpenseChild);
        // Each line but the last takes 10 to 60 percent of what is left, cut towards zero; the
        // last takes the remainder. With -1000, three lines and shares of 3 and 5 tenths, the
        // parts are -300, -350 and -350.
        part.amount = line == lines - 1 ? left : left * (1 + below(6)) / 10;
        left -= part.amount;
        row.parts.append(part);
    }
}

// Old rows are cleared and mostly reconciled; most rows have reached the
// data service; some were edited after they were entered.
void LedgerGenerator::fillHistory(Row& row)
{
    const bool old = row.date < m_shape.lastDate.addDays(-45);
    row.cleared = old ? chance(970) : chance(400);
    // Reconciled implies cleared. Of the rows over a year old, about 0.97 * 0.9 = 87 percent get
    // there.
    row.reconciled = row.cleared && row.date < m_shape.lastDate.addDays(-365) && chance(900);
    row.synced = chance(920);
    row.updatedAt = row.createdAt;
    // One row in ten counts as edited; its update time still equals createdAt when both draws are
    // 0.
    if (chance(100)) {
        row.version = 2 + below(2);
        row.updatedAt = row.createdAt.addDays(below(30)).addSecs(below(3600));
    }
}

// Storage follows entry time, as in a ledger kept day by day; check numbers
// rise with it in each checking account.
void LedgerGenerator::orderAndNumber()
{
    m_order.clear();
    for (int index = 0; index < m_rows.size(); ++index)
        m_order.append(index);
    // Sorts indexes and not rows, because links and ids depend on places in m_rows. Both sides of
    // a transfer share createdAt, so the second test puts the counterpart first; other ties keep
    // their planned order.
    std::stable_sort(m_order.begin(), m_order.end(), [this](int left, int right) {
        const Row& a = m_rows[left];
        const Row& b = m_rows[right];
        if (a.createdAt != b.createdAt)
            return a.createdAt < b.createdAt;
        return a.counterpart && !b.counterpart;
    });
    QList<int> nextCheck(m_room.size(), 1001);
    for (int index : std::as_const(m_order)) {
        Row& row = m_rows[index];
        if (row.wantsCheckNumber)
            row.checkNumber = QString::number(nextCheck[row.account]++);
    }
}

// Picks an account with a chance proportional to its remaining room, so a full one is never
// chosen. An except of -1 leaves out none; the result is -1 without room.
int LedgerGenerator::pickAccountWithRoom(int except)
{
    qint64 total = 0;
    for (int account = 0; account < m_room.size(); ++account) {
        if (account != except)
            total += m_room[account];
    }
    if (total <= 0)
        return -1;
    // Treats the rooms as lengths laid end to end. With rooms 5, 0 and 3, a pick of 5 goes to 0,
    // stays 0, then drops to -3, which gives account 2.
    qint64 pick = qint64(nextRandom() % quint64(total));
    for (int account = 0; account < m_room.size(); ++account) {
        if (account == except)
            continue;
        pick -= m_room[account];
        if (pick < 0)
            return account;
    }
    return -1;
}

QDate LedgerGenerator::randomDate()
{
    // The added 1 lets lastDate itself be drawn.
    return m_firstDate.addDays(below(int(m_firstDate.daysTo(m_shape.lastDate)) + 1));
}

// Entered during the day, up to two days after the fact, in whole seconds.
QDateTime LedgerGenerator::enteredAt(const QDate& date)
{
    // From 08:00:00 to 21:59:59; with the added days, createdAt can fall up to two days after
    // lastDate.
    const QTime time(8 + below(14), below(60), below(60));
    return QDateTime(date.addDays(below(3)), time, Qt::UTC);
}

QString LedgerGenerator::randomMemo()
{
    QString memo = QLatin1String(kMemos[below(kMemoCount)]);
    if (chance(300))
        memo += QStringLiteral(" %1").arg(1000 + below(9000));
    return memo;
}

// A long tail: a few payees take most rows, as in a real register. The
// ranks are spread over the list by a step coprime with its size, so the
// favourites are not all of one kind.
int LedgerGenerator::randomExpensePayee()
{
    const int count = int(m_payees.size());
    int step = 1103;
    // Only with a coprime step do all ranks reach different payees. For 3000 payees 1103 already
    // fits: rank 0 becomes payee 17, Cedar Market, and rank 1 payee 1120, Heritage Water Co.
    while (std::gcd(step, count) != 1)
        ++step;
    for (;;) {
        const double u = below(1000000) / 1000000.0;
        // Squaring u crowds the ranks towards 0: u below 0.5 gives ranks under 750 of 3000, so a
        // quarter of the payees take half the draws.
        const int rank = int(count * u * u);
        const int payee = int((qint64(rank) * step + 17) % count);
        if (payee / kFirstWordCount % kPayeeKindCount != kPayrollKind)
            return payee;
    }
}

bool LedgerGenerator::writeAccounts(QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO accounts (id, name, account_type, currency, institution, account_number_last4, "
        "starting_balance, sort_order, is_shared, version, sync_status, server_id, created_at, updated_at) "
        "VALUES (?, ?, ?, 'USD', ?, ?, ?, ?, 0, 1, 'synced', ?, ?, ?)"));
    // A day before the first possible row, so no transaction is older than its account.
    const QVariant created = SqlValue::timestamp(QDateTime(m_firstDate.addDays(-1), QTime(9, 0), Qt::UTC));
    for (int account = 0; account < m_room.size(); ++account) {
        query.bindValue(0, BenchLedger::accountId(account));
        query.bindValue(1, accountName(account));
        query.bindValue(2, QLatin1String(kAccountKinds[account % 6][0]));
        query.bindValue(3, account % 3 == 0 ? QStringLiteral("First Community Bank") : QStringLiteral("Harbor Credit Union"));
        query.bindValue(4, QStringLiteral("%1").arg(1000 + account * 71 % 9000));
        query.bindValue(5, startingBalance(account));
        query.bindValue(6, account);
        query.bindValue(7, BenchLedger::id("server-account", account));
        query.bindValue(8, created);
        query.bindValue(9, created);
        if (!execOrWarn(query, "accounts"))
            return false;
    }
    return true;
}

bool LedgerGenerator::writeCategories(QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO categories (id, name, category_type, parent_id, is_default, version, sync_status, "
        "server_id, created_at, updated_at) VALUES (?, ?, ?, ?, 1, 1, 'synced', ?, ?, ?)"));
    const QVariant created = SqlValue::timestamp(QDateTime(m_firstDate.addDays(-1), QTime(9, 0), Qt::UTC));
    // Parents come before their children in the table, so each parent row exists when a child
    // names it.
    for (int index = 0; index < kCategoryCount; ++index) {
        const CategoryName& category = kCategories[index];
        const bool income = index == 0 || category.parent == 0;
        query.bindValue(0, BenchLedger::id("category", index));
        query.bindValue(1, QString::fromUtf8(category.name));
        query.bindValue(2, income ? QStringLiteral("income") : QStringLiteral("expense"));
        query.bindValue(3, category.parent < 0 ? nullText() : QVariant(BenchLedger::id("category", category.parent)));
        query.bindValue(4, BenchLedger::id("server-category", index));
        query.bindValue(5, created);
        query.bindValue(6, created);
        if (!execOrWarn(query, "categories"))
            return false;
    }
    return true;
}

bool LedgerGenerator::writeTransactions(QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO transactions (id, account_id, date, payee, memo, amount, category_id, check_number, "
        "cleared, reconciled, transfer_link_id, transfer_dest_account_id, is_split, recurring_id, version, "
        "sync_status, server_id, created_at, updated_at, deleted_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, ?, ?)"));
    for (int index : std::as_const(m_order)) {
        const Row& row = m_rows[index];
        const bool transfer = row.link >= 0;
        query.bindValue(0, BenchLedger::id("transaction", index));
        query.bindValue(1, BenchLedger::accountId(row.account));
        query.bindValue(2, SqlValue::date(row.date));
        query.bindValue(3, row.payee);
        query.bindValue(4, SqlValue::nullableText(row.memo));
        query.bindValue(5, row.amount);
        query.bindValue(6, row.category < 0 ? nullText() : QVariant(BenchLedger::id("category", row.category)));
        query.bindValue(7, SqlValue::nullableText(row.checkNumber));
        query.bindValue(8, SqlValue::boolean(row.cleared));
        query.bindValue(9, SqlValue::boolean(row.reconciled));
        // The id is computed from the linked index, so the counterpart, stored first, can name a
        // source that is not inserted yet.
        query.bindValue(10, transfer ? QVariant(BenchLedger::id("transaction", row.link)) : nullText());
        query.bindValue(11, transfer ? QVariant(BenchLedger::accountId(m_rows[row.link].account)) : nullText());
        query.bindValue(12, SqlValue::boolean(!row.parts.isEmpty()));
        // Positions count question marks only; recurring_id is a literal NULL in the SQL, so
        // version is 13.
        query.bindValue(13, row.version);
        query.bindValue(14, row.synced ? QStringLiteral("synced") : QStringLiteral("pending"));
        query.bindValue(15, row.synced ? QVariant(BenchLedger::id("server-transaction", index)) : nullText());
        query.bindValue(16, SqlValue::timestamp(row.createdAt));
        query.bindValue(17, SqlValue::timestamp(row.updatedAt));
        query.bindValue(18, SqlValue::optionalTimestamp(row.deletedAt));
        if (!execOrWarn(query, "transactions"))
            return false;
    }
    return true;
}

bool LedgerGenerator::writeSplitLines(QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO split_lines (id, transaction_id, category_id, amount, memo, "
                                 "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    int lineNumber = 0;
    for (int index : std::as_const(m_order)) {
        const Row& row = m_rows[index];
        for (const SplitPart& part : row.parts) {
            query.bindValue(0, BenchLedger::id("split-line", lineNumber++));
            query.bindValue(1, BenchLedger::id("transaction", index));
            query.bindValue(2, BenchLedger::id("category", part.category));
            query.bindValue(3, part.amount);
            // lineNumber has already moved on: the first line sees 1 and gets a memo, the second
            // sees 2 and gets none.
            query.bindValue(4, lineNumber % 2 == 0 ? nullText() : QVariant(QString::fromUtf8(kCategories[part.category].name)));
            query.bindValue(5, SqlValue::timestamp(row.createdAt));
            query.bindValue(6, SqlValue::timestamp(row.updatedAt));
            if (!execOrWarn(query, "split lines"))
                return false;
        }
    }
    return true;
}

// splitmix64: small, fast and the same on every platform, unlike the
// standard library's distributions.
quint64 LedgerGenerator::nextRandom()
{
    // The mixing relies on unsigned overflow wrapping around. The state moves by a fixed step, so
    // the seed alone decides the sequence.
    quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Gives 0 to bound - 1. A bound of zero or less gives 0 and leaves m_state as it was.
int LedgerGenerator::below(int bound)
{
    return bound <= 0 ? 0 : int(nextRandom() % quint64(bound));
}

// below gives 0 to 999, so a permille of 0 is never true and 1000 always is.
bool LedgerGenerator::chance(int permille)
{
    return below(1000) < permille;
}
