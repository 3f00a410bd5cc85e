#pragma once

#include "common/LocalServer.h"

#include <QList>
#include <QStringList>
#include <QUrlQuery>
#include <QVariant>

// Reading the local service's request log in the tests: the queries a path
// received and the names of their items.
namespace RequestLog {

// The logged queries of a path for one method, oldest first.
inline QList<QUrlQuery> queries(LocalServer &server, const QString &path, const QString &method = "GET")
{
    QList<QUrlQuery> out;
    for (const QVariant &entry : server.requestLog(path)) {
        if (entry.toMap().value("method").toString() == method)
            out.append(QUrlQuery(entry.toMap().value("query").toString()));
    }
    return out;
}

// The item names of a query, in the order they were sent.
inline QStringList names(const QUrlQuery &query)
{
    QStringList out;
    for (const auto &item : query.queryItems())
        out.append(item.first);
    return out;
}

} // namespace RequestLog
