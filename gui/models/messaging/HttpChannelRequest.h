#pragma once

#include "tools/http/HttpRequest.h"

// Chat-channel lists: results carry an HttpChannelResultParser.
class HttpChannelRequest : public HttpRequest
{
    Q_OBJECT

public:
    explicit HttpChannelRequest(QObject *parent = nullptr);

protected:
    QSharedPointer<HttpResult> createResult(QObject *parent) const override;
};
