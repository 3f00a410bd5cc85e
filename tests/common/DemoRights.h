#pragma once

#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <optional>

// A demo sign-in seeded with a set of rights of its own, through the staff
// page's door as the administrator signed in now.
namespace DemoRights {

// The answer of a request sent now, or nullopt when none came.
inline std::optional<QJsonObject> demoRightsAnswer(HttpRequest &request)
{
    QSignalSpy done(&request, &HttpRequest::finished);
    if (!done.wait(10000))
        return std::nullopt;
    const HttpResult result = done.first().at(0).value<HttpResult>();
    if (!result.isSuccess())
        return std::nullopt;
    return result.document.object();
}

// Gives the staff record that signs in as `email` exactly `rights` (a
// rights string as the users page keeps it); the string it held before, to
// put back, or nullopt when the record or the save was not answered.
inline std::optional<QString> setRightsString(const QString &email, const QString &rights)
{
    HttpRequest list;
    list.get(QStringLiteral("users/list?fields=id,email&limit=1000"));
    const auto rows = demoRightsAnswer(list);
    if (!rows)
        return std::nullopt;
    QString id;
    for (const QJsonValue row : rows->value(QLatin1String("items")).toArray())
        if (row.toObject().value(QLatin1String("email")).toString() == email)
            id = QString::number(row.toObject().value(QLatin1String("id")).toInteger());
    if (id.isEmpty())
        return std::nullopt;
    HttpRequest read;
    read.get(QStringLiteral("users/") + id);
    const auto record = demoRightsAnswer(read);
    if (!record)
        return std::nullopt;
    HttpRequest save;
    HttpParams body;
    body.insert(QStringLiteral("rights"), rights);
    save.put(QStringLiteral("users/") + id, body);
    if (!demoRightsAnswer(save))
        return std::nullopt;
    return record->value(QLatin1String("rights")).toString();
}

// The same with the rights named.
inline std::optional<QString> setRights(const QString &email, const QList<RightsChecker::Right> &rights)
{
    return setRightsString(email, RightsChecker::rightsToHexString(rights));
}

} // namespace DemoRights
