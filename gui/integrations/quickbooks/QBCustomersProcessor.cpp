/*
 * Turns one customer row of the service's export into a QuickBooks customer request, taking the
 * contact and address fields from the billing columns. The payment terms are read once as an enum
 * value, from which both the name and the numeric id are derived.
 */
#include "QBCustomersProcessor.h"

#include "tools/converters/EnumFromKey.h"
#include "tools/quickbooks/QBCustomer.h"

QBCustomersProcessor::QBCustomersProcessor(QObject *parent)
    : QBExportProcessor(QStringLiteral("customers"), CUSTOMER, parent)
{
    m_itemPattern = tr("Customer %1. Error %2: %3");
}

int QBCustomersProcessor::getPaymentTermsQbValue(CustomerModel::PaymentTerms terms)
{
    // The ids do not follow the length of the terms alone: DueOnReceipt is 1 and the Net terms
    // count up from 2. Terms without a case here share 0.
    switch (terms) {
    case CustomerModel::PaymentTerms::Net15:
        return 2;
    case CustomerModel::PaymentTerms::Net30:
        return 3;
    case CustomerModel::PaymentTerms::Net60:
        return 4;
    case CustomerModel::PaymentTerms::DueOnReceipt:
        return 1;
    default:
        return 0;
    }
}

IQBFieldRequest *QBCustomersProcessor::makeRequest(const QVariantMap &row)
{
    auto *customer = new QBCustomer(this);
    customer->name = text(row, "name");
    customer->companyName = text(row, "companyName");
    customer->phone = text(row, "phoneNumber");
    customer->email = text(row, "billingEmail");
    customer->address = text(row, "billingAddress");
    customer->city = text(row, "billingCity");
    customer->state = text(row, "billingState");
    customer->postalCode = text(row, "billingZip");
    customer->country = text(row, "billingCountry");
    customer->id = text(row, "qbListId");
    // Name and id come from the same value, so they can't disagree: Net30 gives termsId 3 along
    // with its own name.
    const auto terms = enumFromKey<CustomerModel::PaymentTerms>(text(row, "paymentTerms"));
    customer->terms = CustomerModel::getPaymentTermsName(terms);
    customer->termsId = getPaymentTermsQbValue(terms);
    customer->setActive(integer(row, "active") != 0);
    return customer;
}

#include "moc_QBCustomersProcessor.cpp"
