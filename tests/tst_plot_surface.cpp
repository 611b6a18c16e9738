// The plot surface: its coordinate system, its pen, the persistence of its
// drawing, its labels and its mouse events, read off the pixels it keeps.
#include "app/runtime/checked_arithmetic.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"
#include "driver/image_probe.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Pure red, so a pixel counts as drawn only where it equals this colour exactly; every count and
// comparison below is by equality, not by closeness.
const QColor Red(255, 0, 0);

} // namespace

// Each test slot gets a surface of its own: init builds and shows one before the slot and cleanup
// destroys it after, so no drawing, pen setting or label carries over from one test to the next.
class tst_PlotSurface : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { surface.reset(); }

    void reportsItsSizeInTwips();
    void userScaleMapsCornersToTheClientArea();
    void dashedLineHasGaps();
    void wideSetIsADot();
    void drawingSurvivesRepaintAndHiding();
    void clsErasesButKeepsScalePenAndLabels();
    void labelsLandWhereGraphUnitsSay();
    void farCoordinatesAreRefused_data();
    void farCoordinatesAreRefused();
    void mouseEventsArriveInGraphUnits();
    void pointerIsReadable();

private:
    std::unique_ptr<PlotSurface> surface;
};

void tst_PlotSurface::init()
{
    // 9405 by 7000 twips is 627 by 467 pixels at 15 twips a pixel (7000 / 15 = 466.7, rounded to
    // 467), the sizes the first test checks.
    surface = std::make_unique<PlotSurface>(9405, 7000);
    // The scale of a 1000-second axis with a rate axis up to 40.
    surface->Scale(-25, 40, 1000, -2);
    // Shown and waited on until exposed, so that grabbing the widget and sending it mouse events
    // act on a mapped window.
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface.get()));
}

void tst_PlotSurface::reportsItsSizeInTwips()
{
    QCOMPARE(surface->Width(), 9405.0f);
    QCOMPARE(surface->Height(), 7000.0f);
    QCOMPARE(surface->size(), QSize(627, 467)); // 15 twips to a pixel
    // The kept image covers the contents rectangle only, so client pixel coordinates index it
    // directly, without the frame's offset.
    QCOMPARE(surface->image().size(), surface->contentsRect().size());
}

void tst_PlotSurface::userScaleMapsCornersToTheClientArea()
{
    const QSize client = surface->contentsRect().size();
    // The corners given to Scale land on the first and the last pixel, so the 1025 units across
    // span width - 1 pixels, not width.
    QCOMPARE(surface->toClientPixels(-25, 40), QPointF(0, 0));
    QCOMPARE(surface->toClientPixels(1000, -2), QPointF(client.width() - 1, client.height() - 1));
    // y grows upwards: the origin sits 2/42 of the height above the bottom.
    QVERIFY(qAbs(surface->toClientPixels(0, 0).y() - (client.height() - 1) * 40.0 / 42.0) < 1e-9);
}

void tst_PlotSurface::dashedLineHasGaps()
{
    surface->setDrawStyle(LineStyle::Dashed);
    surface->Line(0, 20, 1000, 20, Red);
    const int row = qRound(surface->toClientPixels(0, 20).y());
    const int from = qRound(surface->toClientPixels(0, 20).x());
    const int to = qRound(surface->toClientPixels(1000, 20).x());
    int dashes = 0;
    bool inDash = false;
    // Counts dashes as the places where an unlit pixel, or the line's start, is followed by a red
    // one.
    for (int x = from; x < to; ++x) {
        const bool red = surface->image().pixelColor(x, row) == Red;
        dashes += red && !inDash;
        inDash = red;
    }
    QVERIFY2(dashes > 20, qPrintable(QString::number(dashes)));
    const int lit = countColour(surface->image(), Red, QRect(from, row, to - from, 1));
    // Neither all gap nor all dash: between a third and five sixths of the row is lit.
    QVERIFY(lit > (to - from) / 3 && lit < (to - from) * 5 / 6);
    // One pixel wide.
    QCOMPARE(countColour(surface->image(), Red, QRect(from, row - 2, to - from, 2)), 0);

    // The style stays set until changed, so it is put back to solid before the second line; that
    // line must light every pixel of its row except the two end columns, which the count leaves
    // out.
    surface->setDrawStyle(LineStyle::Solid);
    surface->Line(0, 10, 1000, 10, Red);
    const int solidRow = qRound(surface->toClientPixels(0, 10).y());
    QCOMPARE(countColour(surface->image(), Red, QRect(from + 1, solidRow, to - from - 2, 1)),
        to - from - 2);
}

