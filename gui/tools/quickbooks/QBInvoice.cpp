/*
 * Turns one invoice into the two forms QuickBooks takes: a run of qbXML elements for the desktop
 * product and a JSON object for QuickBooks Online. Both are built from the same public fields,
 * which the caller fills first; nothing is cached, so a call reflects the fields as they stand.
 * The qbXML side hands its lines to lineXml(), while the Online side builds them in place and
 * refers to items, terms and tax by identifier only. query() makes the matching lookup from the
 * same id and number.
 */
#include "QBInvoice.h"

#include "QBInvoiceQuery.h"

#include <QJsonArray>

QBInvoice::QBInvoice(QObject *parent)
    : IQBAddFieldRequest(parent)
{
    entityName = QStringLiteral("Invoice");
}

IQBQueryFieldRequest *QBInvoice::query() const
{
    // The lookup gets no parent, so the caller has to delete it or give it one. It holds copies of
    // the two values: later changes to this request do not reach it.
    auto *lookup = new QBInvoiceQuery(nullptr);
    lookup->id = id;
    lookup->refNumber = refNumber;
    return lookup;
}

QString QBInvoice::xmlData() const
{
    // qbXML expects elements in the order of its schema, so these blocks must keep their sequence;
    // a new field goes where the schema has it, not simply at the end.
    QString xml;
    if (!customerId.isEmpty())
        xml += QStringLiteral("<CustomerRef>") + textElement(QStringLiteral("ListID"), customerId, 25)
            + QStringLiteral("</CustomerRef>");
    if (txnDate.isValid())
        xml += element(QStringLiteral("TxnDate"), txnDate.toString(Qt::ISODate));
    if (!refNumber.isEmpty())
        xml += textElement(QStringLiteral("RefNumber"), refNumber, 21);
    if (!poNumber.isEmpty())
        xml += textElement(QStringLiteral("PONumber"), poNumber, 25);
    if (!terms.isEmpty())
        xml += QStringLiteral("<TermsRef>") + element(QStringLiteral("FullName"), encodeXmlValue(terms))
            + QStringLiteral("</TermsRef>");
    if (dueDate.isValid())
        xml += element(QStringLiteral("DueDate"), dueDate.toString(Qt::ISODate));
    // This flag concerns the tax item of the whole invoice. Each line has a taxable flag of its
    // own, which picks its tax code in lineXml().
    if (taxable)
        xml += QStringLiteral("<ItemSalesTaxRef>")
            + element(QStringLiteral("FullName"), encodeXmlValue(salesTaxItem))
            + QStringLiteral("</ItemSalesTaxRef>");
    if (!memo.isEmpty())
        xml += textElement(QStringLiteral("Memo"), memo, 20);
    // A blank line comes back as an empty string and so leaves no empty element behind.
    for (const Line &line : lines)
        xml += lineXml(line);
    return xml;
}

