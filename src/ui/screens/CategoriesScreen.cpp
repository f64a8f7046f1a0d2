/*
 * Shows the categories as a searchable, sorted tree and lets the user create, edit and delete
 * them. Categories flow from the repository into CategoryTreeModel, through a filtering and
 * sorting proxy, to the tree view. The view deals in proxy indexes and the model in source
 * indexes, so each index must be mapped when it crosses between them. Commands take the current
 * row, show a dialog, write to the repository and then call refresh(), which reloads the model and
 * restores the expanded rows.
 */
#include "ui/screens/CategoriesScreen.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/CategoryRepository.h"
#include "ui/MessageBox.h"
#include "ui/dialogs/CategoryFormDialog.h"
#include "ui/screens/CategoryTreeModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>

// Sets up the widgets but loads no categories; the tree stays empty until refresh() runs.
CategoriesScreen::CategoriesScreen(AppState* state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Style::Spacing::Lg, Style::Spacing::Lg, Style::Spacing::Lg, Style::Spacing::Lg);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(tr("Categories"));
    title->setObjectName(QStringLiteral("titleLabel"));
    Style::Font::applyRoleWeight(title, Style::Font::Title, QFont::Bold);
    header->addWidget(title);
    header->addStretch();

    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("searchEdit"));
    m_search->setPlaceholderText(tr("Search categories..."));
    m_search->setClearButtonEnabled(true);
    m_search->setMaximumWidth(280);
    header->addWidget(m_search);

    auto* newButton = new QPushButton(tr("+ New Category"));
    newButton->setObjectName(QStringLiteral("newCategoryButton"));
    connect(newButton, &QPushButton::clicked, this, &CategoriesScreen::onCreateCategory);
    header->addWidget(newButton);
    layout->addLayout(header);

    m_model = new CategoryTreeModel(this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setFilterKeyColumn(CategoryTreeModel::NameColumn);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // A parent stays when a child matches; a match does not bring in all
    // of its children.
    m_proxy->setRecursiveFilteringEnabled(true);
    m_proxy->setAutoAcceptChildRows(false);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setSortLocaleAware(true);
    // Keeps rows sorted and filtered as the source model changes, so refresh() needn't sort again.
    m_proxy->setDynamicSortFilter(true);

    m_tree = new QTreeView;
    m_tree->setObjectName(QStringLiteral("categoryTree"));
    m_tree->setModel(m_proxy);
    m_tree->setAlternatingRowColors(true);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Names can't be edited in place; changes go through the form dialog, which leads to the
    // repository.
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Needed for the tree to emit customContextMenuRequested, which showContextMenu() is connected
    // to.
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setSortingEnabled(true);
    m_tree->sortByColumn(CategoryTreeModel::NameColumn, Qt::AscendingOrder);
    m_tree->header()->setSectionResizeMode(CategoryTreeModel::NameColumn, QHeaderView::Stretch);
    layout->addWidget(m_tree, 1);

    connect(m_search, &QLineEdit::textChanged, this, &CategoriesScreen::onFilterChanged);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &CategoriesScreen::showContextMenu);
}

// Remembers expanded rows by category id, because indexes taken before the reload can't be relied
// on after it. Rows hidden by the current search are not seen by the proxy, so their expansion is
// not remembered.
void CategoriesScreen::refresh()
{
    QSet<QString> expanded;
    collectExpanded(QModelIndex(), expanded);
    m_model->setCategories(m_state->categories()->getAll());
    for (const QString& id : std::as_const(expanded))
        expandById(id);
}

// Walks the proxy from the given parent, an invalid index meaning the root, and adds to ids
// without clearing it.
void CategoriesScreen::collectExpanded(const QModelIndex& parent, QSet<QString>& ids) const
{
    const int rows = m_proxy->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = m_proxy->index(row, CategoryTreeModel::NameColumn, parent);
        if (!m_proxy->hasChildren(index))
            continue;
        if (m_tree->isExpanded(index))
            ids.insert(m_model->categoryAt(m_proxy->mapToSource(index)).id);
        // Goes on below collapsed rows too, since a row can stay expanded inside a collapsed
        // parent.
        collectExpanded(index, ids);
    }
}

// Does nothing if the category no longer exists or the search filter hides it; in the second case
// the mapping to the proxy gives an invalid index.
void CategoriesScreen::expandById(const QString& id)
{
    const QModelIndex source = m_model->indexForId(id);
    if (!source.isValid())
        return;
    const QModelIndex shown = m_proxy->mapFromSource(source);
    if (shown.isValid())
        m_tree->expand(shown);
}

