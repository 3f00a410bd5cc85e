#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// Medians of a benchmark's timings: what the "in turn" benchmarks compare,
// as single slow runs of a busy machine move a mean but not the median.
namespace Median {

// The middle value (the mean of the two middle ones for an even count).
inline double of(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One kind of timings taken in turn with another, in milliseconds, and the
// counter that reports its median.
struct Timings
{
    const char *counter;
    const std::vector<double> &ms;
};

// Reports both medians and the measured one's ratio to the reference's;
// nothing when either kind has no timing.
inline void compare(benchmark::State &state, const char *ratio, const Timings &measured, const Timings &reference)
{
    if (measured.ms.empty() || reference.ms.empty())
        return;
    state.counters[measured.counter] = of(measured.ms);
    state.counters[reference.counter] = of(reference.ms);
    state.counters[ratio] = of(measured.ms) / of(reference.ms);
}

} // namespace Median
