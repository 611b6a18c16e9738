#include "graph/readout_arithmetic.h"

#include "app/runtime/number_text.h"

#include <cmath>

std::optional<std::string> readoutText(
    float fitA, float fitB, float pixelX, float pixelY, float x, float y)
{
    // An exponential beyond range gives an infinity (or, times a zero
    // amplitude, a NaN); either compares as not near.
    const double curve = static_cast<double>(fitA) * std::exp(static_cast<double>(fitB) * x);
    const float curveReach = 8.0f * pixelY;
    if (std::fabs(curve - y) < curveReach)
        return FormatNumber(fitA, "0.0") + "*Exp(" + FormatNumber(fitB, "0.0000") + "*t)";

    const float axisReachX = 5.0f * pixelX;
    const float axisReachY = 5.0f * pixelY;
    if (std::fabs(x) < axisReachX)
        return FormatNumber(y, "0.0");
    if (std::fabs(y) < axisReachY)
        return FormatNumber(x, "0.0");
    return std::nullopt;
}
