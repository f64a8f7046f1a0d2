/*
 * Drives ImportScreen through its own widgets, from choosing a file to the summary page, and
 * checks what reaches the database. Each test gets a fresh state, screen and temporary folder from
 * init(); the usual path is to add accounts, refresh and show the screen, write a file, choose it
 * and click Import. Answers to file dialogs, message boxes and the account form are queued before
 * the click that opens them, because the click returns only after they have been dealt with.
 * Results are read from the summary text and from the repositories, and a few tests hook
 * ImportService signals to act or count while an import runs.
 */
#include "app/AppState.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/Database.h"
#include "data/TransactionRepository.h"
#include "services/ImportService.h"
#include "support/AppStateFixture.h"
#include "support/DialogDriver.h"
#include "support/TestMain.h"
#include "support/WindowShots.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "ui/dialogs/AccountFormDialog.h"
#include "ui/screens/ImportScreen.h"
#include "util/TextImport.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

namespace {

// Four lines, of which three are transactions: the preview tests expect 4 rows and the import
// tests 3. Only the first has a memo, and the Harbor Grocery payee is what the refusing trigger
// matches, so changing these rows changes counts in several tests.
const QByteArray kBankCsv = "Date,Description,Amount,Memo\n"
                            "01/05/2026,Harbor Grocery,-42.17,weekly shop\n"
                            "01/06/2026,Employer Payroll,2400.00,\n"
                            "01/09/2026,Corner Coffee,-4.50,\n";

// Puts an account block before a bank section. The rows must be whole records, each closed by its
// own caret line. Because the account block opens the text, two results can be joined to make one
// file with two accounts.
QByteArray qifAccount(const QByteArray& name, const QByteArray& rows)
{
    return "!Account\nN" + name + "\nTBank\n^\n!Type:Bank\n" + rows;
}

// Enough rows for the import to report progress, and so let events through.
QByteArray manyRowsCsv(int rows)
{
    QByteArray csv = "Date,Payee,Amount\n";
    // Days run from 01 to 28 and start again, so each date exists: i = 27 gives 01/28 and i = 28
    // gives 01/01. Rows 0 and 28 then share date and amount, and only the payee number keeps them
    // from looking like duplicates.
    for (int i = 0; i < rows; ++i)
        csv += "01/" + QByteArray::number(i % 28 + 1).rightJustified(2, '0') + "/2026,Payee " + QByteArray::number(i)
               + ",-1.00\n";
    return csv;
}

// Carries no section header, so a caller puts one in front. The dates are valid and the payees
// differ, which makes every use of it count as two transactions.
const QByteArray kTwoRows = "D01/15/2026\nT-12.50\nPCorner Coffee\n^\nD01/16/2026\nT-30.00\nPHarbor Grocery\n^\n";

}

// Declared before the first data table names it: an optimising compiler
// refuses the declaration after its first use.
Q_DECLARE_METATYPE(ImportResult)
Q_DECLARE_METATYPE(AccountType)

class TestImportScreen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before each test function and again before each data row, and cleanup()
    // after each, so no row sees accounts or transactions left by another.
    void init();
    void cleanup();

    void setupPageAtStart();
    void noAccountAsksAndCreatesOne();
    void failedAccountCreationStoresNothing();
    void previewShowsEveryRowAndFillsBoxes();
    void columnChoicesAcrossFiles();
    void previewReadsAsTheImportDoes_data();
    void previewReadsAsTheImportDoes();
    void refusedFile_data();
    void refusedFile();
    void twoColumnsKeepRestoredChoices();
    void importWithoutFileDoesNothing();
    void csvChoicesReachTheImport_data();
    void csvChoicesReachTheImport();
    void firstUnreadableRecordNamed_data();
    void firstUnreadableRecordNamed();
    void databaseRefusalsCounted_data();
    void databaseRefusalsCounted();
    void csvImportAndDone();
    void qifSameNamedAccountPreselected();
    void qifFileWithoutHeader_data();
    void qifFileWithoutHeader();
    void qifLabelShownAsWritten();
    void qifCreatedAccountGetsSuggestedType_data();
    void qifCreatedAccountGetsSuggestedType();
    void qifFileWithNothingMakesNoAccount_data();
    void qifFileWithNothingMakesNoAccount();
    void qifBackToCsvRemovesRows();
    void qifSplitLinesNotStoredAreCounted();
    void yenAccountGetsWholeYen();
    void summaryLines_data();
    void summaryLines();
    void inputElsewhereWaitsForImport();
    void importCannotBeLeftWhileItRuns();
    void shots();

private:
    QString writeFile(const QString& name, const QByteArray& bytes);
    void chooseCsv(const QString& path);
    void chooseQif(const QStringList& paths);
    // Looks a widget up by object name and type. The result is null when nothing matches, and
    // callers use it unchecked, so a name changed in the screen has to be changed here too.
    template <typename T>
    T* child(const char* name) const
    {
        return m_screen->findChild<T*>(QLatin1String(name));
    }
    QList<QComboBox*> qifCombos() const;
    QStringList storedRows(const QString& accountId) const;
    QString result() const { return child<QPlainTextEdit>("resultText")->toPlainText(); }

    // The screen works on the state owned by the fixture, so the fixture has to live longer than
    // the screen.
    std::unique_ptr<AppStateFixture> m_fixture;
    std::unique_ptr<ImportScreen> m_screen;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestImportScreen::init()
{
    // The shown boxes and queued answers are static and outlast a test; without clearing them, a
    // leftover answer or box would be taken for this test's own.
    MessageBox::clearShown();
    FileDialog::clearAnswers();
    m_fixture = std::make_unique<AppStateFixture>();
    QVERIFY(m_fixture->isValid());
    m_dir = std::make_unique<QTemporaryDir>();
    // Built before a test adds its accounts, which is why the tests call refresh() before they
    // look at the account box.
    m_screen = std::make_unique<ImportScreen>(m_fixture->state(), nullptr);
    m_screen->resize(650, 600);
}

void TestImportScreen::cleanup()
{
    // The reverse of use: first the screen, then the state it points into, and the folder once
    // nobody reads from it.
    m_screen.reset();
    m_fixture.reset();
    m_dir.reset();
}

// Gives the full path, or an empty string if the file cannot be opened. Writing a name a second
// time replaces the content. The QFile closes as the function returns, so the bytes are flushed
// before the path is offered to the screen.
QString TestImportScreen::writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

void TestImportScreen::chooseCsv(const QString& path)
{
    // The answer goes in first, because the click opens the dialog and asks for it at once. The
    // screen must already be in CSV mode; this helper does not switch it.
    FileDialog::setNextFileName(path);
    QTest::mouseClick(child<QPushButton>("browseButton"), Qt::LeftButton);
}

