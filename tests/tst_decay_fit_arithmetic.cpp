// The decay fit's arithmetic, step by step, without a window.
#include "analysis/decay_fit_arithmetic.h"
#include "app/runtime/run_state.h"
#include "app/runtime/checked_arithmetic.h"
#include "driver/closed_intervals.h"

#include <QList>
#include <QString>
#include <QTest>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

using Intervals = IntervalList;

// What a fit produced, and the function that failed, if one did.
struct FitOutcome {
    QString failedIn;
    float fitA = 0;
    float fitB = 0;
    float halfLife = 0;
    double curveEnd = 0;
    double halfRate = 0;
    double sigmaT = 0;
    QString text;
};

// Runs the steps in the order the window runs them, the whole curve included.
FitOutcome fit(const Intervals& intervals)
{
    const IntervalArrays arrays(intervals);
    const ClosedIntervals closed = arrays.view();
    const auto p = static_cast<std::int16_t>(closed.size() - 1);
    FitOutcome out;
    const char* step = "accumulateFitSums";
    try {
        const FitSums sums = accumulateFitSums(closed);
        step = "fitDeterminant";
        const float D = fitDeterminant(sums);
        step = "fitIntercept";
        const double a = fitIntercept(sums, D, p);
        step = "fitAmplitude";
        out.fitA = fitAmplitude(a);
        step = "fitSlope";
        out.fitB = fitSlope(sums, D);
        step = "curveRate";
        const float dt = curveTimeStep(closed.midTimes[static_cast<std::size_t>(p)]);
        for (int k = 0; k <= CurveLastPoint; ++k)
            out.curveEnd = curveRate(out.fitA, out.fitB, curveTime(k, dt));
        step = "fitHalfLifeOf";
        out.halfLife = fitHalfLifeOf(out.fitB);
        step = "halfRate";
        out.halfRate = halfRate(out.fitA, out.fitB, out.halfLife);
        step = "halfLifeUncertainty";
        out.sigmaT = halfLifeUncertainty(closed, a, out.fitB, D);
        out.text = QString::fromStdString(halfLifeText(out.halfLife, out.sigmaT));
    } catch (const RuntimeFailure&) {
        out.failedIn = QString::fromLatin1(step);
    }
    return out;
}

// A float compared to the last bit; the text shows both in full on a mismatch.
QString bits(float value)
{
    return QString::number(value, 'g', 9);
}

// Double results may differ from the reference in their last few bits where
// another C library rounds an exponential or a logarithm the other way.
bool closeTo(double actual, double expected)
{
    return std::fabs(actual - expected) <= 1e-15 * std::fabs(expected);
}

// A simulated Ba137 run: 10000 nuclei decaying with 0.00453/s, the counter
// emptied every 50 s.
Intervals decayRun()
{
    const int counts[] = {2007, 1672, 1312, 1021, 777, 646, 530, 421, 332, 291};
    Intervals run;
    for (int k = 0; k < 10; ++k)
        run.append({25.0 + 50 * k, counts[k] / 50.0, counts[k]});
    return run;
}

} // namespace

class tst_DecayFitArithmetic : public QObject {
    Q_OBJECT

private slots:
    void fitMatchesReference_data();
    void fitMatchesReference();
    void failureStopsAtItsStep_data();
    void failureStopsAtItsStep();
    void resultTextRoundsBothToTenths();
};

// Expected values from the independent reference: python3 tests/tools/fit_reference.py
void tst_DecayFitArithmetic::fitMatchesReference_data()
{
    QTest::addColumn<Intervals>("closed");
    QTest::addColumn<float>("fitA");
    QTest::addColumn<float>("fitB");
    QTest::addColumn<float>("halfLife");
    QTest::addColumn<double>("curveEnd");
    QTest::addColumn<double>("halfRate");
    QTest::addColumn<double>("sigmaT");
    QTest::addColumn<QString>("text");

    // Equal weights give the plain least-squares line (the reference asserts that
    // its slope matches an unweighted fit). The times are off whole seconds in their last
    // bits, as a run's float clock leaves them, so every rounding to float shows;
    // the weights sumC * c fit 16 bits, so the spread terms q stay single.
    const Intervals equalCounts{{5.0000005, 50 / 10.000001, 50}, {17.000002, 50 / 14.000002, 50},
        {34.000004, 50 / 20.000002, 50}, {58.000008, 50 / 28.000004, 50},
        {92.000015, 50 / 40.000008, 50}};
    const Intervals risingRate{{10.000001, 20 / 20.000002, 20}, {30.000004, 26 / 20.000002, 26},
        {50.000008, 33 / 20.000004, 33}, {70.00001, 45 / 20.000004, 45}};

    // clang-format off
    QTest::addRow("equal counts, unequal intervals") << equalCounts << 4.754581451416016f  << -0.015504302456974983f << 44.706764221191406f  << 0.4852335071971389 << 2.377290692905975  << 3.9360465406902647 << QStringLiteral("44.7 +- 3.9");
    // Weights sumC * c beyond 16 bits: the spread terms q are carried in double.
    QTest::addRow("decay, 10 intervals of 50 s")     << decayRun()  << 45.39291763305664f  << -0.004494879394769669f << 154.2081756591797f   << 1.4907028554158546 << 22.69645948118226  << 3.049630333055496  << QStringLiteral("154.2 +- 3.0");
    // A negative half-life, with an uncertainty that stays positive.
    QTest::addRow("rising rate")                     << risingRate  << 0.8636237382888794f << 0.013498187065124512f  << -51.351131439208984f << 3.916424407443556  << 0.4318118701754795 << 1.4318351978912025 << QStringLiteral("-51.4 +- 1.4");
    // clang-format on
}

