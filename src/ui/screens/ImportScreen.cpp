/*
 * Takes the user from choosing a file to a summary of what was imported, on two stacked pages.
 * Choosing a CSV file fills the column boxes and the preview; choosing QIF files inspects them and
 * builds one mapping row for each source account found. runImport() gathers those choices, hands
 * them to the import service under an application-modal progress dialog, and then shows either a
 * refusal or the result page. The chosen paths and the mapping rows are shared state between these
 * steps, and resetForNextImport() brings them back to the start.
 */
#include "ui/screens/ImportScreen.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/AccountRepository.h"
#include "services/ImportService.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "ui/dialogs/AccountFormDialog.h"
#include "ui/dialogs/NewAccountStore.h"
#include "ui/screens/ImportPreviewModel.h"
#include "ui/screens/ImportProgressDialog.h"
#include "util/CsvParser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// These two markers sit in the same item data as real account ids in the QIF mapping boxes, and
// qifAccountMapping() tells them apart by comparing. They must therefore never equal an account
// id.
const QLatin1String kCreate("__create__");
const QLatin1String kSkip("__skip__");
const QLatin1String kRowsLayoutName("qifMapRowsLayout");
constexpr int kPreviewLabelChars = 20;
// An unreadable field is shown this far in the summary: it may be a whole
// line of binary noise.
constexpr int kUnreadableTextChars = 40;

QString fileNameOf(const QString& path)
{
    // Qt's file dialogs give paths with forward slashes on every platform, so only "/" is looked
    // for. Without one, lastIndexOf() gives -1 and the whole text is returned.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Texts from a bank file are shown as written: "&" is not a mnemonic.
QString literalMnemonicText(const QString& text)
{
    // "A&B" becomes "A&&B", which a label with a buddy shows as "A&B" again.
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}

}

ImportScreen::ImportScreen(AppState* state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    auto* title = new QLabel(tr("Import Transactions"), this);
    Style::Font::applyRoleWeight(title, Style::Font::Title, QFont::Bold);
    layout->addWidget(title);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("importPages"));
    // The order fixes the page numbers used elsewhere: 0 is the setup page, 1 the result page.
    m_pages->addWidget(buildSetupPage());
    m_pages->addWidget(buildResultPage());
    layout->addWidget(m_pages, 1);

    // Connected only after both pages are built: buildSetupPage() checks the CSV button before the
    // panels that onFormatChanged() shows and hides have been made. That first check is therefore
    // not heard, and the direct call below sets the starting state.
    connect(m_csvRadio, &QRadioButton::toggled, this, &ImportScreen::onFormatChanged);
    connect(m_qifRadio, &QRadioButton::toggled, this, &ImportScreen::onFormatChanged);
    onFormatChanged();
}

QWidget* ImportScreen::buildSetupPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* form = new QFormLayout;
    auto* formatRow = new QHBoxLayout;
    formatRow->setContentsMargins(0, 0, 0, 0);
    m_csvRadio = new QRadioButton(tr("CSV"), page);
    m_csvRadio->setObjectName(QStringLiteral("csvRadio"));
    m_qifRadio = new QRadioButton(tr("QIF"), page);
    m_qifRadio->setObjectName(QStringLiteral("qifRadio"));
    auto* group = new QButtonGroup(page);
    group->addButton(m_csvRadio);
    group->addButton(m_qifRadio);
    m_csvRadio->setChecked(true);
    formatRow->addWidget(m_csvRadio);
    formatRow->addWidget(m_qifRadio);
    formatRow->addStretch();
    // A label made here: one made by the form for a layout has no buddy,
    // and its "&" would show instead of giving the mnemonic.
    auto* formatLabel = new QLabel(tr("&Format:"), page);
    formatLabel->setBuddy(m_csvRadio);
    form->addRow(formatLabel, formatRow);

    m_accountCombo = new QComboBox(page);
    m_accountCombo->setObjectName(QStringLiteral("targetAccountCombo"));
    form->addRow(tr("&Account:"), m_accountCombo);
    // addRow() made this label from the text, so it is fetched back here to be hidden and shown
    // together with its box.
    m_accountLabel = qobject_cast<QLabel*>(form->labelForField(m_accountCombo));

    auto* fileRow = new QHBoxLayout;
    m_fileLabel = new QLabel(tr("No file selected"), page);
    m_fileLabel->setObjectName(QStringLiteral("fileLabel"));
    // A file name is shown as it is, even if it contains something that looks like markup.
    m_fileLabel->setTextFormat(Qt::PlainText);
    fileRow->addWidget(m_fileLabel, 1);
    auto* browse = new QPushButton(tr("Browse..."), page);
    browse->setObjectName(QStringLiteral("browseButton"));
    connect(browse, &QPushButton::clicked, this, &ImportScreen::selectFile);
    fileRow->addWidget(browse);
    form->addRow(tr("File:"), fileRow);
    layout->addLayout(form);
    layout->addSpacing(16);

    m_csvPanel = buildCsvPanel();
    layout->addWidget(m_csvPanel, 1);
    m_qifPanel = buildQifPanel();
    layout->addWidget(m_qifPanel, 0);
    // Takes the free height while the CSV panel is hidden, so the QIF rows
    // keep their natural spacing under the file row.
    layout->addStretch(0);

    auto* importButton = new QPushButton(tr("Import"), page);
    importButton->setObjectName(QStringLiteral("importButton"));
    Style::applyPrimaryButton(importButton);
    connect(importButton, &QPushButton::clicked, this, &ImportScreen::runImport);
    layout->addWidget(importButton);
    return page;
}

