#pragma once

#include "models/tables/SqlTableColumn.h"

#include <QList>
#include <QString>
#include <QVariant>

class QAbstractItemModel;
class TableModel;

// What the exports see of a table: its exported columns (the shown ones,
// in model order, whose definition does not rule them out), their header
// texts, widths, types and precisions, and the cells as the table shows
// them. A table without a columns model exports no column.
class ExportedTable
{
public:
    // `columns` is the table's model of shown columns: its row i describes
    // table column i.
    ExportedTable(const QAbstractItemModel *table, const QAbstractItemModel *columns);
    // A table model with its active columns.
    explicit ExportedTable(const TableModel *table);

    bool isNull() const { return m_table == nullptr; }
    int rowCount() const;
    // Table columns that are exported, in model order.
    const QList<int> &columns() const { return m_columns; }

    QString headerText(int column) const;
    // The column's width in pixels as the table reports it (-1: none set).
    int headerWidth(int column) const;
    SqlTableColumn::Type type(int column) const;
    int precision(int column) const;
    // The Qt::Alignment bits of a cell.
    int alignment(int row, int column) const;
    QVariant display(int row, int column) const;
    QString text(int row, int column) const { return display(row, column).toString(); }

private:
    const QAbstractItemModel *m_table = nullptr;
    const QAbstractItemModel *m_definitions = nullptr;
    QList<int> m_columns;
};
