/*
 * Links category nodes into an owning tree and finds a node's position by scanning its siblings.
 */
#include "ui/screens/CategoryTreeNode.h"

CategoryTreeNode* CategoryTreeNode::appendChild(std::unique_ptr<CategoryTreeNode> child)
{
    // Must come before the move, which leaves child null.
    child->parent = this;
    children.push_back(std::move(child));
    return children.back().get();
}

int CategoryTreeNode::row() const
{
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return int(i);
    }
    return 0;
}
