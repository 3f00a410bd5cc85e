#pragma once

#include "models/tables/TableModel.h"

// The part lines table of a shop order: rows built by the order model, in
// the order of its lines, without totals or averages header lines.
class LinesTableModel : public TableModel
{
    Q_OBJECT

public:
    explicit LinesTableModel(QObject *parent = nullptr)
        : TableModel(parent)
    {
        totalsEnabled = false;
        averagesEnabled = false;
    }
};
