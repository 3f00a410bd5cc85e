#pragma once

#include "HttpListRequest.h"

// "%1/list/search": a list request whose reply is a plain array of rows,
// read by the generic parser.
class HttpListSearchRequest : public HttpListRequest
{
    Q_OBJECT

public:
    explicit HttpListSearchRequest(QObject *parent = nullptr);

protected:
    QSharedPointer<HttpResult> createResult(QObject *parent) const override;
};
