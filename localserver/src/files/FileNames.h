#pragma once

#include <string>
#include <string_view>

namespace localserver {

// Client-given file names become labels only: bytes are always stored under a
// key the server makes, so no name can reach outside the data folder.
class FileNames
{
public:
    static constexpr std::size_t maximumLength = 200;

    // The last path part, without control characters, quotes, backslashes or
    // invalid UTF-8, without leading dots and surrounding blanks, at most
    // `maximumLength` bytes; `fallback` when nothing is left.
    static std::string clean(std::string_view name, std::string_view fallback = "file");
    // attachment; filename="..."
    static std::string contentDisposition(const std::string &cleanName);
    // The same with the name also as UTF-8 (filename*=UTF-8''...), percent-encoded.
    static std::string contentDispositionUtf8(const std::string &cleanName);
    // A content type by the name's extension; application/octet-stream when unknown.
    static std::string contentTypeFor(std::string_view name);
};

} // namespace localserver
