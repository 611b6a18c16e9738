// FIT on the window: the handler, the curve and the half-life marks on the
// graph, the result text, and what each kind of data that cannot be fitted
// leaves behind.
#include "analysis/decay_fit_arithmetic.h"
#include "graph/plot_surface.h"
#include "driver/closed_intervals.h"
#include "driver/form_fixture.h"
#include "driver/image_probe.h"

#include <QLabel>

#include <cmath>

namespace {

using Intervals = IntervalList;

const QColor Blue(0, 0, 255);
const QColor Magenta(255, 0, 255);

} // namespace

class tst_DecayFit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fixture.close(); }

    void fitDrawsCurveMarksAndResult();
    void fitAgainDrawsTheSameOverTheOld();
    void risingFitShowsNegativeHalfLife();
    void failuresStopAtTheirStep_data();
    void failuresStopAtTheirStep();

private:
    // The graph framed by a first close of a Ba137 run (axis to 1000 s, rate
    // up to 49), the run finished, and its intervals replaced by `closed`.
    void stoppedRunWith(const Intervals& closed);
    Form1& form() { return *fixture.form; }
    FormFixture fixture;
};

void tst_DecayFit::init()
{
    fixture.open();
    fixture.runToFirstClose(0, 45);
    QCOMPARE(form().State.YMax, std::int16_t(49));
    QCOMPARE(fixture.buttons(), QString("0011"));
}

void tst_DecayFit::stoppedRunWith(const Intervals& closed)
{
    putStoppedRun(form().State, closed, 9); // 9 counts the fit must not read
    form().Picture1->Cls();
}

void tst_DecayFit::fitDrawsCurveMarksAndResult()
{
    stoppedRunWith(fallingRun());
    QTest::mouseClick(form().Command5, Qt::LeftButton);

    QVERIFY(fixture.services.messages.empty());
    QCOMPARE(fixture.buttons(), QString("0001")); // FIT does not disable itself
    const RunState& state = form().State;
    // The arithmetic, checked on its own against a reference, gives these.
    const std::int16_t p = 7;
    const ClosedIntervals closed = closedIntervals(state, p + 1);
    const FitSums sums = accumulateFitSums(closed);
    const float d = fitDeterminant(sums);
    const double a = fitIntercept(sums, d, p);
    QCOMPARE(state.FitA, fitAmplitude(a));
    QCOMPARE(state.FitB, fitSlope(sums, d));
    QCOMPARE(state.FitHalfLife, fitHalfLifeOf(state.FitB));
    QVERIFY(qAbs(state.FitHalfLife - 153.0f) < 1.0f); // ln 2 / 0.00453
    QCOMPARE(form().Label5->text(),
        QString::fromStdString(
            halfLifeText(state.FitHalfLife, halfLifeUncertainty(closed, a, state.FitB, d))));
    QVERIFY(form().Label5->text().startsWith("153."));
    QVERIFY(form().Label5->text().contains(" +- "));

    const PlotSurface& graph = *form().Picture1;
    QCOMPARE(graph.MousePointer(), std::int16_t(2));
    QCOMPARE(graph.DrawWidth(), 1);
    QCOMPARE(graph.DrawStyle(), 0);
    // The blue curve runs through the points, from t = 0 to 1.6 times the last mid-time.
    const QImage& image = graph.image();
    for (double t : {0.0, 150.0, 375.0, 600.0}) {
        const QPoint at = graph.toClientPixels(t, state.FitA * std::exp(state.FitB * t)).toPoint();
        QCOMPARE(image.pixelColor(at), Blue);
    }
    QCOMPARE(image.pixelColor(
                 graph.toClientPixels(700, state.FitA * std::exp(state.FitB * 700)).toPoint()),
        QColor(Qt::white));
    // The dashed marks: across at half the rate, down at the half-life.
    const double markRate = halfRate(state.FitA, state.FitB, state.FitHalfLife);
    const int markRow = qRound(graph.toClientPixels(0, markRate).y());
    const int markColumn = qRound(graph.toClientPixels(state.FitHalfLife, 0).x());
    int across = 0;
    for (int x = qRound(graph.toClientPixels(0, 0).x()); x < markColumn; ++x)
        across += image.pixelColor(x, markRow) == Magenta;
    const int length = markColumn - qRound(graph.toClientPixels(0, 0).x());
    QVERIFY2(across > length / 3 && across < length, qPrintable(QString::number(across)));
    int down = 0;
    for (int y = markRow + 2; y < qRound(graph.toClientPixels(0, 0).y()); ++y)
        down += image.pixelColor(markColumn, y) == Magenta;
    QVERIFY(down > 20);
}

