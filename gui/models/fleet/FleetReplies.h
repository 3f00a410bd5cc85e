#pragma once

#include "tools/db/ForeignKey.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QString>
#include <QVariantMap>

// Small pieces the fleet record models share: a one-shot request, the first
// row of a reply and the record-key rule of their owner and id properties.
namespace fleet {

// A request without parent that deletes itself once it has reported.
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

// A reply's id value as a record key text: empty for 0, missing or no number.
inline QString keyText(const QVariant &value)
{
    bool ok = false;
    const uint number = value.toUInt(&ok);
    return ok && number != 0 ? QString::number(number) : QString();
}

// Stores `text` under the record-key rule; true when the key changed.
inline bool assignKey(DB::ForeignKey &key, const QString &text)
{
    const DB::ForeignKey next(text);
    if (key == next)
        return false;
    key = next;
    return true;
}

} // namespace fleet
