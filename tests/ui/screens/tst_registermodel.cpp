/*
 * Checks the table model behind the register: cell texts and colours, sorting, the extra row for
 * new entries and the buffer that holds an edit in progress. Tests load entries with setEntries(),
 * fill the buffer with loadEditFields(), then name the edited row with setEditingRow(); from then
 * on that row shows the buffer and the others show their entries. The buffer belongs to a
 * transaction id, so it must follow its row through sorts and shifts. Theme and auto-decimal mode
 * are shared by the whole process, so tests that change them set them back.
 */
#include "support/TestMain.h"
#include "support/AppStateFixture.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "app/ThemeManager.h"
#include "data/TransactionRepository.h"
#include "ui/screens/RegisterModel.h"
#include "util/Money.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QUuid>
#include <memory>

namespace {

// The ids are plain text known to no database. The model learns an account's currency only through
// setAccountCurrencies().
const QString kChecking = QStringLiteral("acct-checking");
const QString kYen = QStringLiteral("acct-yen");

// Amounts and balances are in minor units, so -123456 is a payment of 1,234.56 in dollars. The
// balance is simply stored, which lets a test give values that don't add up and so notice any
// recalculation. The date must be ISO text.
RegisterEntry entry(const QString& id, const QString& date, const QString& payee, qint64 amount,
                    qint64 balance = 0, const QString& category = QString())
{
    RegisterEntry e;
    e.transaction.id = id;
    e.transaction.accountId = kChecking;
    e.transaction.date = QDate::fromString(date, Qt::ISODate);
    e.transaction.payee = payee;
    e.transaction.amount = amount;
    e.runningBalance = balance;
    e.categoryName = category;
    return e;
}

// Reads the cells in their current row order and skips the row for new entries, so the list has
// one text per loaded entry wherever that row sits.
QStringList column(const RegisterModel& model, int col, int role = Qt::DisplayRole)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (!model.isNewRow(row))
            texts << model.index(row, col).data(role).toString();
    }
    return texts;
}

// Gives the sort result as transaction ids, again without the row for new entries, which stands
// for no loaded transaction.
QStringList ids(const RegisterModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (!model.isNewRow(row))
            result << model.entryAt(row).transaction.id;
    }
    return result;
}

// Repeats the date format of the model's date field: no leading zeros and a four-digit year, such
// as 3/5/2024.
QString today()
{
    return QDate::currentDate().toString(QStringLiteral("M/d/yyyy"));
}

// The tester checks the model's consistency when it is built and again on the model's signals, and
// reports a breach as a test failure. The order of the members matters: the tester takes the
// address of the model, so the model must be built first and destroyed last.
struct TestedModel {
    RegisterModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

}

class TestRegisterModel : public QObject
{
    Q_OBJECT

private slots:
    // Text columns sort by the user's locale; these cases are written for English.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs before each test and each data row. A failed QCOMPARE leaves its function at once, so a
    // reset at the end of a test may not be reached; this one keeps the mode from leaking into the
    // next case.
    void init() { Money::setAutoDecimalEnabled(false); }

    void headers_data();
    void headers();
    void twoLineModeChangesOnlyThePayeeHeader();
    void emptyAccountShowsThePlaceholderRow();
    void editTintFollowsTheTheme();
    void newRowPlacement_data();
    void newRowPlacement();
    void sortKeys_data();
    void sortKeys();
    void sortIgnoresColumnsOutsideTheTableButAlwaysSignals();
    void cellTexts();
    void splitRowsKeepTheirMarkAndLockTheirAmounts();
    void openingBalanceRowIsReadOnly();
    void editFieldsAsTransaction_data();
    void editFieldsAsTransaction();
    void yenAndDollarRowsInOneModel();
    void resortKeepsTheBufferOnItsTransaction();
    void newRowSwitchKeepsTheBufferOnItsTransaction();
    void setEntriesClearsTheBuffer();
    void bufferModifiedTracksTheLastLoad();
    void setDataTakesOnlyTheEditRole();
    void setEditingRowRepaintsBothRows();
};

void TestRegisterModel::headers_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("oneLine");
    QTest::addColumn<QString>("twoLine");
    // The position in this list is the column number used throughout these tests, from 0 for the
    // date to 8 for the balance.
    const QStringList texts = {"Date", "Chk #", "Payee", "Category", "Memo", "Payment", "Deposit", "Clr", "Balance"};
    for (int i = 0; i < texts.size(); ++i)
        QTest::addRow("%d", i) << i << texts[i] << (i == 2 ? QStringLiteral("Payee / Memo") : texts[i]);
}

