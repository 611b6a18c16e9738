// Closed counting intervals as the recording leaves them, and the stopped run
// they make, for the fit's tests and for the scenes that draw a fit.
#pragma once

#include "app/runtime/run_state.h"

#include <QList>
#include <QMetaType>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

struct ClosedInterval {
    double midTime;
    double rate;
    int count;
};
Q_DECLARE_METATYPE(ClosedInterval)
using IntervalList = QList<ClosedInterval>;

// The intervals in arrays of their fields' widths, with the view of them that
// the fit and the graph's description read; it has no closing times, which
// neither of them reads.
class IntervalArrays {
public:
    explicit IntervalArrays(const IntervalList& closed)
    {
        for (const ClosedInterval& interval : closed) {
            m_midTimes.push_back(static_cast<float>(interval.midTime));
            m_rates.push_back(static_cast<float>(interval.rate));
            m_counts.push_back(static_cast<std::int16_t>(interval.count));
        }
    }
    ClosedIntervals view() const { return {{}, m_counts, m_midTimes, m_rates}; }

private:
    std::vector<float> m_midTimes;
    std::vector<float> m_rates;
    std::vector<std::int16_t> m_counts;
};

// Eight intervals every 50 s, the rate falling as 45·exp(-0.00453 t) in
// floats, counts to match: a fit of FitA 45.27 and FitB -0.00452.
inline IntervalList fallingRun()
{
    IntervalList run;
    for (int i = 0; i < 8; ++i) {
        const float mid = 25.0f + 50.0f * i;
        const float rate = float(45.0 * std::exp(-0.00453 * mid));
        run.append({mid, rate, int(std::lround(rate * 50))});
    }
    return run;
}

// The run state of a run stopped with `closed` closed and one more interval
// counting `openCounts`: that one has counts but no rate yet, so a fit that
// reads past the last closed interval takes the logarithm of zero. Every
// slot after them is cleared; each value is rounded to its field's width.
inline void putStoppedRun(RunState& state, const IntervalList& closed, std::int16_t openCounts)
{
    for (std::size_t slot = 0; slot < std::size(state.Counts); ++slot) {
        const bool isClosed = slot < static_cast<std::size_t>(closed.size());
        const ClosedInterval interval
            = isClosed ? closed[qsizetype(slot)] : ClosedInterval{0, 0, 0};
        state.MidTime[slot] = static_cast<float>(interval.midTime);
        state.Rate[slot] = static_cast<float>(interval.rate);
        state.Counts[slot] = static_cast<std::int16_t>(interval.count);
    }
    state.IntervalCount = static_cast<std::int16_t>(closed.size());
    state.Counts[static_cast<std::size_t>(closed.size())] = openCounts;
}
