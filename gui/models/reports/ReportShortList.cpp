/*
 * Sends the requests that fill a report's item list and turns their answers into ids, names and
 * list items. The caller keeps the slot that remembers the running request, so each slot's newer
 * send replaces only its own older one.
 */
#include "ReportShortList.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

void ReportShortList::send(QObject *context, QPointer<HttpRequest> &slot, const QString &path,
    const QList<std::pair<QString, QString>> &query, std::function<void(const HttpResult &)> done)
{
    // This only cuts the older request off from `context`; it is not stopped here.
    if (slot)
        QObject::disconnect(slot, nullptr, context, nullptr);
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    request->setUrlQueryItems(query);
    slot = request;
    QObject::connect(request, &HttpRequest::finished, context, std::move(done));
    request->get(path);
}

bool ReportShortList::isRecordId(const QString &id)
{
    if (id.isEmpty())
        return false;
    for (const QChar c : id)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // The digit loop has already refused "+5" and " 5", which toUInt() would accept. Here
    // "4294967296" fails through `ok` and "0" through the value test.
    bool ok = false;
    const uint value = id.toUInt(&ok, 10);
    return ok && value > 0;
}

QList<std::pair<QString, QString>> ReportShortList::rowsOf(const HttpResult &result)
{
    QList<std::pair<QString, QString>> rows;
    if (!result.parser)
        return rows;
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
        rows.append({ row.value(QStringLiteral("id")).toString(), row.value(QStringLiteral("name")).toString() });
    return rows;
}

ListMenuItemsModel::Item ReportShortList::item(const QString &id, const QString &text)
{
    ListMenuItemsModel::Item item;
    item.id = id;
    item.text = text;
    return item;
}
