/*
 * Keeps the chat channel list in step with the service. Full loads are merged into the rows held,
 * while server events and answered requests change single rows or start another load. Changes
 * asked for by the user reach the rows only after the service has accepted them; a refusal is
 * passed on through error(). Rows can move while a request runs, so handlers carry the channel id
 * and look up the row when the answer arrives. Each row has its own members model, which lives as
 * long as the row.
 */
#include "ChannelListModel.h"

#include "models/messaging/HttpChannelRequest.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/ServerEventType.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonObject>
#include <QTimer>

namespace {

// A request that reports once and then deletes itself; an answer that comes
// after `context` is gone is dropped.
template<typename Request, typename Handler> Request *sendOnce(QObject *context, Handler handler)
{
    // The handler is connected before the request is handed back, and the caller starts it with
    // get, post, put or delete. The request must be on the heap because it outlives the calling
    // function.
    auto *request = new Request();
    request->setAutoDelete(true);
    QObject::connect(request, &HttpRequest::finished, context, handler);
    return request;
}

uint signedInUser()
{
    return RightsChecker::getInstance()->getUserId();
}

} // namespace

ChannelListModel::ChannelListModel(QObject *parent)
    : ContactsModel(parent)
{
    // The types are registered before the first load, whose rows carry members and last messages
    // as values inside a QVariantMap.
    registerMetaTypes();
    MembersModel::registerMetaTypes();
    connect(HttpManager::instance(), &HttpManager::newEvent, this, &ChannelListModel::handleEvents);
    getChannels();
}

void ChannelListModel::registerMetaTypes()
{
    qRegisterMetaType<ChannelListModel::LastMessage>("ChannelListModel::LastMessage");
}

void ChannelListModel::refreshChannels()
{
    getChannels();
}

void ChannelListModel::getChannels()
{
    // The rows stay until the answer: it refreshes the channels held, appends
    // the new ones and drops those the service no longer lists. A channel
    // added while the request ran is newer than the answer and stays; so
    // does the list an answer of an earlier load would leave behind.
    const quint64 load = ++lastLoad;
    // The ids held at the moment of asking. Only these may be dropped by the answer: with 1, 2 and
    // 3 asked, 4 added meanwhile and an answer of 1, 3 and 5, channel 2 goes, 4 stays and 5 is
    // appended.
    const QList<QVariant> asked = getIdentifiers();
    auto *request = sendOnce<HttpChannelRequest>(this, [this, load, asked](const HttpResult &result) {
        // Each load takes a higher number, so when loads 7 and 8 overlap, the answer to 7 is
        // ignored whichever arrives first.
        if (load != lastLoad)
            return;
        // A failed load leaves the rows as they are and does not emit loaded().
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        QList<QVariant> stale;
        for (const QVariant &id : getIdentifiers()) {
            if (asked.contains(id))
                stale.append(id);
        }
        if (result.parser) {
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
                channelHandler(row);
                // The id is converted to uint to match the type the rows store, so that the two
                // QVariants compare as the same value.
                stale.removeAll(QVariant(row.value(QStringLiteral("id")).toUInt()));
            }
        }
        removeChannelsFromModel(stale);
        Q_EMIT loaded();
    });
    request->get(QStringLiteral("chat/channels"));
}

// Updates the row of a known channel or adds a new one at the end. The id decides, so a channel
// listed twice in one answer still gets a single row.
void ChannelListModel::channelHandler(const QVariantMap &channel)
{
    if (contains(channel.value(QStringLiteral("id")).toString())) {
        refreshChannel(channel);
        return;
    }
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    appendChannel(channel, row);
    endInsertRows();
}

bool ChannelListModel::contains(const QString &id) const
{
    for (const Contact &contact : items) {
        if (contact.identifiers.toString() == id)
            return true;
    }
    return false;
}

// Updates a channel in place. The row and its members model object are kept and only their
// contents change, so whatever is bound to that model stays valid.
void ChannelListModel::refreshChannel(const QVariantMap &channel)
{
    const uint id = channel.value(QStringLiteral("id")).toUInt();
    const int row = getIndexById(id);
    if (row < 0)
        return;
    const QModelIndex at = index(row);
    if (auto *members = qobject_cast<MembersModel *>(getMembersModel(id))) {
        // The members are replaced before the name is worked out, because an unnamed channel takes
        // its name from them.
        members->setItems(
            channel.value(QStringLiteral("members")).value<QList<MembersModel::ChannelMember>>());
        QString name = channel.value(QStringLiteral("name")).toString();
        if (name.isEmpty())
            name = makeNameChannel(channel.value(QStringLiteral("type")).toString(), members);
        setData(at, name, NameRole);
    }
    const auto last = channel.value(QStringLiteral("lastMessage")).value<LastMessage>();
    setData(at, channel.value(QStringLiteral("unreadMessagesCount")).toUInt(), UnreadCountRole);
    setData(at, last.body, LastMessageRole);
    setData(at, last.createdDate, LastMessageDateRole);
}

