#include "app/window_zoom.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

double windowZoom(double screenWidth, double screenHeight)
{
    const double zoom = std::min(screenWidth / LayoutScreenWidth, screenHeight / LayoutScreenHeight);
    // Also 1 for a screen that reports no size (NaN compares false).
    return zoom > 1 ? zoom : 1;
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
    // on its way through the environment.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", already * zoom);
    return text;
}
