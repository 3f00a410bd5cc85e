/*
 * Sends a template request and reduces its result to one text, with message() doing the reduction
 * inside the finished handler.
 */
#include "MessageTemplateRequest.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

namespace MessageTemplateRequest {

QString message(const HttpResult &result)
{
    // The parser pointer may be null, so it is tested before use.
    if (!result.isSuccess() || !result.parser)
        return QString();
    return result.parser->first().value(QStringLiteral("message")).toString();
}

void send(const QString &path, QObject *context, std::function<void(const QString &)> done)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems({});
    // Connected before get(), so the handler is in place when the request starts.
    QObject::connect(
        request, &HttpRequest::finished, context,
        [done = std::move(done)](const HttpResult &result) { done(message(result)); }, Qt::QueuedConnection);
    request->get(path);
}

} // namespace MessageTemplateRequest
