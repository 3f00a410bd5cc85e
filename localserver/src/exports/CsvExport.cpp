#include "exports/ExportTable.h"

namespace localserver {

std::string ExportTable::cellText(const nlohmann::json &value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (d == double(static_cast<long long>(d)) && d > -1e15 && d < 1e15)
            return std::to_string(static_cast<long long>(d));
    }
    return value.dump();
}

namespace {
void appendCell(std::string &out, const std::string &text)
{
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