// Fills a new row but does not announce it: the caller must wrap the call in beginInsertRows() and
// endInsertRows() for the same row number.
void ChannelListModel::appendChannel(const QVariantMap &channel, int row)
{
    const uint id = channel.value(QStringLiteral("id")).toUInt();
    const auto memberList
        = channel.value(QStringLiteral("members")).value<QList<MembersModel::ChannelMember>>();
    // Owned by this model as QObject parent, and released earlier by removeChannelFromModel() when
    // its row goes.
    auto *members = new MembersModel(this);
    members->setItems(memberList);
    Contact contact;
    contact.type = channel.value(QStringLiteral("type")).toString();
    contact.name = channel.value(QStringLiteral("name")).toString();
    if (contact.name.isEmpty())
        contact.name = makeNameChannel(contact.type, members);
    contact.identifiers = QVariant(id);
    contact.unreadCount = channel.value(QStringLiteral("unreadMessagesCount")).toUInt();
    contact.lastMessage = channel.value(QStringLiteral("lastMessage")).value<LastMessage>().body;
    contact.lastMessageDate = channel.value(QStringLiteral("lastActivity")).toDateTime();
    contact.membersModel = members;
    items.insert(row, contact);
    // Asked for only once the item is in the list, since the photo's answer finds its row by
    // channel id. Other channel types get no photo.
    if (contact.type == QLatin1String("DM"))
        loadIcon(id, memberList);
}

// Builds the name shown for a channel that has none: the member names joined by commas. A direct
// message leaves out the signed-in user, so that it is called after the other person.
QString ChannelListModel::makeNameChannel(const QString &type, QObject *membersModel) const
{
    auto *members = qobject_cast<MembersModel *>(membersModel);
    if (!members)
        return {};
    QStringList names = members->getMemberNames();
    if (type == QLatin1String("DM")) {
        // A direct message has two members in either order. If the one at row 1 is the signed-in
        // user, that name is removed, otherwise the one at row 0: for members A and B with B
        // signed in, "A" remains.
        const int own
            = members->data(members->index(1), MembersModel::UserIdRole).toUInt() == signedInUser() ? 1 : 0;
        names.removeAll(members->data(members->index(own), MembersModel::NameRole).toString());
    }
    return names.join(QStringLiteral(", "));
}

void ChannelListModel::loadIcon(const uint &channelId, const QList<MembersModel::ChannelMember> &members)
{
    // The first member with a driver id supplies the photo. A direct message between two users has
    // none, so no request is sent.
    for (const MembersModel::ChannelMember &member : members) {
        if (member.driverId != 0) {
            loadDriverPhoto(channelId, uint(member.driverId));
            return;
        }
    }
}

void ChannelListModel::loadDriverPhoto(const uint &channelId, uint driverId)
{
    auto *request = sendOnce<HttpRequest>(this, [this, channelId](const HttpResult &result) {
        // A failed request or an empty photo is passed over without error(), and the row keeps the
        // icon it has.
        if (result.isSuccess() && !result.file.content.isEmpty())
            updateChannelIcon(channelId, result.file.content);
    });
    request->getMedia(HttpPath::format(u"drivers/%1/photo", driverId), false);
}

void ChannelListModel::updateChannelIcon(const uint &channelId, const QByteArray &bytes)
{
    if (channelId == 0)
        return;
    const int row = getIndexById(channelId);
    if (row >= 0)
        setData(index(row), bytes, IconRole);
}

// Applies what the service pushes. A new message carries enough to update its row directly, while
// an unread event makes the whole list load again.
void ChannelListModel::handleEvents(int action, const QVariantMap &data)
{
    if (action == ChatMessageReceived) {
        const QVariantMap message = data.value(QStringLiteral("message")).toMap();
        const uint channel = message.value(QStringLiteral("chatChannelId")).toUInt();
        updateLastMessage(channel, message.value(QStringLiteral("body")).toString(),
            DateHelper::toSystemTimeZone(message.value(QStringLiteral("createdDate")).toDateTime()), false);
        incrementUnreadCount(channel);
    } else if (action == ChatChannelUnread) {
        // The zero timer starts the load from the event loop, after the handling of this event has
        // returned.
        QTimer::singleShot(0, this, &ChannelListModel::refreshChannels);
    }
}

