#pragma once

#include "SearchFilterModel.h"

// The search of a table's columns dialog over its ColumnsModel: a column
// shows when its title, or a word of it, starts with the search text,
// ignoring case.
class ColumnsFilterModel : public SearchFilterModel
{
    Q_OBJECT

public:
    explicit ColumnsFilterModel(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
