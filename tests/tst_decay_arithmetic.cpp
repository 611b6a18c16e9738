// The arithmetic of a run and of a close, without a window: the run's
// parameters, its float clock of simulated seconds, and the worked first
// close's interval and error bar.
#include "experiment/decay_arithmetic.h"

#include <QTest>

class tst_DecayArithmetic : public QObject {
    Q_OBJECT

private slots:
    void parametersForA153SecondHalfLife();
    void simTimeDriftsAsItAddsThirtyTwoBitTicks();
    void workedFirstCloseBar();
};

void tst_DecayArithmetic::parametersForA153SecondHalfLife()
{
    const DecayRunLocals run = startDecayRun(153);
    // 0.693 / 153 and that times the 32-bit 0.05 (0.0500000007), in 64 bits.
    QCOMPARE(run.DecayConstant, 0.693 / 153.0);
    QCOMPARE(run.TickLength, 0.05f);
    QVERIFY(qAbs(run.DecayConstant - 0.0045294118) < 1e-10);
    QVERIFY(qAbs(run.DecayProbability - 0.00022647059) < 1e-11);
    QCOMPARE(run.DecayProbability, (0.693 / 153.0) * double(0.05f));
    QCOMPARE(int(run.TicksPerSecond), 20);
    QCOMPARE(run.TrialBound, 10000);
    QCOMPARE(run.Remaining, 10000);
}

void tst_DecayArithmetic::simTimeDriftsAsItAddsThirtyTwoBitTicks()
{
    const float expected[6]
        = {1.0000001f, 1.9999992f, 2.9999983f, 3.9999974f, 5.0000010f, 6.0000048f};
    float simTime = 0;
    for (int second = 0; second < 6; ++second) {
        for (int tick = 0; tick < 20; ++tick)
            simTime = advanceSimTime(simTime, 0.05f);
        QCOMPARE(simTime, expected[second]);
    }
    // From the 1717th second on it runs half a second ahead of the ticks.
    for (int tick = 120; tick < 1717 * 20; ++tick)
        simTime = advanceSimTime(simTime, 0.05f);
    QVERIFY(simTime > 1717.5f);
}

void tst_DecayArithmetic::workedFirstCloseBar()
{
    // 37 counts closed at the 5th whole second, SimTime 5.0000010, of an
    // interval opened at 0.
    const IntervalClose close = closeIntervalArithmetic(5.0000010f, 0, 37);
    QCOMPARE(close.IntervalLength, 5.0000010f);
    QVERIFY(qAbs(close.RateError - 1.2328826) < 5e-8); // sqrt(38) / 5.0000010
    QCOMPARE(close.barX, 2.5000005f);
    QCOMPARE(close.barTop, 8.6328812f);
    QCOMPARE(close.barBottom, 6.1671162f);
}

QTEST_APPLESS_MAIN(tst_DecayArithmetic)
#include "tst_decay_arithmetic.moc"
