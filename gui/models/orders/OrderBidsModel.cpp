/*
 * Holds one bid for an edit page and posts it to its order as a new record. The setters emit the
 * shared dataChanged only when a value really differs, and saveModel turns the fields into request
 * parameters. Its reply handler stores the id and the error text, then ends the save with saved.
 * The order id must be set before saving, because it is part of the request path.
 */
#include "OrderBidsModel.h"

#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

OrderBidsModel::OrderBidsModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/OrderBidsPage.qml"), parent)
{ }

void OrderBidsModel::setComment(const QString &comment)
{
    if (m_comment == comment)
        return;
    m_comment = comment;
    Q_EMIT dataChanged();
}

void OrderBidsModel::setPrice(double price)
{
    if (m_price == price)
        return;
    m_price = price;
    Q_EMIT dataChanged();
}

void OrderBidsModel::setCarrierId(const QString &id)
{
    // The text is turned into a key first, so that key is compared with key.
    const DB::ForeignKey key(id);
    if (m_carrierId == key)
        return;
    m_carrierId = key;
    Q_EMIT dataChanged();
}

void OrderBidsModel::setOrderId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (m_orderId == key)
        return;
    m_orderId = key;
    Q_EMIT dataChanged();
}

QString OrderBidsModel::getBidStatusName(const Status &status)
{
    switch (status) {
    case Unapproved:
        return tr("Unapproved");
    case Approved:
        return tr("Approved");
    case Rejected:
        return tr("Rejected");
    }
    // Reached for a number outside the enum, such as Status(7).
    return QString();
}

void OrderBidsModel::clear()
{
    // The order id is kept, so an emptied form still posts to the same order. Writing the members
    // directly gives one dataChanged, not one for each field.
    m_comment.clear();
    m_price = 0;
    m_carrierId = DB::ForeignKey();
    Q_EMIT dataChanged();
}

void OrderBidsModel::saveModel()
{
    // A bid is never changed once stored; the save still ends, so the window
    // does not stay busy.
    if (!isNew()) {
        Q_EMIT saved(false);
        return;
    }
    HttpParams params;
    params.insert(QStringLiteral("comments"), m_comment);
    params.insert(QStringLiteral("price"), m_price);
    params.insert(QStringLiteral("carrierId"), m_carrierId);
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // A reply without a parser reads as an empty row, which makes the id an empty string.
            const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
            setId(row.value(QStringLiteral("id")).toString());
            // Stored before saved is emitted, so a directly connected slot already reads this
            // reply's error.
            m_errorText = result.errorText;
            Q_EMIT saved(result.isSuccess());
        },
        Qt::QueuedConnection);
    request->post(HttpPath::format(u"orders/%1/bids", m_orderId.toString()), params, 0);
}

#include "moc_OrderBidsModel.cpp"
