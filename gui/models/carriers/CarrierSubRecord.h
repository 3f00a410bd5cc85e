#pragma once

#include "tools/db/ForeignKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QString>
#include <QVariantMap>

// What the records kept under a carrier share: their one-shot requests, the
// first row of a reply and their paths, which exist only for a carrier id
// that is a record key.
namespace carriers {

inline HttpRequest *newRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

inline QVariantMap firstRow(const HttpResult &result)
{
    return result.parser ? result.parser->first() : QVariantMap();
}

// "carriers/<carrier>/<segment>[/<id>]", each id one percent-encoded path
// segment; empty without a valid carrier (or a valid id when one is asked).
inline QString subPath(const DB::ForeignKey &carrier, const char *segment, const QString &id = QString())
{
    if (!carrier.isValid())
        return QString();
    QString path = HttpPath::format(u"carriers/%1/%2", carrier.toString(), QLatin1String(segment));
    if (id.isNull())
        return path;
    const DB::ForeignKey record(id);
    return record.isValid() ? HttpPath::of(path, record) : QString();
}

} // namespace carriers
