#include "HttpChannelResultParser.h"

HttpChannelResultParser::HttpChannelResultParser(QObject *parent)
    : HttpResultParser(parent)
{
    ChannelListModel::registerMetaTypes();
    MembersModel::registerMetaTypes();
    setFields(defaultFields());
}

QStringList HttpChannelResultParser::defaultFields() const
{
    return { QStringLiteral("createdDate"), QStringLiteral("id"), QStringLiteral("lastActivity"),
        QStringLiteral("lastReadMessageId"), QStringLiteral("name"), QStringLiteral("type"),
        QStringLiteral("unreadMessagesCount") };
}

void HttpChannelResultParser::parseDocument(const QJsonDocument &document)
{
    HttpResultParser::parseDocument(document);
    appendFieldName(QStringLiteral("lastMessage"));
    appendFieldName(QStringLiteral("members"));
    if (document.isArray()) {
        const QJsonArray channels = document.array();
        for (int i = 0; i < rows.size() && i < channels.size(); ++i)
            appendObject(channels.at(i).toObject(), i);
    } else if (document.isObject()) {
        appendObject(document.object(), 0);
    }
}

void HttpChannelResultParser::appendObject(const QJsonObject &object, int row)
{
    if (row >= rows.size())
        return;
    rows[row].append(
        QVariant::fromValue(parseLastMessage(object.value(QLatin1String("lastMessage")).toObject())));
    rows[row].append(QVariant::fromValue(parseMembers(object.value(QLatin1String("members")).toArray())));
}

ChannelListModel::LastMessage HttpChannelResultParser::parseLastMessage(const QJsonObject &object) const
{
    ChannelListModel::LastMessage message;
    message.body = object.value(QLatin1String("body")).toString();
    message.chatChannelId = object.value(QLatin1String("chatChannelId")).toInt();
    message.createdDate
        = QDateTime::fromString(object.value(QLatin1String("createdDate")).toString(), Qt::ISODate);
    message.modifiedDate
        = QDateTime::fromString(object.value(QLatin1String("modifiedDate")).toString(), Qt::ISODate);
    message.id = object.value(QLatin1String("id")).toInt();
    message.type = object.value(QLatin1String("type")).toString();
    return message;
}

QList<MembersModel::ChannelMember> HttpChannelResultParser::parseMembers(const QJsonArray &members) const
{
    QList<MembersModel::ChannelMember> list;
    list.reserve(members.size());
    for (const QJsonValue &element : members) {
        const QJsonObject object = element.toObject();
        MembersModel::ChannelMember member;
        member.id = object.value(QLatin1String("id")).toInt();
        member.driverId = object.value(QLatin1String("driverId")).toInt();
        member.userId = object.value(QLatin1String("userId")).toInt();
        member.name = object.value(QLatin1String("name")).toString();
        list.append(member);
    }
    return list;
}

#include "moc_HttpChannelResultParser.cpp"
