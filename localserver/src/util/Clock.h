#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace localserver {

// The server's notion of "now" for everything that expires: access tokens,
// refresh tokens, verification codes, replayed refresh answers. It follows the
// system clock plus an offset that the test hooks move forward, so that tests
// can let a token expire without waiting for it. The hooks can also hold it
// at its current second, so that a test that reads whole seconds (a brake's
// "try again in 15 seconds") is not moved by a slow machine.
class Clock
{
public:
    std::int64_t nowSeconds() const;
    void advance(std::chrono::seconds by);
    // From now on the clock reads `seconds` (since 1970) at this moment and
    // runs on from there: a start on another day than the system's.
    void startAt(std::int64_t seconds);
    std::int64_t offsetSeconds() const { return m_offset.load(); }

    void hold(bool held);
    bool held() const { return m_heldAt.load() != running; }

private:
    static constexpr std::int64_t running = -1;
    static std::int64_t systemSeconds();

    std::atomic<std::int64_t> m_offset { 0 };
    std::atomic<std::int64_t> m_heldAt { running };
};

} // namespace localserver
