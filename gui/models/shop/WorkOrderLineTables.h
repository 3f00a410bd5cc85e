#pragma once

#include "models/tables/TableModel.h"

// A line table of a work order: rows built by the order model in the order
// of its lines (by name), without totals or averages header lines.
class WorkOrderLineTable : public TableModel
{
    Q_OBJECT

public:
    explicit WorkOrderLineTable(QObject *parent = nullptr)
        : TableModel(parent)
    {
        totalsEnabled = false;
        averagesEnabled = false;
    }
};

namespace workorderlines {

// The columns of the part and service tables; the price columns only for
// those who may approve work orders.
void setPartColumns(TableModel *table, bool withPrices);
void setServiceColumns(TableModel *table, bool withPrices);

} // namespace workorderlines
