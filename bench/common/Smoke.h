#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

// The smoke run of a benchmark program (FERROW_BENCH_SMOKE set, as the test
// command runs every program): each benchmark once, on its smallest fixture,
// so a benchmark that no longer runs fails the tests while its figures are
// taken only by a full run.
namespace Smoke {

inline bool on()
{
    static const bool smoke = std::getenv("FERROW_BENCH_SMOKE") != nullptr;
    return smoke;
}

// A fixture size: `full` in a measuring run, `small` in the smoke run.
inline std::int64_t size(std::int64_t full, std::int64_t small)
{
    return on() ? small : full;
}

// A fixed iteration count of a measuring run; one in the smoke run.
inline benchmark::IterationCount iterations(benchmark::IterationCount count)
{
    return on() ? 1 : count;
}

// For ->Apply(): a minimum time in a measuring run, one iteration in the smoke run.
template<int Seconds> void minTime(benchmark::internal::Benchmark *b)
{
    if (on())
        b->Iterations(1);
    else
        b->MinTime(Seconds);
}

} // namespace Smoke
