/*
 * Exports a table model as CSV, XLSX or HTML bytes. All three forms take their columns from the
 * same selection and their cells from the display text or value, so they hold the same columns in
 * the same order. CSV and HTML are built as one string and encoded as UTF-8. XLSX goes through a
 * workbook in a temporary directory, which must be closed before its bytes can be read, and turns
 * money and decimal text back into numbers.
 */
#include "TableConverter.h"

#include "MoneyConverter.h"
#include "models/tables/ActiveColumnsModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/TableModel.h"
#include "tools/logging/Logging.h"

#include <QFile>
#include <QLocale>
#include <QSize>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace {
// The width of a sheet column in characters: its width in pixels over this.
constexpr int PixelsPerCharacter = 6;

// The visible columns a table exports, in model order.
QList<int> exportedColumns(const TableModel *table)
{
    QList<int> columns;
    // A null table, or one without a columns model, exports no columns.
    const ActiveColumnsModel *active = table ? table->activeColumns() : nullptr;
    if (!active)
        return columns;
    // The columns model has one row for each table column, so its row number serves as the table's
    // column number.
    for (int column = 0; column < active->rowCount(); ++column) {
        if (active->index(column, 0).data(ColumnsModel::ExportableRole).toBool())
            columns.append(column);
    }
    return columns;
}

QString headerText(const TableModel *table, int column)
{
    return table->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// One CSV field, quoted only where needed: 5" pipe becomes "5"" pipe". With quoteId set, as for
// headers, a bare ID is quoted too, since spreadsheet programs can take a file beginning with ID
// for a SYLK file.
QString csvField(QString text, bool quoteId)
{
    // Quotes are doubled before the outer pair is added, otherwise that pair would be doubled as
    // well.
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    // A quote, CR or LF left bare would break the file's rows.
    const bool quoted = text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char(','))
        || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\r'))
        || text.contains(QLatin1Char('\n')) || (quoteId && text == QLatin1String("ID"));
    return quoted ? QLatin1Char('"') + text + QLatin1Char('"') : text;
}

// A workbook written by libxlsxwriter into a temporary file: the library
// writes files only.
class XlsxFile
{
public:
    // When the directory or the workbook cannot be created, m_sheet stays null; sheet() and take()
    // report the failure through it.
    XlsxFile()
    {
        if (!m_dir.isValid())
            return;
        m_path = m_dir.filePath(QStringLiteral("table.xlsx")).toLocal8Bit();
        m_tmp = m_dir.path().toLocal8Bit();
        // Rows go out one after the other with their strings inline: a long
        // table never piles up in memory.
        lxw_workbook_options options = { LXW_TRUE, m_tmp.data(), LXW_FALSE };
        m_workbook = workbook_new_opt(m_path.constData(), &options);
        if (m_workbook)
            m_sheet = workbook_add_worksheet(m_workbook, nullptr);
    }
    // Closes a workbook that take() did not close, which also frees its sheet and formats.
    ~XlsxFile()
    {
        if (m_workbook)
            workbook_close(m_workbook);
    }
    // Not copyable, because two owners would close the same workbook twice.
    XlsxFile(const XlsxFile &) = delete;
    XlsxFile &operator=(const XlsxFile &) = delete;

    lxw_workbook *workbook() const { return m_workbook; }
    lxw_worksheet *sheet() const { return m_sheet; }

