// The time of day as the run's clock reads it: seconds since local midnight,
// to the microsecond.
#pragma once

#include <chrono>

// Seconds since the local midnight before `now`, in the desktop's time zone
// and with its daylight saving time; the fraction keeps every microsecond.
double secondsSinceLocalMidnight(std::chrono::system_clock::time_point now);

// How far apart the readings of the clock lie at a time of day: the spacing
// of 32-bit floats there, or the microsecond it counts in where floats are
// finer.
double clockStep(double timeOfDay);

// The time of day from which the clock, read as a 32-bit float, shows
// `timeOfDay` or more: rounding to the nearest float, it shows the first
// float at or above `timeOfDay` from half a float step before it.
double momentClockReaches(double timeOfDay);
