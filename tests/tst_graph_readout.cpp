// The readout under the mouse: which text a press shows, where, and when the
// readout is armed at all.
#include "app/runtime/number_text.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"
#include "graph/readout_arithmetic.h"
#include "driver/form_fixture.h"

#include <QLabel>

#include <cmath>

class tst_GraphReadout : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }

    void pressOnTheCurveShowsTheEquationAtThePointer();
    void pressNearAnAxisShowsThePointersCoordinate_data();
    void pressNearAnAxisShowsThePointersCoordinate();
    void pressFarFromEverythingShowsNothing();
    void readoutIsArmedOnlyByAFit();
    void nothingBeforeAnyFrame();

private:
    // A framed Ba137 graph (1000 s, rate up to 49), a falling run, FINISH and FIT.
    void fittedRun();
    // Where a point of graph units is on the surface widget.
    QPoint widgetPoint(double x, double y) const;
    // Graph coordinates as the surface reports them for a press at that point.
    QPointF reported(QPoint at) const;
    Form1& form() const { return *fixture.form; }
    FormFixture fixture;
};

void tst_GraphReadout::fittedRun()
{
    fixture.runToFirstClose(0, 45);
    fixture.fitFallingRun();
    QCOMPARE(form().Picture1->MousePointer(), std::int16_t(2));
    QVERIFY(fixture.services.messages.empty());
}

QPoint tst_GraphReadout::widgetPoint(double x, double y) const
{
    return form().Picture1->toClientPixels(x, y).toPoint()
        + form().Picture1->contentsRect().topLeft();
}

QPointF tst_GraphReadout::reported(QPoint at) const
{
    const QPoint client = at - form().Picture1->contentsRect().topLeft();
    const ScaleMapping& scale = form().Picture1->mapping();
    return {float(scale.toGraphX(client.x())), float(scale.toGraphY(client.y()))};
}

void tst_GraphReadout::pressOnTheCurveShowsTheEquationAtThePointer()
{
    fittedRun();
    const RunState& state = form().State;
    const QPoint at = widgetPoint(200, state.FitA * std::exp(state.FitB * 200.0));
    const QString equation = QString::fromStdString(
        FormatNumber(state.FitA, "0.0") + "*Exp(" + FormatNumber(state.FitB, "0.0000") + "*t)");
    QTest::mousePress(form().Picture1, Qt::RightButton, Qt::ControlModifier, at);
    QVERIFY(form().Label10->isVisible());
    QCOMPARE(form().Label10->text(), equation);
    QCOMPARE(form().Label10->pos(), at); // its top-left corner at the pointer
    QTest::mouseRelease(form().Picture1, Qt::RightButton, Qt::ControlModifier, at);
    QVERIFY(!form().Label10->isVisible());
}

void tst_GraphReadout::pressNearAnAxisShowsThePointersCoordinate_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("rateAxis");
    QTest::addRow("2 pixels right of the rate axis") << 3.3 << 25.3 << true;
    QTest::addRow("3 pixels left of the rate axis") << -4.9 << 25.3 << true;
    QTest::addRow("on the time axis") << 700.0 << 0.0 << false;
    QTest::addRow("2 pixels below the time axis") << 850.0 << -0.2 << false;
}

void tst_GraphReadout::pressNearAnAxisShowsThePointersCoordinate()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, rateAxis);
    fittedRun();
    const QPoint at = widgetPoint(x, y);
    const QPointF pointer = reported(at);
    QTest::mousePress(form().Picture1, Qt::LeftButton, {}, at);
    QVERIFY(form().Label10->isVisible());
    // The pointer's own coordinate, not a data value.
    QCOMPARE(form().Label10->text(),
        QString::fromStdString(FormatNumber(rateAxis ? pointer.y() : pointer.x(), "0.0")));
    QTest::mouseRelease(form().Picture1, Qt::LeftButton, {}, at);
    QVERIFY(!form().Label10->isVisible());
}

void tst_GraphReadout::pressFarFromEverythingShowsNothing()
{
    fittedRun();
    const QPoint onCurve
        = widgetPoint(100, form().State.FitA * std::exp(form().State.FitB * 100.0));
    QTest::mousePress(form().Picture1, Qt::LeftButton, {}, onCurve);
    QTest::mouseRelease(form().Picture1, Qt::LeftButton, {}, onCurve);
    QTest::mousePress(form().Picture1, Qt::LeftButton, {}, widgetPoint(500, 40));
    QVERIFY(!form().Label10->isVisible()); // and no earlier text comes back
}

void tst_GraphReadout::readoutIsArmedOnlyByAFit()
{
    fixture.chooseIsotopeByKeys(0);
    form().State.FitA = 45.27f;
    form().State.FitB = -0.00452f;
    form().State.PixelX = 1.5949f;
    form().State.PixelY = 0.105f;
    form().Picture1->Scale(-25, 49, 1000, -2.45);
    const QPoint onCurve = widgetPoint(100, 45.27 * std::exp(-0.00452 * 100));
    QTest::mousePress(form().Picture1, Qt::LeftButton, {}, onCurve);
    QVERIFY(!form().Label10->isVisible()); // the default pointer: not armed

    fittedRun();
    QTest::mousePress(form().Picture1, Qt::LeftButton, {}, widgetPoint(3.3, 25.3));
    QVERIFY(form().Label10->isVisible());
    // The next START disarms it, and a release still hides the label.
    fixture.chooseIsotopeByKeys(0);
    QCOMPARE(form().Picture1->MousePointer(), std::int16_t(2)); // a choice does not disarm
    fixture.services.onPump = [&](long) {
        QTest::mouseRelease(form().Picture1, Qt::LeftButton, {}, widgetPoint(3.3, 25.3));
        QVERIFY(!form().Label10->isVisible());
        QTest::mousePress(form().Picture1, Qt::LeftButton, {}, widgetPoint(3.3, 25.3));
        QVERIFY(!form().Label10->isVisible());
        form().Command3_Click();
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    QCOMPARE(form().Picture1->MousePointer(), std::int16_t(0));
}

void tst_GraphReadout::nothingBeforeAnyFrame()
{
    // The first run is finished before its first interval closes, then FIT.
    fixture.chooseIsotopeByKeys(0);
    fixture.services.onPump = [&](long) { form().Command3_Click(); };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    QTest::mouseClick(form().Command5, Qt::LeftButton);
    QCOMPARE(fixture.services.messages.size(), size_t(1));
    QCOMPARE(form().Picture1->MousePointer(), std::int16_t(2));
    QCOMPARE(form().State.PixelX, 0.0f);
    const QRect area = form().Picture1->contentsRect();
    for (QPoint at : {area.topLeft(), area.center(), area.bottomLeft() + QPoint(1, -1)}) {
        QTest::mousePress(form().Picture1, Qt::LeftButton, {}, at);
        QVERIFY(!form().Label10->isVisible());
        QTest::mouseRelease(form().Picture1, Qt::LeftButton, {}, at);
    }
}

QTEST_MAIN(tst_GraphReadout)
#include "tst_graph_readout.moc"
