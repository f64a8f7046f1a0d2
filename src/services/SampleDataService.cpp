/*
 * Fills the database with a small demonstration ledger and removes it again. Fixed tables describe
 * the accounts, transactions and recurring items, with dates as day offsets from today and texts
 * marked for translation. Loading first maps category names to the ids in the database, then
 * inserts accounts, transactions and recurring items in that order. The rows it inserts have ids
 * beginning with "sample-", and that prefix is the only mark by which hasSampleData and
 * clearSampleData find them later. Clearing runs its statements inside one savepoint, so the
 * sample goes completely or stays.
 */
#include "services/SampleDataService.h"

#include "data/Database.h"
#include "data/SqlSavepoint.h"
#include "data/SqlValue.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

// One value stands for two columns, cleared and reconciled: Uncleared stores 0 and 0, Cleared 1
// and 0, Reconciled 1 and 1. A row that is reconciled but not cleared cannot be described this
// way.
enum class State { Uncleared, Cleared, Reconciled };

// Account ids are fixed, unlike the generated ids of transactions and recurring items, because the
// tables below refer to them at compile time. They need the "sample-" prefix: without it an
// account would be neither detected nor cleared.
const char kChecking[] = "sample-acct-checking";
const char kSavings[] = "sample-acct-savings";
const char kVisa[] = "sample-acct-visa";

// One row of the accounts table. Name and institution are translated when inserted; id, type and
// last4 are stored exactly as written.
struct SampleAccount {
    const char* id;
    const char* name;
    const char* type;
    const char* institution;
    // Kept as text, since it is a label and not a number to calculate with.
    const char* last4;
    // In minor units like the other amounts; accounts are inserted as USD, so 250000 is 2,500.00
    // dollars.
    qint64 startingBalance;
    int sortOrder;
};

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it unchanged. The
// lookup happens in translated() at insert time, in the language active then, and its context has
// to be the same "SampleDataService" as here.
const SampleAccount kAccounts[] = {
    {kChecking, QT_TRANSLATE_NOOP("SampleDataService", "Main Checking"), "checking",
        QT_TRANSLATE_NOOP("SampleDataService", "Riverbend Credit Union"), "4521", 250000, 0},
    {kSavings, QT_TRANSLATE_NOOP("SampleDataService", "Savings"), "savings",
        QT_TRANSLATE_NOOP("SampleDataService", "Riverbend Credit Union"), "8834", 1000000, 1},
    {kVisa, QT_TRANSLATE_NOOP("SampleDataService", "Visa Rewards"), "credit_card",
        QT_TRANSLATE_NOOP("SampleDataService", "Summit Bank"), "7712", 0, 2},
};

// `pair` names the transfer pair (1 or 2) a row is a leg of, 0 for none.
struct SampleTransaction {
    // One of the account ids above, so that the row belongs to an account inserted before it.
    const char* account;
    // Days relative to the day of loading: 0 is today and -60 sixty days earlier. The sample
    // therefore looks recent whenever it is loaded.
    int day;
    const char* payee;
    const char* memo;
    // Minor units, negative for money leaving the account; a purchase on the card is negative as
    // well.
    qint64 amount;
    // Name of the parent category, or null when the category is looked up by its own name alone.
    // It tells apart subcategories that may share a name, such as "Auto" under "Insurance".
    const char* parent;
    // Null leaves the row without a category, as the transfer legs and the card payments are.
    const char* category;
    // Check number as text, null for rows that were not paid by check.
    const char* check;
    State state;
    // A nonzero number has to occur on exactly two rows, in different accounts and with opposite
    // amounts, because otherLeg takes the first other row carrying it.
    int pair;
};

