#!/usr/bin/env python3
"""Expected values for tests/tst_decay_fit_arithmetic.cpp.

Computes the weighted decay fit of the test's data sets a second time, written
from the widths the fit holds its values in, not from the C++ code:
Python floats are 64-bit, and a value held as a 32-bit float goes through
struct, which rounds to nearest; a value beyond the float range fails, as it
does in the program.

Run: python3 tests/tools/fit_reference.py
"""

import math
import struct
from decimal import ROUND_HALF_UP, Decimal


class Failure(Exception):
    """An arithmetic failure; the fit stops in the named function."""


def single(x):
    if math.isnan(x):
        raise Failure("invalid number")
    try:
        rounded = struct.unpack("f", struct.pack("f", x))[0]
    except OverflowError:  # older Pythons refuse to pack what newer ones turn into inf
        raise Failure("overflow") from None
    if math.isinf(rounded):
        raise Failure("overflow")
    return rounded


def finite(x):
    if math.isnan(x) or math.isinf(x):
        raise Failure("not finite")
    return x


def ln(x):
    if not x > 0:
        raise Failure("logarithm of a number that is not positive")
    return math.log(x)


def exp(x):
    try:
        return math.exp(x)
    except OverflowError:
        raise Failure("exponential out of range") from None


def divide(n, d):
    if d == 0:
        raise Failure("division by zero")
    return finite(n / d)


def fit(intervals):
    """Returns a dict of results, or the name of the function that fails."""
    t = [single(mid) for mid, _, _ in intervals]
    r = [single(rate) for _, rate, _ in intervals]
    c = [count for _, _, count in intervals]
    p = len(intervals) - 1
    out = {}
    step = "accumulateFitSums"
    try:
        sct2 = sct = 0.0
        scy = scty = 0.0
        sc = 0
        for i in range(p + 1):
            sct2 = single(sct2 + single((t[i] * t[i]) * c[i]))
            sct = single(sct + single(t[i] * c[i]))
            scy = finite(scy + c[i] * ln(r[i]))
            sc += c[i]
            scty = finite(scty + (c[i] * ln(r[i])) * t[i])

        step = "fitDeterminant"
        d = single(single(sc * sct2) - single(sct * sct))
        out["D"] = d

        step = "fitIntercept"
        if p < 1:  # a single point fixes no line, whatever D rounded to
            raise Failure("division by zero")
        a = divide(sct2 * scy - sct * scty, d)

        step = "fitAmplitude"
        out["fitA"] = fit_a = single(exp(a))

        step = "fitSlope"
        out["fitB"] = fit_b = single(divide(sc * scty - sct * scy, d))

        step = "curveRate"
        dt = single(t[p] / 500)
        for k in range(801):
            tk = single(k * dt)
            out["curveEnd"] = finite(fit_a * exp(single(fit_b * tk)))

        step = "fitHalfLifeOf"
        out["halfLife"] = half_life = single(divide(-math.log(2), fit_b))

        step = "halfRate"
        out["halfRate"] = finite(fit_a * exp(fit_b * half_life))

        step = "halfLifeUncertainty"
        se2 = 0.0
        sc = 0
        sct = 0.0
        for i in range(p + 1):
            e = (ln(r[i]) - a) - single(fit_b * t[i])
            se2 = finite(se2 + e * e)
            sc += c[i]
            sct = single(sct + single(t[i] * c[i]))
        s2 = divide(se2, p + 1)
        sq2 = 0.0
        for i in range(p + 1):
            weight = sc * c[i]
            right = single(sct * c[i])
            if weight <= 32767:
                q = single(single(weight * t[i]) - right)
            else:
                q = weight * t[i] - right
            sq2 = finite(sq2 + q * q)
        sigma_b = divide(math.sqrt(finite(s2 * sq2)), d)
        out["sigmaT"] = divide(divide(math.log(2) * sigma_b, fit_b), fit_b)
    except Failure:
        return step, out
    return None, out


def one_decimal(x):
    """Rounds halves away from zero, as the program's number format does."""
    text = str(Decimal(x).quantize(Decimal("0.1"), rounding=ROUND_HALF_UP))
    return "0.0" if text == "-0.0" else text


def ols_slope(intervals):
    """Plain unweighted least squares on ln r, for the equal-count check."""
    ts = [single(m) for m, _, _ in intervals]
    ys = [math.log(single(r)) for _, r, _ in intervals]
    n = len(ts)
    mt, my = sum(ts) / n, sum(ys) / n
    return sum((x - mt) * (y - my) for x, y in zip(ts, ys)) / sum((x - mt) ** 2 for x in ts)


# The data sets of the test: (mid-time, rate, counts) of each closed interval.
DECAY_COUNTS = [2007, 1672, 1312, 1021, 777, 646, 530, 421, 332, 291]
DATA = {
    # Times as a run's float clock leaves them, off whole seconds in the last bits.
    "equal counts, unequal intervals": [
        (5.0000005, 50 / 10.000001, 50), (17.000002, 50 / 14.000002, 50),
        (34.000004, 50 / 20.000002, 50), (58.000008, 50 / 28.000004, 50),
        (92.000015, 50 / 40.000008, 50)],
    # A simulated Ba137 run, 10000 nuclei decaying with 0.00453/s, emptied every 50 s.
    "decay, 10 intervals of 50 s": [(25 + 50 * k, c / 50, c) for k, c in enumerate(DECAY_COUNTS)],
    "rising rate": [
        (10.000001, 20 / 20.000002, 20), (30.000004, 26 / 20.000002, 26),
        (50.000008, 33 / 20.000004, 33), (70.00001, 45 / 20.000004, 45)],
    "no closed interval": [],
    "no counts in the first interval": [(10, 0 / 20, 0), (30, 30 / 20, 30), (50, 20 / 20, 20)],
    "no counts in the last closed interval": [(10, 40 / 20, 40), (30, 30 / 20, 30), (50, 0 / 20, 0)],
    "one interval, D exactly zero": [(15, 100 / 30, 100)],
    "one interval, D a rounding residue": [(17.3, 100 / 34.6, 100)],
    "intercept beyond float": [(1000, 1e6, 10), (1100, 1e-6, 10)],
    "equal rates, equal intervals": [(15, 90 / 30, 90), (45, 90 / 30, 90), (75, 90 / 30, 90)],
}


def main():
    for name, intervals in DATA.items():
        failed_in, out = fit(intervals)
        if failed_in:
            note = f"  (D = {out['D']!r})" if "D" in out and len(intervals) == 1 else ""
            print(f'"{name}": fails in {failed_in}{note}')
            continue
        text = one_decimal(out["halfLife"]) + " +- " + one_decimal(out["sigmaT"])
        print(f'"{name}":')
        for key in ("fitA", "fitB", "halfLife"):
            print(f"    {key:9} {out[key]!r}  (float, {struct.pack('>f', out[key]).hex()})")
        for key in ("curveEnd", "halfRate", "sigmaT"):
            print(f"    {key:9} {out[key]!r}")
        print(f'    text      "{text}"')
    # Equal weights must give the plain least-squares slope, up to float rounding.
    equal = DATA["equal counts, unequal intervals"]
    weighted, plain = fit(equal)[1]["fitB"], ols_slope(equal)
    assert abs(weighted - plain) < 1e-6 * abs(plain), (weighted, plain)
    print(f"equal counts: weighted slope {weighted!r}, unweighted slope {plain!r}")


if __name__ == "__main__":
    main()
