/*
 * Shows one level of the tree by making an item the root from which the base class counts and
 * indexes. Searches start at treeRoot instead, so they also find categories outside the level
 * shown.
 */
#include "CategoriesListModel.h"

CategoriesListModel::CategoriesListModel(QObject *parent)
    : CategoriesTreeModel(categoriesList, parent)
{ }

CategoryTreeItem *CategoriesListModel::find(const QString &categoryId) const
{
    return findByData(treeRoot->children(), QVariant(categoryId), CategoryTreeItem::ID);
}

// A null or childless item leaves the current level in place, so callers may pass the result of
// find() unchecked.
void CategoriesListModel::show(CategoryTreeItem *item)
{
    if (!item || item->childCount() == 0)
        return;
    beginResetModel();
    rootItem = item;
    endResetModel();
}

void CategoriesListModel::resetModel(const QString &categoryId)
{
    show(categoryId.isEmpty() ? treeRoot : find(categoryId));
}

void CategoriesListModel::resetHeader(const QString &categoryId)
{
    if (categoryId.isEmpty()) {
        show(treeRoot);
        return;
    }
    // For a top-level category the parent is treeRoot, so the top level appears.
    if (CategoryTreeItem *item = find(categoryId))
        show(item->parentItem());
}

bool CategoriesListModel::hasNext(const QString &categoryId) const
{
    if (categoryId.isEmpty())
        return false;
    const CategoryTreeItem *item = find(categoryId);
    return item && item->childCount() > 0;
}

QString CategoriesListModel::getCategoryName(const QString &categoryId)
{
    if (categoryId.isEmpty())
        return {};
    for (const QString &line : categoriesList)
        if (line.startsWith(categoryId))
            return line;
    return {};
}

#include "moc_CategoriesListModel.cpp"
