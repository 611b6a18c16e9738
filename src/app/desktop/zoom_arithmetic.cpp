#include "app/desktop/zoom_arithmetic.h"

#include <algorithm>
#include <charconv>
#include <cmath>

double windowZoom(double screenWidth, double screenHeight)
{
    const double zoom
        = std::min(screenWidth / LayoutScreenWidth, screenHeight / LayoutScreenHeight);
    // Also 1 for a screen that reports no size (NaN compares false).
    return zoom > 1 ? zoom : 1;
}

namespace {

// Whether a side of the screen, divided into logical pixels at the factor and
// rounded as Qt rounds, comes back to the whole side at that factor.
bool coversSide(int devicePixels, double factor)
{
    const double logical = std::round(devicePixels / factor);
    return std::lround(logical * factor) == devicePixels;
}

} // namespace

double coveringZoom(double zoom, int deviceWidth, int deviceHeight, double desktopRatio)
{
    auto covers = [&](double candidate) {
        const double factor = candidate * desktopRatio;
        return coversSide(deviceWidth, factor) && coversSide(deviceHeight, factor);
    };
    if (zoom <= 1 || covers(zoom))
        return zoom;
    // A side that is a whole number of logical pixels at the factor is
    // covered exactly; of the factors that make one side so, near the zoom,
    // the nearest under which the other side is covered too.
    double best = zoom;
    double bestDistance = HUGE_VAL;
    for (const int side : {deviceWidth, deviceHeight}) {
        const double logical = std::floor(side / (zoom * desktopRatio));
        for (double pixels = logical - 2; pixels <= logical + 3; ++pixels) {
            if (pixels < 1)
                continue;
            // Qt holds its scale factor as a 32-bit float.
            const double candidate = static_cast<float>(side / (pixels * desktopRatio));
            if (candidate >= 1 && covers(candidate) && std::fabs(candidate - zoom) < bestDistance) {
                best = candidate;
                bestDistance = std::fabs(candidate - zoom);
            }
        }
    }
    return best;
}

std::string scaleFactorText(double zoom, const std::string& factorAlreadySet)
{
    double already = 1;
    const char* first = factorAlreadySet.data();
    const char* last = first + factorAlreadySet.size();
    double parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    if (error == std::errc() && end == last && std::isfinite(parsed) && parsed > 0)
        already = parsed;
    // Seventeen digits give back the very double, so the zoom is not rounded
    // on its way through the environment; to_chars writes a point whatever
    // locale the process has.
    char text[32];
    const auto written = std::to_chars(
        text, text + sizeof text, already * zoom, std::chars_format::general, 17);
    return std::string(text, written.ptr);
}
