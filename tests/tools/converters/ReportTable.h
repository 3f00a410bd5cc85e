/*
 * Builds a small in-memory table from plain column records and rows of text. The constructor turns
 * the records into entries of a column model; data() then takes cell texts from the rows, while
 * alignments and headers come from that model. exported() passes the table and its column model on
 * together.
 */
#pragma once

#include "models/tables/ColumnsModel.h"
#include "models/tables/ExportedTable.h"
#include "models/tables/SqlTableColumn.h"

#include <QAbstractTableModel>
#include <QSize>
#include <QStringList>

// A table as the exports read one: header texts and widths, display texts
// and alignments by column, and a model of its shown columns with their
// types, precisions and whether they are exported.
class ReportTable : public QAbstractTableModel
{
public:
    struct Column
    {
        QString title;
        SqlTableColumn::Type type = SqlTableColumn::None;
        int precision = 2;
        Qt::Alignment alignment = Qt::AlignLeft;
        int width = 100;
        bool exported = true;
    };

    ReportTable(const QList<Column> &columns, const QList<QStringList> &rows)
        : m_rows(rows)
    {
        for (const Column &column : columns) {
            // All columns are sortable and visible; only the export flag varies between them.
            SqlTableColumn::Attributes attributes
                = SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault;
            if (!column.exported)
                attributes |= SqlTableColumn::NotExportable;
            m_columns.addColumn(
                new SqlTableColumn(SqlTableColumn::AUTO_ID, column.title, column.title.toLower(),
                    column.width, attributes, column.alignment, column.type, column.precision));
        }
    }

    ExportedTable exported() const { return ExportedTable(this, &m_columns); }

    int rowCount(const QModelIndex & = QModelIndex()) const override { return int(m_rows.size()); }
    // The column model keeps one row for each table column, so its row count is the column count
    // and section 2 is its row 2.
    int columnCount(const QModelIndex & = QModelIndex()) const override { return m_columns.rowCount(); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // A row shorter than the column list gives empty text for the missing cells, but the row
        // index itself must be valid.
        if (role == Qt::DisplayRole)
            return m_rows.at(index.row()).value(index.column());
        if (role == Qt::TextAlignmentRole)
            return m_columns.index(index.column()).data(Qt::TextAlignmentRole);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        if (role == Qt::DisplayRole)
            return m_columns.index(section).data(ColumnsModel::TitleRole);
        // Only the width carries information; the height is always 0.
        if (role == Qt::SizeHintRole)
            return QSize(m_columns.index(section).data(ColumnsModel::WidthRole).toInt(), 0);
        return {};
    }

private:
    ColumnsModel m_columns;
    QList<QStringList> m_rows;
};
