#pragma once

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include "models/tables/TableModel.h"
#include "tools/db/ForeignKey.h"

#include <QVariantMap>

#include <functional>

// A request of a record model: made without parent, it deletes itself once
// it has reported.
inline HttpRequest *newRecordRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

// The first row of a reply; empty when it has none.
inline QVariantMap firstRowOf(const HttpResult &result)
{
    return result.parser ? result.parser->first() : QVariantMap();
}

// Sends GET `path`; `handle` takes the answer on a later turn of the event
// loop, and not at all once `context` is gone.
inline void getQueued(QObject *context, const QString &path, std::function<void(const HttpResult &)> handle)
{
    HttpRequest *request = newRecordRequest();
    QObject::connect(request, &HttpRequest::finished, context, std::move(handle), Qt::QueuedConnection);
    request->get(path);
}

// Asks "<owner path>/<id>/counters" for the record's files and gives their
// number to the files tab; a failed answer changes nothing, an id that is
// no key asks nothing.
inline void askFilesCount(QObject *context, const QString &ownerPath, const QString &id, TableModel *files)
{
    if (!DB::ForeignKey(id).isValid())
        return;
    getQueued(context, QStringLiteral("%1/%2/counters").arg(ownerPath, HttpRequest::percentEncoded(id)),
        [files](const HttpResult &result) {
            if (result.isSuccess())
                files->setTotalCount(firstRowOf(result).value(QStringLiteral("files")).toInt());
        });
}
