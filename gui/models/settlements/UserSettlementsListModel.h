#pragma once

#include "models/tables/HttpTableListModel.h"

// The saved settlements of one staff user, 25 a page, newest first. The
// user record gives it its filter, owner and path; the rows carry the
// settlement's invoicing company for the "Send via Email" form.
class UserSettlementsListModel : public HttpTableListModel
{
    Q_OBJECT

public:
    explicit UserSettlementsListModel(QObject *parent = nullptr);

    // The row's invoicing company id; 0 for a row out of range or no number.
    Q_INVOKABLE int invoicingCompanyId(int row) const;

    QStringList extraFields() const override;
};
