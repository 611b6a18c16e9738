// FitResult: what a fit came to, as the result label shows it and the copied
// table carries it.
#pragma once

struct FitResult {
    float halfLife; // FitHalfLife, s
    double uncertainty; // s
    float amplitude; // FitA, counts/s
    float slope; // FitB, 1/s
};
