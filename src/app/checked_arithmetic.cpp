#include "checked_arithmetic.h"

#include <cfenv>
#include <cmath>
#include <limits>

float ToSingle(double value)
{
    if (std::isnan(value))
        throw RuntimeFailure("invalid number");
    const float rounded = static_cast<float>(value);
    if (std::isinf(rounded))
        throw RuntimeFailure("overflow");
    return rounded;
}

std::int16_t ToInteger16(double value)
{
    if (!(value >= std::numeric_limits<std::int16_t>::min()
            && value <= std::numeric_limits<std::int16_t>::max()))
        throw RuntimeFailure("overflow");
    return static_cast<std::int16_t>(value);
}

std::int16_t AddInteger16(std::int16_t a, std::int16_t b)
{
    return ToInteger16(static_cast<double>(a) + static_cast<double>(b));
}

double CheckedLog(double value)
{
    if (!(value > 0.0))
        throw RuntimeFailure("invalid procedure call: logarithm of a number that is not positive");
    return CheckedFinite(std::log(value));
}

double CheckedExp(double value)
{
    return CheckedFinite(std::exp(CheckedFinite(value)));
}

double CheckedSqrt(double value)
{
    if (value < 0.0)
        throw RuntimeFailure("invalid procedure call: square root of a negative number");
    return CheckedFinite(std::sqrt(value));
}

double CheckedDivide(double numerator, double denominator)
{
    if (denominator == 0.0)
        throw RuntimeFailure("division by zero");
    return CheckedFinite(numerator / denominator);
}

double CheckedFinite(double value)
{
    if (std::isnan(value))
        throw RuntimeFailure("invalid number");
    if (std::isinf(value))
        throw RuntimeFailure("overflow");
    return value;
}

std::int16_t RoundToInteger(double value)
{
    CheckedFinite(value);
    // The default rounding mode of the floating-point environment is to nearest,
    // ties to even, which is the rounding wanted here.
    return ToInteger16(std::nearbyint(value));
}
