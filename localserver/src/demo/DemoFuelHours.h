#pragma once

#include <string>

namespace localserver {

// The wall-clock time, in the company's zone (America/Chicago), of a day's
// `n`-th demo fuel purchase of a truck: "T07:30:00" for n 0, then every two
// hours through the day to 21:30, and so on from the morning again. Written
// without an offset, it is read as the company's time, so the purchase lies
// on the company's day it is entered for, at an hour a truck stop sells
// diesel, and never in the hour the clocks pass twice on the night they fall
// back (1:00 to 2:00).
std::string demoFuelTime(int n);

} // namespace localserver