void tst_DecayFit::fitAgainDrawsTheSameOverTheOld()
{
    stoppedRunWith(fallingRun());
    form().Command5_Click();
    const QImage first = form().Picture1->image();
    const QString text = form().Label5->text();
    form().Picture1->Cls();
    form().Label5->setText(QString());
    QTest::mouseClick(form().Command5, Qt::LeftButton);
    QCOMPARE(form().Picture1->image(), first);
    QCOMPARE(form().Label5->text(), text);
}

void tst_DecayFit::risingFitShowsNegativeHalfLife()
{
    // The reference data set of the arithmetic's rising fit.
    stoppedRunWith(
        {{10.000001f, float(20 / 20.000002), 20}, {30.000004f, float(26 / 20.000002), 26},
            {50.000008f, float(33 / 20.000004), 33}, {70.00001f, float(45 / 20.000004), 45}});
    form().Command5_Click();
    QCOMPARE(form().Label5->text(), QString("-51.4 +- 1.4"));
    QVERIFY(fixture.services.messages.empty());
}

void tst_DecayFit::failuresStopAtTheirStep_data()
{
    QTest::addColumn<Intervals>("closed");
    QTest::addColumn<bool>("storesAB");
    QTest::addColumn<bool>("drawsCurve");
    QTest::addColumn<bool>("storesHalfLife");
    QTest::addColumn<int>("drawStyle");

    // clang-format off
    QTest::addRow("no closed interval")         << Intervals{}                                         << false << false << false << 0;
    QTest::addRow("an interval without counts") << Intervals{{10, 2, 40}, {30, 0, 0}, {50, 1, 20}}     << false << false << false << 0;
    // One point cannot give a slope, whatever the rounding of D.
    QTest::addRow("one interval")               << Intervals{{17.3f, float(100 / 34.6), 100}}          << false << false << false << 0;
    QTest::addRow("amplitude beyond a float")   << Intervals{{1000, 1e6f, 10}, {1100, 1e-6f, 10}}      << false << false << false << 0;
    // The flat curve is drawn, then the half-life divides by zero.
    QTest::addRow("slope exactly zero")         << Intervals{{15, 3, 90}, {45, 3, 90}, {75, 3, 90}}    << true  << true  << false << 0;
    // A slope of a rounding residue (one float step over 1000 s): the marks
    // would lie millions of screens away, and the surface refuses to draw
    // them; the style stays dashed.
    QTest::addRow("marks too far to draw")      << Intervals{{10, 10.0f, 100}, {1010, std::nextafter(10.0f, 11.0f), 100}} << true << true << true << 1;
    // clang-format on
}

void tst_DecayFit::failuresStopAtTheirStep()
{
    QFETCH(Intervals, closed);
    QFETCH(bool, storesAB);
    QFETCH(bool, drawsCurve);
    QFETCH(bool, storesHalfLife);
    QFETCH(int, drawStyle);
    RunState& state = form().State;
    state.FitA = 11;
    state.FitB = -0.5f;
    state.FitHalfLife = 1.5f;
    form().Label5->setText("earlier");
    form().Picture1->setDrawWidth(4);
    stoppedRunWith(closed);

    QTest::mouseClick(form().Command5, Qt::LeftButton);

    QCOMPARE(fixture.services.messages.size(), size_t(1));
    QCOMPARE(fixture.services.messages[0].text, std::string("Check Data !!"));
    QCOMPARE(fixture.services.messages[0].style, MessageStyle::OkOnly);
    QCOMPARE(state.FitA != 11 || state.FitB != -0.5f, storesAB);
    QCOMPARE(state.FitHalfLife != 1.5f, storesHalfLife);
    if (storesHalfLife)
        QVERIFY(std::fabs(state.FitHalfLife) > 1e9);
    // The shortest of these curves still spans some 30 pixels.
    QCOMPARE(countColour(form().Picture1->image(), Blue) > 20, drawsCurve);
    QCOMPARE(countColour(form().Picture1->image(), Magenta), 0);
    QCOMPARE(form().Label5->text(), QString("earlier"));
    // The readout is armed all the same, and the pen is as the failure left it.
    QCOMPARE(form().Picture1->MousePointer(), std::int16_t(2));
    QCOMPARE(form().Picture1->DrawWidth(), 1);
    QCOMPARE(form().Picture1->DrawStyle(), drawStyle);
    QCOMPARE(fixture.buttons(), QString("0001"));
}

QTEST_MAIN(tst_DecayFit)
#include "tst_decay_fit.moc"
