#pragma once

#include <QSet>
#include <QString>
#include <QWidget>

class AppState;
class CategoryTreeModel;
class QLineEdit;
class QModelIndex;
class QPoint;
class QSortFilterProxyModel;
class QTreeView;

// The categories window: the category tree with a name filter, and the
// commands that create, edit and delete categories. It reloads in
// refresh() and after its own writes; it does not follow the repository.
class CategoriesScreen : public QWidget
{
    Q_OBJECT

public:
    explicit CategoriesScreen(AppState* state, QWidget* parent = nullptr);

    void refresh();

private slots:
    void onCreateCategory();
    void onCreateSubcategory();
    void onEditCategory();
    void onDeleteCategory();

private:
    void onFilterChanged(const QString& text);
    void showContextMenu(const QPoint& pos);
    void createCategoryWithParent(const QString& parentId);
    void expandById(const QString& id);
    void collectExpanded(const QModelIndex& parent, QSet<QString>& ids) const;
    QString categoryName(const QString& id) const;
    QModelIndex currentSourceIndex() const;

    AppState* m_state;
    QLineEdit* m_search = nullptr;
    QTreeView* m_tree = nullptr;
    CategoryTreeModel* m_model = nullptr;
    QSortFilterProxyModel* m_proxy = nullptr;
};
