#include "MembersModel.h"

MembersModel::MembersModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void MembersModel::registerMetaTypes()
{
    qRegisterMetaType<MembersModel::ChannelMember>("MembersModel::ChannelMember");
    qRegisterMetaType<QList<MembersModel::ChannelMember>>("QList<MembersModel::ChannelMember>");
}

int MembersModel::rowCount(const QModelIndex &) const
{
    return int(members.size());
}

QVariant MembersModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= members.size())
        return {};
    const ChannelMember &member = members.at(index.row());
    switch (role) {
    case NameRole:
        return member.name;
    case MemberIdRole:
        return uint(member.id);
    case DriverIdRole:
        return uint(member.driverId);
    case UserIdRole:
        return uint(member.userId);
    case IconRole:
        return member.avatar;
    default:
        return {};
    }
}

bool MembersModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= members.size())
        return false;
    if (data(index, role) == value)
        return false;
    if (role == NameRole)
        members[index.row()].name = value.toString();
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

bool MembersModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (count <= 0 || members.isEmpty() || row < 0 || row >= members.size())
        return false;
    const int last = qMin(row + count, int(members.size())) - 1;
    beginRemoveRows(parent, row, last);
    members.erase(members.begin() + row, members.begin() + last + 1);
    endRemoveRows();
    return true;
}

QHash<int, QByteArray> MembersModel::roleNames() const
{
    return { { NameRole, "name" }, { MemberIdRole, "memberId" }, { UserIdRole, "userId" } };
}

void MembersModel::setItems(const QList<ChannelMember> &list)
{
    beginResetModel();
    members = list;
    endResetModel();
}

void MembersModel::append(uint id, uint driverId, uint userId, const QString &name)
{
    const int row = int(members.size());
    beginInsertRows(QModelIndex(), row, row);
    members.append({ qint32(id), qint32(userId), qint32(driverId), name, {} });
    endInsertRows();
}

void MembersModel::remove(int row)
{
    removeRows(row, 1, QModelIndex());
}

QStringList MembersModel::getMemberNames() const
{
    QStringList names;
    for (const ChannelMember &member : members)
        names.append(member.name);
    return names;
}

int MembersModel::getIndexById(uint id) const
{
    int found = -1;
    for (int row = 0; row < members.size(); ++row) {
        if (uint(members.at(row).id) == id)
            found = row;
    }
    return found;
}

void MembersModel::clear()
{
    beginResetModel();
    members.clear();
    endResetModel();
}

#include "moc_MembersModel.cpp"
