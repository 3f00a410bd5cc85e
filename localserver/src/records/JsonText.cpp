/*
 * Writes strings and numbers as JSON text onto the end of a caller's buffer, tests text for
 * well-formed UTF-8 and reduces a JSON value to plain text. The functions share no state, and the
 * appending ones keep what the buffer already holds, so output can be built piece by piece. The
 * two string writers part ways on bytes outside ASCII: one copies them unchecked, the other hands
 * the whole text to the JSON library.
 */
#include "records/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace localserver::jsontext {

void appendQuoted(std::string &out, std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up is negative and would pass the test for
        // control characters; the cast keeps UTF-8 bytes on the plain copy path.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                // Byte 0x1f takes hex[1] and hex[15], which ends the escape in 001f.
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 15];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void appendNumber(std::string &out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    out += nlohmann::json(value).dump();
}

void appendAsWritten(std::string &out, std::string_view text)
{
    // Empty text counts as plain and comes out as two quotes.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7f && c != '"' && c != '\\';
    });
    if (!plain) {
        out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

bool isUtf8(std::string_view text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    const auto within = [](unsigned char c, unsigned char low, unsigned char high) {
        return c >= low && c <= high;
    };
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        // The range of the second byte after each first byte; the bytes after it are 80-BF.
        int length = 0;
        // The narrowed bounds shut out overlong forms after e0 and f0, surrogates after ed and
        // code points above U+10FFFF after f4. The bytes e2 82 ac pass: length 3, with 82 and ac
        // both within 80-bf.
        unsigned char low = 0x80, high = 0xbf;
        if (within(c, 0xc2, 0xdf))
            length = 2;
        else if (c == 0xe0)
            length = 3, low = 0xa0;
        else if (within(c, 0xe1, 0xec) || within(c, 0xee, 0xef))
            length = 3;
        else if (c == 0xed)
            length = 3, high = 0x9f;
        else if (c == 0xf0)
            length = 4, low = 0x90;
        else if (within(c, 0xf1, 0xf3))
            length = 4;
        else if (c == 0xf4)
            length = 4, high = 0x8f;
        else
            return false;
        // The length test stands first so that p[1] and the bytes after it are read only while the
        // text still holds them.
        if (end - p < length || !within(p[1], low, high))
            return false;
        for (int i = 2; i < length; ++i)
            if (!within(p[i], 0x80, 0xbf))
                return false;
        p += length;
    }
    return true;
}

std::string plainText(const nlohmann::json &value)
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

} // namespace localserver::jsontext
