#pragma once

#include <QProgressDialog>

// The progress of an import, which cannot be cancelled. While it is shown it
// keeps every other window from reaching the import's open database
// transaction, so neither Escape nor the title bar's close button takes it
// away: only finish() does.
class ImportProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    ImportProgressDialog(const QString& labelText, const QString& cancelButtonText, QWidget* parent);

    void finish();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_finished = false;
};
