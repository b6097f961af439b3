#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The middle of a set of measures, so that one held up by another process weighs nothing.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}
