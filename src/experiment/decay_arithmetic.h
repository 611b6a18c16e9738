// The arithmetic of a decay run and of closing a counting interval, in the
// number widths the run holds its values in.
#pragma once

#include <cstdint>

// The locals of one run. A run nested inside another has its own set.
struct DecayRunLocals {
    double DecayConstant; // 1/s
    float TickLength; // simulated s per tick
    std::int16_t TicksPerSecond;
    float SimTime; // simulated s since START
    double DecayProbability; // that one draw is a decay
    std::int32_t TrialBound; // index of the last draw of the tick
    std::int32_t Remaining; // nuclei not yet decayed
    std::int16_t TickCount; // ticks since the last whole simulated second
};

constexpr std::int32_t NucleiAtStart = 10000;
// The run stops by itself when this many nuclei remain.
constexpr std::int32_t NucleiAtExhaustion = 100;

// The locals at START for an isotope of the given half-life (not 0).
DecayRunLocals startDecayRun(float halfLife);

// SimTime after one more tick: 0.05 added in 32 bits, so it drifts.
float advanceSimTime(float simTime, float tickLength);

// What closing an interval computes, from the time it closes, the time it
// began and the decays counted in it.
struct IntervalClose {
    float IntervalLength; // s
    float Rate; // counts/s
    double RateError; // counts/s: from the square root of the count plus one
    float barX; // x of the error bar: the closing time less half the length
    float barTop;
    float barBottom;
    float MidTime; // the start plus half the length
};
IntervalClose closeIntervalArithmetic(float simTime, float intervalStart, std::int16_t counts);

// The top of the rate axis from the first rate of a run: 10 % above it,
// rounded down. A first interval without counts would give an axis of no
// height; the axis then reaches one grid step instead.
std::int16_t firstCloseYMax(float firstRate, std::int16_t yStep);
