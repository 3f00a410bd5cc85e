#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;
class TableModel;

// One table as the bytes of an XLSX, CSV or HTML file, or printed into a
// PDF file: its exported columns (the shown ones not marked otherwise)
// under their header texts, and its rows as the table shows them.
class TableConverter
{
public:
    TableConverter() = delete;

    // A workbook of one sheet: the header row in bold, money and double
    // cells as numbers (money with its currency format). Empty, with the
    // reason in `error`, when the workbook cannot be written.
    static QByteArray table2xlsx(const TableModel *table, QString *error = nullptr);
    // UTF-8 without byte-order mark; the header line ends in a comma. A
    // field with a blank, comma, quote or line break is quoted, and so is
    // the header "ID". Empty for no table.
    static QByteArray table2csv(const TableModel *table);
    // The report document of the table without a title, UTF-8; a table of
    // more than 2,500 rows is written in blocks of 2,500, each with its
    // header row, separated by "<br>".
    static QByteArray table2html(const TableModel *table);
    // Prints the table into the local PDF file, in parts of 2,500 rows
    // merged into one. `finished` gets whether the file was written; it runs
    // on the context's thread, and not at all once the context is gone.
    static void table2pdf(
        const TableModel *table, QObject *context, const QUrl &url, std::function<void(bool)> finished = {});
};
