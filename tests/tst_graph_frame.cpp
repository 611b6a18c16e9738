// The graph frame drawn at a run's first close: axes, grid, ticks, value
// labels, titles and the size of one pixel in graph units.
#include "graph/frame_arithmetic.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"
#include "driver/form_fixture.h"

#include <QLabel>

#include <cmath>

namespace {

const QColor Grey(210, 210, 210);
const QColor Black(0, 0, 0);

} // namespace

class tst_GraphFrame : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }

    void pixelSizesFollowTheAxes();
    void gridLinesStopAtTheAxisEnds();
    void ticksCrossTheAxesInBlack();
    void valueLabelsAndTitlesArePlacedInGraphUnits();
    void noRateGridBelowOneStep();
    void frameLinesStayOnePixelAfterWidePoints();

private:
    int column(double x) const { return qRound(form().Picture1->toClientPixels(x, 0).x()); }
    int row(double y) const { return qRound(form().Picture1->toClientPixels(0, y).y()); }
    const QImage& image() const { return form().Picture1->image(); }
    Form1& form() const { return *fixture.form; }
    FormFixture fixture;
};

void tst_GraphFrame::pixelSizesFollowTheAxes()
{
    fixture.runToFirstClose(0, 45); // 44.999996 counts/s: YMax 49
    QCOMPARE(form().State.YMax, std::int16_t(49));
    QCOMPARE(form().State.PixelX, float(15000.0 / 9405.0)); // 1.5949 s a pixel
    QCOMPARE(form().State.PixelY, 0.105f); // 735 / 7000
}

void tst_GraphFrame::gridLinesStopAtTheAxisEnds()
{
    fixture.runToFirstClose(0, 45);
    // Along a row between two rate grid lines: the grey verticals at 50, 100,
    // … 1000, the last in the last column of the graph.
    QList<int> verticals;
    for (int x = column(0) + 1; x < image().width(); ++x)
        if (image().pixelColor(x, row(22.5)) == Grey)
            verticals << x;
    QCOMPARE(verticals.size(), 20);
    QCOMPARE(verticals.first(), column(50));
    QCOMPARE(verticals.last(), image().width() - 1);
    // Along a column between two time grid lines: 5, 10, … 45, none at 49.
    QList<int> horizontals;
    for (int y = 0; y < row(0); ++y)
        if (image().pixelColor(column(25), y) == Grey)
            horizontals << y;
    QCOMPARE(horizontals.size(), 9);
    QCOMPARE(horizontals.first(), row(45));
    // No grid in the margins left of the rate axis and below the time axis.
    QCOMPARE(image().pixelColor(column(0) - 5, row(22.5 - 2.5)), QColor(Qt::white));
    QCOMPARE(image().pixelColor(column(25), row(0) + 5), QColor(Qt::white));
    // The axes themselves are black.
    QCOMPARE(image().pixelColor(column(0), row(22.5)), Black);
    QCOMPARE(image().pixelColor(column(25), row(0)), Black);
}

void tst_GraphFrame::ticksCrossTheAxesInBlack()
{
    fixture.runToFirstClose(0, 45);
    // A tick runs 3 pixels either side of its axis, drawn after its grid line.
    for (int dx : {-3, -1, 1, 3})
        QCOMPARE(image().pixelColor(column(0) + dx, row(10)), Black);
    QCOMPARE(image().pixelColor(column(0) - 5, row(10)), QColor(Qt::white));
    QCOMPARE(image().pixelColor(column(0) + 5, row(10)), Grey);
    for (int dy : {-3, 3})
        QCOMPARE(image().pixelColor(column(300), row(0) + dy), Black);
    QCOMPARE(image().pixelColor(column(300), row(0) + 5), QColor(Qt::white));
}

void tst_GraphFrame::valueLabelsAndTitlesArePlacedInGraphUnits()
{
    fixture.runToFirstClose(0, 45);
    const QPoint origin = form().Picture1->contentsRect().topLeft();
    const double pixelX = form().State.PixelX;
    const double pixelY = form().State.PixelY;
    // Where a label whose top-left corner is at (x, y) in graph units stands.
    auto at = [&](double x, double y) {
        return origin
            + QPoint(int(std::lround(form().Picture1->toClientPixels(x, 0).x())),
                int(std::lround(form().Picture1->toClientPixels(0, y).y())));
    };
    QStringList timeLabels;
    QStringList rateLabels;
    for (int k = 0; k < 4; ++k) {
        timeLabels << form().Label6[k]->text();
        rateLabels << form().Label7[k]->text();
        // Left edge 8 pixels left of its grid line, top 4 pixels below the axis.
        QCOMPARE(form().Label6[k]->pos(), at(100 * (k + 1) - 8 * pixelX, -4 * pixelY));
        // Left edge 5 pixels right of the axis, top 5 pixels above its grid line.
        QCOMPARE(form().Label7[k]->pos(), at(5 * pixelX, 10 * (k + 1) + 5 * pixelY));
    }
    QCOMPARE(timeLabels, QStringList({"100", "200", "300", "400"}));
    QCOMPARE(rateLabels, QStringList({"10", "20", "30", "40"}));
    QVERIFY(form().Label3->isVisible());
    QVERIFY(form().Label8->isVisible());
    QCOMPARE(form().Label3->pos(), at(10 * pixelX, 49 - 10 * pixelY));
    QCOMPARE(form().Label8->pos(), at(1000 - 50 * pixelX, -4 * pixelY));
    // One "pixel" of the frame's measure is about one pixel of the screen.
    QVERIFY(qAbs(form().Label8->x() - origin.x() - (column(1000) - 50)) <= 2);
}

void tst_GraphFrame::noRateGridBelowOneStep()
{
    fixture.runToFirstClose(4, 1); // Tm174, one count: YMax 1, below the step of 2
    QCOMPARE(form().State.YMax, std::int16_t(1));
    for (int y = 0; y < row(0) - 1; ++y) {
        QVERIFY(image().pixelColor(column(25), y) != Grey);
        QVERIFY(image().pixelColor(column(0) - 3, y) != Black);
    }
    QCOMPARE(form().Label7[0]->text(), QString("4"));
    QCOMPARE(form().Label7[3]->text(), QString("16"));
    QCOMPARE(form().Label6[0]->text(), QString("100"));
}

void tst_GraphFrame::frameLinesStayOnePixelAfterWidePoints()
{
    fixture.runToFirstClose(0, 45);
    QCOMPARE(form().Picture1->DrawWidth(), 4); // the point was drawn 4 pixels wide
    fixture.runToFirstClose(2, 45); // the next run's frame
    QCOMPARE(form().State.XMax, std::int16_t(500));
    const int y = row(10);
    QCOMPARE(image().pixelColor(column(25), y), Grey);
    QVERIFY(image().pixelColor(column(25), y - 1) != Grey);
    QVERIFY(image().pixelColor(column(25), y + 1) != Grey);
    QCOMPARE(form().Label6[0]->text(), QString("40"));
    QCOMPARE(form().Label6[3]->text(), QString("160"));
}

QTEST_MAIN(tst_GraphFrame)
#include "tst_graph_frame.moc"
