/*
 * Turns a flat list of categories into a tree of owned nodes and answers a view's questions from
 * it. setCategories() replaces the tree inside a model reset, and buildTree() hangs each node
 * under its parent, or at the top level when the parent is not listed or the chain of parents
 * loops. A valid index carries a raw pointer to its node, while an invalid one stands for the
 * hidden root, which nodeFor() resolves for the other methods. Those pointers last only until the
 * next setCategories(), so no index may be kept across it.
 */
#include "ui/screens/CategoryTreeModel.h"

#include "app/Style.h"
#include "ui/CategoryTypeDisplayName.h"

#include <QColor>
#include <QFont>
#include <map>
#include <set>

namespace {

using NodeIndex = std::map<QString, CategoryTreeNode*>;

// True when following the parent ids from this node comes back to it (its
// own id as parent, or two categories naming each other, as a sync or a
// restore can bring). Such a node cannot hang below its parent without
// cutting itself off from the root, so it goes to the top level instead.
bool parentChainLoops(const CategoryTreeNode* node, const NodeIndex& nodes)
{
    // Holds the ids already visited, so the walk ends even when it runs into a loop this node is
    // not part of. With A and B naming each other and C below A, A and B both give true and go to
    // the top level. C visits A, B and A again, gives false and stays below A.
    std::set<QString> seen;
    QString next = node->category.parentId;
    while (!next.isEmpty()) {
        if (next == node->category.id)
            return true;
        if (!seen.insert(next).second)
            return false; // a loop further up that does not include this node
        // An id that is not listed ends the chain, so there is no loop through it.
        const auto found = nodes.find(next);
        if (found == nodes.end())
            return false;
        next = found->second->category.parentId;
    }
    return false;
}


}

// The root exists from the start, so nodeFor() has a node to return for an invalid index before
// the first setCategories().
CategoryTreeModel::CategoryTreeModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_root(std::make_unique<CategoryTreeNode>())
{
}

CategoryTreeModel::~CategoryTreeModel() = default;

void CategoryTreeModel::setCategories(const QList<Category>& categories)
{
    // The reset must begin before the old root is replaced: that frees every old node, and indexes
    // held by views still point at them.
    beginResetModel();
    m_root = std::make_unique<CategoryTreeNode>();
    buildTree(categories);
    endResetModel();
}

void CategoryTreeModel::buildTree(const QList<Category>& categories)
{
    // Ordered by id; a repeated id keeps the later record.
    std::map<QString, std::unique_ptr<CategoryTreeNode>> owned;
    for (const Category& category : categories) {
        auto node = std::make_unique<CategoryTreeNode>();
        node->category = category;
        owned[category.id] = std::move(node);
    }
    // A second map of plain pointers is needed because the loop below moves the nodes out of
    // "owned", leaving null pointers there. The nodes themselves stay at the same address, so a
    // parent is found whether or not it has been moved already.
    NodeIndex nodes;
    for (const auto& [id, node] : owned)
        nodes.emplace(id, node.get());

    // Nodes are appended in id order, so siblings are ordered by id and not by name; sorting for
    // display is left to whoever shows the model.
    for (auto& [id, node] : owned) {
        CategoryTreeNode* parent = m_root.get();
        if (node->category.hasParent()) {
            const auto found = nodes.find(node->category.parentId);
            if (found != nodes.end() && !parentChainLoops(node.get(), nodes))
                parent = found->second;
        }
        parent->appendChild(std::move(node));
    }
}

CategoryTreeNode* CategoryTreeModel::nodeFor(const QModelIndex& index) const
{
    if (!index.isValid())
        return m_root.get();
    return static_cast<CategoryTreeNode*>(index.internalPointer());
}

Category CategoryTreeModel::categoryAt(const QModelIndex& index) const
{
    // An index of another model, such as a proxy's, carries a pointer that is not one of these
    // nodes, so it is refused before nodeFor() casts it. The answer is then a default Category.
    if (!index.isValid() || index.model() != this)
        return Category();
    return nodeFor(index)->category;
}

QModelIndex CategoryTreeModel::indexForId(const QString& id) const
{
    if (id.isEmpty())
        return QModelIndex();
    // Walks the tree with its own stack instead of recursion. The visiting order does not matter,
    // as buildTree() keeps one node for an id, and row() is asked only for the node that matches.
    std::vector<CategoryTreeNode*> stack;
    for (const auto& child : m_root->children)
        stack.push_back(child.get());
    while (!stack.empty()) {
        CategoryTreeNode* node = stack.back();
        stack.pop_back();
        if (node->category.id == id)
            return createIndex(node->row(), NameColumn, node);
        for (const auto& child : node->children)
            stack.push_back(child.get());
    }
    return QModelIndex();
}

QModelIndex CategoryTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // Children hang below the name column only, the same rule rowCount() keeps; the two must agree
    // or a view would see rows it cannot reach.
    if (column < 0 || column >= ColumnCount || (parent.isValid() && parent.column() != NameColumn))
        return QModelIndex();
    const CategoryTreeNode* parentNode = nodeFor(parent);
    if (row < 0 || row >= int(parentNode->children.size()))
        return QModelIndex();
    return createIndex(row, column, parentNode->children[size_t(row)].get());
}

QModelIndex CategoryTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    // A top-level node has the hidden root as its parent, and the root has no index of its own, so
    // the result is an invalid index. Otherwise the parent's index is always in the name column,
    // where index() accepts it.
    CategoryTreeNode* parentNode = nodeFor(index)->parent;
    if (!parentNode || parentNode == m_root.get())
        return QModelIndex();
    return createIndex(parentNode->row(), NameColumn, parentNode);
}

int CategoryTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only the first column has children, as views and proxies expect.
    if (parent.isValid() && parent.column() != NameColumn)
        return 0;
    return int(nodeFor(parent)->children.size());
}

int CategoryTreeModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant CategoryTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const CategoryTreeNode* node = nodeFor(index);
    if (node == m_root.get())
        return QVariant();
    const Category& category = node->category;

    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return category.name;
        case TypeColumn:
            return categoryTypeDisplayName(category.type);
        case TaxCodeColumn:
            // The tax code is shown only while the category is marked tax relevant; a code stored
            // on an unmarked one stays hidden.
            return category.isTaxRelevant ? category.taxCategory : QString();
        default:
            return QVariant();
        }
    case Qt::ForegroundRole:
        if (index.column() == TypeColumn && category.type == CategoryType::Income)
            return Style::Color::green();
        return QVariant();
    case Qt::FontRole:
        // A category with subcategories has its name in bold. This follows from the built tree, so
        // a parent whose children all went to the top level is not bold.
        if (index.column() == NameColumn && !node->children.empty()) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant CategoryTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case NameColumn: return tr("Category");
    case TypeColumn: return tr("Type");
    case TaxCodeColumn: return tr("Tax Code");
    default: return QVariant();
    }
}
