#include "app/runtime/checked_arithmetic.h"

#include <cmath>
#include <limits>

float toSingle(double value)
{
    if (std::isnan(value))
        throw RuntimeFailure("invalid number");
    const float rounded = static_cast<float>(value);
    if (std::isinf(rounded))
        throw RuntimeFailure("overflow");
    return rounded;
}

std::int16_t toInteger16(double value)
{
    if (!(value >= std::numeric_limits<std::int16_t>::min()
            && value <= std::numeric_limits<std::int16_t>::max()))
        throw RuntimeFailure("overflow");
    return static_cast<std::int16_t>(value);
}

std::int16_t addInteger16(std::int16_t a, std::int16_t b)
{
    return toInteger16(static_cast<double>(a) + static_cast<double>(b));
}

double checkedLog(double value)
{
    if (!(value > 0.0))
        throw RuntimeFailure("invalid procedure call: logarithm of a number that is not positive");
    return checkedFinite(std::log(value));
}

double checkedExp(double value)
{
    return checkedFinite(std::exp(checkedFinite(value)));
}

double checkedSqrt(double value)
{
    if (value < 0.0)
        throw RuntimeFailure("invalid procedure call: square root of a negative number");
    return checkedFinite(std::sqrt(value));
}

double checkedDivide(double numerator, double denominator)
{
    if (denominator == 0.0)
        throw RuntimeFailure("division by zero");
    return checkedFinite(numerator / denominator);
}

double checkedFinite(double value)
{
    if (std::isnan(value))
        throw RuntimeFailure("invalid number");
    if (std::isinf(value))
        throw RuntimeFailure("overflow");
    return value;
}

std::int16_t RoundToInteger(double value)
{
    checkedFinite(value);
    // The default rounding mode of the floating-point environment is to nearest,
    // ties to even, which is the rounding wanted here.
    return toInteger16(std::nearbyint(value));
}
