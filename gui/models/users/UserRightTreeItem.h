#pragma once

#include "UserRight.h"

#include <QList>
#include <QVariant>

// One node of the rights tree: a group or a right. An item owns its children.
class UserRightTreeItem
{
public:
    enum DataType { Label = 0, State = 1, RightId = 2, Visible = 3 };

    UserRightTreeItem(const UserRight &right, UserRightTreeItem *parent);
    explicit UserRightTreeItem(UserRightTreeItem *parent = nullptr);
    ~UserRightTreeItem();

    UserRightTreeItem(const UserRightTreeItem &) = delete;
    UserRightTreeItem &operator=(const UserRightTreeItem &) = delete;

    bool appendChild(UserRightTreeItem *item);
    UserRightTreeItem *child(int row) const;
    int childCount() const { return int(m_children.size()); }
    int columnCount() const { return 1; }
    UserRightTreeItem *parent() const { return m_parent; }
    int childNumber() const;

    QVariant data(DataType type) const;
    bool setData(const QVariant &value, DataType type);

    // Sets the state; Checked and Unchecked also go to every item below, and
    // every ancestor up to (not including) the root follows its children.
    void toggle(Qt::CheckState state);

    void setUserRight(const UserRight &right);
    UserRight userRight() const { return m_right; }
    bool isVisible() const { return m_visible; }

private:
    void setStateBelow(Qt::CheckState state);
    void recomputeFromChildren();

    QList<UserRightTreeItem *> m_children;
    UserRight m_right;
    UserRightTreeItem *m_parent = nullptr;
    bool m_visible = true;
};
