#pragma once

#include "models/users/UserModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QJsonArray>
#include <QJsonObject>

#include <QSignalSpy>
#include <QTest>

// Steps the staff user tests share.
namespace UserTestSupport {

// Loads and waits until the record frame has finished the load. The record
// window's name goes first, as the edit factory gives it.
inline bool loadAndWait(UserModel &user, const QString &id)
{
    if (user.tableName().isEmpty())
        user.setTableName(QStringLiteral("users"));
    QSignalSpy loaded(&user, &EditModel::loaded);
    user.load(id);
    return (loaded.count() > 0 || loaded.wait(10000))
        && QTest::qWaitFor([&user] { return !user.loading(); }, 10000);
}

// Waits until a request sent now has been answered, and with it what the
// client sent before.
inline bool flush()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    QSignalSpy done(request, &HttpRequest::finished);
    request->get(QStringLiteral("quickbooks-providers/companies-with-charges"));
    return done.wait(10000);
}

// The id of the record of `kind` named `name` (empty when none), so that
// tests name the demo's records instead of counting on their ids.
inline QString idByName(const QString &kind, const QString &name)
{
    HttpRequest request;
    QSignalSpy done(&request, &HttpRequest::finished);
    request.get(QStringLiteral("%1/list?fields=id,name&limit=1000").arg(kind));
    if (!done.wait(10000))
        return QString();
    const QJsonArray rows = done.first().at(0).value<HttpResult>().document.object().value(QLatin1String("items")).toArray();
    for (const QJsonValue row : rows)
        if (row.toObject().value(QLatin1String("name")).toString() == name)
            return QString::number(row.toObject().value(QLatin1String("id")).toInteger());
    return QString();
}

// The id of the staff user named `name` (empty when none).
inline QString userIdByName(const QString &name)
{
    return idByName(QStringLiteral("users"), name);
}

} // namespace UserTestSupport
