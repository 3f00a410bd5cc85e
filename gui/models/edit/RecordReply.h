#pragma once

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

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
