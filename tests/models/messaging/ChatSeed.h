#pragma once

#include "common/LocalServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

// The demo people the chat tests talk with, and a message written as one
// of them through the service's test hook.
namespace ChatSeed {

inline constexpr uint admin = 2; // admin@northwind, the signed-in user
inline constexpr uint cora = 4;  // Cora Coordinator
inline constexpr uint maria = 1; // driver Maria Lopez
inline constexpr uint tom = 4;   // driver Tom Becker

// Writes `body` in the channel as the user (or, with isDriver, the driver);
// the new message's id, 0 when refused.
inline qint64 write(LocalServer &server, uint channelId, uint memberId, const QString &body, bool isDriver = false)
{
    const QJsonObject message { { isDriver ? "driverId" : "userId", qint64(memberId) }, { "body", body } };
    const auto reply = server.exchange("POST", "/test/chat/channels/" + QByteArray::number(channelId) + "/messages",
        QJsonDocument(message).toJson(QJsonDocument::Compact));
    if (reply.status != 201)
        return 0;
    return QJsonDocument::fromJson(reply.body).object().value("id").toInteger();
}

} // namespace ChatSeed