    // Closes the workbook and returns the file's bytes; empty on failure.
    QByteArray take()
    {
        if (!m_sheet)
            return {};
        // The library completes the file only on closing, so the bytes are read afterwards.
        // Closing also frees the workbook, hence the pointer is reset to keep the destructor from
        // closing it again. Call take() once, after the last write.
        const lxw_error result = workbook_close(m_workbook);
        m_workbook = nullptr;
        if (result != LXW_NO_ERROR) {
            qCWarning(lcExport) << "XLSX export failed:" << lxw_strerror(result);
            return {};
        }
        QFile file(QString::fromLocal8Bit(m_path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // Declared first and so destroyed last: the directory is removed, with the file in it, after
    // the destructor has closed the workbook.
    QTemporaryDir m_dir;
    QByteArray m_path;
    QByteArray m_tmp;
    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
};

// Alignment is a set of flags, so each is tested by its bit and vertical flags are ignored. Right
// wins over left, and left over centre.
uint8_t xlsxAlignment(int alignment)
{
    if (alignment & Qt::AlignRight)
        return LXW_ALIGN_RIGHT;
    if (alignment & Qt::AlignLeft)
        return LXW_ALIGN_LEFT;
    if (alignment & Qt::AlignHCenter)
        return LXW_ALIGN_CENTER;
    return LXW_ALIGN_NONE;
}

// Writes a value by its own type, so numbers and booleans stay usable in formulas. Other types,
// dates among them, are written as their text.
void writeCell(
    lxw_worksheet *sheet, lxw_row_t row, lxw_col_t column, const QVariant &value, lxw_format *format)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        // An empty cell is written only to carry a format; without one there is nothing to store.
        if (format)
            worksheet_write_blank(sheet, row, column, format);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        worksheet_write_number(sheet, row, column, value.toDouble(), format);
        return;
    case QMetaType::Bool:
        worksheet_write_boolean(sheet, row, column, value.toBool(), format);
        return;
    default:
        worksheet_write_string(sheet, row, column, value.toString().toUtf8().constData(), format);
    }
}
} // namespace

// Fields hold the display text, so amounts appear as the table shows them. A null table gives
// empty bytes.
QByteArray TableConverter::table2csv(const TableModel *table)
{
    if (!table)
        return {};
    const QList<int> columns = exportedColumns(table);
    QString text;
    for (int column : columns)
        text += csvField(headerText(table, column), true) + QLatin1Char(',');
    text += QLatin1Char('\n');
    const int rows = table->rowCount();
    for (int row = 0; row < rows; ++row) {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(',');
            text
                += csvField(table->data(table->index(row, columns.at(i)), Qt::DisplayRole).toString(), false);
        }
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

// Writes the header as sheet row 0, then works out each column's type and format once, then writes
// the cells. Empty bytes mean the workbook failed.
QByteArray TableConverter::table2xlsx(const TableModel *table)
{
    XlsxFile file;
    // With a null table, take() still returns a valid workbook with one empty sheet.
    if (!file.sheet() || !table)
        return file.take();
    const QList<int> columns = exportedColumns(table);
    lxw_worksheet *sheet = file.sheet();

    lxw_format *headerFormat = workbook_add_format(file.workbook());
    format_set_bold(headerFormat);
    format_set_align(headerFormat, LXW_ALIGN_CENTER);
    // Sheet columns are numbered by position in the export list, not by table column, so columns
    // left out leave no gaps.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const int column = columns.at(i);
        const int width = table->headerData(column, Qt::Horizontal, Qt::SizeHintRole).toSize().width();
        // An invalid QSize has width -1, meaning the header gives no width, and the sheet's
        // default stays. The division is whole: 100 pixels give 16 characters.
        if (width != -1)
            worksheet_set_column(sheet, lxw_col_t(i), lxw_col_t(i), width / PixelsPerCharacter, nullptr);
        worksheet_write_string(
            sheet, 0, lxw_col_t(i), headerText(table, column).toUtf8().constData(), headerFormat);
    }

    // Each exported column's type and cell format, then the rows in order
    // (the sheet is written row after row).
    struct Exported
    {
        int column;
        SqlTableColumn::Type type;
        // Owned by the workbook and valid until it is closed; null for a column without alignment
        // or number format.
        lxw_format *format;
    };
    QList<Exported> exported;
    const ActiveColumnsModel *active = table->activeColumns();
    for (int column : columns) {
        const QModelIndex definition = active->index(column, 0);
        const auto type = SqlTableColumn::Type(definition.data(ColumnsModel::TypeRole).toInt());
        const int precision = definition.data(ColumnsModel::PrecisionRole).toInt();
        // The first row's alignment stands for the whole column, so one format serves all its
        // cells.
        const int alignment = table->data(table->index(0, column), Qt::TextAlignmentRole).toInt();
        lxw_format *format = nullptr;
        const uint8_t align = xlsxAlignment(alignment);
        // A money column needs a format even without alignment, because the number format below is
        // set on it.
        if (align != LXW_ALIGN_NONE || type == SqlTableColumn::Money) {
            format = workbook_add_format(file.workbook());
            format_set_align(format, align);
        }
        if (type == SqlTableColumn::Money) {
            // With precision 2 this is [$$]#,##0.00: a literal dollar sign, grouped thousands and
            // two decimals.
            const QByteArray numberFormat = "[$$]#,##0." + QByteArray(qMax(precision, 0), '0');
            format_set_num_format(format, numberFormat.constData());
        }
        exported.append({ column, type, format });
    }
    const int rows = table->rowCount();
    const QLocale locale;
    // Rows must go in ascending order: the workbook keeps only the current row in memory, and a
    // cell for an earlier row is refused.
    for (int row = 0; row < rows; ++row) {
        const auto sheetRow = lxw_row_t(row + 1);
        for (qsizetype i = 0; i < exported.size(); ++i) {
            const Exported &column = exported.at(i);
            const QVariant display = table->data(table->index(row, column.column), Qt::DisplayRole);
            const auto sheetColumn = lxw_col_t(i);
            // The display text is turned back into a number, so "$1,234.50" is stored as 1234.5
            // and the sheet can add it up. Text that is no amount is stored as 0.
            if (column.type == SqlTableColumn::Money) {
                worksheet_write_number(sheet, sheetRow, sheetColumn,
                    MoneyConverter::string2Money(display.toString()), column.format);
            } else if (column.type == SqlTableColumn::Double) {
                // Read with the default locale, whose decimal point and grouping may differ from
                // the fixed form of money; unreadable text gives 0.
                worksheet_write_number(
                    sheet, sheetRow, sheetColumn, locale.toDouble(display.toString()), column.format);
            } else {
                writeCell(sheet, sheetRow, sheetColumn, display, column.format);
            }
        }
    }
    return file.take();
}

