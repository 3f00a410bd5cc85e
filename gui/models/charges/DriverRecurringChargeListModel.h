#pragma once

#include "models/tables/HttpTableListModel.h"

// The recurring charges of all drivers; every row also carries its driver.
class DriverRecurringChargeListModel : public HttpTableListModel
{
    Q_OBJECT

public:
    explicit DriverRecurringChargeListModel(QObject *parent = nullptr);

    QStringList extraFields() const override { return { QStringLiteral("driverId") }; }
};
