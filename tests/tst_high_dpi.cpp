// The window on screens with more device pixels than logical ones: the same
// layout and readings at QT_SCALE_FACTOR 1 and 2, a graph image with twice the
// pixels in the same places, and a graph that follows its window to a screen
// of another ratio without losing its drawing.
#include "graph/plot_surface.h"
#include "driver/image_probe.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

struct Scene {
    QImage image;
    QStringList printed;
};

// The scene drawn by a child process at the given QT_SCALE_FACTOR.
Scene drawScene(const QString& scale, const QString& folder)
{
    const QString file = folder + "/scale" + scale + ".png";
    // The window shows full screen on the platform's screen, which must be as
    // large as the scripted one, 1024 x 768 logical pixels, at either scale.
    const QString screens = folder + "/screen" + scale + ".json";
    QFile config(screens);
    if (!config.open(QIODevice::WriteOnly))
        qWarning() << "cannot write" << screens;
    config.write(QStringLiteral(R"({"screens": [{"name": "only", "width": %1, "height": %2}]})")
                     .arg(1024 * scale.toInt())
                     .arg(768 * scale.toInt())
                     .toUtf8());
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screens);
    environment.insert("QT_SCALE_FACTOR", scale);
    environment.remove("QT_SCREEN_SCALE_FACTORS");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(HIGH_DPI_SCENE, {file});
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        qWarning() << "the scene at scale" << scale << "failed:" << child.readAllStandardError();
    return {QImage(file), QString::fromLocal8Bit(child.readAllStandardOutput()).split('\n')};
}

} // namespace

class tst_HighDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void layoutAndReadingsStayInLogicalPixels();
    void drawingHasTwiceThePixelsInTheSamePlaces();
    void graphFollowsItsWindowToAnotherRatio();
    void graphFollowsEachMoveBetweenScreens_data();
    void graphFollowsEachMoveBetweenScreens();

private:
    Scene one;
    Scene two;
};

void tst_HighDpi::initTestCase()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    one = drawScene("1", folder.path());
    two = drawScene("2", folder.path());
    QVERIFY(!one.image.isNull());
    QVERIFY(!two.image.isNull());
}

void tst_HighDpi::layoutAndReadingsStayInLogicalPixels()
{
    // Every control's place, size and font, the result, and three presses:
    // on the fitted curve, by the rate axis and far from both.
    QVERIFY(one.printed.size() > 30);
    QCOMPARE(two.printed, one.printed);
    QVERIFY(one.printed.contains("result 153.0 +- 0.0"));
    const QStringList presses = one.printed.filter("press at");
    QCOMPARE(presses.size(), 3);
    QVERIFY(presses[0].contains("readout \"45.0*Exp(-0.0045*t)\"") && presses[0].endsWith("shown"));
    QVERIFY(presses[1].contains("readout \"25.3\"") && presses[1].endsWith("shown"));
    QVERIFY(presses[2].endsWith("hidden"));
}

void tst_HighDpi::drawingHasTwiceThePixelsInTheSamePlaces()
{
    const QImage& small = one.image;
    const QImage& large = two.image;
    QCOMPARE(large.size(), small.size() * 2);
    QVERIFY(countColour(small, White, small.rect()) < small.width() * small.height() - 5000);

    // Each pixel at scale 1 is a block of 2 × 2 at scale 2, of the same colour.
    // Only the black data point, a dot about 4 pixels across, may be outlined
    // otherwise with more pixels: its edge may cover or uncover part of a block.
    QStringList faults;
    QRect outline;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            const QColor colour = small.pixelColor(x, y);
            const QRect block(2 * x, 2 * y, 2, 2);
            if (countColour(large, colour, block) == 4)
                continue;
            if (colour == Black || countColour(large, Black, block) > 0)
                outline |= QRect(x, y, 1, 1);
            else if (faults.size() < 10)
                faults << QString("(%1, %2)").arg(x).arg(y);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(' ')));
    // A line of black moved by half a pixel would differ all along its length.
    QVERIFY2(outline.width() <= 6 && outline.height() <= 6,
        qPrintable(QString("%1 x %2").arg(outline.width()).arg(outline.height())));
}

