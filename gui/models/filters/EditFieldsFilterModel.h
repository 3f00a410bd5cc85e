#pragma once

#include "SearchFilterModel.h"

// The search of an edit form's field settings: a field shows when its name,
// or a word of it, starts with the search text, ignoring case.
class EditFieldsFilterModel : public SearchFilterModel
{
    Q_OBJECT

public:
    explicit EditFieldsFilterModel(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
