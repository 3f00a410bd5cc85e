#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

// A workbook the reader refuses: not a workbook, too large once unpacked,
// or holding a DTD or entities.
class UnreadableFile : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads the first sheet of an XLSX workbook into rows of UTF-8 cells:
// shared and inline strings, numbers as written, booleans as "true" or
// "false", and numbers in a date style as "yyyy-MM-dd" (with " HH:mm:ss"
// when they hold a time), for workbooks counting from 1900 or 1904. Cells
// keep their column (a gap is an empty cell); blank rows are skipped.
class XlsxReader
{
public:
    using Row = std::vector<std::string>;

    struct Limits
    {
        std::size_t maxUnpacked = 100u * 1024 * 1024; // all parts read, unpacked
        std::size_t maxRatio = 100;                   // unpacked against the file's size
        std::size_t maxRows = 100001;                 // the header and 100,000 records
    };

    static std::vector<Row> read(std::string_view bytes);
    static std::vector<Row> read(std::string_view bytes, const Limits &limits);

    // Whether the bytes start like a ZIP archive.
    static bool looksLikeZip(std::string_view bytes);
    // A serial day number (with its fraction of a day) as text.
    static std::string serialDate(double serial, bool from1904);
};

} // namespace localserver
