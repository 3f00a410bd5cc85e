#include "demo/DemoFuelHours.h"

#include <cstdio>

namespace localserver {

std::string demoFuelTime(int n)
{
    int hour = 1 + 2 * n;
    if (hour >= 6)
        hour += 2; // past the repeated hour
    char time[16];
    std::snprintf(time, sizeof time, "T%02d:30:00Z", hour % 24);
    return time;
}

} // namespace localserver
