#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace localserver {

// Where one request on a connection ends: its head, then its body as the
// head frames it (a stated length, chunks, or, for a POST, PUT or PATCH
// that states neither, the connection's end), as the HTTP library reads it.
// The bytes of a whole request can then go to a worker at once, so that no
// worker waits for a body on its way.
class RequestFraming
{
public:
    enum class Body { None, Length, Chunked, ToEnd };
    enum class State { Partial, Whole, OverCap };

    // From `received`, which starts with a whole head ending at `headEnd`
    // (just past its blank line).
    RequestFraming(const std::string &received, std::size_t headEnd);

    Body body() const { return m_body; }
    std::uint64_t length() const { return m_length; }
    // The client waits for "100 Continue" before it sends the body.
    bool expectsContinue() const { return m_expectsContinue; }

    // Whether `received` holds the whole request; OverCap once its body
    // passed `cap` bytes (a chunked body's framing counted). `ended` when
    // the client has sent all it will.
    State state(const std::string &received, std::size_t cap, bool ended);

    // The head without its "Expect" line: the request is answered
    // "100 Continue" here, and the library must not answer it again.
    static void dropExpect(std::string &received, std::size_t &headEnd);

private:
    State chunkedState(const std::string &received, std::size_t cap);

    std::size_t m_headEnd;
    Body m_body = Body::None;
    std::uint64_t m_length = 0;
    bool m_expectsContinue = false;
    std::size_t m_nextChunk; // where the next chunk's size line starts
};

} // namespace localserver
