#pragma once

#include "SearchFilterModel.h"

// The search over a record's documents: a document shows when its name
// starts with the search text, ignoring case.
class DocumentsFilterModel : public SearchFilterModel
{
    Q_OBJECT

public:
    explicit DocumentsFilterModel(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
