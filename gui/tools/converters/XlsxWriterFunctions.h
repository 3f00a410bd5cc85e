#pragma once

#include <xlsxwriter.h>

// The libxlsxwriter functions XlsxReportBuilder calls, handed out by the
// xlsxwriter module (libferrow_xlsxwriter.so), which loads with the first
// workbook: the library stays out of the program's start. Only the types of
// the library's header are used here; the module links the library.
struct XlsxWriterFunctions
{
    decltype(&::workbook_new_opt) workbook_new_opt;
    decltype(&::workbook_close) workbook_close;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::worksheet_set_column) worksheet_set_column;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_boolean) worksheet_write_boolean;
    decltype(&::worksheet_write_blank) worksheet_write_blank;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_align) format_set_align;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::lxw_strerror) lxw_strerror;
    decltype(&::worksheet_write_datetime) worksheet_write_datetime;
};

// The module's entry point: the functions, valid as long as the process.
using XlsxWriterEntry = const XlsxWriterFunctions *(*)();
inline constexpr char xlsxWriterEntryName[] = "ferrowXlsxWriter";
