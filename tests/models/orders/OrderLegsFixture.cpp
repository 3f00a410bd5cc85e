/*
 * Each helper sends one request to the local service, blocks in waitForResult() until the outcome
 * is there, and hands plain Qt values back to the test. Failure shows as an empty value or false
 * and does not stop the test, so the caller has to check what it gets.
 */
#include "OrderLegsFixture.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QUrlQuery>

namespace OrderLegsFixture {

QString create(const QString &path, const QVariantMap &fields)
{
    HttpRequest request;
    request.post(path, HttpParams(fields));
    const HttpResult result = HttpTestSupport::waitForResult(request);
    // "" covers a refusal, a result without a parser and a record without an id alike.
    return result.isSuccess() && result.parser ? result.parser->first().value("id").toString() : QString();
}

bool act(const QString &path, const QVariantMap &fields)
{
    HttpRequest request;
    request.post(path, HttpParams(fields));
    return HttpTestSupport::waitForResult(request).isSuccess();
}

QStringList seed(const QString &path, const QVariantList &records)
{
    HttpRequest request;
    // The import kinds answer a bulk write with counts unless asked for the records.
    request.postBulk(path, records, QUrlQuery(QStringLiteral("answer=records")));
    const HttpResult result = HttpTestSupport::waitForResult(request);
    // The parser's empty row ends the loop.
    QStringList ids;
    if (result.isSuccess() && result.parser)
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            ids.append(row.value("id").toString());
    return ids;
}

QVariantMap read(const QString &path)
{
    HttpRequest request;
    request.get(path);
    const HttpResult result = HttpTestSupport::waitForResult(request);
    return result.parser ? result.parser->first() : QVariantMap();
}

QVariantMap lastBody(LocalServer &server, const QString &pathPattern)
{
    const QVariantList log = server.requestLog(pathPattern);
    // last() must not be called on an empty list, hence the check first.
    return log.isEmpty() ? QVariantMap() : log.last().toMap().value("body").toMap();
}

} // namespace OrderLegsFixture

