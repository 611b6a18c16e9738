// The uniform number that 24 random bits make.
#pragma once

#include <cstdint>

// 24 random bits fill the mantissa of a float exactly: uniform on the
// multiples of 2^-24 in [0, 1). Bits above the lowest 24 are ignored.
inline float uniformFrom24Bits(std::uint64_t bits)
{
    return static_cast<float>(bits & 0xFFFFFFu) * (1.0f / 16777216.0f);
}
