// Closing counting intervals: the arithmetic of the worked first close, the
// scale and frame it sets, the point, its error bar and the report line.
#include "experiment/decay_arithmetic.h"
#include "graph/plot_surface.h"
#include "driver/empty_counter_pacer.h"
#include "driver/form_fixture.h"

#include <QLabel>

namespace {

const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

} // namespace

class tst_IntervalRecording : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }

    void workedFirstCloseIsExact();
    void barAndPointStandOnTheGraph();
    void intervalWithoutCountsStillGetsABar();
    void reportTimeIsTheClosingTime();
    void severalRequestsInOneSecondCloseOnce();
    void closesBeyondTheArraysAreDropped();
    void eachRunRescalesAtItsFirstClose();
    void closeFarAboveTheRateAxisIsRecorded();

private:
    // START with the isotope chosen; the first `decays` draws decay, none after.
    // EMPTY COUNTER is pressed once the seconds display shows `requestAt`, and
    // FINISH once `closes` intervals are closed.
    void runWithClose(int decays, const QString& requestAt, int closes = 1);
    Form1& form() { return *fixture.form; }
    FormFixture fixture;
};

void tst_IntervalRecording::runWithClose(int decays, const QString& requestAt, int closes)
{
    runWithCloses(form(), fixture.services, decays, requestAt, closes);
}

void tst_IntervalRecording::workedFirstCloseIsExact()
{
    fixture.chooseIsotopeByKeys(0); // Ba137: a 1000-second axis
    // Requested while the display shows 3 (after the 4th second), served at
    // the 5th whole second, when SimTime is 5.0000010.
    runWithClose(37, "3  s");
    const RunState& state = form().State;
    QCOMPARE(state.IntervalCount, std::int16_t(1));
    QCOMPARE(state.EmptyTime[1], 5.0000010f);
    QCOMPARE(state.Counts[0], std::int16_t(37));
    QCOMPARE(state.Rate[0], 7.3999987f);
    QCOMPARE(state.MidTime[0], 2.5000005f);
    QCOMPARE(state.YMax, std::int16_t(8));
    const ScaleMapping& scale = form().Picture1->mapping();
    QCOMPARE(scale.scaleLeft(), -25.0);
    QCOMPARE(scale.scaleTop(), 8.0);
    QCOMPARE(scale.scaleLeft() + scale.scaleWidth(), 1000.0);
    QCOMPARE(float(scale.scaleTop() + scale.scaleHeight()), -0.4f);
    QCOMPARE(form().Combo2->currentText(), QString("5     37"));
    QCOMPARE(form().Combo2->count(), 1);
    QCOMPARE(form().Combo2->itemText(0), QString("5       37"));
    QCOMPARE(state.EmptyRequested, False);
    QCOMPARE(form().Picture1->DrawWidth(), 4);
    // The counter keeps the closed interval's count.
    QCOMPARE(form().Label4->text(), QString("37"));
}

void tst_IntervalRecording::barAndPointStandOnTheGraph()
{
    fixture.chooseIsotopeByKeys(0);
    runWithClose(37, "3  s");
    const PlotSurface& graph = *form().Picture1;
    const QImage& image = graph.image();
    // The bar's upper end lies above the top of the graph (8), out of sight.
    const QPoint high = graph.toClientPixels(2.5000005, 7.95).toPoint();
    const QPoint bottom = graph.toClientPixels(2.5000005, 6.1671162).toPoint();
    const QPoint point = graph.toClientPixels(2.5000005, 7.3999987).toPoint();
    // The red bar shows above and below the dot that covers its middle.
    QCOMPARE(image.pixelColor(high), Red);
    QCOMPARE(image.pixelColor(bottom - QPoint(0, 1)), Red);
    QCOMPARE(image.pixelColor(bottom + QPoint(0, 2)), QColor(Qt::white));
    QCOMPARE(image.pixelColor(point), Black);
    QCOMPARE(image.pixelColor(point + QPoint(1, 1)), Black);
    QCOMPARE(image.pixelColor(high + QPoint(4, 0)), QColor(Qt::white));
}

void tst_IntervalRecording::intervalWithoutCountsStillGetsABar()
{
    fixture.chooseIsotopeByKeys(4); // Tm174: rate grid step 2
    runWithClose(0, "1  s"); // served at the 2nd second, SimTime 1.9999992
    const RunState& state = form().State;
    QCOMPARE(state.Rate[0], 0.0f);
    // An axis of no height would be no graph: it reaches one grid step.
    QCOMPARE(state.YMax, std::int16_t(2));
    const IntervalClose close = closeIntervalArithmetic(state.EmptyTime[1], 0, 0);
    QCOMPARE(close.barTop, float(1 / double(state.EmptyTime[1])));
    QCOMPARE(close.barBottom, -close.barTop);
    const PlotSurface& graph = *form().Picture1;
    const QPoint top = graph.toClientPixels(close.barX, close.barTop).toPoint();
    QCOMPARE(graph.image().pixelColor(top + QPoint(0, 1)), Red);
    QCOMPARE(form().Combo2->itemText(0), QString("2       0"));
}

