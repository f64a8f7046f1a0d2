#pragma once

#include "models/Category.h"

#include <memory>
#include <vector>

// One category in the tree the categories window shows. A node owns its
// children, so destroying the root frees the whole tree; the parent link
// is a plain back pointer (null for the root).
struct CategoryTreeNode {
    Category category;
    std::vector<std::unique_ptr<CategoryTreeNode>> children;
    CategoryTreeNode* parent = nullptr;

    CategoryTreeNode* appendChild(std::unique_ptr<CategoryTreeNode> child);
    // Position among the parent's children; 0 for the root.
    int row() const;
};
