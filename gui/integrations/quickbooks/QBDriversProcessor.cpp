/*
 * Adds the two emergency contact fields to the employee request that makeEmployee builds from a
 * driver's row, while fetching, queueing and sending stay with the base classes.
 */
#include "QBDriversProcessor.h"

#include "tools/quickbooks/QBEmployee.h"

QBDriversProcessor::QBDriversProcessor(QObject *parent)
    : QBEmployeesProcessor(QStringLiteral("drivers"), DRIVER, parent)
{
    m_itemPattern = tr("Driver %1. Error %2: %3");
}

IQBFieldRequest *QBDriversProcessor::makeRequest(const QVariantMap &row)
{
    QBEmployee *employee = makeEmployee(row);
    employee->emergencyContact = text(row, "emergencyContact");
    employee->emergencyPhone = text(row, "emergencyPhoneNumber");
    return employee;
}

#include "moc_QBDriversProcessor.cpp"