void ChannelListModel::updateLastMessage(
    uint channelId, const QString &body, const QDateTime &createdDate, bool useCurrentChannel)
{
    const int row = getIndexById(channelId);
    if (row >= 0) {
        setData(index(row), body, LastMessageRole);
        setData(index(row), createdDate, LastMessageDateRole);
    }
    // Emitted whether or not the channel has a row here; the flag is passed through untouched for
    // the receiver to judge.
    Q_EMIT switchToChannel(channelId, useCurrentChannel);
}

void ChannelListModel::incrementUnreadCount(uint channelId)
{
    const int row = getIndexById(channelId);
    if (row >= 0)
        setData(index(row), data(index(row), UnreadCountRole).toInt() + 1, UnreadCountRole);
}

// Sets the whole unread count of the row to zero. This is a local change and sends nothing to the
// service.
void ChannelListModel::markLastMessageAsRead(uint channelId)
{
    const int row = getIndexById(channelId);
    if (row >= 0)
        setData(index(row), 0u, UnreadCountRole);
}

// Asks for a channel of exactly two members, the signed-in user first. For user 3 and driver 7 the
// members are {"userId": 3} and {"driverId": 7}.
void ChannelListModel::newDmChannel(uint id, bool isDriver)
{
    QJsonArray members;
    members.append(QJsonObject { { QStringLiteral("userId"), qint64(signedInUser()) } });
    members.append(
        QJsonObject { { isDriver ? QStringLiteral("driverId") : QStringLiteral("userId"), qint64(id) } });
    newChannel(QStringLiteral("DM"), members);
}

// Starts a new channel from the members of the current one plus one more person; the current
// channel itself is left unchanged.
void ChannelListModel::newMultiChannel(uint currentChannelId, int driverId, int userId)
{
    auto *current = qobject_cast<MembersModel *>(getMembersModel(currentChannelId));
    if (!current)
        return;
    // Each member is sent under one key only, and a driver id other than 0 wins: (0, 5) becomes
    // {"userId": 5} and (9, 0) becomes {"driverId": 9}.
    const auto entry = [](qint64 driver, qint64 user) {
        return driver != 0 ? QJsonObject { { QStringLiteral("driverId"), driver } }
                           : QJsonObject { { QStringLiteral("userId"), user } };
    };
    QJsonArray members;
    members.append(entry(driverId, userId));
    for (int row = 0; row < current->rowCount(); ++row) {
        const QModelIndex at = current->index(row);
        members.append(entry(current->data(at, MembersModel::DriverIdRole).toUInt(),
            current->data(at, MembersModel::UserIdRole).toUInt()));
    }
    newChannel(QStringLiteral("Channel"), members);
}

void ChannelListModel::newChannel(const QString &type, const QJsonArray &members)
{
    auto *request = sendOnce<HttpChannelRequest>(this, [this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        const QVariantMap channel = result.parser ? result.parser->first() : QVariantMap();
        if (channel.isEmpty())
            return;
        const uint id = channel.value(QStringLiteral("id")).toUInt();
        // An existing direct message comes back as it is: its row is refreshed,
        // not added a second time.
        if (getIndexById(id) >= 0) {
            refreshChannel(channel);
        } else {
            // A channel just created goes to the top of the list, unlike those found by a load,
            // which go to the end.
            beginInsertRows(QModelIndex(), 0, 0);
            appendChannel(channel, 0);
            endInsertRows();
        }
        // Comes after the row is in place, so a receiver can look the channel up by this id at
        // once.
        Q_EMIT newChannelCreated(id);
    });
    HttpParams params;
    params.insert(QStringLiteral("type"), type);
    // Sent empty on purpose: when the channel comes back unnamed, the row's name is made from its
    // members.
    params.insert(QStringLiteral("name"), QString());
    params.insert(QStringLiteral("members"), members.toVariantList());
    request->post(QStringLiteral("chat/channels"), params);
}

