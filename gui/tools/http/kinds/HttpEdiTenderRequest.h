#pragma once

#include "tools/http/HttpRequest.h"

// Operations on EDI load tenders: results carry an HttpEdiTenderResultParser.
class HttpEdiTenderRequest : public HttpRequest
{
    Q_OBJECT

public:
    explicit HttpEdiTenderRequest(QObject *parent = nullptr);

protected:
    QSharedPointer<HttpResult> createResult(QObject *parent) const override;
};
