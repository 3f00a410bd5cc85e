// libxlsxwriter for XlsxReportBuilder, in a module that loads with the first
// workbook.
#include "tools/converters/XlsxWriterFunctions.h"

#include <QtGlobal>

// C linkage keeps the exported name unmangled, so it matches xlsxWriterEntryName when looked up as
// a string.
extern "C" Q_DECL_EXPORT const XlsxWriterFunctions *ferrowXlsxWriter()
{
    // Filled by position: the order must be that of the members in XlsxWriterFunctions. Being
    // static, the table outlives the call.
    static const XlsxWriterFunctions functions = {
        &::workbook_new_opt,
        &::workbook_close,
        &::workbook_add_worksheet,
        &::workbook_add_format,
        &::worksheet_set_column,
        &::worksheet_write_string,
        &::worksheet_write_number,
        &::worksheet_write_boolean,
        &::worksheet_write_blank,
        &::format_set_bold,
        &::format_set_align,
        &::format_set_num_format,
        &::lxw_strerror,
        &::worksheet_write_datetime,
    };
    return &functions;
}
