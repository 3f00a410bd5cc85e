#pragma once

#include "IQBQueryFieldRequest.h"

// Finds an employee by identifier or by the name joined from its parts.
class QBEmployeeQuery : public IQBQueryFieldRequest
{
public:
    explicit QBEmployeeQuery(QObject *parent);

    QString firstName;
    QString lastName;

    QString xmlData() const override;
    QString queryData() const override;
    // The first name, a blank when there is one, then the last name.
    QString joinedName() const;
};
