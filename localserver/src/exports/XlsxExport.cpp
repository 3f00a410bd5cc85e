/*
 * Writes a table as an xlsx workbook and returns the bytes. The library writes to a file, so
 * write() builds the workbook in a scratch folder, reads it back and deletes it. It passes over
 * the rows twice, first to measure the columns and then to write the cells in ascending order.
 * Text in date columns becomes a real date where it parses and stays text where it does not.
 */
#include "exports/ExportTable.h"

#include "util/Crypto.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <iterator>
#include <stdexcept>

namespace localserver {
namespace {

// "12/22/2026" or "12/22/2026 13:45", as the exports write them.
std::optional<lxw_datetime> xlsxExportDateTime(const std::string &text)
{
    int month = 0, day = 0, year = 0, hour = 0, minute = 0;
    char tail = 0;
    // The count of values read tells the forms apart: "12/22/2026" gives 3 and "12/22/2026 13:45"
    // gives 5. An hour without minutes gives 4, and a character after the minutes lands in tail
    // and gives 6; both are refused.
    const int read = std::sscanf(text.c_str(), "%d/%d/%d %d:%d%c", &month, &day, &year, &hour, &minute, &tail);
    if ((read != 3 && read != 5) || month < 1 || month > 12 || day < 1 || day > 31 || year < 1900 || year > 9999
        || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    lxw_datetime at {};
    at.year = year;
    at.month = month;
    at.day = day;
    at.hour = hour;
    at.min = minute;
    at.sec = 0;
    return at;
}

} // namespace

std::string XlsxExport::write(const ExportTable &table, const std::filesystem::path &scratch)
{
    std::filesystem::create_directories(scratch);
    // A random name keeps exports that run at the same time in one folder apart.
    const std::filesystem::path file = scratch / ("export-" + crypto::randomUuid() + ".xlsx");
    const std::string tmp = scratch.string();
    lxw_workbook_options options {};
    options.constant_memory = LXW_TRUE;
    // The options hold a bare pointer into tmp, so that string must still be alive when the
    // workbook is opened.
    options.tmpdir = const_cast<char *>(tmp.c_str());
    lxw_workbook *workbook = workbook_new_opt(file.c_str(), &options);
    if (!workbook)
        throw std::runtime_error("cannot start the workbook");
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format *bold = workbook_add_format(workbook);
    format_set_bold(bold);
    // Dates and date-times are the sheet's dates, shown as the table shows them.
    lxw_format *date = workbook_add_format(workbook);
    format_set_num_format(date, "m/d/yyyy");
    lxw_format *dateTime = workbook_add_format(workbook);
    format_set_num_format(dateTime, "m/d/yyyy h:mm");
    // Columns as wide as their titles and texts (in characters), within reason.
    std::vector<std::size_t> widths(table.headers.size());
    for (std::size_t c = 0; c < table.headers.size(); ++c) {
        worksheet_write_string(sheet, 0, lxw_col_t(c), table.headers[c].c_str(), bold);
        // Two characters of padding. A title of 10 characters starts its column at 12; a cell text
        // of 100 can widen it to 60 at most, while a longer title keeps its full width.
        widths[c] = table.headers[c].size() + 2;
    }
    // Constant-memory workbooks take each row once, in order: widths are
    // set before the first row from the rows' texts.
    for (const auto &cells : table.rows)
        for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], std::min<std::size_t>(60, ExportTable::cellText(cells[c]).size() + 2));
    for (std::size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), double(widths[c]), nullptr);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // Row 0 holds the titles, so the data starts one row down.
        const auto row = lxw_row_t(r + 1);
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const auto &value = table.rows[r][c];
            // A row may have more cells than the table has column types; the extra ones count as
            // text.
            const ExportTable::Column column = c < table.columns.size() ? table.columns[c] : ExportTable::Column::Text;
            if (column != ExportTable::Column::Text && value.is_string()) {
                if (const auto when = xlsxExportDateTime(value.get<std::string>())) {
                    lxw_datetime at = *when;
                    worksheet_write_datetime(sheet, row, lxw_col_t(c), &at,
                        column == ExportTable::Column::Date ? date : dateTime);
                    continue;
                }
            }
            // Strings in date columns that did not parse arrive here too and are written as they
            // are. A null writes nothing, which leaves the cell empty.
            if (value.is_number())
                worksheet_write_number(sheet, row, lxw_col_t(c), value.get<double>(), nullptr);
            else if (value.is_boolean())
                worksheet_write_boolean(sheet, row, lxw_col_t(c), value.get<bool>(), nullptr);
            else if (!value.is_null())
                worksheet_write_string(
                    sheet, row, lxw_col_t(c), ExportTable::cellText(value).c_str(), nullptr);
        }
    }
    // Closing also frees the workbook with its sheet and formats, so none of these pointers may be
    // used afterwards, even when it reports an error.
    const lxw_error error = workbook_close(workbook);
    std::string bytes;
    if (error == LXW_NO_ERROR) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::error_code ignored;
    // Removed before the error is thrown, so a failed export leaves no file behind either. The
    // error code keeps a failed removal from replacing the real outcome.
    std::filesystem::remove(file, ignored);
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(std::string("cannot write the workbook: ") + lxw_strerror(error));
    return bytes;
}

} // namespace localserver
