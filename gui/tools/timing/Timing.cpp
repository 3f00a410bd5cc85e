#include "Timing.h"

#include <QtGlobal>

#include <atomic>
#include <cmath>

namespace {
std::atomic<double> g_scale{1.0};
}

int Timing::ms(int nominalMs)
{
    if (nominalMs <= 0)
        return nominalMs;
    const double s = g_scale.load(std::memory_order_relaxed);
    if (s == 1.0)
        return nominalMs;
    return qMax(1, int(std::lround(nominalMs * s)));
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
