/*
 * Fetches stock orders, turns each row into a purchase order and sends them one by one in
 * ascending id order. A pass of processList() takes the lowest id left in m_stockOrders and either
 * starts one dependency export or sends the order. The order leaves the map only when it waits for
 * nothing more, so the pass after a dependency export finds it in front again. Until then a
 * missing list id is held as a marker of kind and local id. The list ids gained on the way stay in
 * m_vendorListIds and m_partListIds for the orders that follow.
 */
#include "QBStockOrdersProcessor.h"

#include "QBPartsProcessor.h"
#include "QBRequestProcessor.h"
#include "QBVendorsProcessor.h"
#include "QuickBooksConfig.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/quickbooks/QBPurchaseOrder.h"
#include "tools/quickbooks/QBReferenceMarker.h"

#include <QCoreApplication>

namespace {

const QString qbStockOrdersProcessorVendorKind = QStringLiteral("Vendor");
const QString qbStockOrdersProcessorPartKind = QStringLiteral("Part");

} // namespace

using namespace QBReferenceMarker;

QBStockOrdersProcessor::QBStockOrdersProcessor(QObject *parent)
    : IQBProcessor(parent)
{
    m_itemPattern = tr("Stock Order %1. Error %2: %3");
}

void QBStockOrdersProcessor::unlink(uint companyId, const QString &id)
{
    IQBProcessor::unlink(companyId, id, STOCK_ORDER);
}

void QBStockOrdersProcessor::init()
{
    m_stockOrders.clear();
    fetch(QStringLiteral("stock-orders"));
}

void QBStockOrdersProcessor::handleResponse(const HttpResult &result)
{
    if (result.parser) {
        // An empty row ends the list. The map sorts by id, and a repeated id would replace the
        // earlier order, which stays a child of this processor.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            auto *order = new QBPurchaseOrder(this);
            order->id = row.value(QStringLiteral("qbListId")).toString();
            order->vendorListId = row.value(QStringLiteral("companyQbListId")).toString();
            if (order->vendorListId.isEmpty())
                order->vendorListId
                    = make(qbStockOrdersProcessorVendorKind, row.value(QStringLiteral("vendorId")).toUInt());
            for (const QVariant &value : row.value(QStringLiteral("parts")).toList()) {
                const QVariantMap part = value.toMap();
                QBPurchaseOrderLine line;
                line.itemListId = part.value(QStringLiteral("qbListId")).toString();
                if (line.itemListId.isEmpty())
                    line.itemListId
                        = make(qbStockOrdersProcessorPartKind, part.value(QStringLiteral("partId")).toUInt());
                // Fixed decimals whatever the input: a price of 12.5 is sent as 12.50 and a
                // quantity of 2 as 2.000.
                line.rate = QString::number(part.value(QStringLiteral("price")).toDouble(), 'f', 2);
                line.quantity = QString::number(part.value(QStringLiteral("quantity")).toDouble(), 'f', 3);
                line.amount = QString::number(part.value(QStringLiteral("amount")).toDouble(), 'f', 2);
                order->lines.append(line);
            }
            m_stockOrders.insert(row.value(QStringLiteral("id")).toUInt(), order);
        }
    }
    Q_EMIT initialized(int(m_stockOrders.size()));
}

QList<QString> QBStockOrdersProcessor::dependenciesList(
    QBPurchaseOrder *order, const QString &kind, const QHash<uint, QString> &listIds) const
{
    return waitingIds(order->lines, kind, listIds, m_emptyListId);
}

void QBStockOrdersProcessor::replaceDependencies(
    QBPurchaseOrder *order, const QString &kind, QHash<uint, QString> &listIds)
{
    replaceMarkers(order->lines, kind, listIds, m_emptyListId);
}