void TestImportScreen::chooseQif(const QStringList& paths)
{
    // Switches to QIF mode if needed, so a test can go straight from a CSV file to QIF files.
    if (!child<QRadioButton>("qifRadio")->isChecked())
        QTest::mouseClick(child<QRadioButton>("qifRadio"), Qt::LeftButton);
    FileDialog::setNextFileNames(paths);
    QTest::mouseClick(child<QPushButton>("browseButton"), Qt::LeftButton);
}

// Returns the account boxes in row order, one for each source account, so first() and at(1) follow
// the order of the chosen files. Without the layout the list is empty and the size checks fail.
QList<QComboBox*> TestImportScreen::qifCombos() const
{
    QList<QComboBox*> combos;
    auto* rows = m_screen->findChild<QFormLayout*>(QStringLiteral("qifMapRowsLayout"));
    for (int r = 0; rows && r < rows->rowCount(); ++r)
        combos << qobject_cast<QComboBox*>(rows->itemAt(r, QFormLayout::FieldRole)->widget());
    return combos;
}

// Each stored row as "date payee memo [category]", by date.
QStringList TestImportScreen::storedRows(const QString& accountId) const
{
    QList<Transaction> rows = m_fixture->state()->transactions()->getByAccount(accountId);
    // Sorting compares dates alone, and std::sort promises no order among equals, so the files
    // used with this helper need a different date on each row.
    std::sort(rows.begin(), rows.end(), [](const Transaction& a, const Transaction& b) { return a.date < b.date; });
    QStringList texts;
    for (const Transaction& t : rows) {
        // A transaction without a known category ends in "[]". With an empty memo too, two blanks
        // stand before it, as in "2024-03-05 Cafe  []".
        const std::optional<Category> category = m_fixture->state()->categories()->getById(t.categoryId);
        // All four texts go into one arg() call, so a percent sign and digit in a payee or memo is
        // not taken for a placeholder.
        texts << QStringLiteral("%1 %2 %3 [%4]")
                     .arg(t.date.toString(Qt::ISODate), t.payee, t.memo, category ? category->name : QString());
    }
    return texts;
}

// Pins the page before a file is chosen. The screen is shown first because isVisible() is false
// for every child of a hidden window, which would make the checks for hidden panels pass for
// nothing.
void TestImportScreen::setupPageAtStart()
{
    m_fixture->addAccount(QStringLiteral("Everyday Checking"));
    m_screen->refresh();
    m_screen->show();
    QVERIFY(child<QRadioButton>("csvRadio")->isChecked());
    QCOMPARE(child<QLabel>("fileLabel")->text(), QStringLiteral("No file selected"));
    QCOMPARE(child<QComboBox>("targetAccountCombo")->currentText(), QStringLiteral("Everyday Checking"));
    auto* memo = child<QComboBox>("memoColumnCombo");
    QCOMPARE(memo->count(), 1);
    // The memo box starts with an entry whose data is -1, for no column. Once a file is loaded,
    // column n therefore stands at index n + 1 there, while in the date box it stands at n.
    QCOMPARE(memo->itemData(0).toInt(), -1);
    QCOMPARE(child<QComboBox>("dateColumnCombo")->count(), 0);
    auto* formats = child<QComboBox>("dateFormatCombo");
    QStringList texts;
    for (int i = 0; i < formats->count(); ++i)
        texts << formats->itemText(i);
    QCOMPARE(texts, QStringList({"Auto-detect", "MM/dd/yyyy", "M/d/yyyy", "M/dd/yyyy", "dd/MM/yyyy", "yyyy-MM-dd",
                                 "yyyyMMdd", "MM/dd/yy", "Month D, YYYY (May 14, 2026)"}));
    // Auto-detect carries an empty format string. The last entry shows a readable example and
    // keeps the real format in its data, so code has to read the data and not the text.
    QCOMPARE(formats->itemData(0).toString(), QString());
    QCOMPARE(formats->itemData(8).toString(), QStringLiteral("MMMM d, yyyy"));
    QVERIFY(child<QCheckBox>("headerCheck")->isChecked());
    QVERIFY(!child<QWidget>("qifPanel")->isVisible());

    QTest::mouseClick(child<QRadioButton>("qifRadio"), Qt::LeftButton);
    QVERIFY(!child<QComboBox>("targetAccountCombo")->isVisible());
    QVERIFY(!child<QWidget>("csvPanel")->isVisible());
    // Choosing QIF mode does not bring up the mapping panel yet; it has nothing to map until files
    // are chosen.
    QVERIFY(!child<QWidget>("qifPanel")->isVisible());
}

// Importing with no account asks first, opens the account form and then goes on with the import
// into the new account, all within one click.
void TestImportScreen::noAccountAsksAndCreatesOne()
{
    m_screen->refresh();
    m_screen->show();
    chooseCsv(writeFile(QStringLiteral("bank.csv"), kBankCsv));
    // Both the answer and the form's driver are set up before the click, since the click does not
    // return while either dialog is waiting.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    DialogDriver::whenShown<AccountFormDialog>([](AccountFormDialog* form) {
        QTest::keyClicks(form->findChild<QLineEdit*>(QStringLiteral("nameEdit")), QStringLiteral("Joint Checking"));
        form->findChild<QDoubleSpinBox*>(QStringLiteral("startingBalanceField"))->setValue(100.00);
        form->accept();
    });
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);

    // The first box is the question; reading the last one could pick up a later box.
    const MessageBox::Shown asked = MessageBox::shownBoxes().first();
    QCOMPARE(asked.title, QStringLiteral("No target account"));
    QCOMPARE(asked.text, QStringLiteral("Pick an account to import into, or create one now."));
    const QList<Account> accounts = m_fixture->state()->accounts()->getAll();
    QCOMPARE(accounts.size(), 1);
    QCOMPARE(accounts.first().name, QStringLiteral("Joint Checking"));
    // The 100.00 typed into the form is not kept on the account. It is stored as an Opening
    // Balance transaction of 10000 hundredths, so keeping both would count it twice.
    QCOMPARE(accounts.first().startingBalance, qint64(0));
    QCOMPARE(child<QComboBox>("targetAccountCombo")->currentData().toString(), accounts.first().id);
    const QList<Transaction> rows = m_fixture->state()->transactions()->getByAccount(accounts.first().id);
    // Three rows from the file and one for the opening balance.
    QCOMPARE(rows.size(), 4);
    qint64 opening = 0;
    for (const Transaction& t : rows) {
        if (t.payee == QLatin1String("Opening Balance"))
            opening = t.amount;
    }
    QCOMPARE(opening, qint64(10000));
    QCOMPARE(child<QStackedWidget>("importPages")->currentIndex(), 1);
    QVERIFY(result().contains(QStringLiteral("3 transaction(s) imported")));
}

