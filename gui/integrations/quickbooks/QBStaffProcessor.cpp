/*
 * Builds the QuickBooks request for a staff row with the inherited makeEmployee() and words its
 * errors as user errors.
 */
#include "QBStaffProcessor.h"

#include "tools/quickbooks/QBEmployee.h"

QBStaffProcessor::QBStaffProcessor(QObject *parent)
    : QBEmployeesProcessor(QStringLiteral("staff"), STAFF, parent)
{
    m_itemPattern = tr("User %1. Error %2: %3");
}

IQBFieldRequest *QBStaffProcessor::makeRequest(const QVariantMap &row)
{
    return makeEmployee(row);
}

#include "moc_QBStaffProcessor.cpp"
