#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The members of one chat channel: users and drivers, each with the id of
// their membership record (what a removal names).
class MembersModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        NameRole = Qt::UserRole + 1,
        MemberIdRole,
        DriverIdRole, // no name: the channel list reads it
        UserIdRole,
        IconRole, // no name
    };

    struct ChannelMember
    {
        qint32 id = 0;
        qint32 userId = 0;
        qint32 driverId = 0; // not 0: the member is a driver
        QString name;
        QByteArray avatar; // left empty by the channel reply parser

        friend bool operator==(const ChannelMember &a, const ChannelMember &b)
        {
            return a.id == b.id && a.userId == b.userId && a.driverId == b.driverId && a.name == b.name
                && a.avatar == b.avatar;
        }
    };

    explicit MembersModel(QObject *parent = nullptr);

    static void registerMetaTypes();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;

    void setItems(const QList<ChannelMember> &members);
    void append(uint id, uint driverId, uint userId, const QString &name);
    void remove(int row);
    QStringList getMemberNames() const;
    // The row of the member record id (the last such row); -1 when none.
    int getIndexById(uint id) const;
    void clear();

private:
    QList<ChannelMember> members;
};

Q_DECLARE_METATYPE(MembersModel::ChannelMember)
Q_DECLARE_METATYPE(QList<MembersModel::ChannelMember>)
