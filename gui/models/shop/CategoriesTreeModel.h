#pragma once

#include "models/lists/CategoryTreeItem.h"

#include <QAbstractItemModel>
#include <QStringList>

// The part categories as a tree, built once from numbered lines ("1. ...",
// "1.1. ...", "1.1.1. ..."): a line's depth follows from where its first
// space stands, that is from the length of its number. The rows under the
// top index are the children of rootItem, which a one-level list may move
// up and down the tree; treeRoot owns every item.
class CategoriesTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit CategoriesTreeModel(const QList<QString> &lines, QObject *parent = nullptr);
    ~CategoriesTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Always one index: the first item, depth first over the whole shown
    // tree, whose value for the role equals the value; an invalid index
    // when none does. Start, hit count and flags play no part.
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits = 1,
        Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Depth first, parents before their children; null when nothing matches.
    CategoryTreeItem *findByData(QList<CategoryTreeItem *> items, const QVariant &value, int role) const;

protected:
    void setupModelData(const QList<QString> &lines, CategoryTreeItem *parent);

    CategoryTreeItem *rootItem;
    CategoryTreeItem *treeRoot;

private:
    CategoryTreeItem *itemOf(const QModelIndex &index) const;
};
