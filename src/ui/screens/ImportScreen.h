/*
 * Declares the widget that holds the state of both import formats side by side. CSV works from one
 * path, a set of column boxes and the kept preview rows, while QIF works from a list of paths and
 * one mapping row per source. A stacked widget holds the pages, and the radio buttons for the two
 * formats sit next to the state they choose between.
 */
#pragma once

#include "models/Account.h"
#include "services/ImportRecords.h"
#include "util/TextImport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class AppState;
class ImportPreviewModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QTableView;

// Brings a CSV or QIF bank file into the ledger: CSV with a column mapping
// and a preview, QIF with one row per source account choosing where its
// transactions go; then the import under a progress dialog and a summary.
class ImportScreen : public QWidget
{
    Q_OBJECT

public:
    // The struct holds the box as a plain pointer and never deletes it. Copying a row copies the
    // pointer, so each copy refers to the same combo box and none may be used once that box is
    // destroyed.
    struct QifMappingRow {
        QString sourceKey;
        QString label;
        AccountType suggestedType = AccountType::Checking;
        QComboBox* combo = nullptr;
        int transactionCount = 0;
    };

    explicit ImportScreen(AppState* state, QWidget* parent = nullptr);

    void refresh();
    void resetForNextImport();
    void reloadAccountCombo();
    bool isQifFormat() const;

    void showPreview();
    void clearQifMappingRows();
    void buildQifMappingRows(const QList<QifSource>& sources);

    // The result page's text for an import's counts.
    static QString summaryText(const ImportResult& result);

public slots:
    void selectFile();
    void runImport();

signals:
    void importCompleted();

private:
    QWidget* buildSetupPage();
    QWidget* buildCsvPanel();
    QWidget* buildQifPanel();
    QWidget* buildResultPage();
    QComboBox* makeColumnBox(bool withNone);
    void onFormatChanged();
    void fillAccountCombo();
    void selectCsvFile();
    void selectQifFiles();
    void refillColumnBox(QComboBox* box, bool withNone, const QStringList& firstRow, int columns);
    // The account id travels through the non-const reference, which leaves the bool free to report
    // the outcome.
    bool ensureCsvTarget(QString& accountId);
    QHash<QString, QString> qifAccountMapping();
    QString createQifAccount(const QifMappingRow& row);
    void showRefusal(const QString& path, TextImport::Refusal refusal);

    // Has no default value, unlike the pointers below it, so the constructor must set it.
    AppState* m_state;
    QRadioButton* m_csvRadio = nullptr;
    QRadioButton* m_qifRadio = nullptr;
    QComboBox* m_accountCombo = nullptr;
    QLabel* m_fileLabel = nullptr;
    QString m_csvPath;
    QStringList m_qifPaths;
    QComboBox* m_dateColumn = nullptr;
    QComboBox* m_payeeColumn = nullptr;
    QComboBox* m_amountColumn = nullptr;
    QComboBox* m_memoColumn = nullptr;
    QComboBox* m_categoryColumn = nullptr;
    QComboBox* m_dateFormat = nullptr;
    QCheckBox* m_headerCheck = nullptr;
    QTableView* m_previewTable = nullptr;
    QWidget* m_qifPanel = nullptr;
    QLabel* m_accountLabel = nullptr;
    QList<QifMappingRow> m_qifRows;
    QPlainTextEdit* m_resultText = nullptr;
    QStackedWidget* m_pages = nullptr;
    QList<QStringList> m_previewRows;
    // Starts at -1, which no real column count can equal, so even a count of 0 differs from it.
    int m_lastPreviewColumns = -1;

    QWidget* m_csvPanel = nullptr;
    ImportPreviewModel* m_previewModel = nullptr;
};