void TestImportScreen::failedAccountCreationStoresNothing()
{
    // The opening balance is refused, so neither row may stay.
    QSqlQuery trigger(m_fixture->state()->database()->db());
    // The trigger makes each insert into transactions fail while accounts can still be written, so
    // the account row goes in and then has to be taken back. Being temporary, it belongs to this
    // connection and leaves the schema alone.
    QVERIFY(trigger.exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON transactions "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    m_screen->refresh();
    m_screen->show();
    chooseCsv(writeFile(QStringLiteral("bank.csv"), kBankCsv));
    MessageBox::setNextAnswer(QMessageBox::Yes);
    DialogDriver::whenShown<AccountFormDialog>([](AccountFormDialog* form) {
        form->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Joint"));
        form->findChild<QDoubleSpinBox*>(QStringLiteral("startingBalanceField"))->setValue(50.00);
        form->accept();
    });
    // An empty database alone would not show whether the import was skipped or ran and failed; the
    // signal tells the two apart.
    bool importRan = false;
    connect(m_fixture->state()->importService(), &ImportService::importStarted, this, [&] { importRan = true; });
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    QVERIFY(m_fixture->state()->accounts()->getAll().isEmpty());
    QVERIFY(!importRan);
    // The question came first, so the warning is the last box shown.
    const MessageBox::Shown box = MessageBox::lastShown();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QStringLiteral("No target account"));
    QCOMPARE(box.text, QStringLiteral("The account could not be created. Nothing was imported."));
    QCOMPARE(child<QStackedWidget>("importPages")->currentIndex(), 0);
}

void TestImportScreen::previewShowsEveryRowAndFillsBoxes()
{
    m_fixture->addAccount(QStringLiteral("Checking"));
    m_screen->refresh();
    m_screen->show();
    auto* view = child<QTableView>("previewTable");
    // Attached while the preview is still empty, so the tester sees the model change when the file
    // is loaded.
    QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The header has four fields and the record three, which gives both a long column name and a
    // cell with no value behind it.
    chooseCsv(writeFile(QStringLiteral("bank.csv"),
                        "Date,A description longer than twenty,Amount,Memo\n01/05/2026,Shop,-1.00\n"));
    QCOMPARE(child<QLabel>("fileLabel")->text(), QStringLiteral("bank.csv"));
    QCOMPARE(FileDialog::lastAsked().caption, QStringLiteral("Select File"));
    QCOMPARE(FileDialog::lastAsked().filter, QStringLiteral("CSV Files (*.csv);;All Files (*)"));
    QAbstractItemModel* model = view->model();
    QCOMPARE(model->rowCount(), 2); // the header row too, though "First row is header" is ticked
    QCOMPARE(model->columnCount(), 4);
    // Columns are numbered from 0, so the fourth is Col 3.
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Col 3"));
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("A description longer than twenty"));
    QCOMPARE(model->index(1, 3).data().toString(), QString()); // a short row leaves the cell empty
    auto* payee = child<QComboBox>("payeeColumnCombo");
    // The header text is cut to 20 characters for the box: "A description longer" is exactly 20,
    // while the preview cell above keeps the full text.
    QCOMPARE(payee->itemText(1), QStringLiteral("Col 1: A description longer"));
    QCOMPARE(payee->currentIndex(), 1);
    QCOMPARE(child<QComboBox>("amountColumnCombo")->currentData().toInt(), 2);
    auto* memo = child<QComboBox>("memoColumnCombo");
    // Four columns and the entry for none. A header called Memo is not picked by itself; the user
    // has to choose it.
    QCOMPARE(memo->count(), 5);
    QCOMPARE(memo->currentText(), QStringLiteral("(none)"));
}

void TestImportScreen::previewReadsAsTheImportDoes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // In Windows-1252, C9 is É and D4 is Ô. Neither byte forms valid UTF-8 with the letter after
    // it, so reading the file as UTF-8 would lose both.
    QTest::newRow("Windows-1252") << QByteArray("Date,Payee,Amount\n01/05/2026,D\xC9P\xD4T,25.00\n");
    // FF FE marks little-endian UTF-16, so the loop writes the low byte of each unit first: É,
    // U+00C9, becomes C9 00.
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : QStringLiteral("Date,Payee,Amount\r\n01/05/2026,DÉPÔT,25.00\r\n")) {
        utf16 += char(c.unicode() & 0xFF);
        utf16 += char(c.unicode() >> 8);
    }
    QTest::newRow("UTF-16 with its mark") << utf16;
}

void TestImportScreen::previewReadsAsTheImportDoes()
{
    QFETCH(QByteArray, bytes);
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    m_screen->refresh();
    m_screen->show();
    chooseCsv(writeFile(QStringLiteral("bank.csv"), bytes));
    // The preview and the stored payee are compared with the same word, so a change of decoding in
    // just one of the two paths fails here.
    QAbstractItemModel* model = child<QTableView>("previewTable")->model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("DÉPÔT"));
    QCOMPARE(child<QComboBox>("payeeColumnCombo")->currentText(), QStringLiteral("Col 1: Payee"));
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    const QList<Transaction> stored = m_fixture->state()->transactions()->getByAccount(id);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().payee, QStringLiteral("DÉPÔT"));
}

// Crosses the moment the file goes bad, when chosen or at import, with the way it does, too large
// or gone. The text depends on the second alone.
void TestImportScreen::refusedFile_data()
{
    QTest::addColumn<bool>("atImport");
    QTest::addColumn<bool>("huge");
    QTest::addColumn<QString>("text");
    const QString large = QStringLiteral("bank.csv cannot be imported: it is larger than 256 MiB.");
    const QString unreadable = QStringLiteral("bank.csv cannot be imported: it could not be read.");
    QTest::newRow("too large when chosen") << false << true << large;
    QTest::newRow("gone when chosen") << false << false << unreadable;
    QTest::newRow("grown too large since the preview") << true << true << large;
    QTest::newRow("gone since the preview") << true << false << unreadable;
}

