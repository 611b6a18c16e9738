#include "app/runtime/wait_deadline.h"

#include "app/runtime/local_clock.h"

#include <algorithm>

double secondsToWait(float reading, float mostSeconds, double timeOfDayNow)
{
    // The clock shows a time rounded to its float step, so it reaches the
    // reading the caller waits for up to half a step before that time itself.
    // Waking then, and not later, lets the next tick begin on the same
    // reading, so that ticks keep to the clock's steps.
    const double untilReading
        = momentClockReaches(static_cast<double>(reading) + mostSeconds) - timeOfDayNow;
    // A reading is off the time by half a step at most, so when the clock
    // runs on as it should no wait is longer than `mostSeconds` and one step.
    const double longest = std::max(0.0, mostSeconds + clockStep(timeOfDayNow));
    return std::clamp(untilReading, 0.0, longest);
}
