#include "http/AnswerEncoding.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace localserver {
namespace {

std::string answerEncodingTrimmed(const std::string &text)
{
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// "gzip, deflate, br;q=1.0" without its brotli entry.
std::string withoutBrotli(const std::string &accepted)
{
    std::string kept;
    std::size_t start = 0;
    while (start <= accepted.size()) {
        const std::size_t comma = std::min(accepted.find(',', start), accepted.size());
        const std::string entry = answerEncodingTrimmed(accepted.substr(start, comma - start));
        std::string coding = answerEncodingTrimmed(entry.substr(0, entry.find(';')));
        std::transform(coding.begin(), coding.end(), coding.begin(),
            [](unsigned char c) { return char(std::tolower(c)); });
        if (!entry.empty() && coding != "br")
            kept += (kept.empty() ? "" : ", ") + entry;
        start = comma + 1;
    }
    return kept;
}

} // namespace

void AnswerEncoding::preferGzip(httplib::Request &req)
{
    const auto [first, last] = req.headers.equal_range("Accept-Encoding"); // names match in any case
    for (auto it = first; it != last;) {
        std::string kept = withoutBrotli(it->second);
        // The library picks brotli when the text holds "br" anywhere, even
        // inside another coding's name: such a list is dropped whole.
        if (kept.find("br") == std::string::npos) {
            it->second = std::move(kept);
            ++it;
        } else {
            it = req.headers.erase(it);
        }
    }
}

} // namespace localserver
