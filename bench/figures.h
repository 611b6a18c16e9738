// Small helpers for the measurement programs: order statistics of a sample
// and one aligned line per figure, so that the output reads as a table.
#pragma once

#include "driver/point_printf.h"

#include <algorithm>
#include <cstdio>
#include <vector>

// The value below which the given share (0..1) of the sample lies.
inline double quantile(std::vector<double> sample, double share)
{
    if (sample.empty())
        return 0;
    std::sort(sample.begin(), sample.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(sample.size() - 1) + 0.5);
    return sample[std::min(at, sample.size() - 1)];
}

inline double median(const std::vector<double>& sample)
{
    return quantile(sample, 0.5);
}

// "name   value unit   (goal)", the goal left out when there is none.
inline void printFigure(const char* name, double value, const char* unit, const char* goal = "")
{
    printWithPoint("%-52s %10.3f %-8s %s\n", name, value, unit, goal);
    std::fflush(stdout);
}