// A file the reader refuses is refused with the reason, both when it is
// chosen and when it has changed by the time Import is pressed.
void TestImportScreen::refusedFile()
{
    QFETCH(bool, atImport);
    QFETCH(bool, huge);
    QFETCH(QString, text);
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    m_screen->refresh();
    m_screen->show();
    const QString path = m_dir->filePath(QStringLiteral("bank.csv"));
    // Makes the file unusable on demand, so both branches below share it and differ only in
    // whether the preview was loaded before. A QVERIFY that fails in here leaves the lambda, not
    // the test.
    const auto spoil = [&] {
        if (!huge) {
            QFile::remove(path);
            return;
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // One byte over the limit is enough, so the limit itself is also what the test depends on.
        QVERIFY(file.resize(TextImport::kMaxFileBytes + 1)); // sparse
    };
    // The warning is expected for large files alone. ignoreMessage also fails the test if the
    // message does not come, so it must not be set for the missing file.
    if (huge)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Import: refused .*bank.csv as larger than 256 MiB$"));
    if (atImport) {
        chooseCsv(writeFile(QStringLiteral("bank.csv"), kBankCsv));
        // Shows that the file was good when chosen, so the refusal that follows belongs to the
        // import and not to the preview.
        QCOMPARE(child<QTableView>("previewTable")->model()->rowCount(), 4);
        spoil();
        QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    } else {
        writeFile(QStringLiteral("bank.csv"), kBankCsv);
        spoil();
        chooseCsv(path);
        // A file refused at once leaves no preview rows.
        QCOMPARE(child<QTableView>("previewTable")->model()->rowCount(), 0);
    }
    const MessageBox::Shown box = MessageBox::lastShown();
    // One box and no more: the refusal must not be followed by a second message, nor by a summary,
    // as the checks below confirm.
    QCOMPARE(MessageBox::shownBoxes().size(), 1);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QStringLiteral("Import"));
    QCOMPARE(box.text, text);
    QCOMPARE(child<QStackedWidget>("importPages")->currentIndex(), 0);
    QVERIFY(result().isEmpty());
    QVERIFY(m_fixture->state()->transactions()->getByAccount(id).isEmpty());
}

void TestImportScreen::columnChoicesAcrossFiles()
{
    m_fixture->addAccount(QStringLiteral("Checking"));
    m_screen->refresh();
    m_screen->show();
    const QString first = writeFile(QStringLiteral("first.csv"), kBankCsv);
    chooseCsv(first);
    auto* date = child<QComboBox>("dateColumnCombo");
    auto* payee = child<QComboBox>("payeeColumnCombo");
    auto* memo = child<QComboBox>("memoColumnCombo");
    // Picks columns that differ from the offered ones, so that keeping them can be told from
    // guessing them again. Date and payee are swapped, and memo index 4 is column 3 because of the
    // entry for none.
    date->setCurrentIndex(1);
    payee->setCurrentIndex(0);
    memo->setCurrentIndex(4); // Col 3
    chooseCsv(first);
    QCOMPARE(date->currentIndex(), 1);
    QCOMPARE(payee->currentIndex(), 0);
    QCOMPARE(memo->currentData().toInt(), 3);

    // For a file with other columns, date, payee and amount go back to 0, 1 and 2, while the memo
    // choice stays at column 3, which this file also has.
    chooseCsv(writeFile(QStringLiteral("other.csv"), "D,P,A,M,C\n01/01/2026,x,1,m,c\n"));
    QCOMPARE(date->currentData().toInt(), 0);
    QCOMPARE(payee->currentData().toInt(), 1);
    QCOMPARE(child<QComboBox>("amountColumnCombo")->currentData().toInt(), 2);
    QCOMPARE(memo->currentData().toInt(), 3); // kept from before
}

void TestImportScreen::twoColumnsKeepRestoredChoices()
{
    m_fixture->addAccount(QStringLiteral("Checking"));
    m_screen->refresh();
    m_screen->show();
    // With two columns there is no room for the usual 0, 1 and 2, so all three boxes stay on their
    // first entry instead of pointing past the end.
    chooseCsv(writeFile(QStringLiteral("two.csv"), "Date,Amount\n01/01/2026,5.00\n"));
    QCOMPARE(child<QComboBox>("dateColumnCombo")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>("payeeColumnCombo")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>("amountColumnCombo")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>("amountColumnCombo")->count(), 2);
}

