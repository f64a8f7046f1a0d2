#pragma once

#include <QStatusBar>

class QLabel;
class QProgressBar;

// The main window's status bar: the number of accounts and a badge of due
// recurring transactions on the left, a busy indicator and the sync state
// on the right, brief messages in between.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent = nullptr);

    void setSyncStatus(const QString& text);
    void updateColors();
    void setAccountCount(int count);
    void setPendingRecurring(int count);
    void showProgress(const QString& text);
    void hideProgress();
    // A message that also ends the busy indicator (showMessage keeps it).
    void showBrief(const QString& text, int milliseconds);

    QLabel* syncLabel() const { return m_syncLabel; }
    QLabel* accountCountLabel() const { return m_accountCountLabel; }
    QLabel* recurringDueLabel() const { return m_recurringDueLabel; }
    QLabel* busyLabel() const { return m_busyLabel; }
    QProgressBar* progressBar() const { return m_progressBar; }

private:
    QLabel* m_syncLabel = nullptr;
    QLabel* m_accountCountLabel = nullptr;
    QLabel* m_recurringDueLabel = nullptr;
    QLabel* m_busyLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;
};
