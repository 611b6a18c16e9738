#include "experiment/measurement_table.h"

#include "app/runtime/checked_arithmetic.h"
#include "experiment/decay_arithmetic.h"

std::vector<TableRow> measurementTable(const RunState& state, const std::optional<ShownFit>& fit,
    const TableWords& words, const NumberWriter& write)
{
    std::vector<TableRow> rows;
    rows.emplace_back(words.intervalColumns.begin(), words.intervalColumns.end());
    for (int i = 0; i < state.IntervalCount; ++i) {
        const float closedAt = state.EmptyTime[i + 1];
        const std::int16_t counts = state.Counts[i];
        TableRow row{write(closedAt, IntervalDecimals[0]), write(counts, IntervalDecimals[1])};
        try {
            const IntervalClose close
                = closeIntervalArithmetic(closedAt, state.EmptyTime[i], counts);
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
    if (fit) {
        rows.emplace_back();
        rows.emplace_back(words.fitColumns.begin(), words.fitColumns.end());
        const std::array<double, 4> values{
            fit->halfLife, fit->uncertainty, fit->amplitude, fit->slope};
        TableRow row;
        for (std::size_t column = 0; column < values.size(); ++column)
            row.push_back(write(values[column], FitDecimals[column]));
        rows.push_back(std::move(row));
    }
    return rows;
}
