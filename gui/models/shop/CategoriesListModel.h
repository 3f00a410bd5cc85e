#pragma once

#include "CategoriesTreeModel.h"

#include <QStringList>

// One level of the built-in part categories at a time, the top level at
// first: the stock window steps down into a category with sub-categories
// and back up, and keeps the path itself.
class CategoriesListModel : public CategoriesTreeModel
{
    Q_OBJECT

public:
    // The catalogue, the client's one source of part categories.
    static const QStringList categoriesList;

    explicit CategoriesListModel(QObject *parent = nullptr);

    // Shows the sub-categories of the category ("" the top level); an
    // unknown id or one without sub-categories changes nothing.
    Q_INVOKABLE void resetModel(const QString &categoryId);
    // Shows the level that holds the category ("" the top level).
    Q_INVOKABLE void resetHeader(const QString &categoryId);
    Q_INVOKABLE bool hasNext(const QString &categoryId) const;

    // The first catalogue line that begins with the text; empty for none.
    static QString getCategoryName(const QString &categoryId);

private:
    CategoryTreeItem *find(const QString &categoryId) const;
    void show(CategoryTreeItem *item);
};
