#pragma once

#include <QString>
#include <QWidget>

class AppState;
class QLabel;

// The register page of the current account.
//
// Placeholder: it shows the account's name only, so the main window can be
// built and tested around it; the real register replaces this file and
// keeps this interface.
class RegisterScreen : public QWidget
{
    Q_OBJECT

public:
    explicit RegisterScreen(AppState* state, QWidget* parent = nullptr);

    void setAccountId(const QString& accountId);
    QString accountId() const { return m_accountId; }
    void refresh();
    void insertNewRow();

signals:
    void reconcileRequested(const QString& accountId);
    void errorMessage(const QString& text);

private:
    AppState* m_state;
    QString m_accountId;
    QLabel* m_title = nullptr;
};