void tst_PlotSurface::wideSetIsADot()
{
    // A width of 4 turns a single point into a dot of between 9 and 20 pixels inside the 9 by 9
    // box around its centre.
    surface->setDrawWidth(4);
    surface->PSet(500, 20, Qt::black);
    const QPoint centre = surface->toClientPixels(500, 20).toPoint();
    const int lit
        = countColour(surface->image(), Qt::black, QRect(centre - QPoint(4, 4), QSize(9, 9)));
    QVERIFY2(lit >= 9 && lit <= 20, qPrintable(QString::number(lit)));

    // The width persists too, so it is put back to 1; then the same call lights exactly one pixel
    // in the box.
    surface->setDrawWidth(1);
    surface->PSet(200, 20, Qt::black);
    const QPoint single = surface->toClientPixels(200, 20).toPoint();
    QCOMPARE(
        countColour(surface->image(), Qt::black, QRect(single - QPoint(4, 4), QSize(9, 9))), 1);
}

void tst_PlotSurface::drawingSurvivesRepaintAndHiding()
{
    surface->Line(0, 20, 1000, 20, Red);
    // grab() covers the whole widget while toClientPixels is relative to the contents, hence the
    // contents' top-left added here.
    const QPoint onLine
        = surface->toClientPixels(500, 20).toPoint() + surface->contentsRect().topLeft();
    QCOMPARE(surface->grab().toImage().pixelColor(onLine), Red);
    // Hiding, showing and repainting must draw the kept image again rather than clear it.
    surface->hide();
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface.get()));
    surface->repaint();
    QCOMPARE(surface->grab().toImage().pixelColor(onLine), Red);
}

void tst_PlotSurface::clsErasesButKeepsScalePenAndLabels()
{
    // The label is placed before the drawing and must survive Cls with its text and, to within 2
    // units, its position.
    GraphLabel label(surface.get(), 0, 0, 315, 255);
    label.setText("100");
    label.Move(100, 30);
    surface->setDrawWidth(4);
    surface->setDrawStyle(LineStyle::Dashed);
    surface->PSet(500, 20, Red);
    surface->Cls();
    QCOMPARE(countColour(surface->image(), Red, surface->image().rect()), 0);
    QCOMPARE(surface->DrawWidth(), 4);
    // Dashed reads back as 1.
    QCOMPARE(surface->DrawStyle(), 1);
    QCOMPARE(surface->toClientPixels(-25, 40), QPointF(0, 0));
    QCOMPARE(label.text(), QString("100"));
    QVERIFY(qAbs(label.Left() - 100) < 2);
}

void tst_PlotSurface::labelsLandWhereGraphUnitsSay()
{
    GraphLabel label(surface.get(), 360, 240, 315, 255);
    // Before the scale was set a design position in twips; the fixture set a
    // scale, so set one up by hand on a fresh surface for the twips case.
    PlotSurface fresh(9405, 7000);
    // A surface with no Scale call works in twips: 360 and 240 twips are 24 and 16 pixels, and 315
    // by 255 twips is 21 by 17 pixels, all at 15 twips a pixel.
    GraphLabel designed(&fresh, 360, 240, 315, 255);
    QCOMPARE(designed.pos(), fresh.contentsRect().topLeft() + QPoint(24, 16));
    QCOMPARE(designed.size(), QSize(21, 17));

    // After a Scale, Move takes graph units and puts the label's top-left on the pixel of that
    // point.
    label.Move(200, 10);
    const QPointF expected = surface->toClientPixels(200, 10) + surface->contentsRect().topLeft();
    QCOMPARE(label.pos(), expected.toPoint());
    QCOMPARE(label.size(), QSize(21, 17)); // the label keeps its size
    // setTop changes only the vertical position; x stays where Move put it, and Top reads back
    // within 0.2 units of 30.
    label.setTop(30);
    QCOMPARE(label.x(), expected.toPoint().x());
    QVERIFY(qAbs(label.Top() - 30) < 0.2);
}

