#include "experiment/measurement_table.h"

#include "app/runtime/checked_arithmetic.h"
#include "experiment/decay_arithmetic.h"

std::vector<TableRow> measurementTable(const ClosedIntervals& closed, std::string_view isotope,
    const std::optional<FitResult>& fit, const TableWords& words, const NumberWriter& write)
{
    std::vector<TableRow> rows;
    rows.emplace_back(words.intervalColumns.begin(), words.intervalColumns.end());
    for (std::size_t i = 0; i < closed.size(); ++i) {
        const float closedAt = closed.emptyTimes[i + 1];
        const std::int16_t counts = closed.counts[i];
        TableRow row{write(closedAt, IntervalDecimals[0]), write(counts, IntervalDecimals[1])};
        try {
            const IntervalClose close
                = closeIntervalArithmetic(closedAt, closed.emptyTimes[i], counts);
            const std::array<double, 4> worked{
                close.IntervalLength, close.MidTime, close.Rate, close.RateError};
            for (std::size_t k = 0; k < worked.size(); ++k)
                row.push_back(write(worked[k], IntervalDecimals[k + 2]));
        } catch (const RuntimeFailure&) {
            // Only a state no run leaves, an interval of no length, fails;
            // the copy then keeps the cells it can fill.
            row.resize(IntervalDecimals.size());
        }
        rows.push_back(std::move(row));
    }
    if (isotope.empty() && !fit)
        return rows;
    rows.emplace_back();
    TableRow header{words.isotopeColumn};
    TableRow values{std::string(isotope)};
    if (fit) {
        header.insert(header.end(), words.fitColumns.begin(), words.fitColumns.end());
        const std::array<double, 4> numbers{
            fit->halfLife, fit->uncertainty, fit->amplitude, fit->slope};
        for (std::size_t column = 0; column < numbers.size(); ++column)
            values.push_back(write(numbers[column], FitDecimals[column]));
    }
    rows.push_back(std::move(header));
    rows.push_back(std::move(values));
    return rows;
}
