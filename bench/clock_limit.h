// The limit the run's clock sets on simulated time. The clock reads seconds
// since midnight as a 32-bit float, so it moves in steps that grow with the
// time of day. A tick's wait ends at the first reading whose float difference
// to the tick's start reaches the float 0.01, and the next tick starts right
// after, on the same reading: ticks lock to the clock's steps and last the
// smallest whole number of steps that reaches 0.01.
#pragma once

#include "app/runtime/local_clock.h"

#include <algorithm>
#include <cmath>

namespace clock_limit {

constexpr double SecondsPerDay = 86400;
constexpr double TickLength = 0.05; // simulated seconds
constexpr float ShortestWait = 0.01f; // wall-clock seconds, as the run passes it

// The shortest a tick lasts at a time of day.
inline double shortestTick(double secondsSinceMidnight)
{
    const double step = clockStep(secondsSinceMidnight);
    return std::ceil(static_cast<double>(ShortestWait) / step) * step;
}

// The most simulated seconds a run can make in `wallSeconds` from the time
// of day `start`, also when the step changes or midnight passes on the way.
inline double simulatedLimit(double start, double wallSeconds)
{
    constexpr double Slice = 0.001; // far shorter than a tick
    double simulated = 0;
    for (double at = 0; at < wallSeconds; at += Slice) {
        const double timeOfDay = std::fmod(start + at, SecondsPerDay);
        simulated += std::min(Slice, wallSeconds - at) * TickLength / shortestTick(timeOfDay);
    }
    return simulated;
}

} // namespace clock_limit
