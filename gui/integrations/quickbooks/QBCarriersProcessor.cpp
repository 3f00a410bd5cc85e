/*
 * Turns one carrier row of the service's export into a QuickBooks vendor request; the base class
 * is given the export kind, the CARRIER link type and the error line.
 */
#include "QBCarriersProcessor.h"

#include "tools/quickbooks/QBVendor.h"

QBCarriersProcessor::QBCarriersProcessor(QObject *parent)
    : QBExportProcessor(QStringLiteral("carriers"), CARRIER, parent)
{
    m_itemPattern = tr("Carrier %1. Error %2: %3");
}

IQBFieldRequest *QBCarriersProcessor::makeRequest(const QVariantMap &row)
{
    auto *carrier = new QBVendor(this);
    // QuickBooks lists the carrier under its name, which is also its company.
    carrier->name = text(row, "name");
    carrier->companyName = carrier->name;
    carrier->address = text(row, "address");
    carrier->city = text(row, "city");
    carrier->state = text(row, "state");
    carrier->postalCode = text(row, "zip");
    carrier->country = text(row, "country");
    carrier->phone = text(row, "phoneNumber");
    carrier->email = text(row, "email");
    // sendItem() stores the answered Id only for a request whose id is empty.
    carrier->id = text(row, "qbListId");
    carrier->taxId = text(row, "taxId");
    // The flag travels as text: 0 gives "false" and any other number "true".
    carrier->eligible1099 = integer(row, "f1099") != 0 ? QStringLiteral("true") : QStringLiteral("false");
    return carrier;
}

#include "moc_QBCarriersProcessor.cpp"
