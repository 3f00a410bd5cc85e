/*
 * Maps an index onto eight half-past times; n 7 gives T21:30:00, n 8 T07:30:00 again.
 */
#include "demo/DemoFuelHours.h"

#include <cstdio>

namespace localserver {

std::string demoFuelTime(int n)
{
    const int hour = 7 + 2 * (n % 8);
    char time[16];
    std::snprintf(time, sizeof time, "T%02d:30:00", hour);
    return time;
}

} // namespace localserver
