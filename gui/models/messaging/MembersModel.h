#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

// The members of a chat channel. For now only the member record, which the
// channel reply parser builds; the list model itself comes with the chat
// pages.
class MembersModel
{
public:
    struct ChannelMember
    {
        qint32 id = 0;
        qint32 userId = 0;
        qint32 driverId = 0;
        QString name;
        QByteArray avatar; // left empty by the channel reply parser

        friend bool operator==(const ChannelMember &a, const ChannelMember &b)
        {
            return a.id == b.id && a.userId == b.userId && a.driverId == b.driverId && a.name == b.name
                && a.avatar == b.avatar;
        }
    };

    static void registerMetaTypes();
};

Q_DECLARE_METATYPE(MembersModel::ChannelMember)
Q_DECLARE_METATYPE(QList<MembersModel::ChannelMember>)
