#include "util/Clock.h"

namespace localserver {

std::int64_t Clock::nowSeconds() const
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count() + m_offset.load();
}

void Clock::advance(std::chrono::seconds by)
{
    if (by.count() > 0)
        m_offset += by.count();
}

} // namespace localserver
