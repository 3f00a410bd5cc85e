#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace localserver {

// The server's notion of "now" for everything that expires: access tokens,
// refresh tokens, verification codes, replayed refresh answers. It follows the
// system clock plus an offset that the test hooks move forward, so that tests
// can let a token expire without waiting for it.
class Clock
{
public:
    std::int64_t nowSeconds() const;
    void advance(std::chrono::seconds by);
    std::int64_t offsetSeconds() const { return m_offset.load(); }

private:
    std::atomic<std::int64_t> m_offset { 0 };
};

} // namespace localserver