void TestRegisterModel::headers()
{
    QFETCH(int, section);
    QFETCH(QString, oneLine);
    QFETCH(QString, twoLine);
    RegisterModel model;
    QCOMPARE(model.columnCount(), 9);
    QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), oneLine);
    QVERIFY(!model.headerData(section, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(section, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // A new model starts in one-line mode, so the texts are read once before the switch and once
    // after it.
    model.setTwoLineMode(true);
    QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), twoLine);
}

void TestRegisterModel::twoLineModeChangesOnlyThePayeeHeader()
{
    TestedModel t;
    QSignalSpy spy(&t.model, &QAbstractItemModel::headerDataChanged);
    t.model.setTwoLineMode(true);
    // The signal's arguments are orientation, first section and last section. First and last are
    // both 2, so a view needs to refresh only the payee header.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<Qt::Orientation>(), Qt::Horizontal);
    QCOMPARE(spy.at(0).at(1).toInt(), 2);
    QCOMPARE(spy.at(0).at(2).toInt(), 2);
}

void TestRegisterModel::emptyAccountShowsThePlaceholderRow()
{
    TestedModel t;
    // An account without entries still has one row, the one for a new entry, until
    // setNewRowEnabled(false) takes it away.
    t.model.setEntries({});
    QCOMPARE(t.model.rowCount(), 1);
    QVERIFY(t.model.isNewRow(0));
    // The date field holds today, so only columns 1 to 7 show placeholders.
    QCOMPARE(t.model.index(0, 0).data().toString(), today());
    const QStringList placeholders = {"Chk #", "Payee", "Category", "Memo", "Payment", "Deposit", "Clr"};
    // The display role gives the placeholder while the edit role stays empty, so an editor opened
    // on the cell starts blank and the hint can't be taken for typed text.
    for (int col = 1; col <= 7; ++col) {
        QCOMPARE(t.model.index(0, col).data().toString(), placeholders[col - 1]);
        QCOMPARE(t.model.index(0, col).data(Qt::EditRole).toString(), QString());
        QCOMPARE(t.model.index(0, col).data(Qt::ForegroundRole).value<QColor>(), QColor("#6E8A7E"));
    }
    QVERIFY(!t.model.index(0, 0).data(Qt::ForegroundRole).isValid());
    // The balance column has no edit field behind it, so it shows neither value nor placeholder.
    QVERIFY(!t.model.index(0, 8).data().isValid());
    // With today's date cleared, column 0 falls back to a placeholder like the others.
    t.model.setEditField(0, QString());
    QCOMPARE(t.model.index(0, 0).data().toString(), QStringLiteral("Date"));

    // Typed text replaces the placeholder and loses the grey.
    t.model.setData(t.model.index(0, 2), QStringLiteral("Hillside Market"));
    QCOMPARE(t.model.index(0, 2).data().toString(), QStringLiteral("Hillside Market"));
    QVERIFY(!t.model.index(0, 2).data(Qt::ForegroundRole).isValid());

    t.model.setNewRowEnabled(false);
    QCOMPARE(t.model.rowCount(), 0);
}

void TestRegisterModel::editTintFollowsTheTheme()
{
    // The theme manager comes from the application state, so the fixture has to exist before the
    // theme can be switched.
    AppStateFixture fixture;
    QVERIFY(fixture.isValid());
    TestedModel t;
    t.model.setEntries({entry("a", "2024-01-02", "Rent", -100000)});
    // One entry in ascending date order puts the row for new entries at index 1, below the entry.
    const int row = t.model.newRowIndex();
    fixture.state()->themeManager()->applyTheme(ThemeManager::Light);
    QVERIFY(!Style::Color::isDark());
    QCOMPARE(t.model.index(row, 3).data(Qt::BackgroundRole).value<QColor>(), QColor("#E8F5E9"));
    QVERIFY(!t.model.index(0, 3).data(Qt::BackgroundRole).isValid());
    // The colour is read again from the same model without a reload, so the tint has to be looked
    // up on each call and can't be stored when the entries load.
    fixture.state()->themeManager()->applyTheme(ThemeManager::Dark);
    QVERIFY(Style::Color::isDark());
    QCOMPARE(t.model.index(row, 3).data(Qt::BackgroundRole).value<QColor>(), QColor("#1A2E28"));
    // Naming an edited row brings the tint to an ordinary entry, and it covers the balance column
    // although that can't be edited.
    t.model.setEditingRow(0);
    QCOMPARE(t.model.index(0, 8).data(Qt::BackgroundRole).value<QColor>(), QColor("#1A2E28"));
    // In two-line mode the model gives no background even for the edited row.
    t.model.setTwoLineMode(true);
    QVERIFY(!t.model.index(0, 3).data(Qt::BackgroundRole).isValid());
    // Later tests share the theme, so the light one is put back.
    fixture.state()->themeManager()->applyTheme(ThemeManager::Light);
}

