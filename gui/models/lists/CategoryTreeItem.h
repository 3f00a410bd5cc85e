#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QVariant>

// One category of the part-category tree. An item owns its children
// (through childItems, not as QObject children) and answers its values by
// role: the category's whole line, its id and, for a category without
// sub-categories, the id again.
class CategoryTreeItem : public QObject
{
    Q_OBJECT

public:
    enum CategoriesRoles {
        Name = 0,
        ID = 256,
        CategoryId = 257,
    };
    Q_ENUM(CategoriesRoles)

    using ColumnData = QList<QMap<int, QVariant>>;

    explicit CategoryTreeItem(const ColumnData &data = {}, CategoryTreeItem *parentItem = nullptr);
    ~CategoryTreeItem() override;

    void appendChild(CategoryTreeItem *child);
    // Null for a row outside the children.
    CategoryTreeItem *child(int row) const;
    int childCount() const { return int(childItems.size()); }
    int columnCount() const { return int(columnData.size()); }
    // Invalid for a missing column or role; CategoryId is invalid while the
    // item has children.
    QVariant data(int column, int role) const;
    // The position among the parent's children; 0 without a parent.
    int row() const;
    CategoryTreeItem *parentItem() const { return m_parentItem; }
    const QList<CategoryTreeItem *> &children() const { return childItems; }

private:
    QList<CategoryTreeItem *> childItems;
    ColumnData columnData;
    CategoryTreeItem *m_parentItem;
};
