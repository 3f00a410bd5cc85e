#include "exports/ExportTable.h"

#include <cstdio>

namespace localserver {
namespace {

constexpr double pdfExportPageWidth = 792, pageHeight = 612, margin = 36, fontSize = 8, lineHeight = 12;

// PDF string text in WinAnsi: Latin-1 characters kept, others as '?'.
std::string pdfExportPdfText(const std::string &utf8, std::size_t maxChars)
{
    std::string out;
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size() && count < maxChars; ++count) {
        auto c = static_cast<unsigned char>(utf8[i]);
        unsigned code = c;
        std::size_t length = 1;
        if (c >= 0xc0 && c < 0xe0 && i + 1 < utf8.size()) {
            code = ((c & 0x1f) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3f);
            length = 2;
        } else if (c >= 0xe0) {
            code = '?';
            length = c >= 0xf0 ? 4 : 3;
        }
        i += length;
        if (code < 0x20 || code > 0xff || (code >= 0x7f && code < 0xa0))
            code = '?';
        if (code == '(' || code == ')' || code == '\\')
            out += '\\';
        out += char(code);
    }
    return out;
}

} // namespace

std::string PdfExport::write(const ExportTable &table, const std::string &comment)
{
    const std::size_t columns = std::max<std::size_t>(1, table.headers.size());
    const double columnWidth = (pdfExportPageWidth - 2 * margin) / double(columns);
    const auto maxChars = std::size_t(std::max(1.0, columnWidth / (fontSize * 0.5) - 1));
    const auto rowsPerPage = std::size_t((pageHeight - 2 * margin - 2 * lineHeight) / lineHeight);

    std::vector<std::string> pages;
    std::size_t next = 0;
    do {
        std::string content = "BT /F1 " + std::to_string(int(fontSize)) + " Tf\n";
        double y = pageHeight - margin;
        auto line = [&](const std::vector<std::string> &cells, bool bold) {
            content += bold ? "/F2 8 Tf\n" : "/F1 8 Tf\n";
            for (std::size_t c = 0; c < cells.size() && c < columns; ++c) {
                char position[64];
                std::snprintf(
                    position, sizeof position, "1 0 0 1 %.2f %.2f Tm ", margin + double(c) * columnWidth, y);
                content += position;
                content += "(" + pdfExportPdfText(cells[c], maxChars) + ") Tj\n";
            }
            y -= lineHeight;
        };
        if (!table.title.empty())
            line({ table.title }, true);
        line(table.headers, true);
        for (std::size_t n = 0; n < rowsPerPage && next < table.rows.size(); ++n, ++next) {
            std::vector<std::string> cells;
            for (const auto &value : table.rows[next])
                cells.push_back(ExportTable::cellText(value));
            line(cells, false);
        }
        pages.push_back(content + "ET\n");
    } while (next < table.rows.size());

    // Objects: 1 catalog, 2 page tree, 3 and 4 fonts, then a page and its content per page.
    std::vector<std::string> objects;
    std::string kids;
    for (std::size_t i = 0; i < pages.size(); ++i)
        kids += std::to_string(5 + 2 * i) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    objects.push_back(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    for (std::size_t i = 0; i < pages.size(); ++i) {
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 792 612] /Resources << /Font << /F1 3 "
                          "0 R /F2 4 0 R >> >> /Contents "
            + std::to_string(6 + 2 * i) + " 0 R >>");
        objects.push_back(
            "<< /Length " + std::to_string(pages[i].size()) + " >>\nstream\n" + pages[i] + "endstream");
    }
    std::string pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n" + comment;
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace localserver
