// How long a tick's wait may block, worked out from the clock alone.
#pragma once

// Seconds from `timeOfDayNow` until the clock, read as a 32-bit float, first
// shows `mostSeconds` after `reading`, an earlier reading of it; none when
// that time has passed. Never more than `mostSeconds` and one clock step, so
// that a clock set back or past midnight since `reading` cannot hold a wait
// until the next event.
double secondsToWait(float reading, float mostSeconds, double timeOfDayNow);
