#pragma once

#include <algorithm>
#include <vector>

// The middle value of a benchmark's timings (the mean of the two middle ones
// for an even count): what the "in turn" benchmarks compare, as single
// slow runs of a busy machine move a mean but not the median.
namespace Median {

inline double of(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace Median
