#pragma once

#include <string>

namespace localserver {

// The time of a day's `n`-th demo fuel purchase ("T01:30:00Z" for n 0, then
// every two hours): never from 06:00 to 08:00 UTC, the hour that the clocks
// of the company's zone (America/Chicago) pass twice on the night they fall
// back (1:00 to 2:00 local, first as daylight time, then as standard time),
// so that no purchase of any day is a time that reads two ways.
std::string demoFuelTime(int n);

} // namespace localserver