void tst_IntervalRecording::reportTimeIsTheClosingTime()
{
    fixture.chooseIsotopeByKeys(0);
    // One request served at the 1st whole second, the next at the 2nd.
    fixture.services.nextRandom = [n = 0]() mutable { return n++ < 90 ? 0.0f : 0.5f; };
    fixture.services.onPump = [&](long) {
        RunState& state = form().State;
        if (state.IntervalCount < 2 && state.EmptyRequested == False)
            state.EmptyRequested = True; // as EMPTY COUNTER sets it
        if (state.IntervalCount == 2)
            state.FinishRequested = True;
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    QCOMPARE(form().Combo2->itemText(0), QString("1       90"));
    // SimTime 1.9999992: the display rounds down, the report rounds.
    QCOMPARE(form().State.EmptyTime[2], 1.9999992f);
    QCOMPARE(form().Combo2->itemText(1), QString("2       0"));
    QCOMPARE(form().Label2->text(), QString("1  s"));
}

void tst_IntervalRecording::severalRequestsInOneSecondCloseOnce()
{
    fixture.chooseIsotopeByKeys(0);
    fixture.services.onPump = [&](long pump) {
        if (pump >= 5 && pump <= 30 && pump % 5 == 0)
            QTest::mouseClick(form().Command2, Qt::LeftButton);
        if (fixture.services.draws > 45 * 10001)
            form().State.FinishRequested = True;
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    QCOMPARE(form().State.IntervalCount, std::int16_t(1));
    QCOMPARE(form().Combo2->count(), 1);
}

void tst_IntervalRecording::closesBeyondTheArraysAreDropped()
{
    fixture.chooseIsotopeByKeys(2);
    fixture.services.nextRandom = [n = 0]() mutable { return ++n % 5000 == 0 ? 0.0f : 0.5f; };
    int secondsAfterFull = 0;
    fixture.services.onPump = [&](long) {
        RunState& state = form().State;
        state.EmptyRequested = True; // a request every second
        if (state.IntervalCount == 200 && form().Label2->text().startsWith("20"))
            ++secondsAfterFull;
        if (state.IntervalCount == 200 && fixture.services.draws > 215L * 20 * 9990)
            state.FinishRequested = True;
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    const RunState& state = form().State;
    QCOMPARE(state.IntervalCount, std::int16_t(200));
    QCOMPARE(form().Combo2->count(), 200);
    QVERIFY(state.EmptyTime[200] > 199);
    // The open interval at index 200 went on counting.
    QVERIFY(state.Counts[200] > 0);
    QVERIFY(secondsAfterFull > 0);
    QCOMPARE(fixture.buttons(), QString("0110"));
}

void tst_IntervalRecording::eachRunRescalesAtItsFirstClose()
{
    fixture.chooseIsotopeByKeys(0);
    runWithClose(37, "3  s");
    QCOMPARE(form().State.YMax, std::int16_t(8));
    fixture.chooseIsotopeByKeys(2); // Pb 201: a 500-second axis
    runWithClose(200, "");
    // 200 counts in 1.0000001 s, 10 % above and rounded down: floor(219.99998).
    QCOMPARE(form().State.YMax, std::int16_t(219));
    QCOMPARE(form().Picture1->mapping().scaleLeft(), -12.5);
    QCOMPARE(
        form().Picture1->mapping().scaleLeft() + form().Picture1->mapping().scaleWidth(), 500.0);
}

void tst_IntervalRecording::closeFarAboveTheRateAxisIsRecorded()
{
    // A first interval without counts sets the rate axis to one grid step (2
    // counts/s for Tm174); the next second then counts 5000 decays. The point
    // lies far above the axis and is not seen, but the close is a close like
    // any other: the run must not fail on it.
    fixture.chooseIsotopeByKeys(4);
    fixture.services.clockStep = 0.02; // no waits: a pump is a tick's top
    EmptyCounterPacer pacer(1, [this] { form().Command2_Click(); });
    long burst = 5000;
    fixture.services.nextRandom
        = [&] { return pacer.ticksBegun() > 20 && burst-- > 0 ? 0.0f : 0.5f; };
    fixture.services.onPump = [&](long) {
        if (!pacer.tickBegins())
            return;
        if (pacer.ticksBegun() == 41) // after the closes at seconds 1 and 2
            form().Command3_Click();
        else
            pacer.pressIfIntervalEnds();
    };
    try {
        form().Command1_Click();
    } catch (const std::exception& escaped) {
        QFAIL(qPrintable(QStringLiteral("an exception escaped START: %1").arg(escaped.what())));
    }
    fixture.services.onPump = nullptr;
    QCOMPARE(form().State.YMax, std::int16_t(2));
    QCOMPARE(form().State.IntervalCount, std::int16_t(2));
    QCOMPARE(form().State.Counts[1], std::int16_t(5000));
}

QTEST_MAIN(tst_IntervalRecording)
#include "tst_interval_recording.moc"
