/*
 * Lists the distinct payee names and rewrites the selected ones to a single target name. Rename
 * and merge differ only in how they choose the target and whether they ask first; both then go
 * through rewrite(), which runs the updates inside one savepoint. After either outcome the list is
 * read again, and payeesChanged() is emitted only on success. The constructor builds the widgets
 * but loads nothing, so the list stays empty until refresh() is called.
 */
#include "ui/screens/PayeeScreen.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/Database.h"
#include "data/SqlSavepoint.h"
#include "data/TransactionRepository.h"
#include "ui/MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

PayeeScreen::PayeeScreen(AppState* state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Style::Spacing::Lg, Style::Spacing::Lg, Style::Spacing::Lg, Style::Spacing::Lg);

    auto* title = new QLabel(tr("Payee Management"));
    title->setObjectName(QStringLiteral("titleLabel"));
    Style::Font::applyRoleWeight(title, Style::Font::Title, QFont::Bold);
    layout->addWidget(title);
    layout->addSpacing(Style::Spacing::Sm);

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("payeeList"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_list, 1);

    auto* row = new QHBoxLayout;
    auto* renameLabel = new QLabel(tr("Rename to:"));
    row->addWidget(renameLabel);
    m_renameEdit = new QLineEdit;
    m_renameEdit->setObjectName(QStringLiteral("renameEdit"));
    renameLabel->setBuddy(m_renameEdit);
    row->addWidget(m_renameEdit, 1);
    auto* renameButton = new QPushButton(tr("Rename Selected"));
    renameButton->setObjectName(QStringLiteral("renameButton"));
    connect(renameButton, &QPushButton::clicked, this, &PayeeScreen::onRename);
    row->addWidget(renameButton);
    auto* mergeButton = new QPushButton(tr("Merge Selected"));
    mergeButton->setObjectName(QStringLiteral("mergeButton"));
    connect(mergeButton, &QPushButton::clicked, this, &PayeeScreen::onMerge);
    row->addWidget(mergeButton);
    layout->addLayout(row);
}

void PayeeScreen::refresh()
{
    loadPayees();
}

// Clearing the list also drops the selection, so after a rename or merge the user starts with
// nothing selected.
void PayeeScreen::loadPayees()
{
    m_list->clear();
    m_list->addItems(m_state->transactions()->allDistinctPayees());
}

// The names keep the order of selectedItems(), which matters to onMerge() because it may take the
// first one as its target.
QStringList PayeeScreen::selectedNames() const
{
    QStringList names;
    const auto items = m_list->selectedItems();
    for (const QListWidgetItem* item : items)
        names.append(item->text());
    return names;
}

// With A, B and C selected and B as the target, B is skipped; if A changes 3 transactions and C
// changes 2, the result is 5. A result of 0 is still a success, for example when the only selected
// name is the target.
int PayeeScreen::rewrite(const QStringList& names, const QString& target)
{
    QSqlDatabase& db = m_state->database()->db();
    SqlSavepoint savepoint(db, "payee_rewrite");
    if (!savepoint.isActive())
        return -1;
    int count = 0;
    for (const QString& name : names) {
        if (name == target)
            continue;
        const int changed = m_state->transactions()->renamePayee(name, target);
        if (changed < 0)
            return -1; // the savepoint rolls every earlier statement back
        count += changed;
    }
    // A failed release counts as a failure too, so a count is reported only once the savepoint has
    // been released.
    return savepoint.release() ? count : -1;
}

// Several selected names may be renamed at once, which joins them under the new name without the
// question that onMerge() asks. An empty name or an empty selection ends the call silently.
void PayeeScreen::onRename()
{
    const QString newName = m_renameEdit->text().trimmed();
    if (newName.isEmpty())
        return;
    const QStringList names = selectedNames();
    if (names.isEmpty())
        return;

    const int count = rewrite(names, newName);
    if (count < 0) {
        MessageBox::warning(this, tr("Rename Failed"),
                            tr("The payees could not be renamed. Nothing was changed."));
        loadPayees();
        return;
    }
    MessageBox::information(this, tr("Rename Complete"), tr("Renamed %n transaction(s).", nullptr, count));
    loadPayees();
    emit payeesChanged();
}

void PayeeScreen::onMerge()
{
    const QStringList names = selectedNames();
    if (names.size() < 2) {
        MessageBox::information(this, tr("Merge"), tr("Select 2 or more payees to merge."));
        return;
    }
    // A typed name wins and need not be one of the selected payees; otherwise the first selected
    // name survives and the others are rewritten to it.
    QString target = m_renameEdit->text().trimmed();
    if (target.isEmpty())
        target = names.first();

    QMessageBox question(QMessageBox::Question, tr("Merge Payees"),
                         tr("Merge %1 payees into \"%2\"?").arg(QString::number(names.size()), target),
                         QMessageBox::Yes | QMessageBox::No, this);
    // Payee names are data: shown as typed, never as markup.
    question.setTextFormat(Qt::PlainText);
    // A null button means the dialog closed without a choice, which counts as No.
    QAbstractButton* pressed = MessageBox::exec(question);
    if (!pressed || question.standardButton(pressed) != QMessageBox::Yes)
        return;

    const int count = rewrite(names, target);
    if (count < 0) {
        MessageBox::warning(this, tr("Merge Failed"),
                            tr("The payees could not be merged. Nothing was changed."));
        loadPayees();
        return;
    }
    MessageBox::information(this, tr("Merge Complete"), tr("Merged %n transaction(s).", nullptr, count));
    loadPayees();
    emit payeesChanged();
}
