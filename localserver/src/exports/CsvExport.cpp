/*
 * Writes an ExportTable as CSV text: the headers make the first line and the rows follow, each
 * value turned to text by cellText and then quoted where its characters call for it.
 */
#include "exports/ExportTable.h"

#include "records/JsonText.h"

namespace localserver {

std::string ExportTable::cellText(const nlohmann::json &value)
{
    return jsontext::plainText(value);
}

namespace {
void appendCell(std::string &out, const std::string &text)
{
    // A comma, quote, CR or LF would break the line apart, so such a cell goes in quotes with its
    // own quotes doubled: a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void appendLine(std::string &out, const std::vector<std::string> &cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i)
            out += ',';
        appendCell(out, cells[i]);
    }
    out += "\r\n";
}
} // namespace

std::string CsvExport::write(const ExportTable &table)
{
    std::string out;
    appendLine(out, table.headers);
    std::vector<std::string> cells;
    for (const auto &row : table.rows) {
        cells.clear();
        for (const auto &value : row)
            cells.push_back(ExportTable::cellText(value));
        appendLine(out, cells);
    }
    return out;
}

} // namespace localserver
