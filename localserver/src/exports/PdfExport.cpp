#include "exports/DocumentPdf.h"
#include "exports/ExportTable.h"

namespace localserver {

std::string PdfExport::write(const ExportTable &table, const std::string &comment)
{
    // Landscape Letter; the columns take the width their texts need, the
    // type gets smaller for a wide list, and what still does not fit wraps.
    DocumentPdf pdf({ 792, 612, 36 });
    if (!table.title.empty())
        pdf.title(table.title, 12);
    DocumentPdf::Table t;
    t.headers = table.headers;
    t.fontSize = 8;
    t.minimumFontSize = 6;
    t.rows.reserve(table.rows.size());
    for (const auto &row : table.rows) {
        std::vector<std::string> cells;
        cells.reserve(row.size());
        for (const auto &value : row)
            cells.push_back(ExportTable::cellText(value));
        t.rows.push_back(std::move(cells));
    }
    if (!table.rows.empty()) {
        t.rightAligned.resize(table.headers.size());
        for (std::size_t c = 0; c < t.rightAligned.size(); ++c) {
            bool numbers = false;
            bool others = false;
            for (const auto &row : table.rows)
                if (c < row.size() && !row[c].is_null())
                    (row[c].is_number() ? numbers : others) = true;
            t.rightAligned[c] = numbers && !others;
        }
    }
    pdf.table(t);
    return pdf.finish(comment);
}

} // namespace localserver
