#pragma once

#include "QBExportProcessor.h"

class QBEmployee;

// The export of people as QuickBooks employees, shared by drivers and staff.
class QBEmployeesProcessor : public QBExportProcessor
{
    Q_OBJECT

public:
    using QBExportProcessor::QBExportProcessor;

protected:
    // The employee of one row, without the emergency contact.
    QBEmployee *makeEmployee(const QVariantMap &row);
};
