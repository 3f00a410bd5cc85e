#pragma once

#include "models/tables/HttpTableListModel.h"

// The extra pay of one order: the earnings and deductions of its drivers
// and co-drivers that were made for it, newest first, 25 to a page.
class OrderExtraPayHttpTableModel : public HttpTableListModel
{
    Q_OBJECT

public:
    explicit OrderExtraPayHttpTableModel(QObject *parent = nullptr);

    QStringList extraFields() const override { return { QStringLiteral("driverId") }; }

    // The driver of a loaded row; 0 outside the page.
    Q_INVOKABLE uint driverId(int row) const;
};
