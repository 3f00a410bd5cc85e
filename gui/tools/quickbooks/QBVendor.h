#pragma once

#include "IQBAddFieldRequest.h"

// Creates or changes a vendor in QuickBooks: a vendor or a carrier of the
// company. The vendor parser fills vendors the other way.
class QBVendor : public IQBAddFieldRequest
{
public:
    explicit QBVendor(QObject *parent);

    QString name;
    // Also the first line of the qbXML vendor address.
    QString companyName;
    QString firstName;
    QString lastName;
    QString address;
    QString city;
    QString state;
    QString postalCode;
    QString country;
    QString phone;
    QString email;
    // The company's account number with the vendor.
    QString accountNumber;
    // Free notes (qbXML only).
    QString notes;
    QString taxId;
    // "true", "false", or empty when not set.
    QString active;
    // "true", "false", or empty: the vendor is eligible for 1099 reporting.
    QString eligible1099;

    IQBQueryFieldRequest *query() const override;
    QString xmlData() const override;
    QJsonObject jsonData() const override;
};
