#pragma once

#include "models/Category.h"
#include "ui/screens/CategoryTreeNode.h"

#include <QAbstractItemModel>
#include <QList>
#include <memory>

// The categories as a read-only tree: top-level categories with their
// subcategories below them, in the columns Category, Type and Tax Code.
// The whole tree is rebuilt on every setCategories(), so indexes do not
// survive it; find rows again by id with indexForId().
class CategoryTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column { NameColumn = 0, TypeColumn = 1, TaxCodeColumn = 2, ColumnCount = 3 };

    explicit CategoryTreeModel(QObject* parent = nullptr);
    ~CategoryTreeModel() override;

    void setCategories(const QList<Category>& categories);
    Category categoryAt(const QModelIndex& index) const;
    QModelIndex indexForId(const QString& id) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void buildTree(const QList<Category>& categories);
    CategoryTreeNode* nodeFor(const QModelIndex& index) const;

    std::unique_ptr<CategoryTreeNode> m_root;
};
