#include "HttpChannelRequest.h"

#include "HttpChannelResultParser.h"

HttpChannelRequest::HttpChannelRequest(QObject *parent)
    : HttpRequest(parent)
{ }

QSharedPointer<HttpResult> HttpChannelRequest::createResult(QObject *parent) const
{
    return QSharedPointer<HttpResult>(
        new HttpResult(new HttpChannelResultParser(parent), parent), &QObject::deleteLater);
}

#include "moc_HttpChannelRequest.cpp"
