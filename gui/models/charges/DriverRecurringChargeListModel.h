#pragma once

#include "models/tables/HttpTableListModel.h"

// The recurring charges of all drivers; every row also carries its driver,
// under whose address a charge is deleted.
class DriverRecurringChargeListModel : public HttpTableListModel
{
    Q_OBJECT

public:
    explicit DriverRecurringChargeListModel(QObject *parent = nullptr);

    QStringList extraFields() const override { return { QStringLiteral("driverId") }; }

    // Deletes the row's charge under its driver; a row without an id or a
    // driver deletes nothing.
    bool removeRow(int row, const QModelIndex &parent = QModelIndex()) override;
};
