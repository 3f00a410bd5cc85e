/*
 * Supplies the vendor side of the shared import: the page query, the parsing of an answer and the
 * row posted for each vendor. The base class calls them in that order and adds the service id to
 * linked rows itself.
 */
#include "QBImportVendorsProcessor.h"

#include "models/vendors/VendorModel.h"
#include "tools/quickbooks/QBVendor.h"
#include "tools/quickbooks/QBVendorQuery.h"
#include "tools/quickbooks/QBVendorsParser.h"
#include "tools/validators/LibphonenumberWebkitWrapper.h"

QBImportVendorsProcessor::QBImportVendorsProcessor(QObject *parent)
    : QBImportProcessor(QStringLiteral("quickbooks/vendors-import/%1"), tr("Vendors Error %1: %2"), parent)
{ }

IQBQueryFieldRequest *QBImportVendorsProcessor::pageQuery(int startPosition, int maxResults)
{
    return new QBVendorQuery(startPosition, maxResults, this);
}

QList<IQBAddFieldRequest *> QBImportVendorsProcessor::parse(const QBResponseShared &answer)
{
    const QList<QBVendor *> vendors = QBVendorsParser::parse(answer);
    // QList<QBVendor *> does not convert to a list of base pointers, so the pointers are copied
    // over.
    return { vendors.cbegin(), vendors.cend() };
}

QVariantMap QBImportVendorsProcessor::rowOf(const IQBAddFieldRequest *record) const
{
    // Relies on parse above producing only QBVendor objects.
    const auto *vendor = static_cast<const QBVendor *>(record);
    // QuickBooks' company name becomes "vendorName", while its own name stays "name". The active
    // and 1099 flags arrive as text and count as true unless they read exactly "false", so a
    // vendor whose answer leaves "active" empty is imported as active. A refused tax id is posted
    // as an empty text.
    return { { QStringLiteral("name"), vendor->name }, { QStringLiteral("vendorName"), vendor->companyName },
        { QStringLiteral("firstName"), vendor->firstName }, { QStringLiteral("lastName"), vendor->lastName },
        { QStringLiteral("address"), vendor->address }, { QStringLiteral("city"), vendor->city },
        { QStringLiteral("state"), vendor->state }, { QStringLiteral("country"), vendor->country },
        { QStringLiteral("zip"), vendor->postalCode },
        // A tax id the service would refuse is left out rather than the vendor.
        { QStringLiteral("taxId"), VendorModel::checkTaxID(vendor->taxId) ? vendor->taxId : QString() },
        { QStringLiteral("phoneNumber"),
            LibphonenumberWebkitWrapper::instance()->formatE164(vendor->phone, false) },
        { QStringLiteral("email"), vendor->email }, { QStringLiteral("comments"), vendor->notes },
        { QStringLiteral("active"), vendor->active != QLatin1String("false") },
        { QStringLiteral("f1099"), vendor->eligible1099 != QLatin1String("false") },
        { QStringLiteral("accountNumber"), vendor->accountNumber },
        { QStringLiteral("qbListId"), vendor->id } };
}

#include "moc_QBImportVendorsProcessor.cpp"
