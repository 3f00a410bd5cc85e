/*
 * Copies a vendor row field by field into a QBVendor request, which has the processor as its
 * parent. Fetching and sending are left to the base class.
 */
#include "QBVendorsProcessor.h"

#include "tools/quickbooks/QBVendor.h"

namespace {
// Any non-zero value counts as true: 1 and -1 give "true", 0 gives "false".
QString flag(qint64 value)
{
    return value != 0 ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

QBVendorsProcessor::QBVendorsProcessor(QObject *parent)
    : QBExportProcessor(QStringLiteral("vendors"), VENDOR, parent)
{
    m_itemPattern = tr("Vendor %1. Error %2: %3");
}

IQBFieldRequest *QBVendorsProcessor::makeRequest(const QVariantMap &row)
{
    auto *vendor = new QBVendor(this);
    vendor->name = text(row, "name");
    vendor->companyName = text(row, "vendorName");
    vendor->firstName = text(row, "firstName");
    vendor->lastName = text(row, "lastName");
    vendor->address = text(row, "address");
    vendor->city = text(row, "city");
    vendor->state = text(row, "state");
    vendor->postalCode = text(row, "zip");
    vendor->country = text(row, "country");
    vendor->phone = text(row, "phoneNumber");
    vendor->email = text(row, "email");
    vendor->accountNumber = text(row, "accountNumber");
    vendor->notes = text(row, "comments");
    vendor->taxId = text(row, "taxId");
    // The list id the vendor already has in QuickBooks; empty for one not linked yet.
    vendor->id = text(row, "qbListId");
    vendor->active = flag(integer(row, "active"));
    vendor->eligible1099 = flag(integer(row, "f1099"));
    return vendor;
}

#include "moc_QBVendorsProcessor.cpp"
