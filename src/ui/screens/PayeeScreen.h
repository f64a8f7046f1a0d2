#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class AppState;
class QLineEdit;
class QListWidget;

// Tidies payee names across the whole ledger: renames the selected names
// or merges them into one by rewriting the payee of every live
// transaction that carries them. It writes on the database connection
// itself, so no repository signal fires; payeesChanged() tells instead.
class PayeeScreen : public QWidget
{
    Q_OBJECT

public:
    explicit PayeeScreen(AppState* state, QWidget* parent = nullptr);

    void refresh();

signals:
    void payeesChanged();

private slots:
    void onRename();
    void onMerge();

private:
    void loadPayees();
    QStringList selectedNames() const;
    // Rewrites every name but the target itself, all or nothing. The
    // number of rewritten transactions, or -1 when nothing was changed
    // because a statement failed.
    int rewrite(const QStringList& names, const QString& target);

    AppState* m_state;
    QListWidget* m_list = nullptr;
    QLineEdit* m_renameEdit = nullptr;
};
