#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// The chat channels of the messaging pages. For now only the record of a
// channel's last message, which the channel reply parser builds; the list
// model itself comes with the chat pages.
class ChannelListModel
{
public:
    struct LastMessage
    {
        QDateTime createdDate;
        QDateTime modifiedDate;
        QString type;
        QString body;
        qint32 chatChannelId = 0;
        qint32 id = 0;

        friend bool operator==(const LastMessage &a, const LastMessage &b)
        {
            return a.createdDate == b.createdDate && a.modifiedDate == b.modifiedDate && a.type == b.type
                && a.body == b.body && a.chatChannelId == b.chatChannelId && a.id == b.id;
        }
    };

    static void registerMetaTypes();
};

Q_DECLARE_METATYPE(ChannelListModel::LastMessage)
