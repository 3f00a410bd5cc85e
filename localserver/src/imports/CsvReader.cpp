/*
 * Turns the bytes of a CSV file into rows in one forward pass. read() first brings the text to
 * UTF-8, then lets forEachRow() cut it and copies each row it is handed. forEachRow() itself
 * copies only quoted cells that need unescaping or joining; other cells are views into the text.
 * The text must therefore stay alive and unchanged while it runs.
 */
#include "imports/CsvReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>

namespace localserver {
namespace {

// Windows-1252's 0x80..0x9F; 0 where the code page has no character.
constexpr std::array<char16_t, 32> cp1252High { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };

// Writes one to three bytes, enough for code points up to 0xFFFF, which covers what toUtf8()
// passes: 0xE9 becomes C3 A9 and 0x20AC becomes E2 82 AC.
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
        // The lead bytes C0 and C1 could only begin overlong forms, and those above F4 only code
        // points past U+10FFFF, so neither is accepted.
        if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            extra = 1;
        else if ((c & 0xF0) == 0xE0)
            extra = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        for (int k = 1; k <= extra; ++k) {
            // A sequence cut off by the end of the bytes fails too, which makes toUtf8() read the
            // whole text as Windows-1252.
            if (i + k >= n || (static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += std::size_t(extra) + 1;
    }
    return true;
}

std::string CsvReader::toUtf8(std::string_view bytes)
{
    // The mark goes before the test, so it is dropped whichever encoding the rest turns out to
    // have.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    if (isUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        // From 0xA0 up, Windows-1252 bytes equal their Unicode code points; only 0x80 to 0x9F need
        // the table, where a gap becomes U+FFFD.
        if (c < 0x80)
            out.push_back(ch);
        else if (c < 0xA0)
            appendUtf8(out, cp1252High[c - 0x80] ? cp1252High[c - 0x80] : 0xFFFD);
        else
            appendUtf8(out, c);
    }
    return out;
}

void CsvReader::forEachRow(std::string_view text, const std::function<void(Cells)> &handle)
{
    std::vector<std::string_view> row;
    // Quoted cells with doubled quotes or text after their closing quote,
    // unescaped; a deque keeps them in place while the row grows.
    std::deque<std::string> copies;
    const char *p = text.data();
    const char *const end = p + text.size();
    auto lineEnd = [end](const char *from) {
        while (from < end && *from != ',' && *from != '\n' && *from != '\r')
            ++from;
        return from;
    };
    auto endRow = [&] {
        // Blank is judged by cells, not by the line: a row of ",," has three empty cells and is
        // skipped like an empty line.
        const bool blank = std::all_of(row.begin(), row.end(),
            [](std::string_view cell) { return cell.find_first_not_of(" \t") == std::string_view::npos; });
        if (!blank)
            handle(Cells(row.data(), row.size()));
        // Runs only after the handler has returned, as clearing `copies` ends the views into them.
        row.clear();
        copies.clear();
    };
    while (p < end) {
        if (*p == '"') {
            const char *from = ++p;
            std::string *copy = nullptr;
            for (;;) {
                // Without a further quote the cell runs to the end of the text, line breaks
                // included.
                const char *quote = static_cast<const char *>(std::memchr(p, '"', std::size_t(end - p)));
                if (!quote)
                    quote = end;
                if (quote + 1 < end && quote[1] == '"') {
                    // The copy takes the text through the first quote of the pair and the scan
                    // goes on after the second: "a""b" is gathered as a" and then b, giving a"b.
                    if (!copy)
                        copy = &copies.emplace_back(from, quote + 1);
                    else
                        copy->append(p, quote + 1);
                    p = quote + 2;
                    continue;
                }
                const char *after = quote < end ? quote + 1 : end;
                const char *stop = lineEnd(after);
                // Text between the closing quote and the next separator joins the cell, so "ab"cd
                // reads as abcd; a plain quoted cell stays a view.
                if (copy || stop != after) {
                    if (!copy)
                        copy = &copies.emplace_back(from, quote);
                    else
                        copy->append(p, quote);
                    copy->append(after, stop);
                    row.emplace_back(*copy);
                } else {
                    row.emplace_back(from, std::size_t(quote - from));
                }
                p = stop;
                break;
            }
        } else {
            const char *stop = lineEnd(p);
            row.emplace_back(p, std::size_t(stop - p));
            p = stop;
        }
        if (p >= end) {
            endRow();
            return;
        }
        if (*p == ',') {
            ++p;
            // A comma at the very end still opens a cell: "a," gives two cells, the second empty.
            if (p == end) {
                row.emplace_back();
                endRow();
                return;
            }
            continue;
        }
        // CRLF is taken as one break; otherwise its LF would start a row of its own.
        if (*p == '\r' && p + 1 < end && p[1] == '\n')
            ++p;
        ++p;
        endRow();
    }
    if (!row.empty())
        endRow();
}

std::vector<CsvReader::Row> CsvReader::read(std::string_view bytes)
{
    const std::string text = toUtf8(bytes);
    std::vector<Row> rows;
    // The cells are views that end with the callback, so each is copied into a string of the row.
    forEachRow(text, [&rows](Cells cells) { rows.emplace_back(cells.begin(), cells.end()); });
    return rows;
}

} // namespace localserver
