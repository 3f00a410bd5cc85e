/*
 * Builds a one-page PDF as a string, by hand and without a PDF library. Both public methods write
 * a content stream of text operators, with each text escaped, and pass it to a shared function
 * that wraps it in five numbered objects, the cross-reference table and the trailer.
 */
#include "demo/DemoPdf.h"

#include <iomanip>
#include <sstream>
#include <vector>

namespace localserver {

namespace {

// Text for a PDF string: its parentheses and backslashes escaped.
std::string demoPdfEscaped(const std::string &text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '(' || c == ')' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// One letter-size page drawn by a content stream, in Helvetica.
std::string demoPdfOnePage(const std::string &text)
{
    // The place in the array fixes the object number, index 0 being object 1, and references such
    // as "5 0 R" count on that order.
    const std::string objects[]
        = { "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 4 0 R >> >> "
              "/Contents 5 0 R >>",
              "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
              "<< /Length " + std::to_string(text.size()) + " >>\nstream\n" + text + "\nendstream" };
    std::string out = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < std::size(objects); ++i) {
        // The table needs each object's byte position in the file; the first is 9, right after the
        // header line.
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    std::ostringstream table;
    table << "xref\n0 " << std::size(objects) + 1 << "\n0000000000 65535 f \n";
    // An entry has to be 20 bytes long, the blank before the line break included. The width is set
    // per entry because it applies to the next output only.
    for (const std::size_t offset : offsets)
        table << std::setw(10) << std::setfill('0') << offset << " 00000 n \n";
    out += table.str();
    out += "trailer << /Size " + std::to_string(std::size(objects) + 1) + " /Root 1 0 R >>\nstartxref\n"
        + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

} // namespace

std::string DemoPdf::page(const std::string &title)
{
    return demoPdfOnePage("BT /F1 24 Tf 72 700 Td (" + demoPdfEscaped(title) + ") Tj ET");
}

std::string DemoPdf::lines(const std::vector<std::string> &lines)
{
    std::string text = "BT /F1 20 Tf 72 700 Td";
    // Td moves from the start of the line before, so the lines land at 700, 668, 636 and so on;
    // the 22nd is the last on the page, at 28.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? " 0 -32 Td (" : " (") + demoPdfEscaped(lines[i]) + ") Tj";
    return demoPdfOnePage(text + " ET");
}

} // namespace localserver
