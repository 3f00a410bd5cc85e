#pragma once

#include "models/tables/TableModel.h"

// A table of the trucks report: each row carries, after its cells, the
// colour of its truck's main group, which the row is painted in.
class TrucksReportTableModel : public TableModel
{
    Q_OBJECT

public:
    explicit TrucksReportTableModel(QObject *parent = nullptr);

public Q_SLOTS:
    // The value after the row's cells when it names a colour, else none.
    QString rowColor(int row) const override;
};