QComboBox* ImportScreen::makeColumnBox(bool withNone)
{
    auto* box = new QComboBox;
    // The item data, not the position, is the column number. With "(none)" in front, column 3 sits
    // at position 4 but still carries 3, and "(none)" carries -1, so readers must use
    // currentData().
    if (withNone)
        box->addItem(tr("(none)"), -1);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setMinimumWidth(160);
    return box;
}

QWidget* ImportScreen::buildCsvPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("csvPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(tr("CSV Column Mapping:"), panel);
    Style::Font::applyRoleWeight(heading, Style::Font::Body, QFont::Bold);
    layout->addWidget(heading);

    auto* form = new QFormLayout;
    m_dateColumn = makeColumnBox(false);
    m_dateColumn->setObjectName(QStringLiteral("dateColumnCombo"));
    m_payeeColumn = makeColumnBox(false);
    m_payeeColumn->setObjectName(QStringLiteral("payeeColumnCombo"));
    m_amountColumn = makeColumnBox(false);
    m_amountColumn->setObjectName(QStringLiteral("amountColumnCombo"));
    m_memoColumn = makeColumnBox(true);
    m_memoColumn->setObjectName(QStringLiteral("memoColumnCombo"));
    m_categoryColumn = makeColumnBox(true);
    m_categoryColumn->setObjectName(QStringLiteral("categoryColumnCombo"));
    form->addRow(tr("Date column:"), m_dateColumn);
    form->addRow(tr("Payee column:"), m_payeeColumn);
    form->addRow(tr("Amount column:"), m_amountColumn);
    form->addRow(tr("Memo column:"), m_memoColumn);
    form->addRow(tr("Category column:"), m_categoryColumn);

    m_dateFormat = new QComboBox(panel);
    m_dateFormat->setObjectName(QStringLiteral("dateFormatCombo"));
    m_dateFormat->addItem(tr("Auto-detect"), QString());
    // These patterns serve as both the shown text and the data. The entries before and after the
    // loop show a text that differs from their data, and runImport() passes on the data.
    for (const char* format : {"MM/dd/yyyy", "M/d/yyyy", "M/dd/yyyy", "dd/MM/yyyy", "yyyy-MM-dd", "yyyyMMdd", "MM/dd/yy"})
        m_dateFormat->addItem(QLatin1String(format), QLatin1String(format));
    m_dateFormat->addItem(tr("Month D, YYYY (May 14, 2026)"), QStringLiteral("MMMM d, yyyy"));
    m_dateFormat->setCurrentIndex(0);
    form->addRow(tr("Date format:"), m_dateFormat);
    m_headerCheck = new QCheckBox(tr("First row is header"), panel);
    m_headerCheck->setObjectName(QStringLiteral("headerCheck"));
    m_headerCheck->setChecked(true);
    form->addRow(QString(), m_headerCheck);
    layout->addLayout(form);

    m_previewModel = new ImportPreviewModel(this);
    m_previewTable = new QTableView(panel);
    m_previewTable->setObjectName(QStringLiteral("previewTable"));
    m_previewTable->setModel(m_previewModel);
    m_previewTable->setMinimumHeight(220);
    m_previewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_previewTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_previewTable->setWordWrap(false);
    layout->addWidget(m_previewTable, 1);
    return panel;
}

