/*
 * Forms a tree of categories in which each item holds its column values by role, owns its children
 * and points back to its parent.
 */
#include "CategoryTreeItem.h"

CategoryTreeItem::CategoryTreeItem(const ColumnData &data, CategoryTreeItem *parentItem)
    : QObject(nullptr)
    , columnData(data)
    , m_parentItem(parentItem)
{ }

CategoryTreeItem::~CategoryTreeItem()
{
    // Deleting an item deletes its whole branch, so children must not be deleted elsewhere while
    // still listed.
    qDeleteAll(childItems);
}

// Does not set the child's parent: that is given to its constructor and must be this item, or
// row() looks in the wrong list.
void CategoryTreeItem::appendChild(CategoryTreeItem *child)
{
    childItems.append(child);
}

CategoryTreeItem *CategoryTreeItem::child(int row) const
{
    return row >= 0 && row < childItems.size() ? childItems.at(row) : nullptr;
}

QVariant CategoryTreeItem::data(int column, int role) const
{
    // Only items without children give a category id; a group gives an empty value.
    if (role == CategoryId && !childItems.isEmpty())
        return {};
    if (column < 0 || column >= columnData.size())
        return {};
    return columnData.at(column).value(role);
}

int CategoryTreeItem::row() const
{
    // The root has no parent to be listed in and counts as row 0.
    if (!m_parentItem)
        return 0;
    return int(m_parentItem->childItems.indexOf(const_cast<CategoryTreeItem *>(this)));
}

#include "moc_CategoryTreeItem.cpp"
