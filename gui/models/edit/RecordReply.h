#pragma once

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include "models/tables/TableModel.h"
#include "tools/db/ForeignKey.h"

#include <QVariantMap>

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

// Asks "<owner path>/<id>/counters" for the record's files and gives their
// number to the files tab; a failed answer changes nothing, an id that is
// no key asks nothing.
inline void askFilesCount(QObject *context, const QString &ownerPath, const QString &id, TableModel *files)
{
    if (!DB::ForeignKey(id).isValid())
        return;
    HttpRequest *request = newRecordRequest();
    QObject::connect(
        request, &HttpRequest::finished, context,
        [files](const HttpResult &result) {
            if (result.isSuccess())
                files->setTotalCount(firstRowOf(result).value(QStringLiteral("files")).toInt());
        },
        Qt::QueuedConnection);
    request->get(QStringLiteral("%1/%2/counters").arg(ownerPath, HttpRequest::percentEncoded(id)));
}