QString QBInvoice::lineXml(const Line &line) const
{
    // A line with nothing to write is left out; one with an item and an
    // amount alone is a line, and its amount is kept.
    if (line.txnLineId.isEmpty() && line.itemListId.isEmpty() && line.itemName.isEmpty()
        && line.rate.isEmpty() && line.quantity.isEmpty() && line.amount.isEmpty()
        && line.description.isEmpty())
        return {};
    // "-1" names a line to be added to an invoice QuickBooks holds.
    const QString lineId = isModification() ? QStringLiteral("-1") : line.txnLineId;
    QString xml;
    if (!lineId.isEmpty())
        xml += element(QStringLiteral("TxnLineID"), lineId);
    // The identifier wins over the name, so a line has one ItemRef at most. A marker from
    // QBReferenceMarker would be written as it is; it has to be replaced by a list id beforehand.
    if (!line.itemListId.isEmpty())
        xml += QStringLiteral("<ItemRef>") + element(QStringLiteral("ListID"), line.itemListId)
            + QStringLiteral("</ItemRef>");
    else if (!line.itemName.isEmpty())
        xml += QStringLiteral("<ItemRef>")
            + element(QStringLiteral("FullName"), encodeXmlValue(line.itemName))
            + QStringLiteral("</ItemRef>");
    if (!line.description.isEmpty())
        xml += textElement(QStringLiteral("Desc"), line.description, 4095);
    if (!line.quantity.isEmpty())
        xml += element(QStringLiteral("Quantity"), encodeXmlValue(line.quantity));
    if (!line.rate.isEmpty())
        xml += element(QStringLiteral("Rate"), encodeXmlValue(line.rate));
    if (!line.amount.isEmpty())
        xml += element(QStringLiteral("Amount"), encodeXmlValue(line.amount));
    // The tax code needs both rate and quantity: "40.00" with "2" gives Tax or Non, while an item
    // with an amount alone gets no code.
    if (!line.rate.isEmpty() && !line.quantity.isEmpty())
        xml += QStringLiteral("<SalesTaxCodeRef>")
            + element(
                QStringLiteral("FullName"), line.taxable ? QStringLiteral("Tax") : QStringLiteral("Non"))
            + QStringLiteral("</SalesTaxCodeRef>");
    return element(addOrMod(QStringLiteral("InvoiceLine")), xml);
}

QJsonObject QBInvoice::jsonData() const
{
    QJsonObject object;
    // Written without a check, unlike in xmlData(), so customerId has to be filled before the
    // call.
    object.insert(QStringLiteral("CustomerRef"), QJsonObject { { QStringLiteral("value"), customerId } });
    if (!refNumber.isEmpty())
        object.insert(QStringLiteral("DocNumber"), refNumber.left(21));
    if (!termsId.isEmpty())
        object.insert(QStringLiteral("SalesTermRef"), QJsonObject { { QStringLiteral("value"), termsId } });
    if (txnDate.isValid())
        object.insert(QStringLiteral("TxnDate"), txnDate.toString(Qt::ISODate));
    if (dueDate.isValid())
        object.insert(QStringLiteral("DueDate"), dueDate.toString(Qt::ISODate));
    QJsonArray jsonLines;
    for (const Line &line : lines) {
        // The item identifier alone decides the kind of line. Without it only the description is
        // sent, not the item name, rate, quantity or amount.
        if (line.itemListId.isEmpty()) {
            jsonLines.append(QJsonObject { { QStringLiteral("Description"), line.description.left(4000) },
                { QStringLiteral("DetailType"), QStringLiteral("DescriptionOnly") } });
            continue;
        }
        const QJsonObject detail { { QStringLiteral("ItemRef"),
                                       QJsonObject { { QStringLiteral("value"), line.itemListId } } },
            { QStringLiteral("TaxCodeRef"),
                QJsonObject { { QStringLiteral("value"),
                    line.taxable ? QStringLiteral("TAX") : QStringLiteral("NON") } } },
            { QStringLiteral("UnitPrice"), line.rate },
            { QStringLiteral("Qty"), line.quantity.isEmpty() ? QStringLiteral("1") : line.quantity } };
        // With rate "75.00" and neither quantity nor amount, Qty becomes "1" and Amount "75.00",
        // so the total still equals price times quantity.
        jsonLines.append(
            QJsonObject { { QStringLiteral("Amount"), line.amount.isEmpty() ? line.rate : line.amount },
                { QStringLiteral("Description"), line.description.left(4000) },
                { QStringLiteral("DetailType"), QStringLiteral("SalesItemLineDetail") },
                { QStringLiteral("SalesItemLineDetail"), detail } });
    }
    object.insert(QStringLiteral("Line"), jsonLines);
    if (taxable)
        object.insert(QStringLiteral("TxnTaxDetail"),
            QJsonObject { { QStringLiteral("TxnTaxCodeRef"),
                QJsonObject { { QStringLiteral("value"), taxCodeId } } } });
    return object;
}