void TestImportScreen::importWithoutFileDoesNothing()
{
    m_fixture->addAccount(QStringLiteral("Checking"));
    m_screen->refresh();
    m_screen->show();
    bool importRan = false;
    connect(m_fixture->state()->importService(), &ImportService::importStarted, this, [&] { importRan = true; });
    // Clicked once in each mode, as CSV and QIF keep their chosen files apart from the question of
    // which mode is active. Neither click may start an import, show a box or leave the setup page.
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    QTest::mouseClick(child<QRadioButton>("qifRadio"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    QVERIFY(!importRan);
    QVERIFY(MessageBox::shownBoxes().isEmpty());
    QCOMPARE(child<QStackedWidget>("importPages")->currentIndex(), 0);
}

void TestImportScreen::csvChoicesReachTheImport_data()
{
    // Names the one control to change: empty for none, header, memo or category for those, and
    // anything else is a date format to pick.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("as offered") << "" << QStringList{"2024-03-05 Cafe  []"};
    // The file has no header line, so with the box left ticked its first record, Shop, is taken
    // for the header and lost. Unticking it brings that record back.
    QTest::newRow("first row is no header") << "header"
                                            << QStringList{"2024-03-04 Shop  []", "2024-03-05 Cafe  []"};
    // 03/05/2024 is 5 March as offered and 3 May when read day first; both are valid, so only the
    // chosen format decides.
    QTest::newRow("day first") << "dd/MM/yyyy" << QStringList{"2024-05-03 Cafe  []"};
    QTest::newRow("memo column") << "memo" << QStringList{"2024-03-05 Cafe tip []"};
    QTest::newRow("category column") << "category" << QStringList{"2024-03-05 Cafe  [Dining]"};
}

// What the user sets beside the column boxes is what the import reads.
void TestImportScreen::csvChoicesReachTheImport()
{
    QFETCH(QString, change);
    QFETCH(QStringList, rows);
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    m_screen->refresh();
    m_screen->show();
    chooseCsv(writeFile(QStringLiteral("bank.csv"), "03/04/2024,Shop,-1.00,note,Food\n03/05/2024,Cafe,-2.00,tip,Dining\n"));
    if (change == QLatin1String("header")) {
        child<QCheckBox>("headerCheck")->setFocus();
        QTest::keyClick(child<QCheckBox>("headerCheck"), Qt::Key_Space);
        QVERIFY(!child<QCheckBox>("headerCheck")->isChecked());
    } else if (change == QLatin1String("memo")) {
        // Memo and category boxes start with an entry for none, hence index 4 for column 3 and
        // index 5 for column 4.
        child<QComboBox>("memoColumnCombo")->setCurrentIndex(4); // Col 3
    } else if (change == QLatin1String("category")) {
        child<QComboBox>("categoryColumnCombo")->setCurrentIndex(5); // Col 4
    } else if (!change.isEmpty()) {
        auto* formats = child<QComboBox>("dateFormatCombo");
        // Searches by the stored format string. If it is missing, findData gives -1, the box shows
        // no text and the next comparison fails.
        formats->setCurrentIndex(formats->findData(change));
        QCOMPARE(formats->currentText(), change);
    }
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    QCOMPARE(storedRows(id), rows);
}

void TestImportScreen::firstUnreadableRecordNamed_data()
{
    QTest::addColumn<bool>("qif");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");
    // CSV records are numbered with the header as 1, so the second transaction is record 3. The
    // amount is quoted, which keeps 12,50 in one field. The x in the last record is unreadable as
    // well, but the summary names just the first.
    QTest::newRow("csv amount with a decimal comma")
        << false << QByteArray("Date,Payee,Amount\n03/04/2024,Shop,-1.00\n03/05/2024,Cafe,\"12,50\"\n03/06/2024,Bar,x\n")
        << "First unreadable record: 3, 12,50";
    QTest::newRow("csv date") << false << QByteArray("Date,Payee,Amount\n22.3.2012,Shop,-1.00\n")
                              << "First unreadable record: 2, 22.3.2012";
    // QIF records are counted from 1 without the header blocks, so this is record 2. The date has
    // the right form but 30 February does not exist.
    QTest::newRow("qif date") << true << qifAccount("Checking", "D01/15/2026\nT-1.00\nPShop\n^\nD02/30/2026\nT-2.00\n^\n")
                              << "First unreadable record: 2, 02/30/2026";
    QTest::newRow("qif amount") << true << qifAccount("Checking", "D01/15/2026\nTabc\nPShop\n^\n")
                                << "First unreadable record: 1, abc";
}

// The summary shows which record could not be read, and what in it.
void TestImportScreen::firstUnreadableRecordNamed()
{
    QFETCH(bool, qif);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    m_fixture->addAccount(QStringLiteral("Checking"));
    m_screen->refresh();
    m_screen->show();
    if (qif)
        chooseQif({writeFile(QStringLiteral("bank.qif"), bytes)});
    else
        chooseCsv(writeFile(QStringLiteral("bank.csv"), bytes));
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    const QStringList lines = result().split(QLatin1Char('\n'));
    const qsizetype skipped = lines.indexOf(QRegularExpression("^\\d+ record\\(s\\) skipped \\(unparseable\\)$"));
    QVERIFY(skipped > 0);
    // The record has to be named directly below the count. value() gives an empty string past the
    // end, so a missing line fails the comparison instead of stopping the program.
    QCOMPARE(lines.value(skipped + 1), line);
}

void TestImportScreen::databaseRefusalsCounted_data()
{
    QTest::addColumn<bool>("qif");
    QTest::newRow("csv") << false;
    QTest::newRow("qif") << true;
}

void TestImportScreen::databaseRefusalsCounted()
{
    QFETCH(bool, qif);
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    QSqlQuery trigger(m_fixture->state()->database()->db());
    // Refuses one payee and lets the others through, so a single failed insert has to be counted
    // without ending the import. kBankCsv then stores 2 of its 3 rows and kTwoRows 1 of its 2.
    QVERIFY(trigger.exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.transactions "
                                        "WHEN NEW.payee = 'Harbor Grocery' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    m_screen->refresh();
    m_screen->show();
    if (qif)
        chooseQif({writeFile(QStringLiteral("bank.qif"), qifAccount("Checking", kTwoRows))});
    else
        chooseCsv(writeFile(QStringLiteral("bank.csv"), kBankCsv));
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    QCOMPARE(result(), QStringLiteral("Import complete!\n\n%1 transaction(s) imported\n"
                                      "1 record(s) skipped (database error — see log)")
                           .arg(qif ? 1 : 2));
    QCOMPARE(m_fixture->state()->transactions()->getByAccount(id).size(), qif ? 1 : 2);
}

void TestImportScreen::csvImportAndDone()
{
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    m_screen->refresh();
    m_screen->show();
    chooseCsv(writeFile(QStringLiteral("bank.csv"), kBankCsv));
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    // The full text is compared, so a line for duplicates or skipped records that should not be
    // there fails too.
    QCOMPARE(result(), QStringLiteral("Import complete!\n\n3 transaction(s) imported"));
    QCOMPARE(m_fixture->state()->transactions()->getByAccount(id).size(), 3);

    // The same file again: every row is a duplicate.
    m_screen->refresh();
    chooseCsv(writeFile(QStringLiteral("bank.csv"), kBankCsv));
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    QCOMPARE(result(), QStringLiteral("Import complete!\n\n0 transaction(s) imported\n3 duplicate(s) skipped"));

    // Connected after both imports, so the count of 1 comes from the Done button and not from the
    // imports finishing.
    int completed = 0;
    connect(m_screen.get(), &ImportScreen::importCompleted, this, [&] { ++completed; });
    QTest::mouseClick(child<QPushButton>("doneButton"), Qt::LeftButton);
    QCOMPARE(completed, 1);
    QVERIFY(!m_screen->isVisible());
    QCOMPARE(child<QStackedWidget>("importPages")->currentIndex(), 0);
    // Done hides the screen and also puts it back at the start, so the next time it opens there is
    // no old file ready to import again.
    QCOMPARE(child<QLabel>("fileLabel")->text(), QStringLiteral("No file selected"));
    QCOMPARE(child<QTableView>("previewTable")->model()->rowCount(), 0);
    QCOMPARE(child<QComboBox>("amountColumnCombo")->count(), 4); // the boxes keep their items
}

void TestImportScreen::qifSameNamedAccountPreselected()
{
    m_fixture->addAccount(QStringLiteral("Brokerage"));
    // Lower-case c against Checking in the file: the names match without regard to case. Brokerage
    // is there so that a match cannot come from being the only account.
    const QString checking = m_fixture->addAccount(QStringLiteral("checking"));
    m_screen->refresh();
    m_screen->show();
    chooseQif({writeFile(QStringLiteral("export.qif"), qifAccount("Checking", kTwoRows))});
    QCOMPARE(FileDialog::lastAsked().caption, QStringLiteral("Select QIF File(s)"));
    QCOMPARE(FileDialog::lastAsked().filter, QStringLiteral("QIF Files (*.qif)"));
    QVERIFY(child<QWidget>("qifPanel")->isVisible());
    const QList<QComboBox*> combos = qifCombos();
    QCOMPARE(combos.size(), 1);
    // Index 0 creates an account and index 1 skips the records; the existing accounts come after
    // these two. Other tests choose by these positions.
    QCOMPARE(combos.first()->itemText(0), QStringLiteral("— Create new account \"Checking\" —"));
    QCOMPARE(combos.first()->itemData(0).toString(), QStringLiteral("__create__"));
    QCOMPARE(combos.first()->itemText(1), QStringLiteral("— Skip these transactions —"));
    QCOMPARE(combos.first()->currentData().toString(), checking);
    QCOMPARE(child<QLabel>("fileLabel")->toolTip(), m_dir->filePath(QStringLiteral("export.qif")));
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    QCOMPARE(m_fixture->state()->transactions()->getByAccount(checking).size(), 2);
    // Still two accounts, so the records went into the existing one and no second Checking was
    // made.
    QCOMPARE(m_fixture->state()->accounts()->getAll().size(), 2);
}

void TestImportScreen::qifFileWithoutHeader_data()
{
    // The file name feeds two different texts. The offer in the box ends at the first blank, so
    // "credit union.2026.qif" gives "credit"; the account made from it ends at the first dot and
    // is called "credit union". For visa.qif they are "visa.qif" and "visa".
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("createText");
    QTest::addColumn<QString>("accountName");
    QTest::newRow("plain name") << "visa.qif" << "visa.qif" << "visa";
    QTest::newRow("name with a blank") << "credit union.2026.qif" << "credit" << "credit union";
}

void TestImportScreen::qifFileWithoutHeader()
{
    QFETCH(QString, fileName);
    QFETCH(QString, createText);
    QFETCH(QString, accountName);
    m_fixture->addAccount(QStringLiteral("Checking"));
    m_screen->refresh();
    m_screen->show();
    // Starts with the section line and has no account block, so the file name is all there is to
    // name the account by.
    const QString path = writeFile(fileName, "!Type:Bank\n" + kTwoRows);
    const QString other = writeFile(QStringLiteral("other.qif"), qifAccount("Savings", kTwoRows));
    chooseQif({path, other});
    QCOMPARE(child<QLabel>("fileLabel")->text(), QStringLiteral("2 file(s) selected"));
    QCOMPARE(child<QLabel>("fileLabel")->toolTip(), path + QLatin1Char('\n') + other);
    const QList<QComboBox*> combos = qifCombos();
    QCOMPARE(combos.size(), 2);
    const QList<QLabel*> labels = m_screen->findChildren<QLabel*>(QStringLiteral("qifMapLabel"));
    QCOMPARE(labels.first()->text(), QStringLiteral("%1 (no account header)").arg(fileName));
    QCOMPARE(combos.first()->currentIndex(), 0);
    QCOMPARE(combos.first()->itemText(0), QStringLiteral("— Create new account \"%1\" —").arg(createText));
    // Skipping this account leaves its two records unmapped: the summary then reports 2 imported
    // and 2 skipped, and no Savings account is made.
    combos.at(1)->setCurrentIndex(1); // skip the other file's account
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    QStringList names;
    for (const Account& account : m_fixture->state()->accounts()->getAll())
        names << account.name;
    // Checking, added above, and the one account created for the file without a header.
    QCOMPARE(names.size(), 2);
    QVERIFY(names.contains(accountName));
    QVERIFY(result().contains(QStringLiteral("2 transaction(s) imported")));
    QVERIFY(result().contains(QStringLiteral("2 record(s) skipped (unmapped source account)")));
}

void TestImportScreen::qifLabelShownAsWritten()
{
    m_screen->refresh();
    m_screen->show();
    // The name holds two traps for a label: an ampersand, which marks a shortcut when the label
    // has a buddy, and angle brackets, which could be read as markup.
    chooseQif({writeFile(QStringLiteral("odd.qif"), qifAccount("A&B <Checking>", kTwoRows))});
    const QList<QLabel*> labels = m_screen->findChildren<QLabel*>(QStringLiteral("qifMapLabel"));
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->textFormat(), Qt::PlainText);
    // Doubling the ampersand makes the label show a single one, and plain text keeps the brackets
    // visible. The doubling must stay in the label: the account created below has the name with
    // one ampersand.
    QCOMPARE(labels.first()->text(), QStringLiteral("A&&B <Checking>"));
    QCOMPARE(labels.first()->buddy(), qifCombos().first());
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    QCOMPARE(m_fixture->state()->accounts()->getAll().first().name, QStringLiteral("A&B <Checking>"));
}

void TestImportScreen::qifCreatedAccountGetsSuggestedType_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("name");
    QTest::addColumn<AccountType>("type");
    QTest::newRow("credit card") << QByteArray("!Account\nNVisa\nTCCard\n^\n!Type:CCard\n") << "Visa"
                                 << AccountType::CreditCard;
    // The file says Bank, yet the account becomes Savings, so the name has a say in the type as
    // well.
    QTest::newRow("bank named for savings") << QByteArray("!Account\nNRainy Day Savings\nTBank\n^\n!Type:Bank\n")
                                            << "Rainy Day Savings" << AccountType::Savings;
    QTest::newRow("investments") << QByteArray("!Account\nNBroker\nTInvst\n^\n!Type:Invst\n") << "Broker"
                                 << AccountType::Investment;
    QTest::newRow("cash") << QByteArray("!Account\nNPurse\nTCash\n^\n!Type:Cash\n") << "Purse" << AccountType::Cash;
    QTest::newRow("liability") << QByteArray("!Account\nNLoan\nTOth L\n^\n!Type:Oth L\n") << "Loan"
                               << AccountType::Other;
    // Without an account block the CCard section does not decide the type: the account becomes
    // Checking and takes its name, card, from card.qif.
    QTest::newRow("no account header") << QByteArray("!Type:CCard\n") << "card" << AccountType::Checking;
}

void TestImportScreen::qifCreatedAccountGetsSuggestedType()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, name);
    QFETCH(AccountType, type);
    m_screen->refresh();
    m_screen->show();
    chooseQif({writeFile(QStringLiteral("card.qif"), block + kTwoRows)});
    QCOMPARE(qifCombos().size(), 1);
    // No account exists yet, so nothing can match by name and creating one is what the box offers.
    QCOMPARE(qifCombos().first()->currentData().toString(), QStringLiteral("__create__"));
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    const QList<Account> accounts = m_fixture->state()->accounts()->getAll();
    QCOMPARE(accounts.size(), 1);
    QCOMPARE(accounts.first().name, name);
    QCOMPARE(accounts.first().type, type);
    QCOMPARE(m_fixture->state()->transactions()->getByAccount(accounts.first().id).size(), 2);
}

