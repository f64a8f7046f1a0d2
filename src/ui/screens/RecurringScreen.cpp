#include "ui/screens/RecurringScreen.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/RecurringRepository.h"
#include "services/RecurringService.h"
#include "ui/DateDisplay.h"
#include "ui/MessageBox.h"
#include "ui/dialogs/RecurringFormDialog.h"
#include "ui/screens/RecurringModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A Yes/No question whose text quotes the user's data, shown as written.
bool askPlain(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* pressed = MessageBox::exec(box);
    // Without a pressed button the answer counts as No, so the callers go ahead only on an
    // explicit Yes.
    return pressed && box.standardButton(pressed) == QMessageBox::Yes;
}

}

RecurringScreen::RecurringScreen(AppState* state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    // Builds the model and table before the signal is connected, since the refresh it leads to
    // uses both. No entries are loaded here.
    setupUi();
    connect(m_state->recurringRepo(), &RecurringRepository::recurringChanged, this, &RecurringScreen::refreshSoon);
}

void RecurringScreen::setupUi()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Style::Spacing::Lg, Style::Spacing::Lg, Style::Spacing::Lg, Style::Spacing::Lg);
    layout->addWidget(buildHeader());

    m_model = new RecurringModel(m_state->accounts(), this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("recurringTable"));
    m_table->setModel(m_model);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setSortingEnabled(true);
    // The model is still empty, so this only records the starting order in it and in the header;
    // the first setEntries() then sorts by it.
    m_table->sortByColumn(RecurringModel::NextDueColumn, Qt::AscendingOrder);
    // Every column fits its texts; the payee takes what is left.
    m_table->setWordWrap(false);
    // The mode for all columns must be set first: it overwrites every section, and after the next
    // line it would undo the payee's stretch.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(RecurringModel::PayeeColumn, QHeaderView::Stretch);
    layout->addWidget(m_table, 1);

    connect(m_table, &QWidget::customContextMenuRequested, this, &RecurringScreen::showContextMenu);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &RecurringScreen::onDoubleClicked);
}

QWidget* RecurringScreen::buildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("Recurring Transactions"), header);
    title->setObjectName(QStringLiteral("recurringTitle"));
    Style::Font::applyRoleWeight(title, Style::Font::Title, QFont::Bold);
    row->addWidget(title);
    m_dueLabel = new QLabel(header);
    m_dueLabel->setObjectName(QStringLiteral("dueLabel"));
    Style::Font::applyRoleWeight(m_dueLabel, Style::Font::Body, QFont::Bold);
    row->addWidget(m_dueLabel);
    row->addStretch();

    // Each call appends to the row, so the buttons stand in call order, pushed to the right by the
    // stretch above.
    const auto addButton = [header, row](const QString& text, const char* name) {
        auto* button = new QPushButton(text, header);
        button->setObjectName(QLatin1String(name));
        row->addWidget(button);
        return button;
    };
    connect(addButton(tr("Confirm All Due"), "confirmAllButton"), &QPushButton::clicked, this,
            &RecurringScreen::confirmAllDue);
    connect(addButton(tr("Enter Next 7 Days"), "enterNextSevenButton"), &QPushButton::clicked, this,
            &RecurringScreen::enterNextSevenDays);
    connect(addButton(tr("New Recurring"), "newRecurringButton"), &QPushButton::clicked, this,
            &RecurringScreen::newRecurring);
    return header;
}

void RecurringScreen::refresh()
{
    m_refreshDue = false;
    m_model->setEntries(m_state->recurringService()->getAll());
    fitTableWidth();
    const int due = m_state->recurringService()->pendingCount();
    if (due > 0) {
        m_dueLabel->setText(tr("(%1 due)").arg(due));
        m_dueLabel->setStyleSheet(QStringLiteral("color: %1;").arg(Style::Color::green().name()));
    } else {
        m_dueLabel->clear();
    }
}