void ChannelListModel::appendMemberToChannel(uint channelId, uint memberId, bool isDriver)
{
    if (channelId == 0 || memberId == 0)
        return;
    auto *request = sendOnce<HttpRequest>(this, [this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        // The answer's content is not used; a full reload brings in the new member and the name
        // that may follow from it. The timer lets this handler finish first.
        QTimer::singleShot(0, this, &ChannelListModel::refreshChannels);
    });
    HttpParams params;
    params.insert(isDriver ? QStringLiteral("driverId") : QStringLiteral("userId"), memberId);
    request->post(HttpPath::format(u"chat/channels/%1/members", channelId), params);
}

void ChannelListModel::removeMemberFromChannel(uint channelId, uint memberId)
{
    if (channelId == 0 || memberId == 0)
        return;
    auto *request = sendOnce<HttpRequest>(this, [this, channelId, memberId](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        auto *members = qobject_cast<MembersModel *>(getMembersModel(channelId));
        if (!members)
            return;
        const int row = members->getIndexById(memberId);
        if (row < 0)
            return;
        // Must be read before the row is removed, because afterwards the same row number belongs
        // to another member or to none.
        const uint userId = members->data(members->index(row), MembersModel::UserIdRole).toUInt();
        members->remove(row);
        // Users who take themselves out of a channel lose its row too. A member with user id 0 is
        // not compared with the signed-in user.
        if (userId != 0 && itsMe(userId))
            removeChannelFromModel(channelId);
    });
    request->deleteResource(HttpPath::format(u"chat/channels/%1/members/%2", channelId, memberId));
}

void ChannelListModel::renameChannel(uint channelId, const QString &name)
{
    if (channelId == 0)
        return;
    auto *request = sendOnce<HttpRequest>(this, [this, channelId, name](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        // The row is searched for only now, as the channel may have moved or gone since the
        // request was sent.
        const int row = getIndexById(channelId);
        if (row >= 0)
            setData(index(row), name, NameRole);
    });
    HttpParams params;
    params.insert(QStringLiteral("name"), name);
    request->put(HttpPath::format(u"chat/channels/%1", channelId), params);
}

void ChannelListModel::removeChannel(uint channelId)
{
    if (channelId == 0)
        return;
    auto *request = sendOnce<HttpRequest>(this, [this, channelId](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        removeChannelFromModel(channelId);
    });
    request->deleteResource(HttpPath::format(u"chat/channels/%1", channelId));
}

// Finds the direct message with a driver, or -1. Larger channels are skipped even if the driver is
// in them, so the result is a one-to-one conversation.
int ChannelListModel::getIndexByDriverId(uint driverId) const
{
    for (int row = 0; row < items.size(); ++row) {
        const Contact &contact = items.at(row);
        auto *members = qobject_cast<MembersModel *>(contact.membersModel);
        if (contact.type != QLatin1String("DM") || !members)
            continue;
        for (int m = 0; m < members->rowCount(); ++m) {
            if (members->data(members->index(m), MembersModel::DriverIdRole).toUInt() == driverId)
                return row;
        }
    }
    return -1;
}

int ChannelListModel::getIndexById(uint id) const
{
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row).identifiers.toUInt() == id)
            return row;
    }
    return -1;
}

bool ChannelListModel::itsMe(uint userId) const
{
    return userId == signedInUser();
}

// Takes ids and not row numbers, since each removal shifts the rows below it.
void ChannelListModel::removeChannelsFromModel(const QList<QVariant> &ids)
{
    for (const QVariant &id : ids)
        removeChannelFromModel(id.toUInt());
}

void ChannelListModel::removeChannelFromModel(uint channelId)
{
    const int row = getIndexById(channelId);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // Scheduled while the item still holds the pointer. The deferred delete keeps the members
    // model alive until control returns to the event loop, so views can let go of it during the
    // row removal.
    if (items.at(row).membersModel)
        items.at(row).membersModel->deleteLater();
    items.removeAt(row);
    endRemoveRows();
    // Follows endRemoveRows(), so receivers of the signal see the list already without the row.
    switchChannelAfterRemove(row);
}

void ChannelListModel::switchChannelAfterRemove(int row)
{
    if (row < 0)
        return;
    if (items.isEmpty()) {
        Q_EMIT switchToChannel(noChannel, false);
        return;
    }
    // The row below has moved up into the removed place and is chosen next; if the last row went,
    // the choice wraps to the top. Of three rows, removing row 1 selects the new row 1, and
    // removing row 2 selects row 0.
    const int next = row >= items.size() ? 0 : row;
    Q_EMIT switchToChannel(items.at(next).identifiers.toUInt(), false);
}

#include "moc_ChannelListModel.cpp"