void TestImportScreen::qifFileWithNothingMakesNoAccount_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("gone"); // removed once chosen
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("only a section header") << QByteArray("!Type:Bank\n") << false;
    QTest::newRow("an account without records") << QByteArray("!Account\nNVisa\nTCCard\n^\n") << false;
    // The record is complete but "someday" is not a date, so the file holds a record and still no
    // transaction.
    QTest::newRow("unparseable records only") << QByteArray("!Type:Bank\nDsomeday\nT-1.00\n^\n") << false;
    QTest::newRow("unreadable") << QByteArray("!Type:Bank\n") << true;
}

// Choosing a file with no transaction in it beside one with two creates
// an account only for the second; the summary names the first.
void TestImportScreen::qifFileWithNothingMakesNoAccount()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, gone);
    m_screen->refresh();
    m_screen->show();
    const QString nothing = writeFile(QStringLiteral("nothing.qif"), bytes);
    // Written and then removed, so the path handed to the dialog names no file.
    if (gone)
        QVERIFY(QFile::remove(nothing));
    chooseQif({nothing, writeFile(QStringLiteral("bank.qif"), qifAccount("Everyday", kTwoRows))});
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    const QList<Account> accounts = m_fixture->state()->accounts()->getAll();
    // A second account here would be an empty one made for nothing.qif before anything was known
    // to be in it.
    QCOMPARE(accounts.size(), 1);
    QCOMPARE(accounts.first().name, QStringLiteral("Everyday"));
    QVERIFY(result().startsWith(QStringLiteral("Import complete!\n\n2 transaction(s) imported\n")));
    // Looks for a whole line, since other lines may stand between it and the count. On failure the
    // full summary is printed to show what came instead.
    QVERIFY2(result().split(QLatin1Char('\n')).contains(QStringLiteral("Nothing to import in nothing.qif.")),
             qPrintable(result()));
}

