// A pupil's result as the fit makes it, for the class tests: the half-life
// as given and FitB the float that gives it back.
#pragma once

#include "classroom/class_message.h"

#include <numbers>

inline const ClassCode K7QX{{'K', '7', 'Q', 'X'}};
inline const ClassCode M4RT{{'M', '4', 'R', 'T'}};

inline ClassResultMessage fittedResult(const ClassCode& code, std::uint64_t id, float halfLife,
    double uncertainty = 4, std::uint8_t isotope = 0)
{
    ClassResultMessage result;
    result.code = code;
    result.id = id;
    result.isotope = isotope;
    result.halfLife = halfLife;
    result.fitB = static_cast<float>(-std::numbers::ln2 / halfLife);
    result.uncertainty = uncertainty;
    result.intervals = 22;
    result.fitA = 45.25F;
    return result;
}
