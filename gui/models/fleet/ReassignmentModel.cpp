/*
 * Turns a JSON reply into a flat list of groups with check boxes and answers questions about the
 * user's choices. setItems fills m_groups and setChecked changes single boxes in it; the query
 * methods read that same list when called, so their answers follow the latest ticks. Some queries
 * look at every box, while isChecked and checkedAssets go by the first box of a kind.
 */
#include "ReassignmentModel.h"

#include <QVariantMap>

ReassignmentModel::ReassignmentModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int ReassignmentModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_groups.size());
}

QVariant ReassignmentModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_groups.size())
        return {};
    const Group &group = m_groups.at(index.row());
    switch (role) {
    case TitleRole:
        return group.title;
    case DescriptionRole:
        return group.description;
    // The boxes go out as a list of maps, because a delegate can read map entries by name but not
    // the private struct. It is a copy: changes have to come back through setChecked.
    case CheckmarksRole: {
        QVariantList checkmarks;
        checkmarks.reserve(group.checkmarks.size());
        for (const Checkmark &checkmark : group.checkmarks) {
            checkmarks.append(QVariantMap { { QStringLiteral("title"), checkmark.title },
                { QStringLiteral("reassignment"), checkmark.reassignment },
                { QStringLiteral("checked"), checkmark.checked } });
        }
        return checkmarks;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> ReassignmentModel::roleNames() const
{
    return { { TitleRole, "title" }, { DescriptionRole, "description" }, { CheckmarksRole, "checkmarks" } };
}

void ReassignmentModel::setItems(const QJsonArray &items)
{
    beginResetModel();
    m_groups.clear();
    for (const QJsonValue &item : items) {
        const QJsonObject object = item.toObject();
        Group group;
        group.title = object.value(QLatin1String("title")).toString();
        group.description = object.value(QLatin1String("description")).toString();
        group.additional = object.value(QLatin1String("additional")).toObject();
        for (const QJsonValue &value : object.value(QLatin1String("checkmarks")).toArray()) {
            const QJsonObject checkmark = value.toObject();
            const QJsonValue kind = checkmark.value(QLatin1String("reassignment"));
            // Only a whole number names a kind; anything else is "none".
            const bool whole = kind.isDouble() && kind.toDouble() == double(kind.toInt());
            // The number 3 is kept as 3, while 2.5, the text "3" or a missing value gives -1. The
            // box itself is kept in either case and starts ticked.
            group.checkmarks.append(
                { checkmark.value(QLatin1String("title")).toString(), whole ? kind.toInt() : -1, true });
        }
        // Dropping a group also drops its "additional" object, so checkedAssets does not offer
        // assets from a group without check boxes.
        if (!group.checkmarks.isEmpty())
            m_groups.append(group);
    }
    endResetModel();
}

void ReassignmentModel::clear()
{
    if (m_groups.isEmpty())
        return;
    beginResetModel();
    m_groups.clear();
    endResetModel();
}

void ReassignmentModel::setChecked(int groupIndex, int checkmarkIndex, bool checked)
{
    if (groupIndex < 0 || groupIndex >= m_groups.size())
        return;
    QList<Checkmark> &checkmarks = m_groups[groupIndex].checkmarks;
    if (checkmarkIndex < 0 || checkmarkIndex >= checkmarks.size())
        return;
    if (checkmarks.at(checkmarkIndex).checked == checked)
        return;
    // The checks above come first because indexing a QList out of range is undefined. An unchanged
    // state has already returned, so views are not told to refresh for nothing.
    checkmarks[checkmarkIndex].checked = checked;
    const QModelIndex row = index(groupIndex, 0);
    Q_EMIT dataChanged(row, row, { CheckmarksRole });
}

QVariantList ReassignmentModel::checkedReassignments() const
{
    QVariantList kinds;
    for (const Group &group : m_groups) {
        for (const Checkmark &checkmark : group.checkmarks) {
            // Ticked boxes of kinds 3, 3 and 2 with an unticked 0 between them give the list 3, 2.
            if (checkmark.checked && !kinds.contains(QVariant(checkmark.reassignment)))
                kinds.append(checkmark.reassignment);
        }
    }
    return kinds;
}

// Searches groups in order, then boxes within a group. The pointer refers into m_groups, so it
// must not be kept across setItems or clear.
const ReassignmentModel::Checkmark *ReassignmentModel::first(int type) const
{
    for (const Group &group : m_groups) {
        for (const Checkmark &checkmark : group.checkmarks) {
            if (checkmark.reassignment == type)
                return &checkmark;
        }
    }
    return nullptr;
}

bool ReassignmentModel::contains(int type) const
{
    return first(type) != nullptr;
}

bool ReassignmentModel::isChecked(int type) const
{
    const Checkmark *checkmark = first(type);
    return checkmark && checkmark->checked;
}

QList<QPair<QString, QString>> ReassignmentModel::checkedAssets(int type) const
{
    // The first box of the kind decides for all groups: if it is cleared the result is empty, even
    // when a later box of that kind is ticked.
    if (!isChecked(type))
        return {};
    const bool cards = type == FuelCard;
    const QLatin1String arrayKey = cards ? QLatin1String("fuelCards") : QLatin1String("transponders");
    const QLatin1String textKey = cards ? QLatin1String("cardNumber") : QLatin1String("transponderNumber");
    QList<QPair<QString, QString>> assets;
    for (const Group &group : m_groups) {
        for (const QJsonValue &value : group.additional.value(arrayKey).toArray()) {
            const QJsonObject asset = value.toObject();
            // toInteger reads the id as a 64-bit number, so ids beyond the int range keep their
            // value before they become text.
            assets.append({ asset.value(textKey).toString(),
                QString::number(asset.value(QLatin1String("id")).toInteger()) });
        }
    }
    return assets;
}

#include "moc_ReassignmentModel.cpp"
