/*
 * Supplies the customer side of the shared import: the page query, the parsing of an answer and
 * the row posted for each customer. It leaves keeps as the base class has it, so customers are
 * chosen only by their link and the run's type.
 */
#include "QBImportCustomersProcessor.h"

#include "models/customers/CustomerModel.h"
#include "tools/quickbooks/QBCustomer.h"
#include "tools/quickbooks/QBCustomerQuery.h"
#include "tools/quickbooks/QBCustomersParser.h"
#include "tools/validators/LibphonenumberWebkitWrapper.h"

QBImportCustomersProcessor::QBImportCustomersProcessor(QObject *parent)
    : QBImportProcessor(
        QStringLiteral("quickbooks/customers-import/%1"), tr("Customers Error %1: %2"), parent)
{ }

IQBQueryFieldRequest *QBImportCustomersProcessor::pageQuery(int startPosition, int maxResults)
{
    return new QBCustomerQuery(startPosition, maxResults, this);
}

QList<IQBAddFieldRequest *> QBImportCustomersProcessor::parse(const QBResponseShared &answer)
{
    const QList<QBCustomer *> customers = QBCustomersParser::parse(answer);
    // Copied into a new list because QList<QBCustomer *> does not convert to a list of base
    // pointers.
    return { customers.cbegin(), customers.cend() };
}

QVariantMap QBImportCustomersProcessor::rowOf(const IQBAddFieldRequest *record) const
{
    // Valid because every record comes from parse above, which yields only QBCustomer objects.
    const auto *customer = static_cast<const QBCustomer *>(record);
    // The address goes into the billing fields, with "billingActive" fixed at 0. The terms name is
    // turned into the number of its CustomerModel value.
    return { { QStringLiteral("active"), customer->getActive() }, { QStringLiteral("name"), customer->name },
        { QStringLiteral("companyName"), customer->companyName },
        { QStringLiteral("phoneNumber"),
            LibphonenumberWebkitWrapper::instance()->formatInternational(customer->phone) },
        { QStringLiteral("billingEmail"), customer->email },
        { QStringLiteral("billingAddress"), customer->address },
        { QStringLiteral("billingCity"), customer->city },
        { QStringLiteral("billingState"), customer->state },
        { QStringLiteral("billingZip"), customer->postalCode },
        { QStringLiteral("billingCountry"), customer->country }, { QStringLiteral("billingActive"), 0 },
        { QStringLiteral("paymentTerms"), uint(CustomerModel::getPaymentTermsByName(customer->terms)) },
        { QStringLiteral("qbListId"), customer->id } };
}

#include "moc_QBImportCustomersProcessor.cpp"