void QBStockOrdersProcessor::processList()
{
    if (m_stockOrders.isEmpty()) {
        Q_EMIT finished();
        return;
    }
    const auto first = m_stockOrders.begin();
    QBPurchaseOrder *order = first.value();
    if (isMarker(order->vendorListId)) {
        const uint vendorId = idOf(order->vendorListId);
        if (m_vendorListIds.contains(vendorId)) {
            order->vendorListId = m_vendorListIds.value(vendorId);
        } else {
            // The order stays in the map while the vendor is exported. If that brings no list id,
            // the reference becomes m_emptyListId instead of the marker, and QuickBooks' answer
            // decides.
            exportDependencies(new QBVendorsProcessor(this), { QString::number(vendorId) }, m_vendorListIds,
                [this, order, vendorId] {
                    order->vendorListId = m_vendorListIds.value(vendorId, m_emptyListId);
                });
            return;
        }
    }
    const QList<QString> parts = dependenciesList(order, qbStockOrdersProcessorPartKind, m_partListIds);
    if (!parts.isEmpty()) {
        exportDependencies(new QBPartsProcessor(this), parts, m_partListIds,
            [this, order] { replaceDependencies(order, qbStockOrdersProcessorPartKind, m_partListIds); });
        return;
    }
    // The key is read before erase() invalidates the iterator.
    const uint stockOrderId = first.key();
    m_stockOrders.erase(first);
    send(stockOrderId, order);
}

void QBStockOrdersProcessor::send(uint stockOrderId, QBPurchaseOrder *order)
{
    // Drops the handler of the order sent before; otherwise it would run again on this order's
    // answer with the old id.
    disconnect(m_requestProcessor, nullptr, this, nullptr);
    const bool linked = !order->id.isEmpty();
    connect(m_requestProcessor, &QBRequestProcessor::finished, this,
        [this, stockOrderId, order, linked](const QBResponseShared &answer) {
            // A linked order that went through already has its list id stored, so only the
            // progress signal is left to send.
            if (linked && m_requestProcessor->getErrorMessage().isEmpty()) {
                Q_EMIT handled(stockOrderId);
                return;
            }
            answered(stockOrderId, order, answer);
        });
    m_requestProcessor->send(m_config, order);
}

// Reached by new orders and by linked ones that failed. So past the error branch the order is new,
// and a returned id must be stored as its link.
void QBStockOrdersProcessor::answered(
    uint stockOrderId, QBPurchaseOrder *order, const QBResponseShared &answer)
{
    const QString error = m_requestProcessor->getErrorMessage();
    if (!error.isEmpty()) {
        QString message = error;
        // Hints are put in front of QuickBooks' own text, so the one added last is read first: the
        // parts hint, then the vendor hint, then the error.
        if (order->vendorListId.isEmpty() || order->vendorListId == m_emptyListId)
            message.prepend(QCoreApplication::translate("QObject", "Please export order Vendor first. "));
        else if (!order->id.isEmpty() && !order->lines.isEmpty() && order->lines.first().txnLineId.isEmpty())
            message.prepend(
                QCoreApplication::translate("QObject", "QuickBooks Part is not set or doesn't exist. "));
        for (const QBPurchaseOrderLine &line : std::as_const(order->lines)) {
            if (line.itemListId.isEmpty() || line.itemListId == m_emptyListId) {
                message.prepend(QCoreApplication::translate(
                    "QObject", "Some Parts of the order were not exported into QuickBooks. "));
                break;
            }
        }
        // All three values go into one arg() call, so a %1 inside QuickBooks' message is not taken
        // for a placeholder.
        m_errors.append(m_itemPattern.arg(
            QString::number(stockOrderId), answer ? answer->getStatusCode() : QString(), message));
        Q_EMIT handled(stockOrderId);
        return;
    }
    const QString listId = answer ? answer->getId() : QString();
    if (listId.isEmpty()) {
        Q_EMIT handled(stockOrderId);
        return;
    }
    storeQuickBooksItem(listId, stockOrderId, STOCK_ORDER, m_companyId);
}

#include "moc_QBStockOrdersProcessor.cpp"
