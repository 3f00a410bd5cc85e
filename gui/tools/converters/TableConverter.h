#pragma once

#include <QByteArray>

class TableModel;

// One table as the bytes of an XLSX, CSV or HTML file: its exported columns
// (the shown ones not marked otherwise) under their header texts, and its
// rows as the table shows them.
class TableConverter
{
public:
    TableConverter() = delete;

    // A workbook with one sheet: the header row in bold, money and double
    // cells as numbers (money with its currency format).
    static QByteArray table2xlsx(const TableModel *table);
    // UTF-8 without byte-order mark; the header line ends in a comma. A
    // field with a blank, comma, quote or line break is quoted, and so is
    // the header "ID". Empty for no table.
    static QByteArray table2csv(const TableModel *table);
    // One HTML table with its header row, UTF-8.
    static QByteArray table2html(const TableModel *table);
};
