#include "exports/ExportTable.h"

#include "util/Crypto.h"

#include <xlsxwriter.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace localserver {

std::string XlsxExport::write(const ExportTable &table, const std::filesystem::path &scratch)
{
    std::filesystem::create_directories(scratch);
    const std::filesystem::path file = scratch / ("export-" + crypto::randomUuid() + ".xlsx");
    const std::string tmp = scratch.string();
    lxw_workbook_options options {};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char *>(tmp.c_str());
    lxw_workbook *workbook = workbook_new_opt(file.c_str(), &options);
    if (!workbook)
        throw std::runtime_error("cannot start the workbook");
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format *bold = workbook_add_format(workbook);
    format_set_bold(bold);
    for (std::size_t c = 0; c < table.headers.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), table.headers[c].c_str(), bold);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto row = lxw_row_t(r + 1);
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const auto &value = table.rows[r][c];
            if (value.is_number())
                worksheet_write_number(sheet, row, lxw_col_t(c), value.get<double>(), nullptr);
            else if (value.is_boolean())
                worksheet_write_boolean(sheet, row, lxw_col_t(c), value.get<bool>(), nullptr);
            else if (!value.is_null())
                worksheet_write_string(
                    sheet, row, lxw_col_t(c), ExportTable::cellText(value).c_str(), nullptr);
        }
    }
    const lxw_error error = workbook_close(workbook);
    std::string bytes;
    if (error == LXW_NO_ERROR) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(std::string("cannot write the workbook: ") + lxw_strerror(error));
    return bytes;
}

} // namespace localserver