// The table is at least as wide as its columns' texts and the payee's
// header, so the stretched payee column is never squeezed below its header
// by long account names or translated schedules: the window widens instead.
void RecurringScreen::fitTableWidth()
{
    const QHeaderView* header = m_table->horizontalHeader();
    const QAbstractItemView* view = m_table;
    int width = 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const int text = column == RecurringModel::PayeeColumn ? 0 : view->sizeHintForColumn(column);
        width += std::max(text, header->sectionSizeHint(column));
    }
    m_table->setMinimumWidth(width);
}

void RecurringScreen::refreshSoon()
{
    m_refreshDue = true;
    // A hidden screen only keeps the flag, and showEvent() reloads on return. With a reload
    // already queued, further changes join it: five signals in a row cost one refresh().
    if (!isVisible() || m_refreshQueued)
        return;
    m_refreshQueued = true;
    // The zero timer fires once control is back in an event loop, which may be that of an open
    // menu or dialog; the model can therefore be reset while one is showing.
    QTimer::singleShot(0, this, [this]() {
        m_refreshQueued = false;
        // Checked again because a direct refresh() may have done the work, or the screen been
        // hidden, since the timer was set. In the hidden case the flag stays set for showEvent().
        if (m_refreshDue && isVisible())
            refresh();
    });
}

void RecurringScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_refreshDue)
        refresh();
}

void RecurringScreen::confirmAllDue()
{
    // With nothing posted, neither the signal nor the reload is needed.
    if (m_state->recurringService()->confirmAll() > 0) {
        emit transactionsChanged();
        refresh();
    }
}

void RecurringScreen::enterNextSevenDays()
{
    const auto answer = MessageBox::question(
        this, tr("Enter Next 7 Days"),
        tr("Enter all recurring transactions due in the next 7 days? They are dated their due dates and you can "
           "edit or delete them later."));
    if (answer != QMessageBox::Yes)
        return;
    // The limit is counted from the day of the answer: confirmed on March 1, the service is given
    // March 8.
    if (m_state->recurringService()->confirmThrough(QDate::currentDate().addDays(7)) > 0) {
        emit transactionsChanged();
        refresh();
    }
}

void RecurringScreen::newRecurring()
{
    RecurringFormDialog form(m_state, this);
    if (form.exec() != QDialog::Accepted)
        return;
    m_state->recurringRepo()->insert(form.recurring());
    refresh();
}

void RecurringScreen::editItem(const QString& id)
{
    // The row's copy may be older than the store: a sync or a posting can
    // have moved the item since the list was read.
    const std::optional<RecurringTransaction> item = m_state->recurringRepo()->getById(id);
    // A lookup can return an item already marked deleted, so missing and deleted are both tested;
    // either way the row is outdated and the list is reloaded instead.
    if (!item || item->isDeleted()) {
        refresh();
        return;
    }
    RecurringFormDialog form(m_state, *item, this);
    if (form.exec() != QDialog::Accepted)
        return;
    RecurringTransaction edited = form.recurring();
    // A posting or skip made while the form was open moved the schedule;
    // writing the opened due date back would post that occurrence again
    // (refused, so the item would stay due for ever). A schedule the user
    // restarted in the form keeps the date typed.
    const std::optional<RecurringTransaction> now = m_state->recurringRepo()->getById(id);
    // Both dates must be as the form opened them. Opened with March 1 due and posted meanwhile to
    // April 1, an untouched schedule is saved with April 1; had the user typed March 15, that date
    // would stand.
    if (now && edited.startDate == item->startDate && edited.nextDueDate == item->nextDueDate) {
        edited.nextDueDate = now->nextDueDate;
        // Moved past its end date meanwhile, it was switched off; an Active
        // box left as opened must not switch it on again.
        if (edited.isActive == item->isActive)
            edited.isActive = now->isActive;
    }
    m_state->recurringRepo()->update(edited);
    refresh();
}

