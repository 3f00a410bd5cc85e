/*
 * Bypasses the list parser by calling HttpRequest::createResult directly, past the override in
 * HttpListRequest.
 */
#include "HttpListSearchRequest.h"

HttpListSearchRequest::HttpListSearchRequest(QObject *parent)
    : HttpListRequest(parent)
{ }

QSharedPointer<HttpResult> HttpListSearchRequest::createResult(QObject *parent) const
{
    return HttpRequest::createResult(parent);
}

#include "moc_HttpListSearchRequest.cpp"
