#pragma once

#include "IQBAddFieldRequest.h"

// Creates or changes an employee in QuickBooks: a driver or a member of staff.
class QBEmployee : public IQBAddFieldRequest
{
public:
    explicit QBEmployee(QObject *parent);

    QString firstName;
    QString lastName;
    // The home address; the country goes to QuickBooks Online only.
    QString address;
    QString city;
    QString state;
    QString postalCode;
    QString country;
    QString phone;
    QString email;
    // Name and telephone number of the emergency contact (qbXML only).
    QString emergencyContact;
    QString emergencyPhone;
    // Dates as text; only their first 10 characters (YYYY-MM-DD) are sent.
    QString hireDate;
    QString birthDate;
    QString gender;
    // Free notes (qbXML only).
    QString notes;
    // "true", "false", or empty when not set.
    QString active;

    // False only when `active` is "false".
    bool getActive() const;
    void setActive(bool isActive);

    IQBQueryFieldRequest *query() const override;
    QString xmlData() const override;
    QJsonObject jsonData() const override;
};