// Grouped by account and, within an account, from oldest to newest. States follow age: in
// checking, rows up to day -30 are reconciled, those from -29 to -11 cleared and later ones
// uncleared. Pair 1 is the transfer of 50000 on day -30, pair 2 the one on day 0. The card
// payments have pair 0 and so carry no link; the first, 10123, equals the four charges before it:
// 3275 + 2999 + 999 + 2850.
const SampleTransaction kTransactions[] = {
    {kChecking, -60, QT_TRANSLATE_NOOP("SampleDataService", "Brightpath Inc"),
        QT_TRANSLATE_NOOP("SampleDataService", "Biweekly paycheck"), 285000, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Salary / Wages"), nullptr, State::Reconciled, 0},
    {kChecking, -59, QT_TRANSLATE_NOOP("SampleDataService", "Pinecrest Apartments"),
        QT_TRANSLATE_NOOP("SampleDataService", "February rent"), -145000,
        QT_TRANSLATE_NOOP("SampleDataService", "Housing"),
        QT_TRANSLATE_NOOP("SampleDataService", "Rent/Mortgage Payment"), "1041", State::Reconciled, 0},
    {kChecking, -57, QT_TRANSLATE_NOOP("SampleDataService", "Greenleaf Market"),
        QT_TRANSLATE_NOOP("SampleDataService", "Weekly groceries"), -8745, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, State::Reconciled, 0},
    {kChecking, -55, QT_TRANSLATE_NOOP("SampleDataService", "Hilltop Gas"),
        QT_TRANSLATE_NOOP("SampleDataService", "Fill up"), -4523,
        QT_TRANSLATE_NOOP("SampleDataService", "Transportation"), QT_TRANSLATE_NOOP("SampleDataService", "Gas/Fuel"),
        nullptr, State::Reconciled, 0},
    {kChecking, -53, QT_TRANSLATE_NOOP("SampleDataService", "Lakeside Utilities"),
        QT_TRANSLATE_NOOP("SampleDataService", "Electric bill"), -11280,
        QT_TRANSLATE_NOOP("SampleDataService", "Utilities"), QT_TRANSLATE_NOOP("SampleDataService", "Electric"),
        nullptr, State::Reconciled, 0},
    {kChecking, -51, QT_TRANSLATE_NOOP("SampleDataService", "Lakeside Utilities"),
        QT_TRANSLATE_NOOP("SampleDataService", "Water bill"), -4590,
        QT_TRANSLATE_NOOP("SampleDataService", "Utilities"), QT_TRANSLATE_NOOP("SampleDataService", "Water"), nullptr,
        State::Reconciled, 0},
    {kChecking, -49, QT_TRANSLATE_NOOP("SampleDataService", "Streamline TV"),
        QT_TRANSLATE_NOOP("SampleDataService", "Monthly streaming"), -1599,
        QT_TRANSLATE_NOOP("SampleDataService", "Entertainment"), QT_TRANSLATE_NOOP("SampleDataService", "Streaming"),
        nullptr, State::Reconciled, 0},
    {kChecking, -47, QT_TRANSLATE_NOOP("SampleDataService", "Greenleaf Market"),
        QT_TRANSLATE_NOOP("SampleDataService", "Weekly groceries"), -9230, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, State::Reconciled, 0},
    {kChecking, -46, QT_TRANSLATE_NOOP("SampleDataService", "Brightpath Inc"),
        QT_TRANSLATE_NOOP("SampleDataService", "Biweekly paycheck"), 285000, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Salary / Wages"), nullptr, State::Reconciled, 0},
    {kChecking, -44, QT_TRANSLATE_NOOP("SampleDataService", "Maplewood Diner"),
        QT_TRANSLATE_NOOP("SampleDataService", "Dinner out"), -4275, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Dining & Restaurants"), nullptr, State::Reconciled, 0},
    {kChecking, -42, QT_TRANSLATE_NOOP("SampleDataService", "Hilltop Gas"),
        QT_TRANSLATE_NOOP("SampleDataService", "Fill up"), -3980,
        QT_TRANSLATE_NOOP("SampleDataService", "Transportation"), QT_TRANSLATE_NOOP("SampleDataService", "Gas/Fuel"),
        nullptr, State::Reconciled, 0},
    {kChecking, -40, QT_TRANSLATE_NOOP("SampleDataService", "Clearview Insurance"),
        QT_TRANSLATE_NOOP("SampleDataService", "Auto insurance"), -12500,
        QT_TRANSLATE_NOOP("SampleDataService", "Insurance"), QT_TRANSLATE_NOOP("SampleDataService", "Auto"), nullptr,
        State::Reconciled, 0},
    {kChecking, -38, QT_TRANSLATE_NOOP("SampleDataService", "Greenleaf Market"),
        QT_TRANSLATE_NOOP("SampleDataService", "Weekly groceries"), -7650, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, State::Reconciled, 0},
    {kChecking, -35, QT_TRANSLATE_NOOP("SampleDataService", "Hope Community Church"),
        QT_TRANSLATE_NOOP("SampleDataService", "Monthly donation"), -10000, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Charitable Donations"), "1042", State::Reconciled, 0},
    {kChecking, -33, QT_TRANSLATE_NOOP("SampleDataService", "Brightpath Inc"),
        QT_TRANSLATE_NOOP("SampleDataService", "Biweekly paycheck"), 285000, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Salary / Wages"), nullptr, State::Reconciled, 0},
    {kChecking, -30, QT_TRANSLATE_NOOP("SampleDataService", "Transfer to Savings"),
        QT_TRANSLATE_NOOP("SampleDataService", "Monthly savings"), -50000, nullptr, nullptr, nullptr, State::Reconciled,
        1},
    {kChecking, -29, QT_TRANSLATE_NOOP("SampleDataService", "Pinecrest Apartments"),
        QT_TRANSLATE_NOOP("SampleDataService", "March rent"), -145000,
        QT_TRANSLATE_NOOP("SampleDataService", "Housing"),
        QT_TRANSLATE_NOOP("SampleDataService", "Rent/Mortgage Payment"), "1043", State::Cleared, 0},
    {kChecking, -27, QT_TRANSLATE_NOOP("SampleDataService", "Greenleaf Market"),
        QT_TRANSLATE_NOOP("SampleDataService", "Weekly groceries"), -10120, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, State::Cleared, 0},
    {kChecking, -25, QT_TRANSLATE_NOOP("SampleDataService", "Hilltop Gas"),
        QT_TRANSLATE_NOOP("SampleDataService", "Fill up"), -4100,
        QT_TRANSLATE_NOOP("SampleDataService", "Transportation"), QT_TRANSLATE_NOOP("SampleDataService", "Gas/Fuel"),
        nullptr, State::Cleared, 0},
    {kChecking, -23, QT_TRANSLATE_NOOP("SampleDataService", "NetConnect ISP"),
        QT_TRANSLATE_NOOP("SampleDataService", "Internet service"), -7999,
        QT_TRANSLATE_NOOP("SampleDataService", "Utilities"), QT_TRANSLATE_NOOP("SampleDataService", "Internet"),
        nullptr, State::Cleared, 0},
    {kChecking, -21, QT_TRANSLATE_NOOP("SampleDataService", "Lakeside Utilities"),
        QT_TRANSLATE_NOOP("SampleDataService", "Electric bill"), -10870,
        QT_TRANSLATE_NOOP("SampleDataService", "Utilities"), QT_TRANSLATE_NOOP("SampleDataService", "Electric"),
        nullptr, State::Cleared, 0},
    {kChecking, -19, QT_TRANSLATE_NOOP("SampleDataService", "Brightpath Inc"),
        QT_TRANSLATE_NOOP("SampleDataService", "Biweekly paycheck"), 285000, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Salary / Wages"), nullptr, State::Cleared, 0},
    {kChecking, -17, QT_TRANSLATE_NOOP("SampleDataService", "Greenleaf Market"),
        QT_TRANSLATE_NOOP("SampleDataService", "Weekly groceries"), -8890, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, State::Cleared, 0},
    {kChecking, -15, QT_TRANSLATE_NOOP("SampleDataService", "Streamline TV"),
        QT_TRANSLATE_NOOP("SampleDataService", "Monthly streaming"), -1599,
        QT_TRANSLATE_NOOP("SampleDataService", "Entertainment"), QT_TRANSLATE_NOOP("SampleDataService", "Streaming"),
        nullptr, State::Cleared, 0},
    {kChecking, -13, QT_TRANSLATE_NOOP("SampleDataService", "Maplewood Diner"),
        QT_TRANSLATE_NOOP("SampleDataService", "Lunch"), -2340, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Dining & Restaurants"), nullptr, State::Cleared, 0},
    {kChecking, -11, QT_TRANSLATE_NOOP("SampleDataService", "Hilltop Gas"),
        QT_TRANSLATE_NOOP("SampleDataService", "Fill up"), -4250,
        QT_TRANSLATE_NOOP("SampleDataService", "Transportation"), QT_TRANSLATE_NOOP("SampleDataService", "Gas/Fuel"),
        nullptr, State::Cleared, 0},
    {kChecking, -8, QT_TRANSLATE_NOOP("SampleDataService", "Greenleaf Market"),
        QT_TRANSLATE_NOOP("SampleDataService", "Weekly groceries"), -11540, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, State::Uncleared, 0},
    {kChecking, -6, QT_TRANSLATE_NOOP("SampleDataService", "Brightpath Inc"),
        QT_TRANSLATE_NOOP("SampleDataService", "Biweekly paycheck"), 285000, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Salary / Wages"), nullptr, State::Uncleared, 0},
    {kChecking, -5, QT_TRANSLATE_NOOP("SampleDataService", "Ridgeline Pharmacy"),
        QT_TRANSLATE_NOOP("SampleDataService", "Prescriptions"), -3520, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Medical Expenses"), nullptr, State::Uncleared, 0},
    {kChecking, -4, QT_TRANSLATE_NOOP("SampleDataService", "Hilltop Gas"),
        QT_TRANSLATE_NOOP("SampleDataService", "Fill up"), -4680,
        QT_TRANSLATE_NOOP("SampleDataService", "Transportation"), QT_TRANSLATE_NOOP("SampleDataService", "Gas/Fuel"),
        nullptr, State::Uncleared, 0},
    {kChecking, -2, QT_TRANSLATE_NOOP("SampleDataService", "Greenleaf Market"),
        QT_TRANSLATE_NOOP("SampleDataService", "Weekly groceries"), -9475, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, State::Uncleared, 0},
    {kChecking, -1, QT_TRANSLATE_NOOP("SampleDataService", "Maplewood Diner"),
        QT_TRANSLATE_NOOP("SampleDataService", "Coffee & pastry"), -1285, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Dining & Restaurants"), nullptr, State::Uncleared, 0},
    {kChecking, 0, QT_TRANSLATE_NOOP("SampleDataService", "Transfer to Savings"),
        QT_TRANSLATE_NOOP("SampleDataService", "Monthly savings"), -50000, nullptr, nullptr, nullptr, State::Uncleared,
        2},

    {kSavings, -45, QT_TRANSLATE_NOOP("SampleDataService", "Riverbend Credit Union"),
        QT_TRANSLATE_NOOP("SampleDataService", "Interest payment"), 820, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Interest Income"), nullptr, State::Cleared, 0},
    {kSavings, -30, QT_TRANSLATE_NOOP("SampleDataService", "Transfer from Checking"),
        QT_TRANSLATE_NOOP("SampleDataService", "Monthly savings"), 50000, nullptr, nullptr, nullptr, State::Cleared, 1},
    {kSavings, -15, QT_TRANSLATE_NOOP("SampleDataService", "Riverbend Credit Union"),
        QT_TRANSLATE_NOOP("SampleDataService", "Interest payment"), 875, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Interest Income"), nullptr, State::Cleared, 0},
    {kSavings, 0, QT_TRANSLATE_NOOP("SampleDataService", "Transfer from Checking"),
        QT_TRANSLATE_NOOP("SampleDataService", "Monthly savings"), 50000, nullptr, nullptr, nullptr, State::Uncleared,
        2},

    {kVisa, -55, QT_TRANSLATE_NOOP("SampleDataService", "Dash Delivery"),
        QT_TRANSLATE_NOOP("SampleDataService", "Food delivery"), -3275, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Dining & Restaurants"), nullptr, State::Cleared, 0},
    {kVisa, -50, QT_TRANSLATE_NOOP("SampleDataService", "Gadget World"),
        QT_TRANSLATE_NOOP("SampleDataService", "Phone case"), -2999, QT_TRANSLATE_NOOP("SampleDataService", "Shopping"),
        QT_TRANSLATE_NOOP("SampleDataService", "Electronics"), nullptr, State::Cleared, 0},
    {kVisa, -45, QT_TRANSLATE_NOOP("SampleDataService", "CloudWatch Plus"),
        QT_TRANSLATE_NOOP("SampleDataService", "Cloud storage plan"), -999, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Subscriptions"), nullptr, State::Cleared, 0},
    {kVisa, -40, QT_TRANSLATE_NOOP("SampleDataService", "Dash Delivery"),
        QT_TRANSLATE_NOOP("SampleDataService", "Food delivery"), -2850, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Dining & Restaurants"), nullptr, State::Cleared, 0},
    {kVisa, -35, QT_TRANSLATE_NOOP("SampleDataService", "Payment - Thank You"),
        QT_TRANSLATE_NOOP("SampleDataService", "Credit card payment"), 10123, nullptr, nullptr, nullptr, State::Cleared,
        0},
    {kVisa, -30, QT_TRANSLATE_NOOP("SampleDataService", "Stellar Coffee"),
        QT_TRANSLATE_NOOP("SampleDataService", "Coffee beans"), -1895, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Groceries"), nullptr, State::Cleared, 0},
    {kVisa, -25, QT_TRANSLATE_NOOP("SampleDataService", "BookNest Online"),
        QT_TRANSLATE_NOOP("SampleDataService", "Programming books"), -4599, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Education Expenses"), nullptr, State::Cleared, 0},
    {kVisa, -20, QT_TRANSLATE_NOOP("SampleDataService", "Dash Delivery"),
        QT_TRANSLATE_NOOP("SampleDataService", "Food delivery"), -2650, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Dining & Restaurants"), nullptr, State::Uncleared, 0},
    {kVisa, -15, QT_TRANSLATE_NOOP("SampleDataService", "Payment - Thank You"),
        QT_TRANSLATE_NOOP("SampleDataService", "Credit card payment"), 12993, nullptr, nullptr, nullptr,
        State::Uncleared, 0},
    {kVisa, -10, QT_TRANSLATE_NOOP("SampleDataService", "TechVault"), QT_TRANSLATE_NOOP("SampleDataService", "USB hub"),
        -3499, QT_TRANSLATE_NOOP("SampleDataService", "Shopping"),
        QT_TRANSLATE_NOOP("SampleDataService", "Electronics"), nullptr, State::Uncleared, 0},
    {kVisa, -5, QT_TRANSLATE_NOOP("SampleDataService", "Dash Delivery"),
        QT_TRANSLATE_NOOP("SampleDataService", "Food delivery"), -3190, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Dining & Restaurants"), nullptr, State::Uncleared, 0},
    {kVisa, -2, QT_TRANSLATE_NOOP("SampleDataService", "CloudWatch Plus"),
        QT_TRANSLATE_NOOP("SampleDataService", "Cloud storage plan"), -999, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Subscriptions"), nullptr, State::Uncleared, 0},
};

// One recurring item. It has no account field, because insertRecurring puts every item into the
// checking account.
struct SampleRecurring {
    const char* payee;
    const char* memo;
    qint64 amount;
    // Parent and category follow the same rule as in the transactions: a null parent means a
    // lookup by name alone, a null category means none.
    const char* parent;
    const char* category;
    // Stored untranslated, as the value of the frequency column and not as text for the user.
    const char* frequency;
    // Days from the day of loading to the next due date. The values are positive, so no item is
    // due yet on the day the sample is loaded.
    int nextDueDay;
};

// All three in the checking account; the third is a plain payment named
// like a transfer, without destination account.
const SampleRecurring kRecurring[] = {
    {QT_TRANSLATE_NOOP("SampleDataService", "Pinecrest Apartments"),
        QT_TRANSLATE_NOOP("SampleDataService", "Monthly rent"), -145000,
        QT_TRANSLATE_NOOP("SampleDataService", "Housing"),
        QT_TRANSLATE_NOOP("SampleDataService", "Rent/Mortgage Payment"), "monthly", 1},
    {QT_TRANSLATE_NOOP("SampleDataService", "Brightpath Inc"),
        QT_TRANSLATE_NOOP("SampleDataService", "Biweekly paycheck"), 285000, nullptr,
        QT_TRANSLATE_NOOP("SampleDataService", "Salary / Wages"), "biweekly", 8},
    {QT_TRANSLATE_NOOP("SampleDataService", "Transfer to Savings"),
        QT_TRANSLATE_NOOP("SampleDataService", "Monthly savings"), -50000, nullptr, nullptr, "monthly", 1},
};

// Null stays a null string instead of reaching the translator, so optional texts such as a missing
// parent can be passed straight in. Without a translation for the active language, translate()
// returns the source text.
QString translated(const char* text)
{
    return text ? QCoreApplication::translate("SampleDataService", text) : QString();
}

// For optional values that must not be translated, such as check numbers. A null pointer becomes a
// null string before it reaches nullableText.
QVariant optionalText(const char* text)
{
    return SqlValue::nullableText(QString::fromLatin1(text));
}

// The statements of clearing, in order: what refers to a row goes before it.
const char* const kClearStatements[] = {
    "DELETE FROM split_lines WHERE id GLOB 'sample-*' OR transaction_id IN "
    "(SELECT id FROM transactions WHERE id GLOB 'sample-*' OR account_id GLOB 'sample-*')",
    "DELETE FROM reconciliations WHERE id GLOB 'sample-*' OR account_id GLOB 'sample-*'",
    "DELETE FROM recurring_transactions WHERE id GLOB 'sample-*' OR account_id GLOB 'sample-*'",
    "DELETE FROM transactions WHERE id GLOB 'sample-*' OR account_id GLOB 'sample-*'",
    "DELETE FROM accounts WHERE id GLOB 'sample-*'",
    "DELETE FROM sync_queue WHERE entity_id GLOB 'sample-*'",
};

}

SampleDataService::SampleDataService(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

// Joins the prefix, the kind and the first eight characters of a random UUID, giving ids of the
// form sample-txn-1a2b3c4d. With the braces left out, those eight are the UUID's first group of
// hex digits. The prefix has to match the pattern in the clearing statements.
QString SampleDataService::sampleId(const QString& kind)
{
    return QStringLiteral("sample-%1-%2").arg(kind, QUuid::createUuid().toString(QUuid::WithoutBraces).left(8));
}

bool SampleDataService::hasSampleData()
{
    // GLOB, unlike LIKE, matches letter case exactly: "SAMPLE-x" is the
    // user's own account.
    QSqlQuery query(m_database->db());
    // Looks at accounts only: sample transactions or recurring items without a sample account do
    // not count. One row is enough for the answer, and a failed query answers false.
    return query.exec(QStringLiteral("SELECT 1 FROM accounts WHERE id GLOB 'sample-*' LIMIT 1")) && query.next();
}

// Stores each category under its own name and, if it has a parent, also under "Parent/Name", so
// "Electric" below "Utilities" is found by either key. Parents are joined from the same table; the
// left join keeps top-level categories, which have none.
void SampleDataService::buildCategoryMap()
{
    // Starts afresh on every load, so that categories renamed or deleted since the last one leave
    // no stale ids. If the query below fails, the map stays empty and the sample rows are written
    // without categories.
    m_categoryMap.clear();
    QSqlQuery query(m_database->db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT c.id, c.name, p.name FROM categories c "
                                   "LEFT JOIN categories p ON c.parent_id = p.id WHERE c.deleted_at IS NULL")))
        return;
    while (query.next()) {
        const QString id = query.value(0).toString();
        const QString name = query.value(1).toString();
        const QString parentName = SqlValue::readText(query.value(2));
        // The bare name is not unique: when two categories share it, the one read later replaces
        // the earlier. The key with the parent, added next, is the one that keeps them apart.
        m_categoryMap.insert(name, id);
        if (!parentName.isEmpty())
            m_categoryMap.insert(QStringLiteral("%1/%2").arg(parentName, name), id);
    }
}

// Tries the key with the parent first and falls back to the bare name, so a category that sits
// under another parent is still found. A name that is in neither form gives an empty id. The map
// has to be built before this is called.
QString SampleDataService::categoryId(const QString& name, const QString& parentName) const
{
    if (!parentName.isEmpty()) {
        const auto it = m_categoryMap.constFind(QStringLiteral("%1/%2").arg(parentName, name));
        if (it != m_categoryMap.cend())
            return it.value();
    }
    return m_categoryMap.value(name);
}

// The category map comes first because both later inserts look up ids in it, and the accounts come
// before the rows that carry their ids. One timestamp and one date are taken for the whole load,
// so all rows agree even if midnight passes meanwhile.
void SampleDataService::loadSampleData()
{
    buildCategoryMap();
    const QString now = SqlValue::nowText();
    const QDate today = QDate::currentDate();
    insertAccounts(now);
    insertTransactions(now, today);
    insertRecurring(now, today);
}

// Prepares the statement once and binds it anew for each account. Currency, sharing flag, version
// and sync status are literals in the SQL, the same for each account.
void SampleDataService::insertAccounts(const QString& now)
{
    QSqlQuery query(m_database->db());
    query.prepare(
        QStringLiteral("INSERT INTO accounts (id, name, account_type, currency, institution, account_number_last4, "
                       "starting_balance, sort_order, is_shared, version, sync_status, created_at, updated_at) "
                       "VALUES (?, ?, ?, 'USD', ?, ?, ?, ?, 0, 1, 'pending', ?, ?)"));
    for (const SampleAccount& account : kAccounts) {
        // Positions count the question marks, not the columns: institution is the fifth column but
        // has position 3, because the currency before it is a literal.
        query.bindValue(0, QString::fromLatin1(account.id));
        query.bindValue(1, translated(account.name));
        query.bindValue(2, QString::fromLatin1(account.type));
        query.bindValue(3, translated(account.institution));
        query.bindValue(4, QString::fromLatin1(account.last4));
        query.bindValue(5, account.startingBalance);
        query.bindValue(6, account.sortOrder);
        query.bindValue(7, now);
        query.bindValue(8, now);
        query.exec();
    }
}

void SampleDataService::insertTransactions(const QString& now, const QDate& today)
{
    // Ids first, so that the two legs of a transfer can name each other
    // the way transfers entered in the register do.
    constexpr int count = int(sizeof kTransactions / sizeof kTransactions[0]);
    // Entry i is the id of row i in kTransactions; the two lists have to stay in step, as links
    // are resolved through the row index.
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids << sampleId(QStringLiteral("txn"));
    // Finds the partner of a transfer leg by its pair number. Call it only for rows with a nonzero
    // pair: plain rows all share 0 and would match each other.
    const auto otherLeg = [](int row) {
        for (int i = 0; i < count; ++i) {
            if (i != row && kTransactions[i].pair == kTransactions[row].pair)
                return i;
        }
        // Reached only when a pair number occurs once; the row then names itself, which keeps the
        // index valid.
        return row;
    };

    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral(
        "INSERT INTO transactions (id, account_id, date, payee, memo, amount, category_id, check_number, cleared, "
        "reconciled, transfer_link_id, transfer_dest_account_id, is_split, version, sync_status, created_at, "
        "updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 1, 'pending', ?, ?)"));
    for (int i = 0; i < count; ++i) {
        const SampleTransaction& row = kTransactions[i];
        // Rows outside a pair store this for both transfer columns, which keeps them counted as
        // ordinary income or expense in the reports.
        QVariant link = SqlValue::nullableText(QString());
        QVariant destination = link;
        if (row.pair != 0) {
            const int other = otherLeg(i);
            // Links run both ways: each leg stores the other's id and the other's account. For
            // pair 1 the checking leg names savings and the savings leg names checking, just as
            // postOccurrence links the legs of a recurring transfer.
            link = ids.at(other);
            destination = QString::fromLatin1(kTransactions[other].account);
        }
        // The map holds names as the database has them, so the lookup uses the translated names.
        // The sample finds its categories when those were stored in the same language; otherwise
        // the id is empty.
        const QString category
            = row.category ? categoryId(translated(row.category), translated(row.parent)) : QString();
        query.bindValue(0, ids.at(i));
        query.bindValue(1, QString::fromLatin1(row.account));
        // The offsets are zero or negative, so addDays goes back from today and no sample
        // transaction lies in the future.
        query.bindValue(2, SqlValue::date(today.addDays(row.day)));
        query.bindValue(3, translated(row.payee));
        query.bindValue(4, translated(row.memo));
        query.bindValue(5, row.amount);
        query.bindValue(6, SqlValue::nullableText(category));
        query.bindValue(7, optionalText(row.check));
        // Anything but Uncleared counts as cleared, so a reconciled row sets both this flag and
        // the next one.
        query.bindValue(8, row.state == State::Uncleared ? 0 : 1);
        query.bindValue(9, row.state == State::Reconciled ? 1 : 0);
        query.bindValue(10, link);
        query.bindValue(11, destination);
        query.bindValue(12, now);
        query.bindValue(13, now);
        query.exec();
    }
}

// Items are stored active but with auto_post 0, so processAutoPost passes over them and they wait
// to be confirmed or skipped. The destination account is not among the columns, which is why the
// item named like a transfer posts a single transaction.
void SampleDataService::insertRecurring(const QString& now, const QDate& today)
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral(
        "INSERT INTO recurring_transactions (id, account_id, payee, memo, amount, category_id, frequency, "
        "start_date, next_due_date, auto_post, is_active, version, sync_status, created_at, updated_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 1, 1, 'pending', ?, ?)"));
    for (const SampleRecurring& item : kRecurring) {
        const QString category
            = item.category ? categoryId(translated(item.category), translated(item.parent)) : QString();
        // A new id for every item, unlike the accounts, since nothing else in the sample refers to
        // a recurring item.
        query.bindValue(0, sampleId(QStringLiteral("rec")));
        query.bindValue(1, QString::fromLatin1(kChecking));
        query.bindValue(2, translated(item.payee));
        query.bindValue(3, translated(item.memo));
        query.bindValue(4, item.amount);
        query.bindValue(5, SqlValue::nullableText(category));
        query.bindValue(6, QString::fromLatin1(item.frequency));
        // The start lies as far back as the oldest sample transaction, day -60, so the items look
        // as if they had been running throughout the sample's history.
        query.bindValue(7, SqlValue::date(today.addDays(-60)));
        // Offsets 1 and 8 put the rent and the savings payment on tomorrow and the paycheck a week
        // later.
        query.bindValue(8, SqlValue::date(today.addDays(item.nextDueDay)));
        query.bindValue(9, now);
        query.bindValue(10, now);
        query.exec();
    }
}

// Removes whatever carries the sample prefix or belongs to a sample account. That includes
// transactions and recurring items the user entered in a sample account, since the statements
// match the account id as well as the row's own id. Does nothing if there is no sample.
void SampleDataService::clearSampleData()
{
    SqlSavepoint clear(m_database->db(), "sample_clear");
    // Without an active savepoint a failure half way could not be undone, so nothing is deleted at
    // all.
    if (!clear.isActive())
        return;
    // The order of the list matters: split lines are found through their transactions, so they
    // have to go while those still exist, and accounts go only after the rows that point to them.
    for (const char* statement : kClearStatements) {
        QSqlQuery query(m_database->db());
        if (!query.exec(QString::fromLatin1(statement))) {
            // A row that still refers to a sample row (one this program
            // never writes) would leave half a sample behind: keep it whole.
            SqlValue::warnFailed("SampleDataService::clearSampleData", query);
            return;
        }
    }
    // Reached only when every statement succeeded; until this call the deletions can still be
    // undone as a whole.
    clear.release();
}
