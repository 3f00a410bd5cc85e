#pragma once

#include "models/tables/HttpTableListModel.h"

// The saved settlements of one driver, 25 a page, newest first. The driver
// record gives it its filter, owner and path; the rows carry the vendor and
// the invoicing company of each settlement for the "Send via Email" form.
class DriverSettlementsListModel : public HttpTableListModel
{
    Q_OBJECT

public:
    explicit DriverSettlementsListModel(QObject *parent = nullptr);

    // 0 for a row out of range or no number.
    Q_INVOKABLE int vendorId(int row) const;
    Q_INVOKABLE int invoicingCompanyId(int row) const;

    QStringList extraFields() const override;

private:
    int extraNumber(int row, int field) const;
};
