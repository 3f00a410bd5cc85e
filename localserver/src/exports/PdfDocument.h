#pragma once

#include <string>
#include <vector>

namespace localserver {

// A statement of a few headed tables on landscape Letter pages, in
// Helvetica: a title, lines of facts under it, then each section's title,
// its column headers, its rows and its total lines. A column is as wide as
// its longest text (the widest text columns give way when a table would not
// fit the page, their texts cut with "..."); right-aligned columns hold
// figures. A section that would start at the foot of a page starts on the
// next, and a long table carries its headers over.
struct PdfDocument
{
    struct Section
    {
        std::string title;
        std::vector<std::string> headers;
        std::vector<bool> right; // per column: aligned to the right
        std::vector<std::vector<std::string>> rows;
        std::vector<std::vector<std::string>> totals; // printed bold under a rule
        std::string empty;                            // shown in place of rows when there are none
    };

    std::string title;
    std::vector<std::string> lines;
    std::vector<Section> sections;

    std::string write() const;

    // The width of a text in points at a font size, from Helvetica's metrics.
    static double textWidth(const std::string &utf8, double size, bool bold = false);
    // The file of these pages' content streams (Helvetica as /F1,
    // Helvetica-Bold as /F2); `comment` goes right after the header.
    static std::string assemble(const std::vector<std::string> &pages, const std::string &comment = {});
    // An amount as money: two decimals, thousands separated ("-1,234.50").
    static std::string money(double amount);
};

} // namespace localserver