void TestImportScreen::qifBackToCsvRemovesRows()
{
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    m_screen->refresh();
    m_screen->show();
    chooseCsv(writeFile(QStringLiteral("bank.csv"), kBankCsv));
    // Switches the screen to QIF with a CSV file already chosen, so going back afterwards tests
    // that neither choice leaks into the other mode.
    chooseQif({writeFile(QStringLiteral("export.qif"), qifAccount("Savings", kTwoRows))});
    QCOMPARE(qifCombos().size(), 1);
    QTest::mouseClick(child<QRadioButton>("csvRadio"), Qt::LeftButton);
    // The mapping rows are removed and not just hidden; rows left behind would be counted here.
    QCOMPARE(qifCombos().size(), 0);
    QVERIFY(!child<QWidget>("qifPanel")->isVisible());
    // The QIF files replaced the CSV file: a CSV import has nothing to read.
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>("importPages")->currentIndex(), 0);
    chooseCsv(writeFile(QStringLiteral("bank.csv"), kBankCsv));
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    QCOMPARE(m_fixture->state()->transactions()->getByAccount(id).size(), 3);
    // Savings was offered for creation but never imported, so Checking is still the only account.
    QCOMPARE(m_fixture->state()->accounts()->getAll().size(), 1);
}

void TestImportScreen::qifSplitLinesNotStoredAreCounted()
{
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    m_fixture->addAccount(QStringLiteral("Savings"));
    m_screen->refresh();
    m_screen->show();
    // The two split lines, -20.00 and -10.00, add up to the total of -30.00. A name in square
    // brackets is an account in QIF, not a category, so the second line has none to be stored
    // under.
    chooseQif({writeFile(QStringLiteral("split.qif"),
                         qifAccount("Checking", "D01/20/2026\nT-30.00\nPMixed\nSGroceries\n$-20.00\n"
                                                "S[Savings]\n$-10.00\n^\n"))});
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    // The transaction itself is kept although one of its split lines is not, and the summary has
    // to say so.
    QCOMPARE(m_fixture->state()->transactions()->getByAccount(id).size(), 1);
    QCOMPARE(result(), QStringLiteral("Import complete!\n\n1 transaction(s) imported\n"
                                      "1 split line(s) not stored (no category — see log)"));
}

void TestImportScreen::yenAccountGetsWholeYen()
{
    // Yen has no smaller unit, so an amount is stored as it stands and not times 100 as in the
    // opening balance test above.
    const QString id = m_fixture->addAccount(QStringLiteral("Tokyo"), 0, QStringLiteral("JPY"));
    m_screen->refresh();
    m_screen->show();
    chooseCsv(writeFile(QStringLiteral("yen.csv"), "Date,Payee,Amount\n01/05/2026,Ramen Bar,-500\n"));
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    m_screen->refresh();
    // Written with a thousands comma and two decimals, as QIF files often are; it still has to
    // become -1200, not -120000.
    chooseQif({writeFile(QStringLiteral("yen.qif"), qifAccount("Tokyo", "D01/06/2026\nT-1,200.00\nPSushi\n^\n"))});
    QCOMPARE(qifCombos().first()->currentData().toString(), id);
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    QList<qint64> amounts;
    for (const Transaction& t : m_fixture->state()->transactions()->getByAccount(id))
        amounts << t.amount;
    // Sorted because getByAccount's order is not what is tested; -1200 then comes before -500.
    std::sort(amounts.begin(), amounts.end());
    QCOMPARE(amounts, (QList<qint64>{-1200, -500}));
}

void TestImportScreen::summaryLines_data()
{
    QTest::addColumn<ImportResult>("counts");
    QTest::addColumn<QString>("text");
    ImportResult nothing;
    QTest::newRow("nothing") << nothing << "Import complete!\n\n0 transaction(s) imported";
    // Each line of the summary needs a counter above zero. The values differ, apart from the two
    // that are 1, so a counter printed on the wrong line shows up.
    ImportResult all;
    all.imported = 1;
    all.transfersLinked = 2;
    all.retroactiveLinks = 1;
    all.duplicates = 3;
    all.skipped = 4;
    all.metadataSkipped = 5;
    all.unmapped = 6;
    all.dbFailures = 7;
    all.splitLinesDropped = 8;
    QTest::newRow("every line") << all
                                << "Import complete!\n\n1 transaction(s) imported\n"
                                   "2 transfer(s) linked across accounts\n"
                                   "  (including 1 linked to previously imported row(s))\n"
                                   "3 duplicate(s) skipped\n4 record(s) skipped (unparseable)\n"
                                   "5 metadata record(s) skipped\n6 record(s) skipped (unmapped source account)\n"
                                   "7 record(s) skipped (database error — see log)\n"
                                   "8 split line(s) not stored (no category — see log)";
    ImportResult unreadable;
    // Skipped counts are set without record details in the case above and with them here, so the
    // extra line is seen to depend on the details.
    unreadable.skipped = 2;
    unreadable.firstUnreadableRecord = 7;
    // 63 characters that begin with %1. The text is cut to 40, which leaves 37 of the 60 x's,
    // followed by an ellipsis, and the %1 must come through as written instead of being filled in
    // as a placeholder.
    unreadable.firstUnreadableText = QStringLiteral("%1 ") + QString(60, QLatin1Char('x'));
    // Full paths go in and file names come out, one line for each file.
    unreadable.filesWithNothing = QStringList{"/home/me/empty.qif", "/home/me/gone.qif"};
    QTest::newRow("unreadable record and empty files")
        << unreadable
        << "Import complete!\n\n0 transaction(s) imported\n2 record(s) skipped (unparseable)\n"
           "First unreadable record: 7, %1 " + QString(37, QLatin1Char('x')) + QChar(0x2026)
               + "\nNothing to import in empty.qif.\nNothing to import in gone.qif.";
    // The line about earlier rows belongs to the one counting linked transfers, so without that
    // count it is left out even though its own is 1.
    ImportResult retroOnly;
    retroOnly.imported = 2;
    retroOnly.retroactiveLinks = 1;
    QTest::newRow("no including line without links") << retroOnly << "Import complete!\n\n2 transaction(s) imported";
    ImportResult aborted;
    aborted.aborted = true;
    // Nine rows had been imported before the error, but they were rolled back, so the summary must
    // not mention them.
    aborted.imported = 9;
    QTest::newRow("aborted") << aborted
                             << "Import failed.\n\nA database error stopped the import and all changes were rolled "
                                "back. No transactions were added.";
}