void TestRegisterModel::newRowPlacement_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("newRow");
    // With two entries, index 2 is the end and index 0 the top. Only date descending puts the row
    // on top, next to the newest entries; descending order on another column leaves it at the end.
    QTest::newRow("date ascending") << 0 << int(Qt::AscendingOrder) << 2;
    QTest::newRow("date descending") << 0 << int(Qt::DescendingOrder) << 0;
    QTest::newRow("payee descending") << 2 << int(Qt::DescendingOrder) << 2;
    QTest::newRow("balance ascending") << 8 << int(Qt::AscendingOrder) << 2;
}

void TestRegisterModel::newRowPlacement()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(int, newRow);
    TestedModel t;
    t.model.setEntries({entry("a", "2024-01-02", "Rent", -1), entry("b", "2024-01-03", "Pay", 5)});
    t.model.sort(column, Qt::SortOrder(order));
    QCOMPARE(t.model.newRowIndex(), newRow);
    QCOMPARE(t.model.newRowAtTop(), newRow == 0);
    QVERIFY(t.model.isNewRow(newRow));
    QCOMPARE(t.model.rowCount(), 3);
}

void TestRegisterModel::sortKeys_data()
{
    // The order among equal keys doesn't turn with the sort direction: later dates come first, and
    // entries of the same date keep their loaded order. That is why c stands before d in all these
    // rows, ascending or descending.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    // Loaded order a..f (date order); see the entries in sortKeys().
    QTest::newRow("date ascending") << 0 << int(Qt::AscendingOrder) << QStringList{"a", "b", "c", "d", "e", "f"};
    QTest::newRow("date descending keeps loaded order on equal dates")
        << 0 << int(Qt::DescendingOrder) << QStringList{"f", "e", "c", "d", "b", "a"};
    // Locale-aware: "apple" before "Banana"; equal payees show the later date first.
    QTest::newRow("payee ascending") << 2 << int(Qt::AscendingOrder) << QStringList{"f", "b", "e", "c", "d", "a"};
    QTest::newRow("payee descending") << 2 << int(Qt::DescendingOrder) << QStringList{"a", "e", "c", "d", "f", "b"};
    // Deposits and zero (key -1) first, newest first; then payments by size.
    QTest::newRow("payment ascending") << 5 << int(Qt::AscendingOrder) << QStringList{"f", "c", "d", "b", "e", "a"};
    // Deposits lead by size, d with 700 and then f with 100. The zero amount of c ranks level with
    // the payments, so e, c, b, a follow by date, newest first.
    QTest::newRow("deposit descending") << 6 << int(Qt::DescendingOrder) << QStringList{"d", "f", "e", "c", "b", "a"};
    // Reconciled ranks above cleared, and cleared above neither. The four entries with no mark
    // then follow by date, newest first.
    QTest::newRow("cleared descending") << 7 << int(Qt::DescendingOrder) << QStringList{"a", "b", "f", "e", "c", "d"};
    // Balances compare as signed numbers, so e with -50 comes before a with 100.
    QTest::newRow("balance ascending") << 8 << int(Qt::AscendingOrder) << QStringList{"e", "a", "b", "c", "d", "f"};
    // Entries without a check number come first, newest first, and then 100 before 101.
    QTest::newRow("check number") << 1 << int(Qt::AscendingOrder) << QStringList{"f", "e", "c", "d", "b", "a"};
}

