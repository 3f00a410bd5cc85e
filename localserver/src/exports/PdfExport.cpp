#include "exports/DocumentPdf.h"
#include "exports/ExportTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace localserver {
namespace {

// A column's format ("money:2") as its kind and decimals.
std::pair<std::string, int> pdfExportFormatOf(const ExportTable &table, std::size_t column)
{
    if (column >= table.formats.size())
        return { {}, 0 };
    const std::string &format = table.formats[column];
    const auto colon = format.find(':');
    const int decimals = colon == std::string::npos ? 2 : std::clamp(std::atoi(format.c_str() + colon + 1), 0, 6);
    return { format.substr(0, colon), decimals };
}

// "1,450.40": the digits grouped by thousands, `decimals` after the point.
std::string pdfExportGrouped(double amount, int decimals)
{
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, std::fabs(amount));
    std::string text = digits;
    std::size_t point = text.find('.');
    if (point == std::string::npos)
        point = text.size();
    for (std::ptrdiff_t at = std::ptrdiff_t(point) - 3; at > 0; at -= 3)
        text.insert(std::size_t(at), ",");
    const double rounded = std::round(amount * std::pow(10.0, decimals));
    return (rounded < 0 ? "-" : "") + text;
}

std::string pdfExportFixed(int decimals, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A cell as the table shows it: money with its sign after the "$" and
// grouped digits, a number grouped, a percent and an integer plain.
std::string pdfExportNumber(const std::string &kind, int decimals, double value)
{
    if (kind == "money")
        return "$" + pdfExportGrouped(value, decimals);
    if (kind == "number")
        return pdfExportGrouped(value, decimals);
    if (kind == "integer")
        return std::to_string(std::llround(value));
    return pdfExportFixed(decimals, value);
}

} // namespace

std::string ExportTable::shownText(std::size_t column, const nlohmann::json &value) const
{
    const auto [kind, decimals] = pdfExportFormatOf(*this, column);
    if (kind.empty() || !value.is_number() || !std::isfinite(value.get<double>()))
        return cellText(value);
    return pdfExportNumber(kind, decimals, value.get<double>());
}

std::string ExportTable::totalText(std::size_t column) const
{
    if (column >= totals.size() || !totals[column])
        return {};
    double sum = 0;
    bool whole = true;
    for (const auto &row : rows)
        if (column < row.size() && row[column].is_number()) {
            sum += row[column].get<double>();
            whole = whole && row[column].is_number_integer();
        }
    // As the table's header: money as its cells, an integer whole, any
    // other number plain.
    const auto [kind, decimals] = pdfExportFormatOf(*this, column);
    if (kind == "money")
        return "Total: " + pdfExportNumber(kind, decimals, sum);
    if (kind == "integer" || (kind.empty() && whole))
        return "Total: " + std::to_string(std::llround(sum));
    return "Total: " + pdfExportFixed(kind.empty() ? 2 : decimals, sum);
}

std::string PdfExport::write(const ExportTable &table, const std::string &comment)
{
    // Landscape Letter; the columns take the width their texts need, the
    // type gets smaller for a wide list, and what still does not fit wraps.
    DocumentPdf pdf({ 792, 612, 36 });
    if (!table.title.empty())
        pdf.title(table.title, 12);
    DocumentPdf::Table t;
    t.headers = table.headers;
    for (std::size_t c = 0; c < t.headers.size(); ++c)
        if (const std::string total = table.totalText(c); !total.empty())
            t.headers[c] += "\n" + total;
    t.fontSize = 8;
    t.minimumFontSize = 6;
    t.rows.reserve(table.rows.size());
    for (const auto &row : table.rows) {
        std::vector<std::string> cells;
        cells.reserve(row.size());
        for (std::size_t c = 0; c < row.size(); ++c)
            cells.push_back(table.shownText(c, row[c]));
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
