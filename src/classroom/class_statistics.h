// What a class's results of one isotope say together: how many ± ranges miss
// the half-life the program simulates, the mean and its standard error, the
// spread, and the histogram drawn below the points.
#pragma once

#include "classroom/class_round.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The half-lives a data book gives for the isotopes of the table, in its
// order: the program simulates its own, which differ for Al28 and Tm174.
inline constexpr std::array<float, 5> DataBookHalfLife{153, 128, 61, 134.7F, 324};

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

// Seconds with a tenth only where they have one, as the view labels its
// lines: "153", "134.7".
std::string wholeOrTenthText(double seconds);
