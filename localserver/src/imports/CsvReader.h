#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

// Reads a CSV file into rows of UTF-8 cells: quoted cells may hold commas,
// doubled quotes and line breaks; lines end in CRLF or LF. A file that is
// UTF-8 (with or without its byte-order mark) is read as such, anything
// else as Windows-1252. Blank lines are skipped.
class CsvReader
{
public:
    using Row = std::vector<std::string>;

    using Cells = std::span<const std::string_view>;

    static std::vector<Row> read(std::string_view bytes);
    // Hands every row that is not blank to `row`, as views of `text` (UTF-8
    // already) or of the reader's own copies of quoted cells; they hold
    // until `row` returns.
    static void forEachRow(std::string_view text, const std::function<void(Cells)> &row);
    // The text in UTF-8: as it is when it is valid UTF-8 (BOM dropped),
    // else read as Windows-1252.
    static std::string toUtf8(std::string_view bytes);
    static bool isUtf8(std::string_view bytes);
};

} // namespace localserver
