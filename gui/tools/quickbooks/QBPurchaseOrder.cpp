/*
 * Writes a purchase order, a vendor and its lines, as qbXML or as Online JSON. The caller fills
 * vendor and lines first, with item markers already replaced by list ids, since both forms send
 * itemListId as it stands. The lookup knows the identifier only.
 */
#include "QBPurchaseOrder.h"

#include "QBPurchaseOrderQuery.h"

#include <QJsonArray>

QBPurchaseOrder::QBPurchaseOrder(QObject *parent)
    : IQBAddFieldRequest(parent)
{
    entityName = QStringLiteral("PurchaseOrder");
}

IQBQueryFieldRequest *QBPurchaseOrder::query() const
{
    // The caller takes over this parentless lookup.
    auto *lookup = new QBPurchaseOrderQuery(nullptr);
    lookup->id = id;
    return lookup;
}

QString QBPurchaseOrder::xmlData() const
{
    QString xml;
    if (!vendorListId.isEmpty())
        xml += QStringLiteral("<VendorRef>") + element(QStringLiteral("ListID"), vendorListId)
            + QStringLiteral("</VendorRef>");
    for (const QBPurchaseOrderLine &line : lines) {
        // "-1" names a line to be added to a purchase order QuickBooks holds.
        const QString lineId = isModification() ? QStringLiteral("-1") : line.txnLineId;
        // Collects the children of one line in the order the qbXML schema expects. An unset field
        // is left out, but the line element itself is written for each entry, even when nothing
        // was collected.
        QString inner;
        if (!lineId.isEmpty())
            inner += element(QStringLiteral("TxnLineID"), lineId);
        if (!line.itemListId.isEmpty())
            inner += QStringLiteral("<ItemRef>") + element(QStringLiteral("ListID"), line.itemListId)
                + QStringLiteral("</ItemRef>");
        if (!line.quantity.isEmpty())
            inner += element(QStringLiteral("Quantity"), encodeXmlValue(line.quantity));
        if (!line.rate.isEmpty())
            inner += element(QStringLiteral("Rate"), encodeXmlValue(line.rate));
        if (!line.amount.isEmpty())
            inner += element(QStringLiteral("Amount"), encodeXmlValue(line.amount));
        xml += element(addOrMod(QStringLiteral("PurchaseOrderLine")), inner);
    }
    return xml;
}

QJsonObject QBPurchaseOrder::jsonData() const
{
    QJsonArray jsonLines;
    // Here no field is optional: amount, rate and quantity go out as the caller's texts, empty
    // ones included, so the caller has to fill them for Online.
    for (const QBPurchaseOrderLine &line : lines)
        jsonLines.append(QJsonObject { { QStringLiteral("Amount"), line.amount },
            { QStringLiteral("DetailType"), QStringLiteral("ItemBasedExpenseLineDetail") },
            { QStringLiteral("ItemBasedExpenseLineDetail"),
                QJsonObject { { QStringLiteral("BillableStatus"), QStringLiteral("NotBillable") },
                    { QStringLiteral("ItemRef"),
                        QJsonObject { { QStringLiteral("value"), line.itemListId } } },
                    { QStringLiteral("UnitPrice"), line.rate },
                    { QStringLiteral("Qty"), line.quantity } } } });
    // The identifier of the order itself is not part of this object; it holds the vendor and the
    // lines alone.
    return QJsonObject { { QStringLiteral("VendorRef"),
                             QJsonObject { { QStringLiteral("value"), vendorListId } } },
        { QStringLiteral("Line"), jsonLines } };
}