QWidget* ImportScreen::buildQifPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("qifPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(tr("QIF source accounts:"), panel);
    Style::Font::applyRoleWeight(heading, Style::Font::Body, QFont::Bold);
    layout->addWidget(heading);
    auto* hint = new QLabel(tr("Choose where each Quicken account should be imported. Accounts mapped across the "
                               "selected files will have their transfers linked automatically."),
                            panel);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    // No member points to this layout; clearQifMappingRows() and buildQifMappingRows() find it by
    // its object name, so the name must stay the same in all three places.
    auto* rows = new QFormLayout;
    rows->setObjectName(kRowsLayoutName);
    layout->addLayout(rows);
    // Stays hidden until selectQifFiles() has found source accounts to map.
    panel->hide();
    return panel;
}

QWidget* ImportScreen::buildResultPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_resultText = new QPlainTextEdit(page);
    m_resultText->setObjectName(QStringLiteral("resultText"));
    m_resultText->setReadOnly(true);
    m_resultText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_resultText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Style::Font::applyRole(m_resultText, Style::Font::Body);
    layout->addWidget(m_resultText, 1);
    auto* done = new QPushButton(tr("Done"), page);
    done->setObjectName(QStringLiteral("doneButton"));
    layout->addWidget(done, 0, Qt::AlignHCenter);
    // Listeners connected directly hear of the import before the form is emptied. The reset comes
    // before the close, so the window is back on the setup page when it is shown again.
    connect(done, &QPushButton::clicked, this, [this] {
        emit importCompleted();
        resetForNextImport();
        window()->close();
    });
    return page;
}

void ImportScreen::onFormatChanged()
{
    // Reads the state of the button instead of taking it from the signal. A switch of format
    // reaches this slot from both radio buttons, and running it twice gives the same result as
    // once.
    const bool csv = m_csvRadio->isChecked();
    m_csvPanel->setVisible(csv);
    m_accountCombo->setVisible(csv);
    if (m_accountLabel)
        m_accountLabel->setVisible(csv);
    if (csv) {
        // The mapping rows belong to the QIF files only, so going over to CSV drops them instead
        // of just hiding them.
        m_qifPanel->hide();
        clearQifMappingRows();
    }
}

bool ImportScreen::isQifFormat() const
{
    return m_qifRadio->isChecked();
}

void ImportScreen::refresh()
{
    // Returns to an empty setup page and reads the accounts again, so accounts added or renamed
    // since the last showing appear. The first account ends up selected.
    resetForNextImport();
    fillAccountCombo();
}

void ImportScreen::fillAccountCombo()
{
    m_accountCombo->clear();
    for (const Account& account : m_state->accounts()->getAll())
        m_accountCombo->addItem(account.name, account.id);
}

void ImportScreen::reloadAccountCombo()
{
    // The selection is kept by account id, because a reloaded list may have moved the account to
    // another position. When nothing was selected, or the account is gone, the box stays on its
    // first entry.
    const QString remembered = m_accountCombo->currentData().toString();
    fillAccountCombo();
    if (remembered.isEmpty())
        return;
    const int index = m_accountCombo->findData(remembered);
    if (index >= 0)
        m_accountCombo->setCurrentIndex(index);
}

void ImportScreen::resetForNextImport()
{
    // With the path empty, the next CSV file always counts as a new one in selectCsvFile(), even
    // if it is the same file again, and so gets the default columns.
    m_csvPath.clear();
    m_qifPaths.clear();
    m_fileLabel->setText(tr("No file selected"));
    m_fileLabel->setToolTip(QString());
    // If QIF was selected, this also runs onFormatChanged() through the signal. If CSV was
    // selected already, no signal comes, so the rows and the panel are cleared explicitly below.
    m_csvRadio->setChecked(true);
    m_previewRows.clear();
    m_previewModel->clear();
    clearQifMappingRows();
    m_qifPanel->hide();
    m_resultText->clear();
    m_pages->setCurrentIndex(0);
}

void ImportScreen::selectFile()
{
    // The rows describe the files chosen before and must not stay beside a new choice;
    // selectQifFiles() builds them anew from what it finds.
    clearQifMappingRows();
    m_qifPanel->hide();
    if (isQifFormat())
        selectQifFiles();
    else
        selectCsvFile();
}

