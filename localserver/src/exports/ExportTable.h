#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace localserver {

// The rows of an export: column titles and scalar JSON values.
struct ExportTable
{
    // What a column holds beyond its text: dates and date-times as the
    // table shows them ("12/22/2026", "12/22/2026 13:45"), which a workbook
    // keeps as dates.
    enum class Column { Text, Date, DateTime };

    std::string title;
    std::vector<std::string> headers;
    std::vector<Column> columns; // per header; missing ones are Text
    std::vector<std::vector<nlohmann::json>> rows;
    // How a document shows a column's numbers, per header, as the client's
    // table does: "money" ("$1,450.00"), "number" (grouped), "percent" or
    // "integer", with their decimals ("money:2"); empty: as written.
    // Spreadsheets and CSV keep the numbers.
    std::vector<std::string> formats;
    // Per header, whether a document prints the column's total (over the
    // file's rows) under its title, as the table's header does.
    std::vector<bool> totals;

    // A number as column `column` shows it in a document; other values as
    // cellText.
    std::string shownText(std::size_t column, const nlohmann::json &value) const;
    // The line under a column's title: "Total: $1,450.00"; empty when the
    // column shows no total.
    std::string totalText(std::size_t column) const;

    static std::string cellText(const nlohmann::json &value); // "" for null, true/false, numbers as written
};

// One writer per export format; each returns the file's bytes.
class CsvExport
{
public:
    static std::string write(const ExportTable &table); // RFC 4180, UTF-8, CRLF line ends
};

class XlsxExport
{
public:
    // libxlsxwriter writes through a file: it goes into `scratch` and is removed.
    static std::string write(const ExportTable &table, const std::filesystem::path &scratch);
};

class PdfExport
{
public:
    // Landscape Letter pages of a Helvetica table; `comment` (lines that each
    // start with '%') goes right after the file's header.
    static std::string write(const ExportTable &table, const std::string &comment = {});
};

} // namespace localserver
