/*
 * Keeps a tree of check boxes consistent. A full state set through setData() goes to toggle(),
 * which copies it to everything below and then works out the groups above from their children. The
 * item without a parent is the root and is left out of that upward pass.
 */
#include "UserRightTreeItem.h"

UserRightTreeItem::UserRightTreeItem(const UserRight &right, UserRightTreeItem *parent)
    : m_right(right)
    , m_parent(parent)
{ }

UserRightTreeItem::UserRightTreeItem(UserRightTreeItem *parent)
    : m_parent(parent)
{ }

// Frees the whole subtree. The item does not leave its parent's list, so an appended item has to
// be freed through its parent.
UserRightTreeItem::~UserRightTreeItem()
{
    qDeleteAll(m_children);
}

// Takes ownership but does not set the item's parent; it must have been constructed with this one,
// or toggle() climbs the wrong branch.
bool UserRightTreeItem::appendChild(UserRightTreeItem *item)
{
    Q_ASSERT(item);
    m_children.append(item);
    return true;
}

UserRightTreeItem *UserRightTreeItem::child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

// The root counts as row 0; an item not yet appended to its parent gives -1.
int UserRightTreeItem::childNumber() const
{
    return m_parent ? int(m_parent->m_children.indexOf(this)) : 0;
}

QVariant UserRightTreeItem::data(DataType type) const
{
    switch (type) {
    case Label:
        return m_right.rightLabel();
    case State:
        return int(m_right.rightState());
    case RightId:
        return m_right.rightID();
    case Visible:
        return m_visible ? 1 : 0;
    }
    return {};
}

bool UserRightTreeItem::setData(const QVariant &value, DataType type)
{
    switch (type) {
    case Visible:
        m_visible = value.toBool();
        return true;
    case State: {
        // A text that is no number reads as Unchecked; a number that names
        // no check state is refused rather than stored.
        const int state = value.toInt();
        if (state < Qt::Unchecked || state > Qt::Checked)
            return false;
        toggle(Qt::CheckState(state));
        return true;
    }
    case Label:
    case RightId:
        break;
    }
    return false;
}

// A partial state is stored on this item alone, as it says nothing definite about the children.
void UserRightTreeItem::toggle(Qt::CheckState state)
{
    m_right.setRightState(state);
    if (state == Qt::PartiallyChecked)
        return;
    for (UserRightTreeItem *item : std::as_const(m_children))
        item->setStateBelow(state);
    // Nearest ancestor first, because each group reads the states its children have just received.
    for (UserRightTreeItem *ancestor = m_parent; ancestor && ancestor->m_parent;
         ancestor = ancestor->m_parent)
        ancestor->recomputeFromChildren();
}

// Goes down only; toggle() updates the ancestors once afterwards.
void UserRightTreeItem::setStateBelow(Qt::CheckState state)
{
    m_right.setRightState(state);
    for (UserRightTreeItem *item : std::as_const(m_children))
        item->setStateBelow(state);
}

// Checked plus Unchecked gives PartiallyChecked, and so does a single partial child, which clears
// both flags.
void UserRightTreeItem::recomputeFromChildren()
{
    bool allChecked = true;
    bool noneChecked = true;
    for (const UserRightTreeItem *item : std::as_const(m_children)) {
        const Qt::CheckState state = item->m_right.rightState();
        allChecked = allChecked && state == Qt::Checked;
        noneChecked = noneChecked && state == Qt::Unchecked;
    }
    m_right.setRightState(allChecked ? Qt::Checked : noneChecked ? Qt::Unchecked : Qt::PartiallyChecked);
}

// Replaces label, state and id without spreading the state to children or ancestors.
void UserRightTreeItem::setUserRight(const UserRight &right)
{
    if (m_right != right)
        m_right = right;
}
