#include "DriverRecurringChargeListModel.h"

DriverRecurringChargeListModel::DriverRecurringChargeListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("driver_recurring_charges"), parent)
{ }
