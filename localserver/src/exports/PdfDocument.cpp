/*
 * Lays out headed tables as page content streams and packs them into a PDF file byte by byte. Text
 * goes from UTF-8 to one-byte codes first, and those same codes are measured, cut and drawn, so
 * widths match what is printed. PdfDocument::write keeps a baseline `y` that starts under the top
 * margin and falls with each line, since PDF coordinates grow upwards; its lambdas share `y` and
 * the current page's operators. Finished pages go to assemble, which knows nothing of tables and
 * only numbers the objects and records their byte offsets.
 */
#include "exports/PdfDocument.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace localserver {
namespace {

// In points, 72 to the inch, so 720 are left between the side margins. assemble writes the page
// size again as literals in its MediaBox; change both together.
constexpr double pdfDocumentPageWidth = 792, pdfDocumentPageHeight = 612, pdfDocumentMargin = 36;
// Font size of the cells, distance between row baselines, and the blank kept on each side of a
// cell.
constexpr double pdfDocumentBody = 8, pdfDocumentLine = 12, pdfDocumentPad = 5;

// Helvetica's and Helvetica-Bold's advance widths of ' ' to '~', in
// thousandths of the font size.
constexpr short pdfDocumentRegular[95] = { 278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278,
    333, 278, 278, 556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667,
    667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667,
    944, 667, 667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584 };
// Indexed by code minus 32, like the regular table, so the order of the entries must not change.
constexpr short pdfDocumentBold[95] = { 278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333,
    278, 278, 556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722,
    722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944,
    667, 667, 611, 333, 278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278,
    889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584 };

// The characters of a UTF-8 text as WinAnsi codes: Latin-1 kept, others '?'.
std::vector<unsigned> pdfDocumentCodes(const std::string &utf8)
{
    std::vector<unsigned> codes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        unsigned code = c;
        std::size_t length = 1;
        // Two-byte sequences reach past Latin-1: C3 A9 gives 0xE9 and is kept, C4 80 gives 0x100
        // and is replaced below. A lead byte that ends the text falls through to '?'.
        if (c >= 0xc0 && c < 0xe0 && i + 1 < utf8.size()) {
            code = ((c & 0x1f) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3f);
            length = 2;
        } else if (c >= 0xe0) {
            code = '?';
            // The whole sequence is skipped, so one character gives one '?'. The step may pass the
            // end of a truncated text, which the loop condition absorbs.
            length = c >= 0xf0 ? 4 : 3;
        } else if (c >= 0x80) {
            code = '?';
        }
        i += length;
        // Control characters, line breaks and tabs among them, also become '?', as do 0x7f to
        // 0x9f, where WinAnsi and Latin-1 differ.
        if (code < 0x20 || code > 0xff || (code >= 0x7f && code < 0xa0))
            code = '?';
        codes.push_back(code);
    }
    return codes;
}

// Codes outside the tables, such as accented letters, count as 556. "Hi" in regular at size 8 is
// (722 + 222) * 8 / 1000 = 7.55 points.
double pdfDocumentWidthOf(const std::vector<unsigned> &codes, double size, bool bold)
{
    double total = 0;
    for (const unsigned code : codes)
        total += code >= 32 && code < 127 ? (bold ? pdfDocumentBold : pdfDocumentRegular)[code - 32] : 556;
    return total * size / 1000;
}

// A PDF string literal of WinAnsi codes.
std::string pdfDocumentLiteral(const std::vector<unsigned> &codes)
{
    std::string out = "(";
    for (const unsigned code : codes) {
        // A bare parenthesis or backslash would change where the literal ends or how it reads;
        // "a(b)" is written as (a\(b\)).
        if (code == '(' || code == ')' || code == '\\')
            out += '\\';
        out += char(code);
    }
    return out + ")";
}

// The text cut, with "...", to what fits `width`.
std::vector<unsigned> pdfDocumentFitted(const std::string &text, double width, double size, bool bold)
{
    std::vector<unsigned> codes = pdfDocumentCodes(text);
    if (pdfDocumentWidthOf(codes, size, bold) <= width)
        return codes;
    const std::vector<unsigned> dots { '.', '.', '.' };
    const double room = width - pdfDocumentWidthOf(dots, size, bold);
    // The room already excludes the dots. When not even one character fits beside them, the dots
    // alone are returned.
    while (!codes.empty() && pdfDocumentWidthOf(codes, size, bold) > room)
        codes.pop_back();
    codes.insert(codes.end(), dots.begin(), dots.end());
    return codes;
}