void tst_DecayFitArithmetic::fitMatchesReference()
{
    QFETCH(Intervals, closed);
    QFETCH(float, fitA);
    QFETCH(float, fitB);
    QFETCH(float, halfLife);
    QFETCH(double, curveEnd);
    QFETCH(double, halfRate);
    QFETCH(double, sigmaT);
    QFETCH(QString, text);

    const FitOutcome out = fit(closed);

    QCOMPARE(out.failedIn, QString());
    QCOMPARE(bits(out.fitA), bits(fitA));
    QCOMPARE(bits(out.fitB), bits(fitB));
    QCOMPARE(bits(out.halfLife), bits(halfLife));
    QVERIFY2(closeTo(out.curveEnd, curveEnd), qPrintable(QString::number(out.curveEnd, 'g', 17)));
    QVERIFY2(closeTo(out.halfRate, halfRate), qPrintable(QString::number(out.halfRate, 'g', 17)));
    QVERIFY2(closeTo(out.sigmaT, sigmaT), qPrintable(QString::number(out.sigmaT, 'g', 17)));
    QCOMPARE(out.text, text);
}

// Which data sets cannot be fitted, and the step that gives up on them:
// python3 tests/tools/fit_reference.py gives the same steps.
void tst_DecayFitArithmetic::failureStopsAtItsStep_data()
{
    QTest::addColumn<Intervals>("closed");
    QTest::addColumn<QString>("failedIn");

    // clang-format off
    QTest::addRow("no closed interval: D = 0 / 0")         << Intervals{}                                                      << "fitIntercept";
    QTest::addRow("no counts in the first interval")       << Intervals{{10, 0 / 20.0, 0}, {30, 30 / 20.0, 30}, {50, 20 / 20.0, 20}} << "accumulateFitSums";
    QTest::addRow("no counts in the last closed interval") << Intervals{{10, 40 / 20.0, 40}, {30, 30 / 20.0, 30}, {50, 0 / 20.0, 0}} << "accumulateFitSums";
    QTest::addRow("one interval, D exactly zero")          << Intervals{{15, 100 / 30.0, 100}}                                 << "fitIntercept";
    // D rounds to 0.25 here; without the guard the fit would run to its end.
    QTest::addRow("one interval, D a rounding residue")    << Intervals{{17.3, 100 / 34.6, 100}}                               << "fitIntercept";
    // a is about 290: exp(a) fits a double but not a float.
    QTest::addRow("intercept beyond float")                << Intervals{{1000, 1e6, 10}, {1100, 1e-6, 10}}                     << "fitAmplitude";
    // FitB comes out exactly 0: the flat curve is drawn, then the half-life fails.
    QTest::addRow("equal rates, equal intervals")          << Intervals{{15, 90 / 30.0, 90}, {45, 90 / 30.0, 90}, {75, 90 / 30.0, 90}} << "fitHalfLifeOf";
    // clang-format on
}

void tst_DecayFitArithmetic::failureStopsAtItsStep()
{
    QFETCH(Intervals, closed);
    QFETCH(QString, failedIn);

    QCOMPARE(fit(closed).failedIn, failedIn);
}

void tst_DecayFitArithmetic::resultTextRoundsBothToTenths()
{
    QCOMPARE(QString::fromStdString(halfLifeText(154.92f, 5.74)), QStringLiteral("154.9 +- 5.7"));
}

QTEST_APPLESS_MAIN(tst_DecayFitArithmetic)
#include "tst_decay_fit_arithmetic.moc"
