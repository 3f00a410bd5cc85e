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
    if (!index.isValid() || index.row() >= entries.size() || role != ReasonRole)
        return false;
    entries[index.row()].reason = value.toString();
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> RejectTenderListModel::roleNames() const
{
    return { { IdRole, "tenderId" }, { LoadNumberRole, "loadNumber" }, { ReasonRole, "reason" } };
}

void RejectTenderListModel::append(uint id, const QString &loadNumber, const QString &reason)
{
    const int row = int(entries.size());
    beginInsertRows({}, row, row);
    entries.append({ id, loadNumber, reason });
    endInsertRows();
}

void RejectTenderListModel::clear()
{
    beginResetModel();
    entries.clear();
    endResetModel();
}

std::pair<uint, QString> RejectTenderListModel::takeFirst()
{
    if (entries.isEmpty())
        return { 0, QString() };
    beginRemoveRows({}, 0, 0);
    const Entry entry = entries.takeFirst();
    endRemoveRows();
    return { entry.id, entry.reason };
}
