/*
 * Works as a queue that a view can edit: append() adds tenders at the back, setReason() or
 * setData() fills in the reason, and takeFirst() removes them from the front. Each change is
 * announced to attached views, and an unchanged reason is not.
 */
#include "RejectTenderListModel.h"

RejectTenderListModel::RejectTenderListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int RejectTenderListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(entries.size());
}

QVariant RejectTenderListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= entries.size())
        return {};
    const Entry &entry = entries.at(index.row());
    switch (role) {
    case IdRole:
        return entry.id;
    case LoadNumberRole:
        return entry.loadNumber;
    case ReasonRole:
        return entry.reason;
    default:
        return {};
    }
}

bool RejectTenderListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Id and load number are fixed once appended; writing them is refused.
    if (!index.isValid() || index.row() >= entries.size() || role != ReasonRole)
        return false;
    const QString reason = value.toString();
    if (entries.at(index.row()).reason == reason)
        return false;
    entries[index.row()].reason = reason;
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> RejectTenderListModel::roleNames() const
{
    return { { IdRole, "id" }, { LoadNumberRole, "loadNumber" }, { ReasonRole, "reason" } };
}

void RejectTenderListModel::append(uint id, const QString &loadNumber, const QString &reasonCode)
{
    const int row = int(entries.size());
    beginInsertRows({}, row, row);
    entries.append({ id, loadNumber, reasonCode });
    endInsertRows();
}

void RejectTenderListModel::setReason(uint index, const QString &value)
{
    // A negative number passed from QML wraps to a huge unsigned value and is turned away here
    // too.
    if (index >= uint(entries.size()))
        return;
    // The parameter hides the index() method, hence this->.
    setData(this->index(int(index)), value, ReasonRole);
}

void RejectTenderListModel::clear()
{
    beginResetModel();
    entries.clear();
    endResetModel();
}

std::pair<uint, QString> RejectTenderListModel::takeFirst()
{
    // Removing from an empty list is invalid, so this comes before beginRemoveRows(). An id of 0
    // alone does not prove the list was empty, since append() accepts 0.
    if (entries.isEmpty())
        return { 0, QString() };
    beginRemoveRows({}, 0, 0);
    // Copied out, because the row is gone once removal ends.
    const Entry entry = entries.takeFirst();
    endRemoveRows();
    return { entry.id, entry.reason };
}

#include "moc_RejectTenderListModel.cpp"