void tst_HighDpi::graphFollowsItsWindowToAnotherRatio()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || screens[1]->devicePixelRatio() != 2 * screens[0]->devicePixelRatio())
        QSKIP("needs a second screen at twice the ratio of the first");

    // Made while the first screen is the only one it knows of.
    auto graph = std::make_unique<PlotSurface>(9405, 7000);
    const QSize client = graph->contentsRect().size();
    graph->Scale(-25, 40, 1000, -2);
    QCOMPARE(graph->image().size(), client);
    graph->Line(0, 20, 1000, 20, Red);
    const QPoint before = graph->toClientPixels(500, 20).toPoint();

    // Opened on the second screen: twice the pixels, and the drawing kept.
    graph->move(screens[1]->geometry().topLeft() + QPoint(20, 20));
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph.get()));
    QCOMPARE(graph->image().size(), client * 2);
    QCOMPARE(graph->image().devicePixelRatio(), 2.0);
    QCOMPARE(countColour(graph->image(), Red, QRect(before * 2, QSize(2, 2))), 4);

    // New lines are sharp: two device pixels across, not four.
    graph->Line(0, 10, 1000, 10, Red);
    const QPoint after = graph->toClientPixels(500, 10).toPoint();
    QCOMPARE(countColour(graph->image(), Red, QRect(2 * after.x(), 2 * after.y() - 2, 1, 6)), 2);

    // Back on the first screen, both lines are still there.
    graph->windowHandle()->setScreen(screens[0]);
    QTRY_COMPARE(graph->image().size(), client);
    QCOMPARE(graph->image().pixelColor(before), Red);
    QCOMPARE(graph->image().pixelColor(after), Red);
}

namespace {

enum class Move { ByGeometry, BySetScreen };

// Puts the shown window on the screen: by its geometry, as a window system
// does when the user drags it across, or by naming the screen.
void moveTo(QWidget& window, QScreen* screen, Move move)
{
    if (move == Move::ByGeometry)
        window.move(screen->geometry().topLeft() + QPoint(20, 20));
    else
        window.windowHandle()->setScreen(screen);
}

} // namespace

void tst_HighDpi::graphFollowsEachMoveBetweenScreens_data()
{
    QTest::addColumn<Move>("move");
    QTest::newRow("by geometry") << Move::ByGeometry;
    QTest::newRow("by setScreen") << Move::BySetScreen;
}

void tst_HighDpi::graphFollowsEachMoveBetweenScreens()
{
    QFETCH(Move, move);
    const QList<QScreen*> screens = QGuiApplication::screens();
    QVERIFY2(screens.size() == 2 && screens[0]->devicePixelRatio() == 1
            && screens[1]->devicePixelRatio() == 2,
        "needs a screen at ratio 1 and one at ratio 2");

    PlotSurface graph(9405, 7000);
    const QSize client = graph.contentsRect().size();
    graph.Scale(-25, 40, 1000, -2);
    graph.move(screens[0]->geometry().topLeft() + QPoint(20, 20));
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    graph.Line(0, 20, 1000, 20, Red);
    const QPoint first = graph.toClientPixels(500, 20).toPoint();

    moveTo(graph, screens[1], move);
    QTRY_COMPARE(graph.image().size(), client * 2);
    QCOMPARE(graph.image().devicePixelRatio(), 2.0);
    QCOMPARE(countColour(graph.image(), Red, QRect(first * 2, QSize(2, 2))), 4);
    graph.Line(0, 10, 1000, 10, Red);
    const QPoint second = graph.toClientPixels(500, 10).toPoint();

    moveTo(graph, screens[0], move);
    QTRY_COMPARE(graph.image().size(), client);
    QCOMPARE(graph.image().devicePixelRatio(), 1.0);
    QCOMPARE(graph.image().pixelColor(first), Red);
    QCOMPARE(graph.image().pixelColor(second), Red);
    // What is shown is the image at its ratio, not a stale or scaled copy.
    const QImage shown = graph.grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), 1.0);
    QCOMPARE(shown.pixelColor(graph.contentsRect().topLeft() + second), Red);
}

QTEST_MAIN(tst_HighDpi)
#include "tst_high_dpi.moc"
