// Window units: twips, 15 to a screen pixel.
#pragma once

#include <cmath>

constexpr int TwipsPerPixel = 15;

// The nearest whole pixel to a position or size given in twips.
inline int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}
