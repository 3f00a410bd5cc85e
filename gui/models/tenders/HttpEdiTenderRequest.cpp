/*
 * Gives each tender request a result whose parser also collects the reply's warnings.
 */
#include "HttpEdiTenderRequest.h"

#include "HttpEdiTenderResultParser.h"

HttpEdiTenderRequest::HttpEdiTenderRequest(QObject *parent)
    : HttpRequest(parent)
{ }

QSharedPointer<HttpResult> HttpEdiTenderRequest::createResult(QObject *parent) const
{
    // deleteLater puts off deletion to the event loop, so the last pointer may go while the result
    // is still emitting.
    return QSharedPointer<HttpResult>(
        new HttpResult(new HttpEdiTenderResultParser(parent), parent), &QObject::deleteLater);
}

#include "moc_HttpEdiTenderRequest.cpp"