// Builds a complete page with its styles inline. A null table gives the same page with an empty
// body.
QByteArray TableConverter::table2html(const TableModel *table)
{
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<style>\n"
        "table { border-collapse: collapse; font-family: Roboto, sans-serif; font-size: 10px; }\n"
        "th, td { border: 1px solid #c8ccd2; padding: 2px 4px; }\n"
        "th { background: #eef0f3; }\n"
        ".right { text-align: right; } .center { text-align: center; }\n"
        "</style>\n</head>\n<body>\n");
    const QList<int> columns = exportedColumns(table);
    if (table) {
        html += QStringLiteral("<table>\n<tr>");
        for (int column : columns) {
            // Escaping comes before the line breaks are replaced, otherwise the br tags would be
            // escaped and show as text.
            html += QStringLiteral("<th>")
                + headerText(table, column).toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))
                + QStringLiteral("</th>");
        }
        html += QStringLiteral("</tr>\n");
        QStringList cellStart;
        // Opening tags are prepared once for each column from the first row's alignment; cellStart
        // runs parallel to columns. Left and unset alignment share the plain cell.
        for (int column : columns) {
            const int alignment = table->data(table->index(0, column), Qt::TextAlignmentRole).toInt();
            cellStart.append(alignment & Qt::AlignRight ? QStringLiteral("<td class=\"right\">")
                    : alignment & Qt::AlignHCenter      ? QStringLiteral("<td class=\"center\">")
                                                        : QStringLiteral("<td>"));
        }
        const int rows = table->rowCount();
        for (int row = 0; row < rows; ++row) {
            html += QStringLiteral("<tr>");
            for (qsizetype i = 0; i < columns.size(); ++i) {
                const QString text
                    = table->data(table->index(row, columns.at(i)), Qt::DisplayRole).toString();
                // Escaped, so that "<" or "&" in a cell shows as text and does not break the
                // markup.
                html += cellStart.at(i) + text.toHtmlEscaped() + QStringLiteral("</td>");
            }
            html += QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}
