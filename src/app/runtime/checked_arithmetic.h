// Number widths and checked arithmetic of the run time.
//
// The program holds its values in 16-bit integers, 32-bit floats and 64-bit
// floats. Arithmetic is formed in 64 bits and rounded where a value is stored
// into a narrower field; a value that does not fit, a logarithm of a number
// that is not positive, a division by zero or an exponential out of range is
// reported as a RuntimeFailure, never turned into an infinity or a NaN.
//
// Only FIT catches a RuntimeFailure (and shows "Check Data !!"); none can
// escape START, since at most Form1::MostRunsAtOnce runs nest, so a count the
// runs share stays below 3 × 9900, and every point a run draws lies within the
// plot surface's bound on far coordinates.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// The one failure that the run-time services report.
class RuntimeFailure : public std::runtime_error {
public:
    explicit RuntimeFailure(const std::string& what) : std::runtime_error(what) { }
};

// Rounds a 64-bit value to the nearest 32-bit float; overflow or NaN fails.
float toSingle(double value);

// Converts a whole 64-bit value into a 16-bit integer; out of range fails.
std::int16_t toInteger16(double value);

// 16-bit integer addition that fails on overflow instead of wrapping.
std::int16_t addInteger16(std::int16_t a, std::int16_t b);

// Natural logarithm; fails for a value that is not positive.
double checkedLog(double value);

// Exponential; fails when the result exceeds the range of a 64-bit float.
double checkedExp(double value);

// Square root; fails for a negative value.
double checkedSqrt(double value);

// Division; fails for a zero divisor (0 / 0 included).
double checkedDivide(double numerator, double denominator);

// A 64-bit result that must be finite (a product or sum that overflowed fails).
double checkedFinite(double value);

// Round half to even into a 16-bit integer; out of range fails.
std::int16_t RoundToInteger(double value);