void TestRegisterModel::sortKeys()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    QList<RegisterEntry> entries = {
        entry("a", "2024-01-01", "cherry", -5000, 100),
        entry("b", "2024-01-02", "apple", -2000, 200),
        entry("c", "2024-01-03", "Banana", 0, 300),
        entry("d", "2024-01-03", "Banana", 700, 400),
        entry("e", "2024-01-04", "Banana", -3000, -50),
        entry("f", "2024-01-05", "apple", 100, 500),
    };
    // a has both flags and b only one, so the sort on column 7 has three ranks to tell apart.
    entries[0].transaction.reconciled = true;
    entries[0].transaction.cleared = true;
    entries[1].transaction.cleared = true;
    entries[0].transaction.checkNumber = QStringLiteral("101");
    entries[1].transaction.checkNumber = QStringLiteral("100");
    TestedModel t;
    t.model.setEntries(entries);
    // The spy is attached after setEntries(), so the count covers the sort() call alone.
    QSignalSpy spy(&t.model, &RegisterModel::sortChanged);
    t.model.sort(column, Qt::SortOrder(order));
    QCOMPARE(ids(t.model), expected);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), column);
    // Balances travel with their rows; nothing is recomputed.
    QCOMPARE(t.model.index(t.model.rowOfTransaction("e"), 8).data().toString(), QStringLiteral("-0.50"));
}

void TestRegisterModel::sortIgnoresColumnsOutsideTheTableButAlwaysSignals()
{
    TestedModel t;
    t.model.setEntries({entry("a", "2024-01-01", "b", 1), entry("b", "2024-01-02", "a", 1)});
    QSignalSpy spy(&t.model, &RegisterModel::sortChanged);
    // Valid columns run from 0 to 8. Both 9 and -1 leave the sort as it was and send nothing.
    t.model.sort(9, Qt::DescendingOrder);
    t.model.sort(-1, Qt::DescendingOrder);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(t.model.sortColumn(), 0);
    // Asking for the order already in force still signals, once per call, so a listener must cope
    // with a repeat that changes nothing.
    t.model.sort(0, Qt::AscendingOrder);
    t.model.sort(0, Qt::AscendingOrder);
    QCOMPARE(spy.count(), 2);
}

