/*
 * Pins down the plain record types: the text form of their enums, the defaults of a new record and
 * the small yes/no questions they answer. Two tables feed the enum tests, and their "kind" column
 * selects the pair of conversion functions to call. No database or service is involved; records
 * are built in memory and inspected directly.
 */
#include "models/Account.h"
#include "models/Category.h"
#include "models/RecurringTransaction.h"
#include "models/Reconciliation.h"
#include "models/SyncStatus.h"
#include "models/Transaction.h"
#include "support/TestMain.h"

// Stored texts are what the database holds and the data service receives,
// so every value must round-trip and every unknown text must fall back.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void storedTexts_data();
    void storedTexts();
    void fallbacks_data();
    void fallbacks();
    void defaults();
    void predicates();
};

void TestRecords::storedTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    // The position in each list is the enum's numeric value, so the lists must follow the order of
    // the enumerators. "cash" at index 3, for example, must be the text of AccountType(3).
    // Inserting an enumerator in the middle shifts the rows after it.
    const QStringList accountTypes{"checking", "savings", "credit_card", "cash", "investment", "other"};
    for (int i = 0; i < accountTypes.size(); ++i)
        QTest::addRow("account %d", i) << "account" << i << accountTypes.at(i);
    // Row names carry the kind and the index, so a failure in "sync 2" points at "conflict".
    const QStringList statuses{"pending", "synced", "conflict"};
    for (int i = 0; i < statuses.size(); ++i)
        QTest::addRow("sync %d", i) << "sync" << i << statuses.at(i);
    const QStringList categoryTypes{"income", "expense", "transfer"};
    for (int i = 0; i < categoryTypes.size(); ++i)
        QTest::addRow("category %d", i) << "category" << i << categoryTypes.at(i);
    const QStringList frequencies{"daily", "weekly", "biweekly", "monthly", "semimonthly",
                                  "quarterly", "semi_annual", "annual"};
    for (int i = 0; i < frequencies.size(); ++i)
        QTest::addRow("frequency %d", i) << "frequency" << i << frequencies.at(i);
}

void TestRecords::storedTexts()
{
    QFETCH(QString, kind);
    QFETCH(int, value);
    QFETCH(QString, text);
    // Both directions are checked per row: value 2 must give "credit_card", and "credit_card" must
    // give 2 again. A one-sided change to the spelling would make stored rows unreadable.
    if (kind == "account") {
        QCOMPARE(accountTypeToString(AccountType(value)), text);
        QCOMPARE(int(accountTypeFromString(text)), value);
    } else if (kind == "sync") {
        QCOMPARE(syncStatusToString(SyncStatus(value)), text);
        QCOMPARE(int(syncStatusFromString(text)), value);
    } else if (kind == "category") {
        QCOMPARE(categoryTypeToString(CategoryType(value)), text);
        QCOMPARE(int(categoryTypeFromString(text)), value);
    } else {
        QCOMPARE(frequencyToString(Frequency(value)), text);
        QCOMPARE(int(frequencyFromString(text)), value);
    }
}

void TestRecords::fallbacks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    // Matching is case-sensitive: "Checking" is not "checking" and falls back to Other, although a
    // new account defaults to Checking.
    QTest::newRow("capitalised account type") << "account" << "Checking" << int(AccountType::Other);
    QTest::newRow("empty account type") << "account" << "" << int(AccountType::Other);
    QTest::newRow("upper-case frequency") << "frequency" << "WEEKLY" << int(Frequency::Monthly);
    QTest::newRow("empty frequency") << "frequency" << "" << int(Frequency::Monthly);
    // The trailing blank is not trimmed, so this is unknown text and becomes Expense rather than
    // Income.
    QTest::newRow("income with blank") << "category" << "income " << int(CategoryType::Expense);
    QTest::newRow("unknown status") << "sync" << "Synced" << int(SyncStatus::Pending);
}

