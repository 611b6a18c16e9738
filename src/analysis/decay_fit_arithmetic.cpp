#include "analysis/decay_fit_arithmetic.h"

#include "app/checked_arithmetic.h"
#include "app/number_text.h"

#include <cstddef>

namespace {

// Adds to a sum held as a float: the term is rounded to a float first, and the
// sum again after the addition.
float addSingle(float sum, double term)
{
    return ToSingle(static_cast<double>(sum) + static_cast<double>(ToSingle(term)));
}

float midTime(const RunState& state, int i)
{
    return state.MidTime[static_cast<std::size_t>(i)];
}

float rate(const RunState& state, int i)
{
    return state.Rate[static_cast<std::size_t>(i)];
}

std::int16_t counts(const RunState& state, int i)
{
    return state.Counts[static_cast<std::size_t>(i)];
}

// One interval's term q of the slope's spread, c * (t * SumC - SumCT), formed
// as (SumC * c) * t - SumCT * c.
double slopeSpreadTerm(std::int32_t sumC, float sumCT, std::int16_t c, double t)
{
    const std::int64_t weight = std::int64_t{sumC} * c;
    const float weightedSum = ToSingle(static_cast<double>(sumCT) * c);
    // A weight that fits 16 bits keeps the product and the difference in single
    // precision; a larger one carries them in double, and that changes the
    // rounding of q.
    if (weight <= 32767) {
        const float weightedTime = ToSingle(static_cast<double>(weight) * t);
        return ToSingle(static_cast<double>(weightedTime) - weightedSum);
    }
    return CheckedFinite(static_cast<double>(weight) * t - weightedSum);
}

} // namespace

FitSums AccumulateFitSums(const RunState& state, std::int16_t p)
{
    FitSums sums;
    for (int i = 0; i <= p; ++i) {
        const double t = midTime(state, i);
        const double c = counts(state, i);
        sums.SumCT2 = addSingle(sums.SumCT2, (t * t) * c);
        sums.SumCT = addSingle(sums.SumCT, t * c);
        sums.SumCY = CheckedFinite(sums.SumCY + c * CheckedLog(rate(state, i)));
        sums.SumC += counts(state, i);
        sums.SumCTY = CheckedFinite(sums.SumCTY + (c * CheckedLog(rate(state, i))) * t);
    }
    return sums;
}

float FitDeterminant(const FitSums& sums)
{
    const float weightTimesSquares = ToSingle(sums.SumC * static_cast<double>(sums.SumCT2));
    const float sumSquared = ToSingle(static_cast<double>(sums.SumCT) * sums.SumCT);
    return ToSingle(static_cast<double>(weightTimesSquares) - sumSquared);
}

double FitIntercept(const FitSums& sums, float D, std::int16_t p)
{
    // One point fixes no line. D is then zero in exact arithmetic, and whatever
    // residue the rounding leaves would only yield a meaningless half-life
    // shown as a result, so a single interval fails as a zero D does.
    if (p < 1)
        throw RuntimeFailure("division by zero");
    const double numerator = static_cast<double>(sums.SumCT2) * sums.SumCY
        - static_cast<double>(sums.SumCT) * sums.SumCTY;
    return CheckedDivide(CheckedFinite(numerator), D);
}

float FitAmplitude(double a)
{
    return ToSingle(CheckedExp(a));
}

float FitSlope(const FitSums& sums, float D)
{
    const double numerator = sums.SumC * sums.SumCTY - static_cast<double>(sums.SumCT) * sums.SumCY;
    return ToSingle(CheckedDivide(CheckedFinite(numerator), D));
}

float CurveTimeStep(float lastMidTime)
{
    return ToSingle(lastMidTime / 500.0);
}

float CurveTime(int k, float timeStep)
{
    return ToSingle(k * static_cast<double>(timeStep));
}

double CurveRate(float fitA, float fitB, float t)
{
    // The exponent is held as a float before the exponential is taken.
    const float exponent = ToSingle(static_cast<double>(fitB) * t);
    return CheckedFinite(fitA * CheckedExp(exponent));
}

float FitHalfLifeOf(float fitB)
{
    return ToSingle(CheckedDivide(-CheckedLog(2.0), fitB));
}

double HalfRate(float fitA, float fitB, float halfLife)
{
    // Unlike the curve's, this exponent stays in double.
    return CheckedFinite(fitA * CheckedExp(static_cast<double>(fitB) * halfLife));
}

double HalfLifeUncertainty(const RunState& state, std::int16_t p, double a, float fitB, float D)
{
    // The residuals are taken from the 64-bit intercept a, not from ln FitA.
    double sumE2 = 0;
    std::int32_t sumC = 0;
    float sumCT = 0;
    for (int i = 0; i <= p; ++i) {
        const double t = midTime(state, i);
        const float slopeTerm = ToSingle(fitB * t);
        const double e = (CheckedLog(rate(state, i)) - a) - slopeTerm;
        sumE2 = CheckedFinite(sumE2 + e * e);
        sumC += counts(state, i);
        sumCT = addSingle(sumCT, t * counts(state, i));
    }
    // The mean over all points, not over the degrees of freedom.
    const double s2 = CheckedDivide(sumE2, p + 1);

    double sumQ2 = 0;
    for (int i = 0; i <= p; ++i) {
        const double q = slopeSpreadTerm(sumC, sumCT, counts(state, i), midTime(state, i));
        sumQ2 = CheckedFinite(sumQ2 + q * q);
    }
    const double sigmaB = CheckedDivide(CheckedSqrt(CheckedFinite(s2 * sumQ2)), D);
    // Dividing by FitB twice keeps the uncertainty positive for a rising fit too.
    const double ln2 = CheckedLog(2.0);
    return CheckedDivide(CheckedDivide(ln2 * sigmaB, fitB), fitB);
}

std::string HalfLifeText(float halfLife, double sigmaT)
{
    return FormatNumber(halfLife, "0.0") + " +- " + FormatNumber(sigmaT, "0.0");
}
