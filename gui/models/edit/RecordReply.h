#pragma once

#include "tools/http/HttpOrigin.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include "models/tables/TableModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpPath.h"

#include <QList>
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
// loop, and not at all once `context` is gone. It runs for whatever the
// request was sent for (HttpOrigin), as a direct answer would.
inline void getQueued(QObject *context, const QString &path, std::function<void(const HttpResult &)> handle)
{
    HttpRequest *request = newRecordRequest();
    QObject::connect(
        request, &HttpRequest::finished, context,
        [origin = HttpOrigin::ofSend(), handle = std::move(handle)](const HttpResult &result) {
            const HttpOrigin::Scope scope(origin);
            handle(result);
        },
        Qt::QueuedConnection);
    request->get(path);
}

// One tab table and the key its rows are counted under in a record's
// "counters" answer.
struct TabCounter
{
    const char *key;
    TableModel *table;
};

// Asks "<owner path>/<id>/counters" and gives each tab table its number; a
// failed answer changes nothing, an id that is no key asks nothing. The
// tables belong to `context`, which the answer is dropped without.
inline void askCounters(
    QObject *context, const QString &ownerPath, const QString &id, QList<TabCounter> tables)
{
    if (!DB::ForeignKey(id).isValid())
        return;
    getQueued(context, HttpPath::of(ownerPath, id, "counters"),
        [tables = std::move(tables)](const HttpResult &result) {
            if (!result.isSuccess())
                return;
            const QVariantMap counts = firstRowOf(result);
            for (const TabCounter &counter : tables)
                counter.table->setTotalCount(counts.value(QLatin1String(counter.key)).toInt());
        });
}

// The same for a record whose only counted tab is its files.
inline void askFilesCount(QObject *context, const QString &ownerPath, const QString &id, TableModel *files)
{
    askCounters(context, ownerPath, id, { { "files", files } });
}
