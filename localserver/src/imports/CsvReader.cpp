#include "imports/CsvReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace localserver {
namespace {

// Windows-1252's 0x80..0x9F; 0 where the code page has no character.
constexpr std::array<char16_t, 32> cp1252High { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };

void appendUtf8(std::string &out, std::uint32_t code)
{
    if (code < 0x80) {
        out.push_back(char(code));
    } else if (code < 0x800) {
        out.push_back(char(0xC0 | (code >> 6)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else {
        out.push_back(char(0xE0 | (code >> 12)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    }
}

bool blank(const CsvReader::Row &row)
{
    return std::all_of(row.begin(), row.end(), [](const std::string &cell) {
        return cell.find_first_not_of(" \t") == std::string::npos;
    });
}

} // namespace

bool CsvReader::isUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            extra = 1;
        else if ((c & 0xF0) == 0xE0)
            extra = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += std::size_t(extra) + 1;
    }
    return true;
}

std::string CsvReader::toUtf8(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    if (isUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out.push_back(ch);
        else if (c < 0xA0)
            appendUtf8(out, cp1252High[c - 0x80] ? cp1252High[c - 0x80] : 0xFFFD);
        else
            appendUtf8(out, c);
    }
    return out;
}

std::vector<CsvReader::Row> CsvReader::read(std::string_view bytes)
{
    const std::string text = toUtf8(bytes);
    std::vector<Row> rows;
    Row row;
    const char *p = text.data();
    const char *const end = p + text.size();
    std::size_t width = 0;
    auto endRow = [&] {
        width = std::max(width, row.size());
        if (!blank(row))
            rows.push_back(std::move(row));
        row.clear();
        row.reserve(width);
    };
    while (p < end) {
        // One cell: quoted, or a run up to the next comma or line end.
        std::string cell;
        if (*p == '"') {
            ++p;
            for (;;) {
                const char *quote = static_cast<const char *>(std::memchr(p, '"', std::size_t(end - p)));
                if (!quote) {
                    cell.append(p, end);
                    p = end;
                    break;
                }
                cell.append(p, quote);
                p = quote + 1;
                if (p < end && *p == '"') {
                    cell.push_back('"');
                    ++p;
                    continue;
                }
                break;
            }
            // Text after the closing quote belongs to the cell as it stands.
            const char *stop = p;
            while (stop < end && *stop != ',' && *stop != '\n' && *stop != '\r')
                ++stop;
            cell.append(p, stop);
            p = stop;
        } else {
            const char *stop = p;
            while (stop < end && *stop != ',' && *stop != '\n' && *stop != '\r')
                ++stop;
            cell.assign(p, stop);
            p = stop;
        }
        row.push_back(std::move(cell));
        if (p >= end) {
            endRow();
            break;
        }
        if (*p == ',') {
            ++p;
            if (p == end)
                row.emplace_back();
            continue;
        }
        if (*p == '\r' && p + 1 < end && p[1] == '\n')
            ++p;
        ++p;
        endRow();
    }
    if (!row.empty())
        endRow();
    return rows;
}

} // namespace localserver
