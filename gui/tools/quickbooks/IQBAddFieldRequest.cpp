/*
 * Wraps the record rendered by a concrete request in the frame each QuickBooks dialect needs. An
 * empty id means an addition and a filled one a modification, so id and editSequence have to be
 * set before the text is built, for instance through applyQueryResponse(). Although const, toXml()
 * stores a new requestId and may fill editSequence, so requestId belongs to the latest document
 * only.
 */
#include "IQBAddFieldRequest.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QStringList>

IQBAddFieldRequest::IQBAddFieldRequest(QObject *parent)
    : IQBFieldRequest(parent)
{ }

QString IQBAddFieldRequest::toXml() const
{
    // The remainder lies between 0 and 99900, so the number runs from 100 to 100000. It is random,
    // and two requests can draw the same one.
    requestId = QStringLiteral("requestID_%1").arg(QRandomGenerator::global()->generate() % 99901 + 100);
    const QString name = fieldName();
    QString idPart;
    if (isModification()) {
        if (editSequence.isEmpty()) {
            // An id of "8000-1234" gives the edit sequence "1234"; without a "-" it stays empty.
            const QStringList parts = id.split(QLatin1Char('-'));
            if (parts.size() >= 2)
                editSequence = parts.at(1);
        }
        // qbXML identifies transactions by TxnID and list records by ListID, so a further
        // transaction entity must be added here.
        const bool transaction = name == QLatin1String("Invoice") || name == QLatin1String("PurchaseOrder")
            || name == QLatin1String("SalesReceipt");
        idPart = element(transaction ? QStringLiteral("TxnID") : QStringLiteral("ListID"), id)
            + element(QStringLiteral("EditSequence"), editSequence.left(16));
    }
    // The element names are chosen here, before any value goes in, so that a
    // value is written exactly as given.
    const QString record = addOrMod(name);
    // For a new Customer the record is CustomerAdd inside CustomerAddRq, for a known one
    // CustomerMod inside CustomerModRq.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><?qbxml version=\"13.0\" ?><QBXML>"
                          "<QBXMLMsgsRq onError=\"stopOnError\"><%1Rq requestID=\"%2\"><%1>")
               .arg(record, requestId)
        + idPart + xmlData() + QStringLiteral("</%1></%1Rq></QBXMLMsgsRq></QBXML>").arg(record);
}

QString IQBAddFieldRequest::toJson() const
{
    QJsonObject object = jsonData();
    // Inserted after jsonData() has run, so these two replace fields of the same name that the
    // record may have set.
    if (!id.isEmpty())
        object.insert(QStringLiteral("Id"), id);
    if (!editSequence.isEmpty())
        object.insert(QStringLiteral("SyncToken"), editSequence);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString IQBAddFieldRequest::toQuery() const
{
    QString resource = entityName;
    // Both kinds of item share one resource, which goes out as "item".
    if (resource == QLatin1String("ItemService") || resource == QLatin1String("ItemInventory"))
        resource = QStringLiteral("Item");
    resource = resource.toLower();
    if (!isModification())
        return resource;
    return resource + QStringLiteral("?operation=update");
}

IQBQueryFieldRequest *IQBAddFieldRequest::query() const
{
    return nullptr;
}

QString IQBAddFieldRequest::addOrMod(const QString &stem) const
{
    return stem + (isModification() ? QLatin1String("Mod") : QLatin1String("Add"));
}

// Writes the value as it is, so free text must be escaped beforehand, as textElement() does.
QString IQBAddFieldRequest::element(const QString &name, const QString &value)
{
    return QLatin1Char('<') + name + QLatin1Char('>') + value + QLatin1String("</") + name + QLatin1Char('>');
}

QString IQBAddFieldRequest::textElement(const QString &name, const QString &value, qsizetype length) const
{
    // Cut before escaping, because a cut afterwards could split an escape sequence in two.
    return element(name, encodeXmlValue(value.left(length)));
}
