/*
 * Sends one GET for a list and walks the rows of its reply. The two functions meet only through
 * the caller: the callback given to send() gets the raw result and may hand it to forEachRow(),
 * which sorts out failures and missing bodies.
 */
#include "ServiceListRequest.h"

#include "tools/http/HttpOrigin.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/logging/Logging.h"

namespace ServiceListRequest {

void send(const QString &path, QObject *context, Delivery delivery,
    const std::function<void(const HttpResult &)> &onReply)
{
    // Connected before get() starts the request, so its finish cannot be missed; `onReply` is
    // captured by value because the caller's function object may be gone by then.
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    request->setUrlQueryItems({});
    // A queued answer runs for whatever the list was asked for, as a direct one.
    QObject::connect(
        request, &HttpRequest::finished, context,
        [origin = HttpOrigin::ofSend(), onReply](const HttpResult &result) {
            // In force only while the callback runs.
            const HttpOrigin::Scope scope(origin);
            onReply(result);
        },
        delivery == Delivery::Queued ? Qt::QueuedConnection : Qt::DirectConnection);
    request->get(path);
}

void forEachRow(
    const QString &path, const HttpResult &result, const std::function<void(const QVariantMap &)> &row)
{
    if (!result.isSuccess()) {
        qCWarning(lcLists).noquote() << "The list" << path << "could not be loaded:" << result.status
                                     << result.errorText;
        return;
    }
    // A success may come without a parser, which counts as no rows and logs nothing.
    if (!result.parser)
        return;
    for (QVariantMap values = result.parser->first(); !values.isEmpty(); values = result.parser->next())
        row(values);
}

} // namespace ServiceListRequest
