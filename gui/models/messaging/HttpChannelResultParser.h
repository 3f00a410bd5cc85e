#pragma once

#include "models/messaging/ChannelListModel.h"
#include "models/messaging/MembersModel.h"
#include "tools/http/HttpResultParser.h"

// Chat channels: the default channel fields, then "lastMessage" (a
// ChannelListModel::LastMessage) and "members" (a list of
// MembersModel::ChannelMember) at the end of every row.
class HttpChannelResultParser : public HttpResultParser
{
    Q_OBJECT

public:
    explicit HttpChannelResultParser(QObject *parent = nullptr);

    QStringList defaultFields() const;
    void parseDocument(const QJsonDocument &document) override;
    void appendObject(const QJsonObject &object, int row);
    // The last message's dates are taken as the reply gives them.
    ChannelListModel::LastMessage parseLastMessage(const QJsonObject &object) const;
    QList<MembersModel::ChannelMember> parseMembers(const QJsonArray &members) const;
};
