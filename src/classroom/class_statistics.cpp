#include "classroom/class_statistics.h"

#include "app/runtime/isotope_table.h"
#include "app/runtime/number_text.h"

#include <algorithm>
#include <cmath>

static_assert(DataBookHalfLife.size() == IsotopeTable.size());

namespace {

// Eight bars suit a class of twelve; a larger class gets about the root of its
// number, up to twenty.
std::size_t maxBins(std::size_t count)
{
    const auto root = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(count))));
    return std::clamp<std::size_t>(root, 8, 20);
}

// Bins that the values from low to high take at this width.
double binsSpanned(double low, double high, double width)
{
    return std::floor(high / width) - std::floor(low / width) + 1;
}

// The smallest width of 1, 2 or 5 times a power of ten, at least a second,
// at which the values from low to high take no more than maxBins bins.
double binWidthFor(double low, double high, double maxBins)
{
    for (double decade = 1;; decade *= 10) {
        for (const double step : {1.0, 2.0, 5.0}) {
            if (binsSpanned(low, high, step * decade) <= maxBins)
                return step * decade;
        }
    }
}

} // namespace

bool missesHalfLife(const ClassResultMessage& result, float halfLife)
{
    return std::abs(static_cast<double>(result.halfLife) - halfLife) > result.uncertainty;
}

ClassSummary summarize(std::span<const NumberedResult> results, float programHalfLife)
{
    ClassSummary summary;
    summary.count = static_cast<int>(results.size());
    if (results.empty())
        return summary;
    double sum = 0;
    for (const auto& one : results) {
        sum += one.result.halfLife;
        summary.misses += missesHalfLife(one.result, programHalfLife) ? 1 : 0;
    }
    const double n = static_cast<double>(results.size());
    summary.mean = sum / n;
    if (results.size() < 2)
        return summary;
    double squares = 0;
    for (const auto& one : results)
        squares += (one.result.halfLife - summary.mean) * (one.result.halfLife - summary.mean);
    summary.standardDeviation = std::sqrt(squares / (n - 1));
    summary.standardError = *summary.standardDeviation / std::sqrt(n);
    return summary;
}

Histogram histogramOf(std::span<const NumberedResult> results)
{
    Histogram histogram;
    if (results.empty())
        return histogram;
    const auto [lowest, highest] = std::ranges::minmax(
        results, {}, [](const NumberedResult& one) { return one.result.halfLife; });
    const double low = lowest.result.halfLife;
    const double high = highest.result.halfLife;
    histogram.binWidth = binWidthFor(low, high, static_cast<double>(maxBins(results.size())));
    const double firstBin = std::floor(low / histogram.binWidth);
    histogram.firstEdge = firstBin * histogram.binWidth;
    histogram.counts.assign(
        static_cast<std::size_t>(binsSpanned(low, high, histogram.binWidth)), 0);
    for (const auto& one : results) {
        const double bin = std::floor(one.result.halfLife / histogram.binWidth) - firstBin;
        ++histogram.counts[static_cast<std::size_t>(bin)];
    }
    return histogram;
}

std::string wholeOrTenthText(double seconds)
{
    return FormatNumber(seconds, seconds == std::round(seconds) ? "0" : "0.0");
}
