#pragma once

#include "UserRight.h"

#include <QAbstractItemModel>
#include <QList>
#include <QPair>

#include <memory>

class UserRightTreeItem;

// The rights editor of the user page: a tree of tri-state check boxes, one
// item per group of the rights catalogue and one per right, laid out like the
// group tree of RightsChecker. It is filled from a rights string, keeps every
// group's box in step with its members and gives the resulting rights string
// back. Items of features the company has switched off are marked not
// visible (UserRightsTreeFilterModel hides them) but keep their states.
class UserRightsTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum RightType { RightState = Qt::UserRole + 1, RightLabel, RightVisible };
    Q_ENUM(RightType)

    explicit UserRightsTreeModel(QObject *parent = nullptr);
    ~UserRightsTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rebuilds the whole tree for a rights string; indexes taken before are
    // invalid afterwards.
    Q_INVOKABLE void fillRightsTree(const QString &rightsHex);
    // The rights string of the rights now checked, in canonical form.
    Q_INVOKABLE QString rightsHex() const;

    void clearTree();
    void appendGroup(const QList<UserRight> &rights, const QPair<QString, Qt::CheckState> &group);
    int topLevelItemCount() const;
    UserRightTreeItem *itemByIndex(const QModelIndex &index) const;
    void handleUserRightNodeVisability(UserRightTreeItem *item) const;

private:
    void emitStateChanged(const QModelIndex &parent);

    std::unique_ptr<UserRightTreeItem> m_root;
    bool hideShop = false;
    bool hideEdiTenders = false;
    bool hideSmartReport = false;
};