// Fixed notation matters because PDF numbers have no exponent form.
std::string pdfDocumentNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Column widths: each column's longest text, the widest text columns capped
// so that the table fits `room`; figures keep their width while they can.
std::vector<double> pdfDocumentWidths(const PdfDocument::Section &section, double room)
{
    const std::size_t columns = section.headers.size();
    std::vector<double> widths(columns, 2 * pdfDocumentPad);
    const auto widen = [&](const std::vector<std::string> &cells, bool bold) {
        // The headers decide how many columns there are; cells beyond them are not measured, and
        // write() does not print them.
        for (std::size_t c = 0; c < cells.size() && c < columns; ++c)
            widths[c] = std::max(widths[c],
                pdfDocumentWidthOf(pdfDocumentCodes(cells[c]), pdfDocumentBody, bold) + 2 * pdfDocumentPad);
    };
    widen(section.headers, true);
    for (const auto &row : section.rows)
        widen(row, false);
    // Totals are drawn bold, so they are measured with the bold widths, as the headers are.
    for (const auto &row : section.totals)
        widen(row, true);
    const auto isRight = [&](std::size_t c) { return c < section.right.size() && section.right[c]; };
    double figures = 0, texts = 0;
    for (std::size_t c = 0; c < columns; ++c)
        (isRight(c) ? figures : texts) += widths[c];
    if (figures + texts <= room)
        return widths;
    if (figures < room && texts > 0) {
        // The largest cap of the text columns that still fits.
        double low = 2 * pdfDocumentPad, high = room;
        // Bisection: `low` only moves to caps at which the table fits, and 40 halvings make the
        // rest negligible. With room 720, figures 200 and texts 100, 300 and 400, the cap settles
        // at 210, giving 100, 210 and 210.
        for (int step = 0; step < 40; ++step) {
            const double cap = (low + high) / 2;
            double used = figures;
            for (std::size_t c = 0; c < columns; ++c)
                if (!isRight(c))
                    used += std::min(widths[c], cap);
            (used <= room ? low : high) = cap;
        }
        for (std::size_t c = 0; c < columns; ++c)
            if (!isRight(c))
                widths[c] = std::min(widths[c], low);
        return widths;
    }
    // Reached when the figures alone fill the room or there is no text column to cap. Every column
    // shrinks alike: figures 800 and texts 100 in 720 scale by 0.8.
    const double scale = room / (figures + texts);
    for (double &width : widths)
        width *= scale;
    return widths;
}

} // namespace

double PdfDocument::textWidth(const std::string &utf8, double size, bool bold)
{
    return pdfDocumentWidthOf(pdfDocumentCodes(utf8), size, bold);
}

std::string PdfDocument::money(double amount)
{
    // NaN and infinities have no cents to round to, so they print as "0.00".
    if (!std::isfinite(amount))
        amount = 0;
    // Rounding to whole cents first keeps sign, units and fraction consistent: -0.004 becomes 0
    // cents and prints without a minus.
    const long long cents = std::llround(amount * 100);
    const bool negative = cents < 0;
    const std::string whole = std::to_string(std::llabs(cents) / 100);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: "1234" gets it before the
        // 2.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += ',';
        grouped += whole[i];
    }
    const long long fraction = std::llabs(cents) % 100;
    return (negative ? "-" : "") + grouped + "." + (fraction < 10 ? "0" : "") + std::to_string(fraction);
}

