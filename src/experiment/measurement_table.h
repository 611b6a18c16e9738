// The closed counting intervals, the isotope of their run and the fit once
// one is shown, as the rows and cells of a table for a spreadsheet: the table
// Ctrl+C copies.
#pragma once

#include "analysis/fit_result.h"
#include "app/runtime/run_state.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The headers, in the window's language.
struct TableWords {
    // Closing time, counts, length, middle, rate and the rate's error.
    std::array<std::string, 6> intervalColumns;
    // The isotope of the run.
    std::string isotopeColumn;
    // Half-life, its uncertainty, A and B.
    std::array<std::string, 4> fitColumns;
};

// Decimals of each interval column and of each fit column: the time and
// counts as the report shows them, the rest to what their size calls for.
constexpr std::array<int, 6> IntervalDecimals{0, 0, 1, 1, 3, 3};
constexpr std::array<int, 4> FitDecimals{1, 1, 3, 6};

// Writes a number to the given decimals, in the desktop's number format.
using NumberWriter = std::function<std::string(double value, int decimals)>;

using TableRow = std::vector<std::string>;

// The header row and one row per closed interval in the report's order, so
// that a sheet finds its columns and rows where it always has; then, once a
// run has started, a blank row, a header row and a row of values: the run's
// isotope, and the shown fit beside it. The length, rate and error are worked
// out again from each interval's times and counts by the arithmetic that
// closed it.
std::vector<TableRow> measurementTable(const ClosedIntervals& closed, std::string_view isotope,
    const std::optional<FitResult>& fit, const TableWords& words, const NumberWriter& write);
