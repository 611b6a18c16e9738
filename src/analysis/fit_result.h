// FitResult: what a fit came to, as the result label shows it and the copied
// table carries it.
#pragma once

#include <cstdint>

struct FitResult {
    float halfLife; // FitHalfLife, s
    double uncertainty; // s
    float amplitude; // FitA, counts/s
    float slope; // FitB, 1/s
    std::int16_t intervals; // the closed counting intervals fitted
};
