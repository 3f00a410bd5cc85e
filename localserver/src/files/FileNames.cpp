/*
 * Cleans file names given by clients and derives download headers and content types from names.
 * clean() does the filtering, and both header builders run it again, so they hold to its rules
 * even for a name that was not cleaned before. Its UTF-8 helper lets the filter and the length
 * limit work on whole characters.
 */
#include "files/FileNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace localserver {
namespace {

// Length of the valid UTF-8 sequence at `pos`, 0 when invalid.
std::size_t fileNamesUtf8Length(std::string_view text, std::size_t pos)
{
    const auto c = static_cast<unsigned char>(text[pos]);
    // The lead byte's high bits give the length: C3, which starts "é", shifted right by 5 is 6, so
    // 2 bytes. A continuation byte such as A9 matches no pattern and gives 0.
    std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // C0 and C1 could only start overlong forms of ASCII, such as C0 AF for "/", which would slip
    // past checks on single bytes.
    if (length == 0 || pos + length > text.size() || (length == 2 && c < 0xc2))
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[pos + i]) >> 6) != 2)
            return 0;
    return length;
}

} // namespace

std::string FileNames::clean(std::string_view name, std::string_view fallback)
{
    // Both separators count on any platform: "C:\docs\a.pdf" becomes "a.pdf".
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t length = fileNamesUtf8Length(name, i);
        if (length == 0) {
            // Skips a single byte, so reading resumes at the next valid character.
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(name[i]);
        if (length > 1
            || (c >= 0x20 && c != 0x7f && c != '"' && c != ':' && c != '*' && c != '?' && c != '<' && c != '>'
                && c != '|')) {
            // Stops before a character that would not fit whole: with 199 bytes kept, a two-byte
            // "é" ends the name.
            if (out.size() + length > maximumLength)
                break;
            out.append(name.substr(i, length));
        }
        i += length;
    }
    // Trimmed after the cut, so an end made by the length limit is trimmed too. " ..a.pdf. "
    // becomes "a.pdf".
    const auto first = out.find_first_not_of(" .");
    out = first == std::string::npos ? std::string() : out.substr(first);
    while (!out.empty() && (out.back() == ' ' || out.back() == '.'))
        out.pop_back();
    return out.empty() ? std::string(fallback) : out;
}

std::string FileNames::contentDisposition(const std::string &cleanName)
{
    // Quotes are gone after clean(), so the name cannot end the quoted string early.
    return "attachment; filename=\"" + clean(cleanName) + "\"";
}

std::string FileNames::contentDispositionUtf8(const std::string &cleanName)
{
    const std::string name = clean(cleanName);
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    // Works byte by byte, so "é" becomes "%C3%A9". The unsigned type keeps isalnum() and the table
    // index in range.
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += char(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    // The plain form goes along for clients that do not read filename*.
    return contentDisposition(name) + "; filename*=UTF-8''" + encoded;
}

std::string FileNames::contentTypeFor(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> types { {
        { ".pdf", "application/pdf" },
        { ".png", "image/png" },
        { ".jpg", "image/jpeg" },
        { ".jpeg", "image/jpeg" },
        { ".gif", "image/gif" },
        { ".bmp", "image/bmp" },
        { ".txt", "text/plain" },
        { ".csv", "text/csv" },
        { ".html", "text/html" },
        { ".json", "application/json" },
        { ".xml", "application/xml" },
        { ".xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet" },
        { ".docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document" },
        { ".zip", "application/zip" },
    } };
    std::string lower(name);
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const auto &[extension, type] : types)
        if (lower.size() >= extension.size()
            && lower.compare(lower.size() - extension.size(), extension.size(), extension) == 0)
            return std::string(type);
    return "application/octet-stream";
}

} // namespace localserver