// The menu names one occurrence; an auto-post or another window may have
// posted or moved it while the menu was open, and acting then would post
// or skip the next one instead.
bool RecurringScreen::stillShows(const RecurringTransaction& listed) const
{
    const std::optional<RecurringTransaction> now = m_state->recurringRepo()->getById(listed.id);
    // The due date identifies the occurrence: listed for March 1 and now at April 1, it no longer
    // matches. Changes to other fields, such as the amount, do not count.
    return now && !now->isDeleted() && now->nextDueDate == listed.nextDueDate;
}

// Takes the listed entry and not just its id, because stillShows() needs the due date the user
// saw.
void RecurringScreen::confirmItem(const RecurringTransaction& listed)
{
    if (!stillShows(listed))
        return refresh();
    m_state->recurringService()->confirm(listed.id);
    emit transactionsChanged();
    refresh();
}

void RecurringScreen::skipItem(const RecurringTransaction& listed)
{
    if (!stillShows(listed))
        return refresh();
    m_state->recurringService()->skip(listed.id);
    refresh();
}

void RecurringScreen::enterEarly(const QString& id)
{
    const std::optional<RecurringTransaction> item = m_state->recurringRepo()->getById(id);
    if (!item || item->isDeleted())
        return refresh();
    const QDate named = item->nextDueDate;
    if (!askPlain(this, tr("Enter Early"),
                  tr("Enter \"%1\" now, dated %2? The transaction is dated its due date and you can edit or "
                     "delete it later.")
                      .arg(item->payee, DateDisplay::date(named))))
        return;
    // Only the occurrence the question named: an auto-post or another
    // window may have moved the item while the box was open.
    if (!stillShows(*item))
        return refresh();
    m_state->recurringService()->confirm(id);
    emit transactionsChanged();
    refresh();
}

void RecurringScreen::deleteItem(const QString& id)
{
    const std::optional<RecurringTransaction> item = m_state->recurringRepo()->getById(id);
    if (!item || item->isDeleted())
        return refresh();
    if (!askPlain(this, tr("Delete"), tr("Delete recurring \"%1\"?").arg(item->payee)))
        return;
    m_state->recurringRepo()->softDelete(id);
    refresh();
}

void RecurringScreen::showContextMenu(const QPoint& pos)
{
    const QModelIndex index = m_table->indexAt(pos);
    if (!index.isValid())
        return;
    // Copied now: the model may be reset while the menu is open.
    const RecurringTransaction item = m_model->entryAt(index.row());
    const bool due = item.isDue();

    QMenu menu(this);
    menu.setObjectName(QStringLiteral("recurringMenu"));
    const auto add = [&menu](const QString& text, const char* name, bool enabled) {
        QAction* action = menu.addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setEnabled(enabled);
        return action;
    };
    QAction* edit = add(tr("&Edit"), "editAction", true);
    QAction* confirm = add(tr("&Confirm"), "confirmAction", due);
    QAction* skip = add(tr("&Skip"), "skipAction", due);
    QAction* early = add(tr("Enter Ea&rly..."), "enterEarlyAction", item.isActive && !due);
    menu.addSeparator();
    QAction* remove = add(tr("&Delete"), "deleteAction", true);

    QAction* chosen = menu.exec(m_table->viewport()->mapToGlobal(pos));
    if (chosen == edit)
        editItem(item.id);
    else if (chosen == confirm)
        confirmItem(item);
    else if (chosen == skip)
        skipItem(item);
    else if (chosen == early)
        enterEarly(item.id);
    else if (chosen == remove)
        deleteItem(item.id);
}

void RecurringScreen::onDoubleClicked(const QModelIndex& index)
{
    // The row is checked against the model's present count, since entryAt() accepts no row beyond
    // it.
    if (index.isValid() && index.row() < m_model->rowCount())
        editItem(m_model->entryAt(index.row()).id);
}
