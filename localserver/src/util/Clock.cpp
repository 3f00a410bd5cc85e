#include "util/Clock.h"

namespace localserver {

std::int64_t Clock::systemSeconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::nowSeconds() const
{
    const std::int64_t heldAt = m_heldAt.load();
    return (heldAt == running ? systemSeconds() : heldAt) + m_offset.load();
}

void Clock::hold(bool held)
{
    // Held, the clock keeps the system's second of this call; let go, it
    // follows the system clock again (the offset moved meanwhile is kept).
    m_heldAt = held ? systemSeconds() : running;
}

void Clock::startAt(std::int64_t seconds)
{
    m_offset = seconds - systemSeconds();
}

void Clock::advance(std::chrono::seconds by)
{
    if (by.count() > 0)
        m_offset += by.count();
}

} // namespace localserver