void ImportScreen::selectCsvFile()
{
    const QString path = FileDialog::getOpenFileName(this, tr("Select File"), QString(),
                                                     tr("CSV Files (*.csv);;All Files (*)"));
    if (path.isEmpty())
        return;
    // No file has -1 columns, so showPreview() sees a changed count and puts the default columns
    // back. Picking the same file again leaves the count alone, and with it the user's column
    // choices.
    if (path != m_csvPath)
        m_lastPreviewColumns = -1;
    m_csvPath = path;
    // Only one kind of path is held at a time; selectQifFiles() clears the CSV path in the same
    // way.
    m_qifPaths.clear();
    m_fileLabel->setText(fileNameOf(path));
    showPreview();
}

void ImportScreen::selectQifFiles()
{
    const QStringList paths = FileDialog::getOpenFileNames(this, tr("Select QIF File(s)"), QString(),
                                                           tr("QIF Files (*.qif)"));
    if (paths.isEmpty())
        return;
    m_qifPaths = paths;
    m_csvPath.clear();
    if (paths.size() == 1) {
        m_fileLabel->setText(fileNameOf(paths.first()));
        m_fileLabel->setToolTip(paths.first());
    } else {
        // Several files are shown as a count, and the tooltip lists their paths, one to a line.
        m_fileLabel->setText(tr("%n file(s) selected", nullptr, int(paths.size())));
        m_fileLabel->setToolTip(paths.join(QLatin1Char('\n')));
    }

    // No transaction is open while the files are read, so the rest of the
    // program may stay usable: window-modal.
    QProgressDialog progress(tr("Analyzing QIF file(s)..."), QString(), 0, 0, this);
    progress.setObjectName(QStringLiteral("analyzeProgress"));
    progress.setWindowModality(Qt::WindowModal);
    // An inspection that is over within 200 ms passes without the dialog flashing up.
    progress.setMinimumDuration(200);
    progress.setValue(0);
    // Handles waiting events for at most 5 ms before the inspection begins, so that painting can
    // catch up. Clicks and keys stay in the queue, so nothing the user does can start another
    // action here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
    const QifInspection inspection = m_state->importService()->inspectQifFiles(m_qifPaths);
    progress.close();
    if (inspection.sources.isEmpty())
        return;
    buildQifMappingRows(inspection.sources);
    m_qifPanel->show();
}

void ImportScreen::refillColumnBox(QComboBox* box, bool withNone, const QStringList& firstRow, int columns)
{
    // The choice is kept by position, not by column title, as clear() would lose it. It is put
    // back only if the new list is long enough: position 4 is dropped when the new file gives four
    // entries, and the box then stays on its first one.
    const int remembered = box->currentIndex();
    box->clear();
    if (withNone)
        box->addItem(tr("(none)"), -1);
    // firstRow must hold at least "columns" cells; showPreview() passes the row's own size. The
    // file's text is inserted last, so a "%1" inside it is not taken for a placeholder. For column
    // 1 holding "Transaction Description", the entry reads "Col 1: Transaction Descript", cut at
    // 20 characters.
    for (int i = 0; i < columns; ++i)
        box->addItem(tr("Col %1: %2").arg(i).arg(firstRow.at(i).left(kPreviewLabelChars)), i);
    if (remembered >= 0 && remembered < box->count())
        box->setCurrentIndex(remembered);
    box->updateGeometry();
}

void ImportScreen::showPreview()
{
    // Read as the import reads it, so the preview shows what will be stored.
    TextImport::Refusal refusal = TextImport::Refusal::None;
    const std::optional<QByteArray> bytes = TextImport::readFile(m_csvPath, &refusal);
    if (!bytes) {
        showRefusal(m_csvPath, refusal);
        return;
    }
    m_previewRows = CsvParser::parse(TextImport::decodeBytes(*bytes));
    if (m_previewRows.isEmpty())
        return;
    // The first row decides the number of columns for the whole preview and for the boxes; the
    // preview model cuts or pads the other rows to it.
    const QStringList& first = m_previewRows.first();
    const int columns = int(first.size());
    refillColumnBox(m_dateColumn, false, first, columns);
    refillColumnBox(m_payeeColumn, false, first, columns);
    refillColumnBox(m_amountColumn, false, first, columns);
    refillColumnBox(m_memoColumn, true, first, columns);
    refillColumnBox(m_categoryColumn, true, first, columns);
    // The usual order of date, payee and amount is set only when the column count is new, so it
    // does not overwrite the user's choices when the same file is picked again. It needs at least
    // three columns, as position 2 would not exist otherwise. The memo and category boxes keep
    // what refillColumnBox() restored.
    if (columns > 2 && columns != m_lastPreviewColumns) {
        m_dateColumn->setCurrentIndex(0);
        m_payeeColumn->setCurrentIndex(1);
        m_amountColumn->setCurrentIndex(2);
    }
    m_lastPreviewColumns = columns;

    QStringList headers;
    for (int i = 0; i < columns; ++i)
        headers << tr("Col %1").arg(i);
    // The preview contains the first row as well, whether or not it is marked as a header; that
    // mark only goes to the import.
    m_previewModel->setRows(m_previewRows, headers);
}

