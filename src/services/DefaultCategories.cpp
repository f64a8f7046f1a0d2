/*
 * Holds the default category tree as a fixed table and computes the id of each entry from its type
 * and English names. CategoryService walks the rows in order and asks for an id per row; the three
 * texts are joined into a key, and the key is hashed under a fixed name space into a UUID. Nothing
 * random or local goes in, so equal texts give equal ids. The table and the name space are built
 * on first use and stay unchanged afterwards.
 */
#include "services/DefaultCategories.h"

#include <QtGlobal>

namespace DefaultCategories {

// Seeding finds a parent by name among the rows already added, so order matters: with Home Office
// above Business Expenses, the look-up would give an empty parent id, and the child would land at
// the top level under an id computed without its parent's name. Two rows are called Maintenance,
// and only their parents, Housing and Transportation, keep their ids apart; a name that repeats
// like this cannot serve as a parent. A row added here reaches a ledger only when it is seeded,
// which seedDefaultsIfNeeded does only while there are no categories.
const std::vector<Row>& rows()
{
    // The English names are the translation sources (context
    // "CategoryService") and part of the ids: changing one changes the id
    // that every device computes for that category.
    static const std::vector<Row> table = {
        { QT_TRANSLATE_NOOP("CategoryService", "Charitable Donations"), "expense", nullptr, true, "charitable_contributions" },
        { QT_TRANSLATE_NOOP("CategoryService", "Medical Expenses"), "expense", nullptr, true, "medical_dental" },
        { QT_TRANSLATE_NOOP("CategoryService", "Business Expenses"), "expense", nullptr, true, "business_expense" },
        { QT_TRANSLATE_NOOP("CategoryService", "Home Office"), "expense", "Business Expenses", true, "home_office" },
        { QT_TRANSLATE_NOOP("CategoryService", "Education Expenses"), "expense", nullptr, true, "education" },
        { QT_TRANSLATE_NOOP("CategoryService", "State & Local Taxes"), "expense", nullptr, true, "salt" },
        { QT_TRANSLATE_NOOP("CategoryService", "Mortgage Interest"), "expense", nullptr, true, "mortgage_interest" },
        { QT_TRANSLATE_NOOP("CategoryService", "Property Tax"), "expense", nullptr, true, "schedule_a_property_tax" },
        { QT_TRANSLATE_NOOP("CategoryService", "Housing"), "expense", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Rent/Mortgage Payment"), "expense", "Housing", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Maintenance"), "expense", "Housing", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "HOA"), "expense", "Housing", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Utilities"), "expense", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Electric"), "expense", "Utilities", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Gas"), "expense", "Utilities", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Water"), "expense", "Utilities", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Internet"), "expense", "Utilities", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Phone"), "expense", "Utilities", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Transportation"), "expense", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Gas/Fuel"), "expense", "Transportation", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Car Payment"), "expense", "Transportation", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Auto Insurance"), "expense", "Transportation", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Maintenance"), "expense", "Transportation", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Public Transit"), "expense", "Transportation", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Groceries"), "expense", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Dining & Restaurants"), "expense", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Personal Care"), "expense", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Pets"), "expense", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Subscriptions"), "expense", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Gifts"), "expense", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Miscellaneous"), "expense", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Entertainment"), "expense", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Streaming"), "expense", "Entertainment", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Movies"), "expense", "Entertainment", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Events"), "expense", "Entertainment", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Shopping"), "expense", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Clothing"), "expense", "Shopping", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Electronics"), "expense", "Shopping", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Household"), "expense", "Shopping", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Insurance"), "expense", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Health"), "expense", "Insurance", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Life"), "expense", "Insurance", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Home/Renters"), "expense", "Insurance", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Auto"), "expense", "Insurance", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Fees & Charges"), "expense", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Bank Fees"), "expense", "Fees & Charges", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "ATM Fees"), "expense", "Fees & Charges", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Late Fees"), "expense", "Fees & Charges", false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Salary / Wages"), "income", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Interest Income"), "income", nullptr, true, "interest_income" },
        { QT_TRANSLATE_NOOP("CategoryService", "Dividend Income"), "income", nullptr, true, "dividend_income" },
        { QT_TRANSLATE_NOOP("CategoryService", "Rental Income"), "income", nullptr, true, "rental_income" },
        { QT_TRANSLATE_NOOP("CategoryService", "Freelance / Consulting"), "income", nullptr, true, "self_employment" },
        { QT_TRANSLATE_NOOP("CategoryService", "Refunds"), "income", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Gifts Received"), "income", nullptr, false, "" },
        { QT_TRANSLATE_NOOP("CategoryService", "Other Income"), "income", nullptr, false, "" },
    };
    // The static table lives until the program ends, so callers may keep the reference and the
    // text pointers in its rows.
    return table;
}

const QUuid& categoryNamespace()
{
    // Part of the hash behind each default id: with another value here, a ledger seeded later
    // would share no default category id with one seeded before.
    static const QUuid ns(QStringLiteral("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}"));
    return ns;
}

// Housing gives "expense::Housing", and its Maintenance row "expense:Housing:Maintenance", while
// the other one gives "expense:Transportation:Maintenance". The colon is not escaped, so keys stay
// distinct as long as names contain none, which holds for the table.
QString seedKey(const QString& typeText, const QString& parentEnglishName, const QString& englishName)
{
    // One arg call with three texts fills the places in a single pass; chained calls would also
    // replace a "%2" that came in with a name.
    return QStringLiteral("%1:%2:%3").arg(typeText, parentEnglishName, englishName);
}

// Depends on its arguments alone. All three are plain texts, so the compiler does not notice a
// swapped parent and name, and a translated name would give an id that differs by language.
QString categoryId(const QString& typeText, const QString& parentEnglishName, const QString& englishName)
{
    // The hash runs over bytes, so the encoding is part of the id; the names in the table are all
    // ASCII.
    const QByteArray key = seedKey(typeText, parentEnglishName, englishName).toUtf8();
    // Ids are stored and compared as text, so the form matters as much as the value: with braces
    // the same UUID would be a different id.
    return QUuid::createUuidV5(categoryNamespace(), key).toString(QUuid::WithoutBraces);
}

}
