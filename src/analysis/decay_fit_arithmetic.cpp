#include "analysis/decay_fit_arithmetic.h"

#include "app/runtime/checked_arithmetic.h"
#include "app/runtime/number_text.h"

#include <cstddef>

namespace {

// Adds to a sum held as a float: the term is rounded to a float first, and the
// sum again after the addition.
float addSingle(float sum, double term)
{
    return toSingle(static_cast<double>(sum) + static_cast<double>(toSingle(term)));
}

// One interval's term q of the slope's spread, c * (t * sumC - sumCT), formed
// as (sumC * c) * t - sumCT * c.
double slopeSpreadTerm(std::int32_t sumC, float sumCT, std::int16_t c, double t)
{
    const std::int64_t weight = std::int64_t{sumC} * c;
    const float weightedSum = toSingle(static_cast<double>(sumCT) * c);
    // A weight that fits 16 bits keeps the product and the difference in single
    // precision; a larger one carries them in double, and that changes the
    // rounding of q.
    if (weight <= 32767) {
        const float weightedTime = toSingle(static_cast<double>(weight) * t);
        return toSingle(static_cast<double>(weightedTime) - weightedSum);
    }
    return checkedFinite(static_cast<double>(weight) * t - weightedSum);
}

} // namespace

FitSums accumulateFitSums(const ClosedIntervals& closed)
{
    FitSums sums;
    for (std::size_t i = 0; i < closed.size(); ++i) {
        const double t = closed.midTimes[i];
        const double c = closed.counts[i];
        sums.sumCT2 = addSingle(sums.sumCT2, (t * t) * c);
        sums.sumCT = addSingle(sums.sumCT, t * c);
        sums.sumCY = checkedFinite(sums.sumCY + c * checkedLog(closed.rates[i]));
        sums.sumC += closed.counts[i];
        sums.sumCTY = checkedFinite(sums.sumCTY + (c * checkedLog(closed.rates[i])) * t);
    }
    return sums;
}

float fitDeterminant(const FitSums& sums)
{
    const float weightTimesSquares = toSingle(sums.sumC * static_cast<double>(sums.sumCT2));
    const float sumSquared = toSingle(static_cast<double>(sums.sumCT) * sums.sumCT);
    return toSingle(static_cast<double>(weightTimesSquares) - sumSquared);
}

double fitIntercept(const FitSums& sums, float D, std::int16_t p)
{
    // One point fixes no line. D is then zero in exact arithmetic, and whatever
    // residue the rounding leaves would only yield a meaningless half-life
    // shown as a result, so a single interval fails as a zero D does.
    if (p < 1)
        throw RuntimeFailure("division by zero");
    const double numerator = static_cast<double>(sums.sumCT2) * sums.sumCY
        - static_cast<double>(sums.sumCT) * sums.sumCTY;
    return checkedDivide(checkedFinite(numerator), D);
}

float fitAmplitude(double a)
{
    return toSingle(checkedExp(a));
}

float fitSlope(const FitSums& sums, float D)
{
    const double numerator = sums.sumC * sums.sumCTY - static_cast<double>(sums.sumCT) * sums.sumCY;
    return toSingle(checkedDivide(checkedFinite(numerator), D));
}

float curveTimeStep(float lastMidTime)
{
    return toSingle(lastMidTime / static_cast<double>(CurveStepDivisor));
}

float curveTime(int k, float timeStep)
{
    return toSingle(k * static_cast<double>(timeStep));
}

double curveRate(float fitA, float fitB, float t)
{
    // The exponent is held as a float before the exponential is taken.
    const float exponent = toSingle(static_cast<double>(fitB) * t);
    return checkedFinite(fitA * checkedExp(exponent));
}

float fitHalfLifeOf(float fitB)
{
    return toSingle(checkedDivide(-checkedLog(2.0), fitB));
}

double halfRate(float fitA, float fitB, float halfLife)
{
    // Unlike the curve's, this exponent stays in double.
    return checkedFinite(fitA * checkedExp(static_cast<double>(fitB) * halfLife));
}

double halfLifeUncertainty(const ClosedIntervals& closed, double a, float fitB, float D)
{
    // The residuals are taken from the 64-bit intercept a, not from ln FitA.
    double sumE2 = 0;
    std::int32_t sumC = 0;
    float sumCT = 0;
    for (std::size_t i = 0; i < closed.size(); ++i) {
        const double t = closed.midTimes[i];
        const float slopeTerm = toSingle(fitB * t);
        const double e = (checkedLog(closed.rates[i]) - a) - slopeTerm;
        sumE2 = checkedFinite(sumE2 + e * e);
        sumC += closed.counts[i];
        sumCT = addSingle(sumCT, t * closed.counts[i]);
    }
    // The mean over all points, not over the degrees of freedom.
    const double s2 = checkedDivide(sumE2, static_cast<double>(closed.size()));

    double sumQ2 = 0;
    for (std::size_t i = 0; i < closed.size(); ++i) {
        const double q = slopeSpreadTerm(sumC, sumCT, closed.counts[i], closed.midTimes[i]);
        sumQ2 = checkedFinite(sumQ2 + q * q);
    }
    const double sigmaB = checkedDivide(checkedSqrt(checkedFinite(s2 * sumQ2)), D);
    // Dividing by FitB twice keeps the uncertainty positive for a rising fit too.
    const double ln2 = checkedLog(2.0);
    return checkedDivide(checkedDivide(ln2 * sigmaB, fitB), fitB);
}

std::string halfLifeText(float halfLife, double sigmaT)
{
    return FormatNumber(halfLife, "0.0") + " +- " + FormatNumber(sigmaT, "0.0");
}
