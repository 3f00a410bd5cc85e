#pragma once

#include "models/filters/SearchFilterModel.h"

// The search over the company choice: a company shows when the search text,
// ignoring case, occurs anywhere in its name or its id; all show for an
// empty search. Every write of the text tests all rows again, also when the
// text is unchanged.
class TenantsFilterModel : public SearchFilterModel
{
    Q_OBJECT

public:
    explicit TenantsFilterModel(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
