/*
 * Turns a rights string into a tree of tri-state items and reads the tree back into a string.
 * fillRightsTree reads the feature switches, then TreeBuilder creates the items group by group,
 * folding the members' states into each group's state on the way up. Edits come in through
 * setData, which leaves the propagation to the item and then announces every row. Each valid index
 * carries a pointer to its item, so items must not be replaced outside a model reset. rightsHex
 * looks only at the leaves, hidden ones included.
 */
#include "UserRightsTreeModel.h"

#include "UserRightTreeItem.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>

namespace {
// Texts of the items that follow company features, as the catalogue shows them.
QString catalogueText(const char *text)
{
    return QCoreApplication::translate("RightsChecker", text);
}

bool featureValue(ConfigurationManager::ConfigurationName name)
{
    return ConfigurationManager::getInstance()->getValue(name, 0).toBool();
}

// Reduces member states to one group state, in any order. Checked then Unchecked clears both flags
// and gives PartiallyChecked; a PartiallyChecked member alone does the same. With no member folded
// in, both flags stay true and the order of the tests in result() yields Checked.
struct GroupState
{
    bool allChecked = true;
    bool noneChecked = true;

    void fold(Qt::CheckState state)
    {
        allChecked = allChecked && state == Qt::Checked;
        noneChecked = noneChecked && state == Qt::Unchecked;
    }
    Qt::CheckState result() const
    {
        return allChecked ? Qt::Checked : noneChecked ? Qt::Unchecked : Qt::PartiallyChecked;
    }
};

// Walks down to the leaves and skips group states, since a partly checked group does not tell
// which of its rights are set. Visibility is not consulted, so rights of hidden items are
// collected too.
void collectRights(const UserRightTreeItem *item, QList<RightsChecker::Right> &rights)
{
    if (item->childCount() == 0) {
        const UserRight right = item->userRight();
        // Group items carry id 0; a group without members grants nothing.
        if (right.rightState() != Qt::Unchecked && right.rightID() != 0)
            rights.append(RightsChecker::Right(right.rightID()));
        return;
    }
    for (int row = 0; row < item->childCount(); ++row)
        collectRights(item->child(row), rights);
}
// Builds the item of one group node with its sub-groups and rights, and gives
// back the group's state.
struct TreeBuilder
{
    // The builder keeps only pointers and references, so the names, the rights string and the
    // model must outlive every build() call.
    const RightsChecker *rights;
    const QMap<int, QString> &names;
    const QString &rightsHex;
    const UserRightsTreeModel *model;

    UserRightTreeItem *build(const RightsChecker::GroupNode *node, UserRightTreeItem *parent) const
    {
        // The Unchecked state is provisional: the real one is known only after the members below
        // have been folded. A group without a name in the map gets an empty label.
        auto *item = new UserRightTreeItem(UserRight(names.value(node->group()), Qt::Unchecked, 0), parent);
        model->handleUserRightNodeVisability(item);

        GroupState state;
        for (const RightsChecker::GroupNode *subGroup : node->subGroups()) {
            UserRightTreeItem *child = build(subGroup, item);
            item->appendChild(child);
            state.fold(child->userRight().rightState());
        }
        const auto entries = rights->getGroupRights(RightsChecker::GroupFlag(node->group()));
        for (const RightsChecker::AppRight &entry : entries) {
            const Qt::CheckState checked = rights->hasRight(rightsHex, entry) ? Qt::Checked : Qt::Unchecked;
            state.fold(checked);
            auto *child = new UserRightTreeItem(UserRight(entry.label, checked, quint32(entry.right)), item);
            item->appendChild(child);
            model->handleUserRightNodeVisability(child);
        }

        // userRight() returns a copy, so the folded state has to be written back with
        // setUserRight(). The enclosing build() call reads it from there to fold it into its own
        // group.
        UserRight group = item->userRight();
        group.setRightState(state.result());
        item->setUserRight(group);
        return item;
    }
};
} // namespace

UserRightsTreeModel::UserRightsTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(std::make_unique<UserRightTreeItem>())
{ }

UserRightsTreeModel::~UserRightsTreeModel() = default;

QModelIndex UserRightsTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    UserRightTreeItem *child = itemByIndex(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex UserRightsTreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    UserRightTreeItem *parentItem = itemByIndex(index)->parent();
    // Top-level items hang from m_root, which has no index of its own, so their parent is the
    // invalid index.
    if (!parentItem || parentItem == m_root.get())
        return {};
    return createIndex(parentItem->childNumber(), 0, parentItem);
}

int UserRightsTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return itemByIndex(parent)->childCount();
}

int UserRightsTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant UserRightsTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const UserRightTreeItem *item = itemByIndex(index);
    switch (role) {
    case RightState:
        return item->data(UserRightTreeItem::State);
    case RightLabel:
        return item->data(UserRightTreeItem::Label);
    case RightVisible:
        return item->data(UserRightTreeItem::Visible);
    default:
        return {};
    }
}

bool UserRightsTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    // Only the check state is editable: a write to the label or visible role
    // must not reach the check box.
    if (role != RightState && role != Qt::EditRole && role != Qt::CheckStateRole)
        return false;
    if (!itemByIndex(index)->setData(value, UserRightTreeItem::State))
        return false;
    // A toggle may change any number of ancestors and descendants: announce
    // every item rather than work out which changed.
    emitStateChanged(QModelIndex());
    return true;
}

void UserRightsTreeModel::emitStateChanged(const QModelIndex &parent)
{
    const int rows = rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex item = index(row, 0, parent);
        Q_EMIT dataChanged(item, item, { RightState });
        emitStateChanged(item);
    }
}

Qt::ItemFlags UserRightsTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> UserRightsTreeModel::roleNames() const
{
    return { { RightState, QByteArrayLiteral("state") }, { RightLabel, QByteArrayLiteral("label") },
        { RightVisible, QByteArrayLiteral("visible") } };
}

UserRightTreeItem *UserRightsTreeModel::itemByIndex(const QModelIndex &index) const
{
    if (index.isValid()) {
        if (auto *item = static_cast<UserRightTreeItem *>(index.internalPointer()))
            return item;
    }
    // An invalid index stands for the root, which lets index() and rowCount() treat the top level
    // like any other.
    return m_root.get();
}

int UserRightsTreeModel::topLevelItemCount() const
{
    return m_root->childCount();
}

void UserRightsTreeModel::clearTree()
{
    beginResetModel();
    m_root = std::make_unique<UserRightTreeItem>();
    endResetModel();
}

void UserRightsTreeModel::appendGroup(
    const QList<UserRight> &rights, const QPair<QString, Qt::CheckState> &group)
{
    beginResetModel();
    auto *groupItem = new UserRightTreeItem(UserRight(group, 0), m_root.get());
    for (const UserRight &right : rights)
        groupItem->appendChild(new UserRightTreeItem(right, groupItem));
    m_root->appendChild(groupItem);
    endResetModel();
}

// Compares the item's label with the translated feature names, so the item must already carry its
// label. It only hides and never shows an item again, so a changed switch needs a new tree.
void UserRightsTreeModel::handleUserRightNodeVisability(UserRightTreeItem *item) const
{
    const QString label = item->userRight().rightLabel();
    if ((hideShop && label == catalogueText("Shop"))
        || (hideEdiTenders && label == catalogueText("EDI Tenders"))
        || (hideSmartReport && label == catalogueText("Smart Report")))
        item->setData(false, UserRightTreeItem::Visible);
}

void UserRightsTreeModel::fillRightsTree(const QString &rightsHex)
{
    // clearTree() runs a complete reset of its own, so it is called before the next one begins
    // rather than inside it.
    clearTree();
    const RightsChecker *rights = RightsChecker::getInstance();
    const QMap<int, QString> names = rights->getGroupsMap();

    beginResetModel();
    // These flags must be set before build(), which consults them for each item it creates. A
    // value of 0 shows the shop but hides the other two features.
    hideShop = featureValue(ConfigurationManager::HideShop);
    hideEdiTenders = !featureValue(ConfigurationManager::EdiTendersEnabled);
    hideSmartReport = !featureValue(ConfigurationManager::SmartReportEnabled);

    const TreeBuilder builder { rights, names, rightsHex, this };
    for (const RightsChecker::GroupNode *node : rights->rootGroup()->subGroups())
        m_root->appendChild(builder.build(node, m_root.get()));
    endResetModel();
}

QString UserRightsTreeModel::rightsHex() const
{
    QList<RightsChecker::Right> rights;
    collectRights(m_root.get(), rights);
    return RightsChecker::rightsToHexString(rights);
}

#include "moc_UserRightsTreeModel.cpp"
