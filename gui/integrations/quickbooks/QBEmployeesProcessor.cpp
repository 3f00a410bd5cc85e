/*
 * Builds the employee request that the people exports share: one row in, one new request out,
 * owned by the processor and ready for a subclass to extend.
 */
#include "QBEmployeesProcessor.h"

#include "tools/quickbooks/QBEmployee.h"

QBEmployee *QBEmployeesProcessor::makeEmployee(const QVariantMap &row)
{
    // Every value goes in as the service sent it; the request cuts what
    // QuickBooks limits.
    auto *employee = new QBEmployee(this);
    employee->firstName = text(row, "firstName");
    employee->lastName = text(row, "lastName");
    employee->address = text(row, "address");
    employee->city = text(row, "city");
    employee->state = text(row, "state");
    employee->postalCode = text(row, "zip");
    employee->country = text(row, "country");
    employee->phone = text(row, "phoneNumber");
    employee->gender = text(row, "gender");
    employee->hireDate = text(row, "hireDate");
    employee->birthDate = text(row, "birthDate");
    employee->id = text(row, "qbListId");
    // A missing or non-numeric "active" reads as 0 and gives an inactive employee, while any other
    // number, such as 1 or 2, gives an active one.
    employee->setActive(integer(row, "active") != 0);
    employee->email = text(row, "email");
    return employee;
}

#include "moc_QBEmployeesProcessor.cpp"
