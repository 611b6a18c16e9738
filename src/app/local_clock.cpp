#include "app/local_clock.h"

#include <ctime>

double secondsSinceLocalMidnight(std::chrono::system_clock::time_point now)
{
    using namespace std::chrono;
    const auto wholeSeconds = floor<seconds>(now);
    const std::time_t calendarTime = system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    localtime_r(&calendarTime, &local);
    const auto micros = duration_cast<microseconds>(now - wholeSeconds).count();
    // A double keeps a day's seconds to far below a microsecond, so the only
    // rounding that shows is the one to the 32-bit float of the clock.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + micros / 1e6;
}