void CategoriesScreen::onFilterChanged(const QString& text)
{
    // The text is matched literally, so characters such as "(" or "*" have no special meaning.
    m_proxy->setFilterFixedString(text);
    // Emptying the search closes the whole tree, including rows opened before the search. While
    // searching, everything is expanded so that matching subcategories are visible.
    if (text.isEmpty())
        m_tree->collapseAll();
    else
        m_tree->expandAll();
}

void CategoriesScreen::showContextMenu(const QPoint& pos)
{
    // Invalid when the click lands on empty space; the menu then offers only New Category.
    const QModelIndex index = m_tree->indexAt(pos);
    // The commands act on the current row: make it the row the menu is
    // shown for, so they never act on another one.
    if (index.isValid())
        m_tree->setCurrentIndex(index);

    QMenu menu(this);
    menu.setObjectName(QStringLiteral("categoryContextMenu"));
    menu.addAction(tr("&New Category"), this, &CategoriesScreen::onCreateCategory);
    if (index.isValid()) {
        if (!m_model->categoryAt(m_proxy->mapToSource(index)).hasParent())
            menu.addAction(tr("Add &Subcategory"), this, &CategoriesScreen::onCreateSubcategory);
        menu.addSeparator();
        menu.addAction(tr("&Edit"), this, &CategoriesScreen::onEditCategory);
        menu.addAction(tr("&Delete"), this, &CategoriesScreen::onDeleteCategory);
    }
    // A scroll area reports the position relative to its viewport, not to the whole widget, so the
    // header would shift the menu if m_tree itself did the mapping.
    menu.exec(m_tree->viewport()->mapToGlobal(pos));
}

// Gives the current row as a source index ready for m_model, or an invalid index if there is none,
// which the commands check before going on.
QModelIndex CategoriesScreen::currentSourceIndex() const
{
    const QModelIndex current = m_tree->currentIndex();
    if (!current.isValid())
        return QModelIndex();
    return m_proxy->mapToSource(current);
}

// Returns an empty string for an empty or unknown id, so top-level categories can pass their empty
// parent id without a check.
QString CategoriesScreen::categoryName(const QString& id) const
{
    if (id.isEmpty())
        return QString();
    const std::optional<Category> found = m_state->categories()->getById(id);
    return found ? found->name : QString();
}

void CategoriesScreen::onCreateCategory()
{
    createCategoryWithParent(QString());
}

void CategoriesScreen::onCreateSubcategory()
{
    const QModelIndex source = currentSourceIndex();
    if (!source.isValid())
        return;
    const Category parent = m_model->categoryAt(source);
    // Subcategories hang only under top-level categories: two levels.
    if (parent.hasParent())
        return;
    createCategoryWithParent(parent.id);
}

// An empty parentId creates a top-level category. A cancelled form or an empty name stores
// nothing.
void CategoriesScreen::createCategoryWithParent(const QString& parentId)
{
    CategoryFormDialog form(parentId, categoryName(parentId), this);
    if (form.exec() != QDialog::Accepted)
        return;
    const Category category = form.category();
    if (category.name.isEmpty())
        return;
    m_state->categories()->insert(category);
    refresh();
    // refresh() reopens only rows that were expanded before. A parent that had no children until
    // now is not among them, so it is opened here to show the new subcategory.
    if (!parentId.isEmpty())
        expandById(parentId);
}

void CategoriesScreen::onEditCategory()
{
    const QModelIndex source = currentSourceIndex();
    if (!source.isValid())
        return;
    // A copy, so it stays usable while the dialog runs its event loop, even if the tree is
    // reloaded meanwhile.
    const Category category = m_model->categoryAt(source);
    CategoryFormDialog form(category, categoryName(category.parentId), this);
    if (form.exec() != QDialog::Accepted)
        return;
    const Category edited = form.category();
    if (edited.name.isEmpty())
        return;
    m_state->categories()->update(edited);
    refresh();
}

// Asks first, then soft-deletes by id through the repository and reloads the tree.
void CategoriesScreen::onDeleteCategory()
{
    const QModelIndex source = currentSourceIndex();
    if (!source.isValid())
        return;
    const Category category = m_model->categoryAt(source);

    QMessageBox box(QMessageBox::Question, tr("Delete Category"),
                    tr("Delete \"%1\"? Transactions using this category will become uncategorized.")
                        .arg(category.name),
                    QMessageBox::Yes | QMessageBox::No, this);
    // The name is data: shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* pressed = MessageBox::exec(box);
    // Anything but an explicit Yes keeps the category, including a box closed without a button.
    if (!pressed || box.standardButton(pressed) != QMessageBox::Yes)
        return;
    m_state->categories()->softDelete(category.id);
    refresh();
}