void ImportScreen::clearQifMappingRows()
{
    auto* rows = m_qifPanel->findChild<QFormLayout*>(kRowsLayoutName);
    if (!rows)
        return;
    // removeRow() also deletes the row's label and box, and the rows below move up, so row 0 is
    // removed until none is left.
    while (rows->rowCount() > 0)
        rows->removeRow(0);
    // The entries hold pointers to the boxes just deleted, so the list must be emptied together
    // with the layout.
    m_qifRows.clear();
}

void ImportScreen::buildQifMappingRows(const QList<QifSource>& sources)
{
    auto* rows = m_qifPanel->findChild<QFormLayout*>(kRowsLayoutName);
    if (!rows)
        return;
    const QList<Account> accounts = m_state->accounts()->getAll();
    for (const QifSource& source : sources) {
        auto* combo = new QComboBox(m_qifPanel);
        combo->setObjectName(QStringLiteral("qifMapCombo"));
        // For a source known only from its file, the name offered is the label up to its first
        // space.
        const QString createName = source.fromFile ? source.label.section(QLatin1Char(' '), 0, 0) : source.label;
        combo->addItem(tr("— Create new account \"%1\" —").arg(createName), QString(kCreate));
        combo->addItem(tr("— Skip these transactions —"), QString(kSkip));
        // An account is preselected when its name equals the source's label, ignoring case, and
        // the first match wins. The two fixed entries come first, hence the 2: with accounts
        // "Savings" and "Checking" and a source "checking", the match is at i = 1 and the box is
        // set to position 3. Sources named after a file are not matched, and without a match the
        // box stays on creating a new account.
        int preselect = -1;
        for (int i = 0; i < accounts.size(); ++i) {
            combo->addItem(accounts.at(i).name, accounts.at(i).id);
            if (preselect < 0 && !source.fromFile
                && accounts.at(i).name.compare(source.label, Qt::CaseInsensitive) == 0)
                preselect = i + 2;
        }
        if (preselect >= 0)
            combo->setCurrentIndex(preselect);

        auto* label = new QLabel(literalMnemonicText(source.label), m_qifPanel);
        label->setTextFormat(Qt::PlainText);
        label->setObjectName(QStringLiteral("qifMapLabel"));
        // With its box as buddy "&&" shows as one "&" and gives no mnemonic.
        label->setBuddy(combo);
        rows->addRow(label, combo);
        // The box itself is kept, so the choice is read when the import starts and not now. The
        // label is stored as written, without the doubled "&", because it may become an account
        // name.
        m_qifRows.append({source.key, source.label, source.suggestedType, combo, source.transactionCount});
    }
}

