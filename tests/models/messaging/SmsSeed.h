#pragma once

#include "common/LocalServer.h"

#include <QJsonDocument>
#include <QJsonObject>

// The demo's text-message people (Maria Lopez at +17735550142, the group
// Regional of Maria, Tom Becker and Dana Whitfield) and a
// text a driver sends the company through the service's test hook.
namespace SmsSeed {

inline constexpr const char *mariaPhone = "+17735550142";

// The new text's id, 0 when refused.
inline qint64 inbound(LocalServer &server, qint64 driverId, const QString &body)
{
    const QJsonObject text { { "driverId", driverId }, { "body", body } };
    const auto reply
        = server.exchange("POST", "/test/sms/inbound", QJsonDocument(text).toJson(QJsonDocument::Compact));
    if (reply.status != 201)
        return 0;
    return QJsonDocument::fromJson(reply.body).object().value("id").toInteger();
}

} // namespace SmsSeed