void TestImportScreen::summaryLines()
{
    QFETCH(ImportResult, counts);
    QFETCH(QString, text);
    // Called on the class, so the wording can be tested without running an import; the screen made
    // by init() plays no part.
    QCOMPARE(ImportScreen::summaryText(counts), text);
}

// The import holds its database transaction open while its progress dialog
// lets events through; a key typed into another window must not reach it.
void TestImportScreen::inputElsewhereWaitsForImport()
{
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    m_screen->refresh();
    m_screen->show();
    // With 450 rows there are reports left after the first one at 200 or more, so the checks
    // happen well inside the import.
    chooseCsv(writeFile(QStringLiteral("many.csv"), manyRowsCsv(450)));

    QWidget other;
    auto* edit = new QLineEdit(&other);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    bool checked = false;
    Qt::WindowModality modality = Qt::NonModal;
    // Starts as a word that cannot come from the field, so an empty string afterwards proves that
    // the field was really read during the import.
    QString typedDuringImport = QStringLiteral("unset");
    connect(m_fixture->state()->importService(), &ImportService::importProgress, this, [&](int current, int) {
        // Acts once, on the first report at 200 or later. The flag is set before anything else,
        // because events handled below could bring another report in here.
        if (checked || current < 200)
            return;
        checked = true;
        auto* progress = m_screen->findChild<QProgressDialog*>(QStringLiteral("importProgress"));
        QVERIFY(progress);
        modality = progress->windowModality();
        // QProgressDialog stays hidden until its minimum duration has passed, and this import may
        // end sooner. It has to be visible to hold back other windows.
        progress->show(); // as after its minimum duration
        // Lets the dialog appear while leaving out user input, so that the key below is the first
        // input to be handled.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        edit->setFocus();
        // Sent to the window and not to the line edit. A key given straight to the widget would
        // skip the check for a modal dialog and arrive in any case.
        QTest::keyClick(other.windowHandle(), Qt::Key_X);
        typedDuringImport = edit->text();
    });
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    // Without this, an import that sent no report past 200 would leave the later checks reading
    // their starting values.
    QVERIFY(checked);
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(typedDuringImport, QString());
    QCOMPARE(m_fixture->state()->transactions()->getByAccount(id).size(), 450);
    QTest::keyClick(other.windowHandle(), Qt::Key_Y);
    // The window takes input again once the import is over. The text is exactly "y", so the
    // earlier x was dropped and not kept back for later.
    QCOMPARE(edit->text(), QStringLiteral("y"));
}

// Escape or the title bar's close button would take the dialog away and
// with it the hold on every window while the import's transaction is open;
// Import would then start a second run inside the first.
void TestImportScreen::importCannotBeLeftWhileItRuns()
{
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    m_screen->refresh();
    m_screen->show();
    chooseCsv(writeFile(QStringLiteral("many.csv"), manyRowsCsv(450)));
    ImportService* service = m_fixture->state()->importService();
    // Counts starts, not results: a second run nested in the first would raise this to 2 even if
    // it stored nothing.
    int runs = 0;
    connect(service, &ImportService::importStarted, this, [&] { ++runs; });
    bool tried = false;
    bool shownAfterEscape = false;
    bool shownAfterClose = false;
    connect(service, &ImportService::importProgress, this, [&](int current, int) {
        // The flag also stops this code from entering itself, since waiting for the window below
        // handles events while the import is still going.
        if (tried || current < 200)
            return;
        tried = true;
        auto* progress = m_screen->findChild<QProgressDialog*>(QStringLiteral("importProgress"));
        QVERIFY(progress);
        progress->show(); // as after its minimum duration
        // Escape and close go to the native window, which has to be on screen before it can take
        // them.
        QVERIFY(QTest::qWaitForWindowExposed(progress));
        QTest::keyClick(progress->windowHandle(), Qt::Key_Escape);
        // Visibility is noted right after each attempt and checked once the import is done, so a
        // failure does not break off in the middle of a signal.
        shownAfterEscape = progress->isVisible();
        progress->windowHandle()->close(); // as the title bar's button does
        shownAfterClose = progress->isVisible();
        // This click goes to the button itself, so the modal dialog is no help here; the run count
        // stays at 1 only if the second start is turned down.
        QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    QVERIFY(tried);
    QVERIFY(shownAfterEscape);
    QVERIFY(shownAfterClose);
    QCOMPARE(runs, 1);
    QCOMPARE(m_fixture->state()->transactions()->getByAccount(id).size(), 450);
    QCOMPARE(result(), QStringLiteral("Import complete!\n\n450 transaction(s) imported"));
}

// Takes pictures of the screen in four states: empty, with a CSV preview, with QIF rows to map and
// with a result. The order matters, as each state is reached from the one before.
void TestImportScreen::shots()
{
    m_fixture->addAccount(QStringLiteral("Everyday Checking"));
    m_fixture->addAccount(QStringLiteral("Rainy Day Savings"));
    m_screen->refresh();
    m_screen->show();
    ThemeManager* themes = m_fixture->state()->themeManager();
    WindowShots::grabBoth(m_screen.get(), QStringLiteral("import-empty"), themes);
    QByteArray csv = kBankCsv;
    // Adds 18 rows dated 01/10 to 01/27. Starting at 10 gives two-digit days without padding, and
    // the long payee and the number of rows fill the preview.
    for (int i = 10; i < 28; ++i)
        csv += "01/" + QByteArray::number(i) + "/2026,Metro Transit Authority Monthly Pass,-" + QByteArray::number(i)
               + ".25,commute\n";
    chooseCsv(writeFile(QStringLiteral("january statement.csv"), csv));
    WindowShots::grabBoth(m_screen.get(), QStringLiteral("import-csv-preview"), themes);
    // The first file holds two accounts and the second has no account header, so the picture shows
    // three mapping rows: one matching an existing account and two that do not.
    chooseQif({writeFile(QStringLiteral("quicken.qif"),
                         qifAccount("Everyday Checking", kTwoRows) + qifAccount("Travel Card", kTwoRows)),
               writeFile(QStringLiteral("old bank.qif"), "!Type:Bank\n" + kTwoRows)});
    WindowShots::grabBoth(m_screen.get(), QStringLiteral("import-qif-rows"), themes);
    QTest::mouseClick(child<QPushButton>("importButton"), Qt::LeftButton);
    WindowShots::grabBoth(m_screen.get(), QStringLiteral("import-result"), themes);
}

TALLIMOR_TEST_MAIN(TestImportScreen)
#include "tst_importscreen.moc"
