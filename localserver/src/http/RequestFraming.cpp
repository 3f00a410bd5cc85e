/*
 * Decides from the bytes received so far whether a request is complete. The constructor reads the
 * head once and settles how the body is framed; state() is then asked again as `received` grows,
 * and compares the bytes past the head with that framing and the cap. For chunks it walks the size
 * lines and remembers how far it got. The stored offsets count from the start of `received`, so
 * its bytes must stay in place between calls.
 */
#include "http/RequestFraming.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace localserver {
namespace {

std::string framingLower(std::string_view text)
{
    std::string lower(text);
    // The cast matters: std::tolower is undefined for a negative char, which a byte above 0x7F can
    // be.
    for (char &c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view framingTrimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Calls `each(name, value)` for every header line of the head, the name
// in lower case.
template<class F> void framingHeaders(std::string_view head, F &&each)
{
    // The first line break ends the request line, so headers start after it. The blank line that
    // closes the head has no colon and is passed over.
    std::size_t at = head.find("\r\n");
    while (at != std::string_view::npos && at + 2 < head.size()) {
        const std::size_t start = at + 2;
        const std::size_t end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end == std::string_view::npos ? end : end - start);
        if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
            each(framingLower(framingTrimmed(line.substr(0, colon))), framingTrimmed(line.substr(colon + 1)));
        at = end;
    }
}

} // namespace

RequestFraming::RequestFraming(const std::string &received, std::size_t headEnd)
    : m_headEnd(headEnd)
    , m_nextChunk(headEnd)
{
    // The view stops at headEnd, so body bytes that came along with the head are not taken for
    // headers.
    const std::string_view head(received.data(), headEnd);
    const std::string method(head.substr(0, head.find(' ')));
    bool chunked = false;
    bool hasLength = false;
    framingHeaders(head, [&](const std::string &name, std::string_view value) {
        if (name == "transfer-encoding" && framingLower(value).find("chunked") != std::string::npos)
            chunked = true;
        else if (name == "content-length") {
            hasLength = true;
            m_length = 0;
            for (char c : value) {
                // The bound is tested before the multiplication: a length of at most 2^50 times
                // ten plus a digit stays far below 2^64, so the sum cannot wrap round to a small
                // number.
                if (c < '0' || c > '9' || m_length > (std::uint64_t(1) << 50)) {
                    m_length = std::uint64_t(1) << 60; // unreadable: over any cap
                    break;
                }
                m_length = m_length * 10 + std::uint64_t(c - '0');
            }
        } else if (name == "expect" && framingLower(value) == "100-continue")
            m_expectsContinue = true;
    });
    // A stated length or chunks frame a body whatever the method; the
    // library reads one to the connection's end for these methods only.
    const bool toEnd = method == "POST" || method == "PUT" || method == "PATCH" || method == "PRI";
    // Chunks win over a stated length when a head has both. A length of 0 counts as no body, so
    // state() answers Whole at once.
    if (chunked)
        m_body = Body::Chunked;
    else if (hasLength)
        m_body = m_length ? Body::Length : Body::None;
    else
        m_body = toEnd ? Body::ToEnd : Body::None;
    // Without a body there is nothing for the client to hold back, so no "100 Continue" is due.
    if (m_body == Body::None)
        m_expectsContinue = false;
}

RequestFraming::State RequestFraming::state(const std::string &received, std::size_t cap, bool ended)
{
    const std::size_t body = received.size() - m_headEnd;
    switch (m_body) {
    case Body::None:
        return State::Whole;
    case Body::Length:
        // The stated length is enough to refuse: with a cap of 1000, "Content-Length: 5000" is
        // OverCap before any body byte arrives.
        if (m_length > cap)
            return State::OverCap;
        // Once the client has ended, a short body counts as Whole too, since waiting would bring
        // no more.
        return body >= m_length ? State::Whole : ended ? State::Whole : State::Partial;
    case Body::Chunked:
        return ended ? State::Whole : chunkedState(received, cap);
    case Body::ToEnd:
        if (body > cap)
            return State::OverCap;
        return ended ? State::Whole : State::Partial;
    }
    return State::Whole;
}

// Resumes at m_nextChunk, which moves only past chunks that are wholly there, so a growing body is
// not walked from its start on each call.
RequestFraming::State RequestFraming::chunkedState(const std::string &received, std::size_t cap)
{
    while (true) {
        if (received.size() - m_headEnd > cap)
            return State::OverCap;
        const std::size_t lineEnd = received.find("\r\n", m_nextChunk);
        if (lineEnd == std::string::npos)
            return received.size() - m_nextChunk > 1024 ? State::Whole
                                                        : State::Partial; // malformed: the library says so
        std::uint64_t size = 0;
        std::size_t digits = 0;
        // Reading stops at the first character that is no hex digit, so a size line "1a;x=y" gives
        // 26 and its extension is ignored.
        for (std::size_t i = m_nextChunk;
             i < lineEnd && std::isxdigit(static_cast<unsigned char>(received[i])); ++i, ++digits) {
            size = size * 16
                + std::uint64_t(std::isdigit(static_cast<unsigned char>(received[i]))
                        ? received[i] - '0'
                        : std::tolower(static_cast<unsigned char>(received[i])) - 'a' + 10);
            if (size > cap)
                return State::OverCap;
        }
        if (digits == 0)
            return State::Whole; // malformed: the library says so
        // The search starts at the size line's own line break, so "0\r\n\r\n" without trailers is
        // found complete as well.
        if (size == 0)           // the last chunk, then trailers up to a blank line
            return received.find("\r\n\r\n", lineEnd) != std::string::npos ? State::Whole : State::Partial;
        // Skips the size line's break, the data and the data's break: a size line "5" at offset
        // 100 has lineEnd 101, and the next chunk starts at 101 + 2 + 5 + 2 = 110.
        const std::size_t next = lineEnd + 2 + std::size_t(size) + 2;
        if (received.size() < next)
            return State::Partial;
        m_nextChunk = next;
    }
}

// Changes only its two arguments: a RequestFraming built before keeps the offsets of the longer
// head.
void RequestFraming::dropExpect(std::string &received, std::size_t &headEnd)
{
    std::size_t at = received.find("\r\n");
    while (at != std::string::npos && at + 2 < headEnd) {
        const std::size_t start = at + 2;
        const std::size_t end = received.find("\r\n", start);
        // A line that reaches past the head belongs to the body, which must stay untouched.
        if (end == std::string::npos || end + 2 > headEnd)
            return;
        if (framingLower(std::string_view(received).substr(start, 7)) == "expect:") {
            // The line goes with its break and headEnd shrinks by as much: "Expect: 100-continue"
            // takes 20 + 2 = 22 bytes.
            received.erase(start, end + 2 - start);
            headEnd -= end + 2 - start;
            return;
        }
        at = end;
    }
}

} // namespace localserver
