#pragma once

#include "IQBAddFieldRequest.h"

// Creates or changes a customer in QuickBooks; the customer parser fills
// customers the other way, from QuickBooks answers.
class QBCustomer : public IQBAddFieldRequest
{
public:
    explicit QBCustomer(QObject *parent);

    QString name;
    // Also the first line of the qbXML billing address.
    QString companyName;
    // Contact names; read from QuickBooks, never sent.
    QString firstName;
    QString lastName;
    QString phone;
    QString email;
    // The street line and the rest of the billing address.
    QString address;
    QString city;
    QString state;
    QString postalCode;
    QString country;
    // The payment terms: by name for qbXML, by Id for QuickBooks Online.
    QString terms;
    int termsId = 0;
    // "true", "false", or empty when not set.
    QString active;

    // False only when `active` is "false".
    bool getActive() const;
    void setActive(bool isActive);

    IQBQueryFieldRequest *query() const override;
    QString xmlData() const override;
    QJsonObject jsonData() const override;
};
