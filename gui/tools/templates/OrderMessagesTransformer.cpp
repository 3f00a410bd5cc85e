/*
 * Builds the template path of one order, with the pay-unit flag as its query, and emits the text
 * that comes back.
 */
#include "OrderMessagesTransformer.h"

#include "MessageTemplateRequest.h"
#include "tools/http/HttpPath.h"

#include <QUrl>
#include <QUrlQuery>

OrderMessagesTransformer::OrderMessagesTransformer(uint orderId, bool sendPayUnit, QObject *parent)
    : QObject(parent)
    , orderId(orderId)
    , sendPayUnit(sendPayUnit)
{ }

void OrderMessagesTransformer::transformOrder()
{
    QUrlQuery query;
    query.addQueryItem(
        QStringLiteral("sendPayUnit"), sendPayUnit ? QStringLiteral("true") : QStringLiteral("false"));
    // Order 7 with the flag set gives "orders/7/message-template?sendPayUnit=true"; QUrl joins
    // path and query.
    QUrl url(HttpPath::format(u"orders/%1/message-template", orderId));
    url.setQuery(query);
    MessageTemplateRequest::send(
        url.toString(), this, [this](const QString &message) { Q_EMIT orderTransformed(message); });
}

#include "moc_OrderMessagesTransformer.cpp"
