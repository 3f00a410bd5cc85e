#pragma once

#include "models/tables/HttpTableListModel.h"

// The settlements of one carrier, 25 a page, newest first; each row also
// brings its invoicing company, which the e-mail dialog of a settlement
// sends from. Bound to its carrier by CarrierModel.
class CarrierSettlementsListModel : public HttpTableListModel
{
    Q_OBJECT

public:
    explicit CarrierSettlementsListModel(QObject *parent = nullptr);

    QStringList extraFields() const override;

    // The invoicing company of a loaded row; 0 for no such row.
    Q_INVOKABLE int invoicingCompanyId(int row) const;
};
