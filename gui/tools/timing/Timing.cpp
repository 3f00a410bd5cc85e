/*
 * Scales delays and limits by one process-wide factor; the factor and the limits' floor are
 * independent atomics, so relaxed access is enough.
 */
#include "Timing.h"

#include <QtGlobal>

#include <atomic>
#include <cmath>

namespace {
std::atomic<double> g_scale{1.0};
std::atomic<int> g_limitFloorMs{20000};
}

int Timing::ms(int nominalMs)
{
    if (nominalMs <= 0)
        return nominalMs;
    const double s = g_scale.load(std::memory_order_relaxed);
    if (s == 1.0)
        return nominalMs;
    // At scale 0.01 a delay of 30 ms rounds to 0 and is raised to 1.
    return qMax(1, int(std::lround(nominalMs * s)));
}

int Timing::limitMs(std::chrono::milliseconds nominal)
{
    const int nominalMs = int(nominal.count());
    // At scale 0.01 and the initial floor, 120000 gives max(1200, 20000) = 20000, while 5000 gives
    // max(50, 5000) = 5000.
    return qMax(ms(nominalMs), qMin(nominalMs, g_limitFloorMs.load(std::memory_order_relaxed)));
}

void Timing::setLimitFloor(std::chrono::milliseconds floor)
{
    g_limitFloorMs.store(int(qMax<qint64>(0, floor.count())), std::memory_order_relaxed);
}

qint64 Timing::nominalMs(qint64 scaledMs)
{
    const double s = g_scale.load(std::memory_order_relaxed);
    if (s == 1.0 || s <= 0.0)
        return scaledMs;
    return qint64(std::llround(double(scaledMs) / s));
}

void Timing::setScale(double scale)
{
    g_scale.store(scale > 0.0 ? scale : 1.0, std::memory_order_relaxed);
}

double Timing::scale()
{
    return g_scale.load(std::memory_order_relaxed);
}
