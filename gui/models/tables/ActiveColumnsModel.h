#pragma once

#include "ColumnFilterModel.h"

// The shown columns of a ColumnsModel, in its order: every table model
// holds one and takes its column count, keys and types from it.
class ActiveColumnsModel : public ColumnFilterModel
{
    Q_OBJECT

public:
    explicit ActiveColumnsModel(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
