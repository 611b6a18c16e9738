// What a class's results of one isotope say together: how many ± ranges miss
// the half-life the program simulates, the mean and its standard error, the
// spread, and the histogram drawn below the points.
#pragma once

#include "classroom/class_round.h"

#include <optional>
#include <span>
#include <vector>

// Whether the range half-life ± uncertainty leaves out the given half-life; a
// range that ends exactly on it holds it.
bool missesHalfLife(const ClassResultMessage& result, float halfLife);

struct ClassSummary {
    int count = 0;
    int misses = 0; // ± ranges that leave out the program's half-life
    double mean = 0; // s; 0 with no results
    std::optional<double> standardDeviation; // s, of one result (n - 1), from two results on
    std::optional<double> standardError; // s, of the mean: the deviation over the root of n
};

ClassSummary summarize(std::span<const NumberedResult> results, float programHalfLife);

// Counts of half-lives in bins of binWidth seconds, the first from firstEdge:
// a bin holds the values from its lower edge up to, not including, its upper
// one. The width is 1, 2 or 5 times a power of ten, at least a second, the
// smallest that spreads the values over no more than maxBins(count) bins.
struct Histogram {
    double firstEdge = 0;
    double binWidth = 1;
    std::vector<int> counts;
};

Histogram histogramOf(std::span<const NumberedResult> results);
