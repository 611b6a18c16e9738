// The time of day as the run's clock reads it: seconds since local midnight,
// to the microsecond.
#pragma once

#include <chrono>

// Seconds since the local midnight before `now`, in the desktop's time zone
// and with its daylight saving time; the fraction keeps every microsecond.
double secondsSinceLocalMidnight(std::chrono::system_clock::time_point now);
