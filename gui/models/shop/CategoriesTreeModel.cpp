/*
 * Builds a category tree from text lines that start with an id and offers it as a Qt item model.
 * treeRoot holds the whole tree for the model's lifetime, while rootItem is the item whose
 * children form the top rows; a derived class may move it, within a model reset. Indexes carry
 * item pointers, and an invalid index stands for rootItem.
 */
#include "CategoriesTreeModel.h"

#include <QStack>

CategoriesTreeModel::CategoriesTreeModel(const QList<QString> &lines, QObject *parent)
    : QAbstractItemModel(parent)
{
    treeRoot = new CategoryTreeItem({ { { CategoryTreeItem::Name, QStringLiteral("Categories") } } });
    rootItem = treeRoot;
    setupModelData(lines, treeRoot);
}

CategoriesTreeModel::~CategoriesTreeModel()
{
    // Not rootItem, which may point to an item inside the tree.
    delete treeRoot;
}

// One pass in line order. A line one step deeper than the one before goes
// under the last item placed; a line of the same depth as the one before,
// though deeper than the recorded depth, stays its sibling ("10." after
// "9."); a shallower line goes back up until the recorded depth fits. The
// item a level was opened with never leaves the stack, whatever the lines.
void CategoriesTreeModel::setupModelData(const QList<QString> &lines, CategoryTreeItem *parent)
{
    // Depth is the length of the id before the first space. With "1. A", "1.1 B", "2. C" the
    // depths are 2, 3, 2: B is deeper than A and goes under it, then C takes the stack back to the
    // root.
    QStack<CategoryTreeItem *> parents;
    parents.push(parent);
    QStack<qsizetype> indents;
    indents.push(0);
    qsizetype previousIndent = -1;
    for (const QString &line : lines) {
        qsizetype indent = line.indexOf(QLatin1Char(' '));
        if (indent < 0)
            indent = line.size();
        const QStringList parts = line.split(QLatin1Char(' '));
        // A line without a space has no name after its id; it is skipped and leaves the recorded
        // depth as it was.
        if (parts.size() < 2)
            continue;
        const CategoryTreeItem::ColumnData data { { { CategoryTreeItem::Name, line },
            { CategoryTreeItem::ID, parts.first() }, { CategoryTreeItem::CategoryId, parts.first() } } };
        if (indent > indents.top()) {
            if (indent != previousIndent && parents.top()->childCount() > 0) {
                parents.push(parents.top()->child(parents.top()->childCount() - 1));
                indents.push(indent);
            } else if (indent == previousIndent) {
                // Only the depth is recorded, not a new parent, so indents can grow longer than
                // parents.
                indents.push(indent);
            }
        } else {
            while (indents.top() > indent) {
                indents.pop();
                // Because indents can be the longer stack, this check keeps the opening item in
                // place while depths are still being removed.
                if (parents.size() > 1)
                    parents.pop();
            }
        }
        parents.top()->appendChild(new CategoryTreeItem(data, parents.top()));
        previousIndent = indent;
    }
}

CategoryTreeItem *CategoriesTreeModel::itemOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<CategoryTreeItem *>(index.internalPointer()) : rootItem;
}

QModelIndex CategoriesTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    CategoryTreeItem *child = itemOf(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

// Stops at rootItem even if that has a parent of its own, so the top rows of the level shown have
// no parent index.
QModelIndex CategoriesTreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    CategoryTreeItem *parentItem = itemOf(index)->parentItem();
    if (!parentItem || parentItem == rootItem)
        return {};
    return createIndex(parentItem->row(), 0, parentItem);
}

// Only column 0 has children, as is usual for Qt tree models.
int CategoriesTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return itemOf(parent)->childCount();
}

int CategoriesTreeModel::columnCount(const QModelIndex &parent) const
{
    return itemOf(parent)->columnCount();
}

QVariant CategoriesTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    return itemOf(index)->data(index.column(), role);
}

QVariant CategoriesTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    return rootItem->data(section, role);
}

Qt::ItemFlags CategoriesTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractItemModel::flags(index);
}

// Depth first: an item, then everything below it, then its next sibling. The first match in that
// order wins.
CategoryTreeItem *CategoriesTreeModel::findByData(
    QList<CategoryTreeItem *> items, const QVariant &value, int role) const
{
    for (CategoryTreeItem *item : std::as_const(items)) {
        if (item->data(0, role) == value)
            return item;
        if (CategoryTreeItem *found = findByData(item->children(), value, role))
            return found;
    }
    return nullptr;
}

// Start index, hit limit and flags are ignored; the search is for equality and covers only what
// lies below rootItem. The list has exactly one entry, an invalid index when nothing is found, so
// callers must test the index and not the length.
QModelIndexList CategoriesTreeModel::match(
    const QModelIndex &, int role, const QVariant &value, int, Qt::MatchFlags) const
{
    CategoryTreeItem *found = findByData(rootItem->children(), value, role);
    return { found ? createIndex(found->row(), 0, found) : QModelIndex() };
}

QHash<int, QByteArray> CategoriesTreeModel::roleNames() const
{
    return { { CategoryTreeItem::ID, "categoryId" }, { CategoryTreeItem::Name, "categoryName" } };
}

#include "moc_CategoriesTreeModel.cpp"
