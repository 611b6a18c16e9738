#include "app/runtime/local_clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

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

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

} // namespace

double clockStep(double timeOfDay)
{
    const float reading = static_cast<float>(timeOfDay);
    return std::max(static_cast<double>(std::nextafter(reading, Infinity)) - reading, 1e-6);
}

double momentClockReaches(double timeOfDay)
{
    float reading = static_cast<float>(timeOfDay);
    if (reading < timeOfDay)
        reading = std::nextafter(reading, Infinity);
    const float below = std::nextafter(reading, -Infinity);
    return (static_cast<double>(below) + reading) / 2;
}
