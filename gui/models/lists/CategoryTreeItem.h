#pragma once

#include <QObject>

// The roles of the part-category tree: the category's text and, for a
// category without sub-categories, its identifier.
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
};