void TestRegisterModel::cellTexts()
{
    TestedModel t;
    RegisterEntry payment = entry("p", "2024-03-05", "Hillside Market", -123456, -2000, "Food > Groceries");
    payment.transaction.checkNumber = QStringLiteral("1042");
    payment.transaction.memo = QStringLiteral("weekly");
    payment.transaction.cleared = true;
    payment.transaction.reconciled = true;
    RegisterEntry zero = entry("z", "2024-03-06", "Refund", 0, 5000);
    zero.transaction.cleared = true;
    t.model.setEntries({payment, zero});
    const int p = t.model.rowOfTransaction("p");
    const int z = t.model.rowOfTransaction("z");
    const auto cell = [&](int row, int col, int role = Qt::DisplayRole) { return t.model.index(row, col).data(role); };
    QCOMPARE(cell(p, 0).toString(), QStringLiteral("3/5/2024"));
    QCOMPARE(cell(p, 1).toString(), QStringLiteral("1042"));
    QCOMPARE(cell(p, 3).toString(), QStringLiteral("Food > Groceries"));
    // The sign picks the column and isn't shown: -123456 appears as 1,234.56 under Payment and
    // leaves Deposit empty. The balance keeps its sign.
    QCOMPARE(cell(p, 5).toString(), QStringLiteral("1,234.56"));
    QCOMPARE(cell(p, 6).toString(), QString());
    // Both flags are set on this entry, and R takes precedence over C.
    QCOMPARE(cell(p, 7).toString(), QStringLiteral("R"));
    QCOMPARE(cell(p, 8).toString(), QStringLiteral("-20.00"));
    // The balance is display only, so the edit role has nothing to offer.
    QVERIFY(!cell(p, 8, Qt::EditRole).isValid());
    QCOMPARE(cell(z, 5).toString(), QString());
    // A zero amount counts as a deposit for display: it shows 0.00 there in the positive colour
    // and leaves Payment empty.
    QCOMPARE(cell(z, 6).toString(), QStringLiteral("0.00"));
    QCOMPARE(cell(z, 7).toString(), QStringLiteral("C"));

    QCOMPARE(cell(p, 5, Qt::ForegroundRole).value<QColor>(), Style::Color::negative());
    QCOMPARE(cell(p, 8, Qt::ForegroundRole).value<QColor>(), Style::Color::negative());
    // Only a negative balance is coloured; 5000 keeps the view's default colour.
    QVERIFY(!cell(z, 8, Qt::ForegroundRole).isValid());
    QCOMPARE(cell(z, 6, Qt::ForegroundRole).value<QColor>(), Style::Color::positive());
    QCOMPARE(cell(p, 4, Qt::ForegroundRole).value<QColor>(), QColor("#6E8A7E"));
    QCOMPARE(cell(p, 7, Qt::ForegroundRole).value<QColor>(), QColor("#6E8A7E"));
    QVERIFY(!cell(p, 2, Qt::ForegroundRole).isValid());
    // Amount columns share right alignment and a fixed-width font, so digits line up from row to
    // row.
    for (int col : {5, 6, 8}) {
        QCOMPARE(cell(p, col, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(cell(p, col, Qt::FontRole).value<QFont>(), Style::Font::monospace());
    }
    QCOMPARE(cell(p, 7, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(cell(p, 2, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QVERIFY(!cell(p, 2, Qt::FontRole).isValid());
    // A loaded row isn't editable until setEditingRow() names it.
    QVERIFY(!t.model.index(p, 2).flags().testFlag(Qt::ItemIsEditable));
}

void TestRegisterModel::splitRowsKeepTheirMarkAndLockTheirAmounts()
{
    TestedModel t;
    RegisterEntry split = entry("s", "2024-03-05", "Costco", -9000, 0, "Household");
    split.transaction.isSplit = true;
    t.model.setEntries({split});
    // The mark replaces the category in the display only. The edit role still gives the stored
    // name, and the mark stays while the row is being edited.
    QCOMPARE(t.model.index(0, 3).data().toString(), QStringLiteral("—Split—"));
    QCOMPARE(t.model.index(0, 3).data(Qt::EditRole).toString(), QStringLiteral("Household"));
    t.model.loadEditFields(split.transaction, split.categoryName);
    t.model.setEditingRow(0);
    QCOMPARE(t.model.index(0, 3).data().toString(), QStringLiteral("—Split—"));
    QCOMPARE(t.model.index(0, 5).data().toString(), QStringLiteral("90.00"));
    for (int col = 0; col < 9; ++col) {
        // On a split only the date, check number, payee and memo can be edited. Category and
        // amounts are locked, but the cells stay selectable.
        const bool editable = col != 3 && col != 5 && col != 6 && col != 7 && col != 8;
        QCOMPARE(t.model.index(0, col).flags().testFlag(Qt::ItemIsEditable), editable);
        QVERIFY(t.model.index(0, col).flags().testFlag(Qt::ItemIsSelectable));
    }
}

void TestRegisterModel::openingBalanceRowIsReadOnly()
{
    AppStateFixture fixture;
    QVERIFY(fixture.isValid());
    const QString account = fixture.addAccount(QStringLiteral("Checking"), 150000);
    fixture.addTransaction(account, QStringLiteral("2024-02-01"), QStringLiteral("Rent"), -90000);
    TestedModel t;
    // Uses the repository's own register, so the opening row has the form the application really
    // gets.
    t.model.setEntries(fixture.state()->transactions()->getRegister(account));
    QCOMPARE(t.model.rowCount(), 3);
    const RegisterEntry opening = t.model.entryAt(0);
    // An empty transaction id marks the opening balance row, as no stored transaction stands
    // behind it.
    QVERIFY(opening.transaction.id.isEmpty());
    QCOMPARE(t.model.index(0, 6).data().toString(), QStringLiteral("1,500.00"));
    t.model.loadEditFields(opening.transaction, opening.categoryName);
    // Making it the edited row must not unlock it. The flags are compared as a whole, so an added
    // editable flag would fail here.
    t.model.setEditingRow(0);
    for (int col = 0; col < 9; ++col)
        QCOMPARE(t.model.index(0, col).flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // 1,500.00 less the rent of 900.00 leaves 600.00.
    QCOMPARE(t.model.index(1, 8).data().toString(), QStringLiteral("600.00"));
}

void TestRegisterModel::editFieldsAsTransaction_data()
{
    QTest::addColumn<bool>("autoDecimal");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("deposit");
    QTest::addColumn<QDate>("expectedDate");
    QTest::addColumn<qint64>("expectedAmount");
    const QDate march(2024, 3, 5);
    // With both fields filled, the payment is used and the deposit ignored: 10.00 against 5.00
    // gives -1000. Payments come out negative and deposits positive.
    QTest::newRow("a payment wins") << false << "3/5/2024" << "10.00" << "5.00" << march << qint64(-1000);
    QTest::newRow("deposit") << false << "3/5/2024" << "" << " 5 " << march << qint64(500);
    QTest::newRow("neither") << false << "3/5/2024" << "  " << "" << march << qint64(0);
    // Auto-decimal reads bare digits as minor units, so 1234 means 12.34. With it off, the same
    // text means 1,234.00, which is 123400 minor units.
    QTest::newRow("auto-decimal on") << true << "3/5/2024" << "1234" << "" << march << qint64(-1234);
    QTest::newRow("auto-decimal off") << false << "3/5/2024" << "1234" << "" << march << qint64(-123400);
    // The date field takes only month/day/four-digit year. Other forms, even ISO, fall back to
    // today without an error.
    QTest::newRow("unreadable date is today") << false << "2024-03-05" << "1" << "" << QDate::currentDate()
                                              << qint64(-100);
    QTest::newRow("two-digit year is not read") << false << "3/5/24" << "1" << "" << QDate::currentDate()
                                                << qint64(-100);
}

void TestRegisterModel::editFieldsAsTransaction()
{
    QFETCH(bool, autoDecimal);
    QFETCH(QString, date);
    QFETCH(QString, payment);
    QFETCH(QString, deposit);
    QFETCH(QDate, expectedDate);
    QFETCH(qint64, expectedAmount);
    // Set before the conversion, because the mode is read when the fields are turned into an
    // amount and not when the text is stored.
    Money::setAutoDecimalEnabled(autoDecimal);
    RegisterModel model;
    model.setEditField(0, date);
    model.setEditField(1, QStringLiteral(" 1042 "));
    model.setEditField(2, QStringLiteral("  Hillside Market "));
    model.setEditField(4, QStringLiteral(" weekly "));
    model.setEditField(5, payment);
    model.setEditField(6, deposit);
    // The text of the status column is not carried over: R in the buffer still gives a transaction
    // that is neither cleared nor reconciled.
    model.setEditField(7, QStringLiteral("R"));
    // The category travels as an id of its own. Column 3 is left empty here, and the result still
    // has its category.
    model.setEditCategoryId(QStringLiteral("cat-1"));
    const Transaction t = model.editFieldsAsTransaction(kChecking);
    // The result has no id even for an edit, so a caller that updates a stored transaction has to
    // supply it.
    QVERIFY(t.id.isEmpty());
    QCOMPARE(t.accountId, kChecking);
    QCOMPARE(t.date, expectedDate);
    QCOMPARE(t.amount, expectedAmount);
    // Payee and check number are trimmed, while the memo keeps its spaces as typed.
    QCOMPARE(t.payee, QStringLiteral("Hillside Market"));
    QCOMPARE(t.memo, QStringLiteral(" weekly "));
    QCOMPARE(t.checkNumber, QStringLiteral("1042"));
    QCOMPARE(t.categoryId, QStringLiteral("cat-1"));
    QVERIFY(!t.cleared && !t.reconciled && !t.isSplit);
    Money::setAutoDecimalEnabled(false);
}

void TestRegisterModel::yenAndDollarRowsInOneModel()
{
    TestedModel t;
    // Yen has no minor unit, so a stored 1234 shows as 1,234 for that account and as 12.34 for
    // dollars. An account missing from this map is shown with two decimals.
    t.model.setAccountCurrencies({{kChecking, Currency::USD}, {kYen, Currency::JPY}});
    RegisterEntry yen = entry("y", "2024-03-01", "Ramen", -1234, 50000);
    yen.transaction.accountId = kYen;
    RegisterEntry dollars = entry("d", "2024-03-02", "Coffee", -1234, 50000);
    RegisterEntry unknown = entry("u", "2024-03-03", "Elsewhere", 1234, 1234);
    unknown.transaction.accountId = QStringLiteral("not-told");
    t.model.setEntries({yen, dollars, unknown});
    QCOMPARE(t.model.index(0, 5).data().toString(), QStringLiteral("1,234"));
    QCOMPARE(t.model.index(0, 8).data().toString(), QStringLiteral("50,000"));
    QCOMPARE(t.model.index(1, 5).data().toString(), QStringLiteral("12.34"));
    QCOMPARE(t.model.index(1, 8).data().toString(), QStringLiteral("500.00"));
    QCOMPARE(t.model.index(2, 6).data().toString(), QStringLiteral("12.34"));

    // The loaded transaction's account decides how the buffer text is formatted, hence no decimals
    // here.
    t.model.loadEditFields(yen.transaction, QString());
    QCOMPARE(t.model.editField(5), QStringLiteral("1,234"));
    t.model.setEditField(5, QStringLiteral("1234"));
    // The account id passed in decides how the text is read. For yen, 1234 gives -1234 with
    // auto-decimal on or off; for dollars it gives -1234 with it on and -123400 with it off.
    QCOMPARE(t.model.editFieldsAsTransaction(kYen).amount, qint64(-1234));
    Money::setAutoDecimalEnabled(true);
    QCOMPARE(t.model.editFieldsAsTransaction(kYen).amount, qint64(-1234));
    QCOMPARE(t.model.editFieldsAsTransaction(kChecking).amount, qint64(-1234));
    Money::setAutoDecimalEnabled(false);
    QCOMPARE(t.model.editFieldsAsTransaction(kChecking).amount, qint64(-123400));
}

void TestRegisterModel::resortKeepsTheBufferOnItsTransaction()
{
    TestedModel t;
    const QList<RegisterEntry> entries = {entry("a", "2024-01-01", "Zephyr Gas", -100),
                                          entry("b", "2024-01-02", "Acme Rent", -200),
                                          entry("c", "2024-01-03", "Market", -300)};
    t.model.setEntries(entries);
    const int row = t.model.rowOfTransaction("a");
    // The buffer is loaded before the row is marked, which ties the row to transaction a and not
    // to a bare index.
    t.model.loadEditFields(entries[0].transaction, QString());
    t.model.setEditingRow(row);
    t.model.setData(t.model.index(row, 2), QStringLiteral("Typed payee"));
    t.model.setData(t.model.index(row, 5), QStringLiteral("9.99"));

    // By payee the order becomes Acme, Market, Zephyr, so a moves from row 0 to row 2 and the
    // edited row has to move with it.
    t.model.sort(2, Qt::AscendingOrder);
    QCOMPARE(t.model.editingTransactionId(), QStringLiteral("a"));
    QCOMPARE(t.model.editingRow(), t.model.rowOfTransaction("a"));
    QCOMPARE(t.model.entryAt(t.model.editingRow()).transaction.id, QStringLiteral("a"));
    QCOMPARE(t.model.index(t.model.editingRow(), 2).data().toString(), QStringLiteral("Typed payee"));
    // The other rows show their own values, not the buffer's.
    QCOMPARE(column(t.model, 5), QStringList({"2.00", "3.00", "9.99"}));

    // Date descending puts the row for new entries at 0, then c, b and a, so the edit is now at
    // row 3. Only that row may be editable.
    t.model.sort(0, Qt::DescendingOrder);
    QCOMPARE(t.model.editingRow(), 3);
    QCOMPARE(t.model.index(3, 5).data().toString(), QStringLiteral("9.99"));
    QVERIFY(t.model.index(3, 2).flags().testFlag(Qt::ItemIsEditable));
    QVERIFY(!t.model.index(1, 2).flags().testFlag(Qt::ItemIsEditable));
}

void TestRegisterModel::newRowSwitchKeepsTheBufferOnItsTransaction()
{
    TestedModel t;
    const QList<RegisterEntry> entries = {entry("a", "2024-01-01", "Gas", -100), entry("b", "2024-01-02", "Rent", -200)};
    // Descending dates put the row for new entries on top, so switching it off or on shifts all
    // entries by one. In ascending order the edited row would keep its index and the test would
    // show nothing.
    t.model.sort(0, Qt::DescendingOrder);
    t.model.setEntries(entries);
    QCOMPARE(t.model.rowOfTransaction("b"), 1);
    t.model.loadEditFields(entries[1].transaction, QString());
    t.model.setEditingRow(1);
    t.model.setNewRowEnabled(false);
    QCOMPARE(t.model.editingRow(), 0);
    QCOMPARE(t.model.entryAt(0).transaction.id, QStringLiteral("b"));
    t.model.setNewRowEnabled(true);
    QCOMPARE(t.model.editingRow(), 1);
}

void TestRegisterModel::setEntriesClearsTheBuffer()
{
    TestedModel t;
    const RegisterEntry e = entry("a", "2024-01-01", "Gas", -100);
    t.model.setEntries({e});
    t.model.loadEditFields(e.transaction, QStringLiteral("Auto"));
    t.model.setEditingRow(0);
    t.model.setSessionDate(QStringLiteral("2/14/2024"));
    // Reloading the very same entry still ends the edit. Callers that want to keep typed text must
    // deal with it before they reload.
    t.model.setEntries({e});
    QCOMPARE(t.model.editingRow(), -1);
    QCOMPARE(t.model.editingTransactionId(), QString());
    // The date field restarts from the session date, while the other fields become empty.
    QCOMPARE(t.model.editField(0), QStringLiteral("2/14/2024"));
    for (int col = 1; col < 8; ++col)
        QCOMPARE(t.model.editField(col), QString());
    QCOMPARE(t.model.editCategoryId(), QString());
    // Columns without an edit field, 8 and -1 here, read as empty text.
    QCOMPARE(t.model.editField(8), QString());
    QCOMPARE(t.model.editField(-1), QString());
}

void TestRegisterModel::bufferModifiedTracksTheLastLoad()
{
    RegisterModel model;
    QVERIFY(!model.editBufferModified());
    Transaction tx = entry("a", "2024-01-01", "Gas", 0).transaction;
    tx.categoryId = QStringLiteral("cat-1");
    // Loading sets the state that later changes are measured against, so the freshly formatted
    // texts don't count as a modification.
    model.loadEditFields(tx, QStringLiteral("Auto"));
    QCOMPARE(model.editingTransactionId(), QStringLiteral("a"));
    QCOMPARE(model.editField(6), QStringLiteral("0.00"));
    QCOMPARE(model.editField(5), QString());
    QVERIFY(!model.editBufferModified());
    model.setEditCategoryId(QString());
    QVERIFY(model.editBufferModified());
    // Putting the old value back makes the buffer unmodified again: the contents are compared, and
    // no flag is kept once a change was made.
    model.setEditCategoryId(QStringLiteral("cat-1"));
    QVERIFY(!model.editBufferModified());
    model.setEditField(4, QStringLiteral("x"));
    QVERIFY(model.editBufferModified());
    model.setEditField(8, QStringLiteral("ignored"));
    // Clearing sets a new starting state and also drops the tie to the transaction.
    model.clearEditFields();
    QVERIFY(!model.editBufferModified());
    QCOMPARE(model.editingTransactionId(), QString());
}

void TestRegisterModel::setDataTakesOnlyTheEditRole()
{
    TestedModel t;
    t.model.setEntries({entry("a", "2024-01-01", "Gas", -100)});
    QSignalSpy spy(&t.model, &QAbstractItemModel::dataChanged);
    // A refused role must leave no trace, neither a stored value nor a repaint.
    QVERIFY(!t.model.setData(t.model.index(0, 2), QStringLiteral("x"), Qt::DisplayRole));
    QCOMPARE(spy.count(), 0);
    // Any row writes the buffer; the entries never change.
    QVERIFY(t.model.setData(t.model.index(0, 2), QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(t.model.editField(2), QStringLiteral("x"));
    // Row 0 isn't the edited row, so it goes on showing its entry although the buffer now holds x.
    QCOMPARE(t.model.index(0, 2).data().toString(), QStringLiteral("Gas"));
}

void TestRegisterModel::setEditingRowRepaintsBothRows()
{
    TestedModel t;
    t.model.setEntries({entry("a", "2024-01-01", "Gas", -100), entry("b", "2024-01-02", "Rent", -100)});
    QSignalSpy spy(&t.model, &QAbstractItemModel::dataChanged);
    // The first call has no previous row and repaints only row 0. The second repaints the row it
    // leaves and the row it enters, which makes three signals in all.
    t.model.setEditingRow(0);
    t.model.setEditingRow(1);
    QCOMPARE(spy.count(), 3);
    // Gives the top left and bottom right index of one signal. Each repaint has to span columns 0
    // to 8, since tint, texts and flags can change across the whole row.
    const auto range = [&](int i) {
        return std::make_pair(spy.at(i).at(0).toModelIndex(), spy.at(i).at(1).toModelIndex());
    };
    QCOMPARE(range(0).first, t.model.index(0, 0));
    QCOMPARE(range(0).second, t.model.index(0, 8));
    QCOMPARE(range(1).first, t.model.index(0, 0));
    QCOMPARE(range(2).second, t.model.index(1, 8));
}

TALLIMOR_TEST_MAIN(TestRegisterModel)
#include "tst_registermodel.moc"
