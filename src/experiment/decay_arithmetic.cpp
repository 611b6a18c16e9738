#include "experiment/decay_arithmetic.h"

#include "app/runtime/checked_arithmetic.h"

#include <cmath>

DecayRunLocals startDecayRun(float halfLife)
{
    DecayRunLocals run{};
    // 0.693 stands for ln 2 here: the sample decays with a half-life 0.02 %
    // longer than the isotope's, far inside the scatter of a fitted one, which
    // the fit works out with the exact ln 2.
    run.DecayConstant = checkedDivide(0.693, halfLife);
    run.TickLength = 0.05f;
    run.TicksPerSecond = RoundToInteger(checkedDivide(1.0, run.TickLength));
    run.SimTime = 0;
    run.DecayProbability = run.DecayConstant * static_cast<double>(run.TickLength);
    run.TrialBound = NucleiAtStart;
    run.Remaining = NucleiAtStart;
    run.TickCount = 0;
    return run;
}

float advanceSimTime(float simTime, float tickLength)
{
    return toSingle(static_cast<double>(simTime) + tickLength);
}

IntervalClose closeIntervalArithmetic(float simTime, float intervalStart, std::int16_t counts)
{
    IntervalClose close{};
    close.IntervalLength = toSingle(static_cast<double>(simTime) - intervalStart);
    close.Rate = toSingle(checkedDivide(counts, close.IntervalLength));
    // The count plus one, so that an interval without counts still gets a bar.
    close.RateError = checkedDivide(checkedSqrt(addInteger16(counts, 1)), close.IntervalLength);
    close.barX = toSingle(static_cast<double>(simTime) - close.IntervalLength / 2.0);
    close.barTop = toSingle(close.Rate + close.RateError);
    close.barBottom = toSingle(close.Rate - close.RateError);
    close.MidTime = toSingle(static_cast<double>(intervalStart) + close.IntervalLength / 2.0);
    return close;
}

std::int16_t firstCloseYMax(float firstRate, std::int16_t yStep)
{
    const std::int16_t yMax = RoundToInteger(std::floor(1.1 * firstRate));
    return yMax > 0 ? yMax : yStep;
}