std::string PdfDocument::write() const
{
    const double left = pdfDocumentMargin, room = pdfDocumentPageWidth - 2 * pdfDocumentMargin;
    std::vector<std::string> pages;
    std::string content;
    double y = 0;
    // Closes the current page and opens the next. The first call finds no content and stores
    // nothing.
    const auto newPage = [&] {
        if (!content.empty())
            pages.push_back(content);
        content.clear();
        y = pdfDocumentPageHeight - pdfDocumentMargin;
    };
    const auto text = [&](double x, const std::vector<unsigned> &codes, bool bold, double size) {
        content += "BT /F" + std::string(bold ? "2 " : "1 ") + pdfDocumentNumber(size) + " Tf 1 0 0 1 "
            + pdfDocumentNumber(x) + " " + pdfDocumentNumber(y) + " Tm " + pdfDocumentLiteral(codes)
            + " Tj ET\n";
    };
    // Expects `y` already lowered by row(): the line then lies 2.5 points under the baseline of
    // the row just printed.
    const auto rule = [&](double from, double to) {
        const double at = y + pdfDocumentLine - 2.5;
        content += "0.5 w " + pdfDocumentNumber(from) + " " + pdfDocumentNumber(at) + " m "
            + pdfDocumentNumber(to) + " " + pdfDocumentNumber(at) + " l S\n";
    };
    newPage();
    if (!title.empty()) {
        y -= 4;
        text(left, pdfDocumentFitted(title, room, 14, true), true, 14);
        y -= 22;
    }
    for (const std::string &line : lines) {
        text(left, pdfDocumentFitted(line, room, 9, false), false, 9);
        y -= 13;
    }
    for (const Section &section : sections) {
        // Computed once per section, so the columns line up on every page it runs over.
        const std::vector<double> widths = pdfDocumentWidths(section, room);
        const auto row = [&](const std::vector<std::string> &cells, bool bold) {
            double x = left;
            for (std::size_t c = 0; c < widths.size(); ++c) {
                const std::string cell = c < cells.size() ? cells[c] : std::string();
                const auto codes
                    = pdfDocumentFitted(cell, widths[c] - 2 * pdfDocumentPad, pdfDocumentBody, bold);
                const bool right = c < section.right.size() && section.right[c];
                const double at = right
                    ? x + widths[c] - pdfDocumentPad - pdfDocumentWidthOf(codes, pdfDocumentBody, bold)
                    : x + pdfDocumentPad;
                if (!codes.empty())
                    text(at, codes, bold, pdfDocumentBody);
                x += widths[c];
            }
            y -= pdfDocumentLine;
        };
        double width = 0;
        for (const double w : widths)
            width += w;
        const auto header = [&] {
            if (section.headers.empty())
                return;
            row(section.headers, true);
            rule(left, left + width);
        };
        // The title, the headers and a first row stay together.
        if (y - 4 * pdfDocumentLine < pdfDocumentMargin)
            newPage();
        // The four lines (48 points) tested above cover this gap of 6, the 15 after the title, the
        // header row and a first row, 45 in all. Larger gaps here need a larger test.
        y -= 6;
        text(left, pdfDocumentFitted(section.title, room, 10, true), true, 10);
        y -= 15;
        header();
        if (section.rows.empty() && !section.empty.empty())
            row({ section.empty }, false);
        for (const auto &cells : section.rows) {
            // Tested before drawing, so a row stays above the bottom margin. The new page repeats
            // the headers but not the section title.
            if (y - pdfDocumentLine < pdfDocumentMargin) {
                newPage();
                header();
            }
            row(cells, false);
        }
        for (std::size_t n = 0; n < section.totals.size(); ++n) {
            if (y - pdfDocumentLine < pdfDocumentMargin)
                newPage();
            // Only the first total gets the rule, even when it opens a new page.
            if (n == 0)
                rule(left, left + width);
            row(section.totals[n], true);
        }
        y -= 4;
    }
    // Stores the last page, which would otherwise be lost.
    newPage();

    return assemble(pages);
}

std::string PdfDocument::assemble(const std::vector<std::string> &pages, const std::string &comment)
{
    // Objects: 1 catalog, 2 page tree, 3 and 4 fonts, then a page and its content per page.
    std::vector<std::string> objects;
    std::string kids;
    // Page i is object 5 + 2i and its content 6 + 2i, so the second page is 7 and 8. The numbers
    // follow from the push order below; another object placed before the pages shifts them all.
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
        // The length counts the stream's bytes. Streams from write() end in a line break, which
        // puts "endstream" on its own line.
        objects.push_back(
            "<< /Length " + std::to_string(pages[i].size()) + " >>\nstream\n" + pages[i] + "endstream");
    }
    // The bytes above 127 mark the file as binary. `comment` is added before offsets are taken, so
    // its length does not upset them.
    std::string pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n" + comment;
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // One more than the objects written, for the free entry 0 that heads the table.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        // Each entry must be exactly 20 bytes, the space before the line break included, because
        // readers find entries by position.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace localserver
