// The arithmetic of the decay fit: a straight line fitted to the logarithm of
// the count rate against time, by least squares weighted with the counts, so
// that the rate follows FitA * exp(FitB * t).
//
// Each function is one step of the fit, declared in the order the fit runs
// them, so that the window can draw between the steps and an arithmetic
// failure (a RuntimeFailure) stops the fit at the step where it arises. The
// width in which each working value is held is part of the result: it decides,
// among other things, whether a degenerate data set fails or yields a
// meaningless half-life.
#pragma once

#include "app/runtime/run_state.h"

#include <cstdint>
#include <string>

// The sums of the normal equations over the closed intervals.
struct FitSums {
    float sumCT2 = 0; // sum of (t * t) * c, each term and each partial sum a float
    float sumCT = 0; // sum of t * c, likewise
    double sumCY = 0; // sum of c * ln r
    double sumCTY = 0; // sum of (c * ln r) * t
    std::int32_t sumC = 0; // sum of c, exact
};

// The curve's points are the last mid-time divided by CurveStepDivisor apart,
// and drawn at k = 0..CurveLastPoint: out to 1.6 times the last mid-time.
constexpr int CurveStepDivisor = 500;
constexpr int CurveLastPoint = 800;

// Sums the intervals' mid-times, rates and counts; fails on the logarithm of a
// rate that is not positive.
FitSums accumulateFitSums(const ClosedIntervals& closed);

// The determinant D of the normal equations.
float fitDeterminant(const FitSums& sums);

// The intercept a of ln r = a + b * t; fails when D is zero or fewer than two
// intervals are closed.
double fitIntercept(const FitSums& sums, float D, std::int16_t p);

// FitA = exp(a); fails when it lies beyond the float range.
float fitAmplitude(double a);

// FitB, the slope b of ln r = a + b * t.
float fitSlope(const FitSums& sums, float D);

// The spacing of the curve's points, from the mid-time of the last interval.
float curveTimeStep(float lastMidTime);

// The time of the curve's point k.
float curveTime(int k, float timeStep);

// The fitted rate at time t, as the curve draws it.
double curveRate(float fitA, float fitB, float t);

// FitHalfLife = -ln 2 / FitB; fails when FitB is zero.
float fitHalfLifeOf(float fitB);

// The fitted rate at the half-life, where the half-life marks meet.
double halfRate(float fitA, float fitB, float halfLife);

// The uncertainty of the half-life, from the scatter of the points about the
// line with intercept a and slope FitB.
double halfLifeUncertainty(const ClosedIntervals& closed, double a, float fitB, float D);

// The result text, such as "154.9 +- 5.7".
std::string halfLifeText(float halfLife, double sigmaT);
