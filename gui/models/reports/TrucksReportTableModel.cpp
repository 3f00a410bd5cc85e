/*
 * Finds the colour a row is painted in by reading the extra value stored behind its cells.
 */
#include "TrucksReportTableModel.h"

#include <QAbstractItemModel>
#include <QColor>

TrucksReportTableModel::TrucksReportTableModel(QObject *parent)
    : TableModel(parent)
{ }

QString TrucksReportTableModel::rowColor(int row) const
{
    const QAbstractItemModel *columns = columnsSource();
    if (!columns)
        return {};
    const QList<QVariant> values = rowItems(row);
    // The columns source has one row per column, so with 24 columns the cells are 0 to 23 and the
    // colour is value 24.
    const int n = columns->rowCount();
    if (values.size() <= n)
        return {};
    // A colour the painter cannot read would paint the row black.
    const QString color = values.at(n).toString();
    return QColor(color).isValid() ? color : QString();
}

#include "moc_TrucksReportTableModel.cpp"