bool ImportScreen::ensureCsvTarget(QString& accountId)
{
    // On true, accountId names the account to import into, either the one passed in or one just
    // created. Each false means the import must not start, whether the user declined, cancelled
    // the form or the account could not be stored.
    if (!accountId.isEmpty())
        return true;
    if (MessageBox::question(this, tr("No target account"), tr("Pick an account to import into, or create one now."),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        != QMessageBox::Yes)
        return false;
    AccountFormDialog form(this);
    if (form.exec() != QDialog::Accepted)
        return false;
    const Account entered = form.account();
    const NewAccountStore::Result stored =
        NewAccountStore::store(m_state, entered, form.startingBalanceDate(), tr("Opening Balance"));
    // A form that gave nothing to store ends quietly; the warning below is for an attempt to store
    // that failed.
    if (stored.outcome == NewAccountStore::Outcome::NothingToStore)
        return false;
    if (!stored.stored()) {
        MessageBox::warning(this, tr("No target account"),
                            tr("The account could not be created. Nothing was imported."));
        return false;
    }
    // The list is read again before selecting, since the new account is not in the box yet and
    // findData() would not find it.
    reloadAccountCombo();
    m_accountCombo->setCurrentIndex(m_accountCombo->findData(stored.accountId));
    accountId = stored.accountId;
    return true;
}

QString ImportScreen::createQifAccount(const QifMappingRow& row)
{
    // Gives the id of the stored account, or an empty string when the insert fails.
    // qifAccountMapping() then records an empty target, just as for a source the user skipped.
    Account account;
    account.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // When key and label are equal, the key is used as the account name. Otherwise the key is read
    // as a path and the name is the file name up to its first dot: "/bank/joint.old.qif" gives
    // "joint". A file called ".qif" would give an empty name, so the label is used instead.
    if (row.sourceKey == row.label) {
        account.name = row.sourceKey;
    } else {
        account.name = QFileInfo(row.sourceKey).fileName().section(QLatin1Char('.'), 0, 0);
        if (account.name.isEmpty())
            account.name = row.label;
    }
    account.type = row.suggestedType;
    account.createdAt = QDateTime::currentDateTimeUtc();
    account.updatedAt = account.createdAt;
    return m_state->accounts()->insert(account) ? account.id : QString();
}

QHash<QString, QString> ImportScreen::qifAccountMapping()
{
    // Maps each source key to an account id, or to an empty string for a source to leave out.
    // Reading the choices also creates accounts, one for each row set to create that has
    // transactions, so a second call would create them again. It belongs in the import only, once
    // per run.
    QHash<QString, QString> mapping;
    for (const QifMappingRow& row : m_qifRows) {
        const QString choice = row.combo->currentData().toString();
        // A source with no transaction to import gets no account made for it.
        if (choice == kSkip || (choice == kCreate && row.transactionCount == 0))
            mapping.insert(row.sourceKey, QString());
        else if (choice == kCreate)
            mapping.insert(row.sourceKey, createQifAccount(row));
        else
            mapping.insert(row.sourceKey, choice);
    }
    return mapping;
}

void ImportScreen::runImport()
{
    // One import at a time: a second would run inside the first's
    // database transaction.
    ImportService* service = m_state->importService();
    const bool qif = isQifFormat();
    // Also stops here when no file of the selected format has been chosen. The service is asked
    // first, because events handled during a running import can bring control back to this method.
    if (service->isImporting() || (qif && m_qifPaths.isEmpty()) || (!qif && m_csvPath.isEmpty()))
        return;
    // A local copy, because ensureCsvTarget() fills it in when the box had no account. QIF skips
    // that step, as its targets come from the mapping rows.
    QString accountId = m_accountCombo->currentData().toString();
    if (!qif && !ensureCsvTarget(accountId))
        return;

    // Application-modal: the import keeps its database transaction open
    // while the dialog processes events, and an edit made in another window
    // meanwhile would join that transaction and could be rolled back with it.
    ImportProgressDialog progress(tr("Importing..."), tr("Cancel"), this);
    progress.setObjectName(QStringLiteral("importProgress"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(500);
    // Removes the button altogether, since an import cannot be cancelled.
    progress.setCancelButton(nullptr);
    // The dialog starts with a 0 to 0 range, so the maximum must be set before the value means
    // anything. The total is set again with each step below, which keeps the bar right if it
    // changes.
    const auto started = connect(service, &ImportService::importStarted, &progress, [&progress](int total) {
        progress.setMaximum(total);
        progress.setValue(0);
    });
    const auto advanced = connect(service, &ImportService::importProgress, &progress,
                                  [&progress](int current, int total) {
                                      progress.setMaximum(total);
                                      // In a modal dialog setValue() also processes events. This
                                      // keeps the bar painted during the import, and it is why
                                      // other windows have to be blocked meanwhile.
                                      progress.setValue(current);
                                  });

    ImportResult result;
    if (qif) {
        // The mapping is an argument, so the accounts to create are inserted before the service
        // starts on the files.
        result = service->importQifFiles(m_qifPaths, qifAccountMapping());
    } else {
        CsvMapping mapping;
        // The column numbers come from the item data, so the "(none)" entry of the memo and
        // category boxes does not shift them and arrives as -1.
        mapping.dateColumn = m_dateColumn->currentData().toInt();
        mapping.payeeColumn = m_payeeColumn->currentData().toInt();
        mapping.amountColumn = m_amountColumn->currentData().toInt();
        mapping.memoColumn = m_memoColumn->currentData().toInt();
        mapping.categoryColumn = m_categoryColumn->currentData().toInt();
        mapping.hasHeader = m_headerCheck->isChecked();
        mapping.dateFormat = m_dateFormat->currentData().toString();
        result = service->importCsv(m_csvPath, accountId, mapping);
    }
    // Both handlers hold a reference to the local dialog, so they are cut off before it is
    // finished and goes out of scope.
    disconnect(started);
    disconnect(advanced);
    // The dialog refuses every other way of closing, so this must be reached after the import and
    // before a message or the result page is shown.
    progress.finish();
    if (result.refusal != TextImport::Refusal::None) {
        showRefusal(m_csvPath, result.refusal);
        // A refused import stays on the setup page with the choices in place, so another file can
        // be picked at once.
        return;
    }

    m_resultText->setPlainText(summaryText(result));
    m_pages->setCurrentIndex(1);
}

void ImportScreen::showRefusal(const QString& path, TextImport::Refusal refusal)
{
    // Too large has its own text; any other refusal is told as a file that could not be read. Only
    // the file's name is shown, not its folder.
    const QString text = refusal == TextImport::Refusal::TooLarge
                             ? tr("%1 cannot be imported: it is larger than 256 MiB.")
                             : tr("%1 cannot be imported: it could not be read.");
    MessageBox::warning(this, tr("Import"), text.arg(fileNameOf(path)));
}

QString ImportScreen::summaryText(const ImportResult& result)
{
    QStringList lines;
    // After a rollback the counts would describe rows that are no longer there, so the summary
    // ends with the failure text.
    if (result.aborted) {
        lines << tr("Import failed.") << QString()
              << tr("A database error stopped the import and all changes were rolled back. No transactions were "
                    "added.");
        return lines.join(QLatin1Char('\n'));
    }
    lines << tr("Import complete!") << QString() << tr("%n transaction(s) imported", nullptr, result.imported);
    if (result.transfersLinked > 0) {
        lines << tr("%n transfer(s) linked across accounts", nullptr, result.transfersLinked);
        if (result.retroactiveLinks > 0)
            lines << tr("  (including %n linked to previously imported row(s))", nullptr, result.retroactiveLinks);
    }
    // Leaves out zero counts, so the summary names only what happened. The text is built by the
    // caller in either case, and only adding it depends on the count.
    const auto addCount = [&lines](int count, const QString& text) {
        if (count > 0)
            lines << text;
    };
    addCount(result.duplicates, tr("%n duplicate(s) skipped", nullptr, result.duplicates));
    addCount(result.skipped, tr("%n record(s) skipped (unparseable)", nullptr, result.skipped));
    // The position and text are added only when records were skipped and the result names the
    // first of them with a number above 0.
    if (result.skipped > 0 && result.firstUnreadableRecord > 0) {
        QString text = result.firstUnreadableText;
        // A text of 45 characters is shown as its first 40 and an ellipsis; one of exactly 40 is
        // shown whole.
        if (text.size() > kUnreadableTextChars)
            text = text.left(kUnreadableTextChars) + QChar(0x2026);
        // Both values go in with one arg() call, so a "%1" or "%2" in the file's own text is left
        // as it is.
        lines << tr("First unreadable record: %1, %2").arg(QString::number(result.firstUnreadableRecord), text);
    }
    addCount(result.metadataSkipped, tr("%n metadata record(s) skipped", nullptr, result.metadataSkipped));
    addCount(result.unmapped, tr("%n record(s) skipped (unmapped source account)", nullptr, result.unmapped));
    addCount(result.dbFailures, tr("%n record(s) skipped (database error — see log)", nullptr, result.dbFailures));
    addCount(result.splitLinesDropped,
             tr("%n split line(s) not stored (no category — see log)", nullptr, result.splitLinesDropped));
    // Files that gave nothing are listed by name, one line for each, after all the counts.
    for (const QString& path : result.filesWithNothing)
        lines << tr("Nothing to import in %1.").arg(fileNameOf(path));
    return lines.join(QLatin1Char('\n'));
}