void tst_PlotSurface::farCoordinatesAreRefused_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("refused");
    // The rows mark where clipping ends and refusal begins: points a long way off are still drawn
    // as far as they cross the image, while 1e12 across, -1e9 down or NaN are refused.
    QTest::addRow("just outside is clipped") << 1500.0 << -30.0 << false;
    QTest::addRow("a hundred screens away is clipped") << 100000.0 << 20.0 << false;
    QTest::addRow("ten million pixels away is clipped") << 1.5e7 << 20.0 << false;
    QTest::addRow("far beyond any screen") << 1.0e12 << 20.0 << true;
    QTest::addRow("far below") << 500.0 << -1.0e9 << true;
    QTest::addRow("NaN") << std::nan("") << 20.0 << true;
}

void tst_PlotSurface::farCoordinatesAreRefused()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, refused);
    const QImage before = surface->image();
    if (refused) {
        // Both Line and PSet must throw RuntimeFailure, and the image must equal its earlier copy,
        // so a refused call leaves no part of its drawing behind.
        QVERIFY_THROWS_EXCEPTION(RuntimeFailure, surface->Line(0, 20, x, y, Red));
        QVERIFY_THROWS_EXCEPTION(RuntimeFailure, surface->PSet(x, y, Red));
        QCOMPARE(surface->image(), before);
    } else {
        // The line from (0, 20) crosses the visible area in every such row, so some red must land
        // in the image even though its far end is clipped.
        surface->setDrawStyle(LineStyle::Dashed);
        surface->Line(0, 20, x, y, Red);
        surface->PSet(x, y, Red);
        QVERIFY(countColour(surface->image(), Red, surface->image().rect()) > 0);
    }
}

void tst_PlotSurface::mouseEventsArriveInGraphUnits()
{
    QSignalSpy down(surface.get(), &PlotSurface::MouseDown);
    QSignalSpy up(surface.get(), &PlotSurface::MouseUp);
    // Pressed 100 pixels right of and 50 pixels above the pixel of the origin, with the right
    // button and Shift.
    const QPoint origin
        = surface->toClientPixels(0, 0).toPoint() + surface->contentsRect().topLeft();
    QTest::mousePress(surface.get(), Qt::RightButton, Qt::ShiftModifier, origin + QPoint(100, -50));
    QTest::mouseRelease(
        surface.get(), Qt::RightButton, Qt::ShiftModifier, origin + QPoint(100, -50));
    QCOMPARE(down.count(), 1);
    QCOMPARE(up.count(), 1);
    // The right button arrives as 2 and Shift as 1, then x and y in graph units; y comes out
    // positive because graph y grows upwards and the pointer moved up.
    QCOMPARE(down[0][0].value<std::int16_t>(), std::int16_t(2));
    QCOMPARE(down[0][1].value<std::int16_t>(), std::int16_t(1));
    // Units per pixel: 1025 units across width - 1 pixels, 42 units down height - 1 pixels; each
    // coordinate may be off by up to one pixel's worth, since the origin was rounded to a whole
    // pixel.
    const double pixelX = 1025.0 / (surface->contentsRect().width() - 1);
    const double pixelY = 42.0 / (surface->contentsRect().height() - 1);
    QVERIFY(qAbs(down[0][2].toFloat() - 100 * pixelX) < pixelX);
    QVERIFY(qAbs(down[0][3].toFloat() - 50 * pixelY) < pixelY);
}

void tst_PlotSurface::pointerIsReadable()
{
    // The pointer starts at 0; Crosshair reads back as 2 and sets Qt's cross cursor, and Arrow
    // sets the arrow cursor.
    QCOMPARE(surface->MousePointer(), std::int16_t(0));
    surface->setMousePointer(MousePointerShape::Crosshair);
    QCOMPARE(surface->MousePointer(), std::int16_t(2));
    QCOMPARE(surface->cursor().shape(), Qt::CrossCursor);
    surface->setMousePointer(MousePointerShape::Arrow);
    QCOMPARE(surface->cursor().shape(), Qt::ArrowCursor);
}

// QTEST_MAIN, unlike the appless macro, makes the application object that the widget needs.
QTEST_MAIN(tst_PlotSurface)
#include "tst_plot_surface.moc"