void TestRecords::fallbacks()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, expected);
    int actual = -1;
    if (kind == "account")
        actual = int(accountTypeFromString(text));
    else if (kind == "frequency")
        actual = int(frequencyFromString(text));
    else if (kind == "category")
        actual = int(categoryTypeFromString(text));
    else
        actual = int(syncStatusFromString(text));
    QCOMPARE(actual, expected);

    // Writers of values outside the lists.
    QCOMPARE(accountTypeToString(AccountType(99)), QStringLiteral("other"));
    // Each writer falls back to the text of the value its reader falls back to, so 99 is written
    // as "pending" and read back as Pending. These checks do not depend on the row and simply
    // repeat for each one.
    QCOMPARE(syncStatusToString(SyncStatus(99)), QStringLiteral("pending"));
    QCOMPARE(categoryTypeToString(CategoryType(99)), QStringLiteral("expense"));
    QCOMPARE(frequencyToString(Frequency(99)), QStringLiteral("monthly"));
}

void TestRecords::defaults()
{
    // A new record starts unsynced at version 1 and without an id; whoever creates it has to
    // supply the id.
    const Account account;
    QCOMPARE(account.type, AccountType::Checking);
    QCOMPARE(account.currency, Currency::USD);
    QCOMPARE(account.version, 1);
    QCOMPARE(account.syncStatus, SyncStatus::Pending);
    QVERIFY(account.id.isEmpty());

    const Category category;
    QCOMPARE(category.type, CategoryType::Expense);

    const RecurringTransaction recurring;
    QCOMPARE(recurring.frequency, Frequency::Monthly);
    QCOMPARE(recurring.intervalCount, 1);
    // Together with the next line this makes a semimonthly schedule fall on the 1st and the 15th
    // unless it is changed.
    QCOMPARE(recurring.semimonthlyDay1, 1);
    QCOMPARE(recurring.semimonthlyDay2, 15);
    QVERIFY(recurring.isActive);
    // No end date means the schedule has no end.
    QVERIFY(!recurring.endDate.has_value());
}

void TestRecords::predicates()
{
    Transaction transaction;
    QVERIFY(!transaction.isDeleted());
    transaction.transferDestAccountId = QStringLiteral("other-account");
    QVERIFY2(!transaction.isTransfer(), "a destination account alone is not a transfer");
    // The link to the counterpart is what turns this into a transfer. The destination set above
    // stays in place, so a link without a destination is not covered here.
    transaction.transferLinkId = QStringLiteral("counterpart");
    QVERIFY(transaction.isTransfer());
    // Deletion depends on the field being set, not on the time in it being valid.
    transaction.deletedAt = QDateTime();   // unreadable stored time still means deleted
    QVERIFY(transaction.isDeleted());

    RecurringTransaction recurring;
    QVERIFY2(recurring.isDue(), "an unset next due date is due");
    // Tests both sides of the boundary: tomorrow is not due yet, today is.
    recurring.nextDueDate = QDate::currentDate().addDays(1);
    QVERIFY(!recurring.isDue());
    recurring.nextDueDate = QDate::currentDate();
    QVERIFY(recurring.isDue());
    // The active flag overrides the date, both for today and for the unset date that counted as
    // due above.
    recurring.isActive = false;
    QVERIFY(!recurring.isDue());
    recurring.nextDueDate = QDate();
    QVERIFY(!recurring.isDue());
    QVERIFY(!recurring.isTransfer());
    // Here the destination account alone is enough, unlike in Transaction, which also needs its
    // link id.
    recurring.transferDestAccountId = QStringLiteral("dest");
    QVERIFY(recurring.isTransfer());

    Category category;
    QVERIFY(!category.hasParent());
    category.parentId = QStringLiteral("parent");
    QVERIFY(category.hasParent());

    Reconciliation reconciliation;
    QVERIFY(!reconciliation.isDeleted());
}

TALLIMOR_TEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
