#pragma once

#include "ContactsModel.h"
#include "MembersModel.h"

#include <QDateTime>
#include <QJsonArray>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// The signed-in user's chat conversations: direct messages ("DM") and group
// channels ("Channel"), filled from the service, kept current by the events
// of new messages (1120) and changed channels (1121), and changed on the
// user's request.
class ChannelListModel : public ContactsModel
{
    Q_OBJECT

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

    // The channel id of switchToChannel when no row is left.
    static constexpr uint noChannel = 4294967295u;

    explicit ChannelListModel(QObject *parent = nullptr);

    static void registerMetaTypes();

    Q_INVOKABLE void newDmChannel(uint id, bool isDriver = false);
    Q_INVOKABLE void newMultiChannel(uint currentChannelId, int driverId, int userId);
    Q_INVOKABLE void appendMemberToChannel(uint channelId, uint memberId, bool isDriver = false);
    Q_INVOKABLE void updateLastMessage(
        uint channelId, const QString &body, const QDateTime &createdDate, bool useCurrentChannel = false);
    Q_INVOKABLE void markLastMessageAsRead(uint channelId);
    Q_INVOKABLE void removeMemberFromChannel(uint channelId, uint memberId);
    Q_INVOKABLE void renameChannel(uint channelId, const QString &name);
    Q_INVOKABLE void removeChannel(uint channelId);
    Q_INVOKABLE int getIndexByDriverId(uint driverId) const;
    Q_INVOKABLE int getIndexById(uint id) const;
    Q_INVOKABLE bool itsMe(uint userId) const;

    void getChannels();

Q_SIGNALS:
    void error(const QString &errorText);
    void loaded();
    // A channel made by newDmChannel or newMultiChannel (or the one already
    // held that the service answered) is in the list.
    void newChannelCreated(uint channelId);
    void switchToChannel(uint channelId, bool useCurrentChannel);

private Q_SLOTS:
    void refreshChannels();
    void handleEvents(int action, const QVariantMap &data);

private:
    void newChannel(const QString &type, const QJsonArray &members);
    void channelHandler(const QVariantMap &channel);
    bool contains(const QString &id) const;
    void refreshChannel(const QVariantMap &channel);
    void appendChannel(const QVariantMap &channel, int row);
    QString makeNameChannel(const QString &type, QObject *membersModel) const;
    void loadIcon(const uint &channelId, const QList<MembersModel::ChannelMember> &members);
    void loadDriverPhoto(const uint &channelId, uint driverId);
    void updateChannelIcon(const uint &channelId, const QByteArray &bytes);
    void incrementUnreadCount(uint channelId);
    void removeChannelsFromModel(const QList<QVariant> &ids);
    void removeChannelFromModel(uint channelId);
    void switchChannelAfterRemove(int row);

    quint64 lastLoad = 0; // the load whose answer counts
};

Q_DECLARE_METATYPE(ChannelListModel::LastMessage)
