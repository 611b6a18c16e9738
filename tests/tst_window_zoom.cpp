// The window zoomed to the screen it opens on: a child process opens it on an
// offscreen screen of each size, after a whole experiment, and this test reads
// its grab and what it printed. The layout's figures stay those of the logical
// screen, the panel fills the screen as on 1024 x 768, text is drawn at the
// larger size, the graph's lines keep to whole device pixels, the fitted curve
// holds together as it does at 1024 x 768, and the texts of the experiment do
// not depend on the screen.
#include "driver/image_probe.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

const QColor FormColour(128, 255, 255);
const QColor PanelColour(192, 255, 255);
const QColor GridGrey(210, 210, 210);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);
constexpr QRgb CurveBlue = 0x0000ff;

constexpr double PanelWidthPixels = 777;
constexpr double PanelHeightPixels = 553;

// What the child printed, by the words that begin its lines.
struct Window {
    QImage image; // the whole window drawn afresh
    QImage shown; // what the screen shows after parts of it were repainted
    QImage graph; // the graph's own drawing, in device pixels
    QStringList printed;

    QStringList lines(const QString& start) const
    {
        QStringList found;
        for (const QString& line : printed)
            if (line.startsWith(start + ' '))
                found << line.mid(start.size() + 1);
        return found;
    }
    QList<double> numbers(const QString& start) const
    {
        QList<double> values;
        for (const QString& word : lines(start).value(0).split(' ', Qt::SkipEmptyParts))
            values << word.toDouble();
        return values;
    }
    QRectF rect(const QString& start) const
    {
        const QList<double> n = numbers(start);
        return n.size() == 4 ? QRectF(n[0], n[1], n[2], n[3]) : QRectF();
    }
};

// Device pixels, desktop scale, the zoom and the logical screen it leaves
// (each side divided by desktop scale times zoom and rounded, as Qt does). On
// 2560 x 1440 and 3840 x 2160 the zoom of 1.875 and 1.40625 is moved by less
// than a logical pixel's worth, to a float as Qt holds it, so that the window
// reaches the screen's last device pixel.
struct Screen {
    const char* name;
    int width;
    int height;
    int desktopScale;
    double zoom;
    QSize logical;

    double ratio() const { return desktopScale * zoom; }
};
// clang-format off
const Screen Screens[] = {
    {"640 x 480, never smaller", 640, 480, 1, 1.0, {640, 480}},
    {"1024 x 768", 1024, 768, 1, 1.0, {1024, 768}},
    {"1280 x 1024", 1280, 1024, 1, 1.25, {1024, 819}},
    {"1920 x 1080", 1920, 1080, 1, 1.40625, {1365, 768}},
    {"2560 x 1440", 2560, 1440, 1, double(float(2560.0 / 1365)), {1365, 768}},
    {"3840 x 2160 at ratio 2", 3840, 2160, 2, double(float(3840.0 / 1367 / 2)), {1367, 769}},
};
// clang-format on
const char* const LayoutScreen = "1024 x 768";

// The window opened by the program's own start-up on one offscreen screen of
// the given size in device pixels, at the given desktop scale.
Window openOn(int width, int height, int desktopScale, const QString& folder)
{
    const QString name = QStringLiteral("%1x%2x%3").arg(width).arg(height).arg(desktopScale);
    QFile config(folder + '/' + name + ".json");
    if (!config.open(QIODevice::WriteOnly))
        qWarning() << "cannot write" << config.fileName();
    config.write(QStringLiteral(R"({"screens": [{"name": "only", "x": 0, "y": 0, "width": %1,)"
                                R"( "height": %2, "primary": true}]})")
                     .arg(width)
                     .arg(height)
                     .toUtf8());
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
    environment.remove("QT_SCALE_FACTOR");
    if (desktopScale != 1)
        environment.insert("QT_SCREEN_SCALE_FACTORS", QStringLiteral("only=%1").arg(desktopScale));
    else
        environment.remove("QT_SCREEN_SCALE_FACTORS");
    const QString file = folder + '/' + name + ".png";
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(ZOOMED_WINDOW, {file});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        qWarning() << "the window on" << name << "failed:" << child.readAllStandardError();
    return {QImage(file).convertToFormat(QImage::Format_RGB32),
        QImage(folder + '/' + name + "-shown.png").convertToFormat(QImage::Format_RGB32),
        QImage(folder + '/' + name + "-graph.png").convertToFormat(QImage::Format_RGB32),
        QString::fromLocal8Bit(child.readAllStandardOutput()).split('\n')};
}

// The first and the last pixel of the colour along a row or a column.
QPair<int, int> extentAlong(const QImage& image, QColor colour, int at, Qt::Orientation along)
{
    const int length = along == Qt::Horizontal ? image.width() : image.height();
    int first = -1, last = -1;
    for (int i = 0; i < length; ++i) {
        const QPoint pixel = along == Qt::Horizontal ? QPoint(i, at) : QPoint(at, i);
        if (image.pixelColor(pixel) == colour) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return {first, last};
}

// How many rows of the area hold a dark pixel: the height of the ink of a
// line of black text.
int inkHeight(const QImage& image, QRect area)
{
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 96) {
                ++rows;
                break;
            }
    return rows;
}

// The thickness, across, of a grid line near `position` (device pixels) at
// each step along it where it is seen alone, with white on both sides: not
// under a label, and not where a point, the curve or a grid line of the other
// direction crosses it.
QList<int> thicknessesOf(const QImage& image, int position, Qt::Orientation along, int from, int to,
    const QRegion& labels)
{
    const QColor White(255, 255, 255);
    QList<int> thicknesses;
    for (int step = from; step <= to; ++step) {
        if (labels.contains(
                along == Qt::Vertical ? QPoint(position, step) : QPoint(step, position)))
            continue;
        auto colourAt = [&](int across) {
            const QPoint pixel
                = along == Qt::Vertical ? QPoint(across, step) : QPoint(step, across);
            return image.rect().contains(pixel) ? image.pixelColor(pixel) : QColor();
        };
        int start = position - 2;
        while (start <= position + 2 && colourAt(start) != GridGrey)
            ++start;
        if (start > position + 2)
            continue;
        int end = start;
        while (colourAt(end + 1) == GridGrey)
            ++end;
        if (colourAt(start - 1) == White && colourAt(end + 1) == White)
            thicknesses << end - start + 1;
    }
    return thicknesses;
}

// How many pieces the pixels of exactly the colour fall into, a pixel
// touching its eight neighbours.
int piecesOf(const QImage& image, QRgb colour)
{
    const auto hasColour = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height()
            && (image.pixel(x, y) & RGB_MASK) == colour;
    };
    std::vector<bool> seen(std::size_t(image.width()) * image.height());
    const auto visit = [&](int x, int y) {
        const std::size_t at = std::size_t(y) * image.width() + x;
        const bool fresh = hasColour(x, y) && !seen[at];
        if (fresh)
            seen[at] = true;
        return fresh;
    };
    int pieces = 0;
    std::vector<QPoint> open;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!visit(x, y))
                continue;
            ++pieces;
            open.push_back({x, y});
            while (!open.empty()) {
                const QPoint pixel = open.back();
                open.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (visit(pixel.x() + dx, pixel.y() + dy))
                            open.push_back(pixel + QPoint(dx, dy));
            }
        }
    return pieces;
}

} // namespace

class tst_WindowZoom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void panelFillsTheScreenInLogicalFigures_data();
    void panelFillsTheScreenInLogicalFigures();
    void textGrowsWithTheZoom_data();
    void textGrowsWithTheZoom();
    void graphLinesKeepToWholeDevicePixels_data();
    void graphLinesKeepToWholeDevicePixels();
    void graphAtTheLayoutsSizeIsKeptPixelForPixel();
    void fittedCurveHoldsTogetherAsAtTheLayoutsSize_data();
    void fittedCurveHoldsTogetherAsAtTheLayoutsSize();
    void partialRepaintsLeaveNothingBehind_data();
    void partialRepaintsLeaveNothingBehind();
    void experimentReadsTheSameOnEveryScreen_data();
    void experimentReadsTheSameOnEveryScreen();

private:
    // The screens of the table; those smaller than the panel only where asked.
    void screens(bool smallerThanThePanel = true);
    // The screen of the row being run, and the window opened on it.
    const Screen& screen() const;
    const Window& window() const;

    QTemporaryDir m_folder;
    QHash<QString, Window> m_windows;
};

void tst_WindowZoom::screens(bool smallerThanThePanel)
{
    QTest::addColumn<int>("screen");
    for (int i = 0; i < int(std::size(Screens)); ++i)
        if (smallerThanThePanel || Screens[i].width >= 1024)
            QTest::newRow(Screens[i].name) << i;
}

const Screen& tst_WindowZoom::screen() const
{
    return Screens[*static_cast<const int*>(QTest::qData("screen", qMetaTypeId<int>()))];
}

const Window& tst_WindowZoom::window() const
{
    return *m_windows.constFind(QString::fromLatin1(screen().name));
}

void tst_WindowZoom::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // One child process for each screen, whose windows every test shares.
    for (const Screen& screen : Screens) {
        Window window = openOn(screen.width, screen.height, screen.desktopScale, m_folder.path());
        QVERIFY2(!window.image.isNull(), screen.name);
        m_windows.insert(screen.name, window);
    }
}

void tst_WindowZoom::panelFillsTheScreenInLogicalFigures_data()
{
    screens();
}

void tst_WindowZoom::panelFillsTheScreenInLogicalFigures()
{
    const auto& [name, width, height, desktopScale, zoom, logical] = screen();
    const Window& window = this->window();
    const double ratio = screen().ratio();

    // Qt keeps its factor as a float, and may round it a step further.
    QVERIFY2(std::abs(window.numbers("ratio").value(0) - ratio) < 1e-5,
        qPrintable(window.lines("ratio").value(0)));
    QCOMPARE(window.numbers("screen"),
        (QList<double>{double(logical.width()), double(logical.height())}));
    // The layout's figures for the logical screen: the window as large as it
    // in twips, the panel centred by the outer size.
    const double windowWidth = logical.width() * 15.0;
    const double windowHeight = logical.height() * 15.0;
    QCOMPARE(window.numbers("window twips"), (QList<double>{windowWidth, windowHeight}));
    QCOMPARE(window.numbers("panel twips"),
        (QList<double>{(windowWidth - 11655) / 2, (windowHeight - 8295) / 2}));

    // In device pixels the window covers the screen and the panel is 777 x 553
    // pixels grown by the ratio, centred: read off the grab along its top
    // margin and its right margin, where nothing covers its colour.
    const QImage& image = window.image;
    QCOMPARE(image.size(), QSize(width, height));
    // The panel stands where the layout puts it on the logical screen (a
    // whole logical pixel, so centred to within one), grown by the ratio.
    const QRectF panel = window.rect("place panel");
    QCOMPARE(panel.size(), QSizeF(PanelWidthPixels, PanelHeightPixels));
    QVERIFY(std::abs((logical.width() - panel.right()) - panel.left()) <= 1);
    QVERIFY(std::abs((logical.height() - panel.bottom()) - panel.top()) <= 1);
    const QRectF expected(panel.topLeft() * ratio, panel.size() * ratio);
    if (!QRectF(image.rect()).contains(expected)) {
        // Cut off equally on all sides: no pixel of the form shows at the
        // middle of any edge of the screen.
        const QRect screen = image.rect();
        for (const QPoint edge : {QPoint(screen.center().x(), 0), QPoint(0, screen.center().y()),
                 QPoint(screen.right(), screen.center().y()),
                 QPoint(screen.center().x(), screen.bottom())})
            QVERIFY(image.pixelColor(edge) != FormColour);
        return;
    }
    const QRectF& shown = expected;
    const auto [left, right]
        = extentAlong(image, PanelColour, int((panel.top() + 3) * ratio), Qt::Horizontal);
    const auto [top, bottom]
        = extentAlong(image, PanelColour, int((panel.right() - 3) * ratio), Qt::Vertical);
    const QRectF found(QPointF(left, top), QPointF(right + 1, bottom + 1));
    auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };
    QVERIFY2(near(found.left(), shown.left()) && near(found.right(), shown.right())
            && near(found.top(), shown.top()) && near(found.bottom(), shown.bottom()),
        qPrintable(QStringLiteral("the panel shows at (%1, %2)-(%3, %4), not (%5, %6)-(%7, %8)")
                       .arg(found.left())
                       .arg(found.top())
                       .arg(found.right())
                       .arg(found.bottom())
                       .arg(shown.left())
                       .arg(shown.top())
                       .arg(shown.right())
                       .arg(shown.bottom())));
    // Around it, the form's own colour.
    QCOMPARE(image.pixelColor(int(expected.left()) - 2, int(expected.center().y())), FormColour);
    QCOMPARE(image.pixelColor(int(expected.center().x()), int(expected.top()) - 2), FormColour);
}

void tst_WindowZoom::textGrowsWithTheZoom_data()
{
    screens(false);
}

void tst_WindowZoom::textGrowsWithTheZoom()
{
    const Window& window = this->window();
    const double ratio = screen().ratio();

    // The fonts keep the layout's sizes in logical pixels, and the font engine
    // draws them at the zoom: the ink of "KORVELIX" and of the counter's
    // digits grows by the ratio from what it is at 1024 x 768 (within the
    // hinting's rounding of a pixel at each size).
    QCOMPARE(window.numbers("font title").value(0), 24.0);
    QCOMPARE(window.numbers("font counter").value(0), 16.0);
    const auto device = [&](const QRectF& logical) {
        return QRectF(logical.topLeft() * ratio, logical.size() * ratio).toRect();
    };
    const Window& layouts = m_windows[LayoutScreen];
    for (const char* label : {"place title", "place counter"}) {
        const int ink = inkHeight(window.image, device(window.rect(label)));
        const int inkAtOne = inkHeight(layouts.image, layouts.rect(label).toRect());
        QVERIFY2(std::abs(ink - inkAtOne * ratio) <= std::max(1.5, ratio),
            qPrintable(QStringLiteral("%1: %2 pixels high, %3 at 1024 x 768")
                           .arg(label)
                           .arg(ink)
                           .arg(inkAtOne)));
    }
}

void tst_WindowZoom::graphLinesKeepToWholeDevicePixels_data()
{
    screens(false);
}

void tst_WindowZoom::graphLinesKeepToWholeDevicePixels()
{
    const Window& window = this->window();
    const double ratio = screen().ratio();
    const QImage& image = window.image;
    const QRectF client = window.rect("client");
    const int top = int(std::ceil(client.top() * ratio)) + 1;
    const int bottom = int(client.bottom() * ratio) - 2;
    const int left = int(std::ceil(client.left() * ratio)) + 1;
    const int right = int(client.right() * ratio) - 2;
    QRegion labels;
    for (const QString& label : window.lines("place label")) {
        const QList<QString> n = label.split(' ');
        labels += QRectF(n[0].toDouble() * ratio, n[1].toDouble() * ratio, n[2].toDouble() * ratio,
            n[3].toDouble() * ratio)
                      .toAlignedRect()
                      .adjusted(-2, -2, 2, 2);
    }

    // Every grid line is one whole number of device pixels thick, the nearest
    // to one logical pixel, along its whole length.
    const int pen = std::max(1, int(std::lround(ratio)));
    int measured = 0;
    // Lines on the client area's edges have the border beside them.
    for (const QString& column : window.lines("column")) {
        const int at = int(std::round(column.toDouble() * ratio));
        if (at <= left || at >= right)
            continue;
        const QList<int> thicknesses = thicknessesOf(image, at, Qt::Vertical, top, bottom, labels);
        QVERIFY2(thicknesses.size() > (bottom - top) / 2, qPrintable("column " + column));
        for (int thickness : thicknesses)
            QCOMPARE(thickness, pen);
        measured += thicknesses.size();
    }
    for (const QString& row : window.lines("row")) {
        const int at = int(std::round(row.toDouble() * ratio));
        if (at <= top || at >= bottom)
            continue;
        const QList<int> thicknesses
            = thicknessesOf(image, at, Qt::Horizontal, left, right, labels);
        QVERIFY2(thicknesses.size() > (right - left) / 2, qPrintable("row " + row));
        for (int thickness : thicknesses)
            QCOMPARE(thickness, pen);
        measured += thicknesses.size();
    }
    QVERIFY(measured > 0);

    // Each point stands where the scale puts it, black, with its red error bar
    // running up from under it.
    const QStringList points = window.lines("point");
    QVERIFY(points.size() > 10);
    for (const QString& point : points) {
        const QList<QString> xy = point.split(' ');
        const QPoint at(
            int(std::round(xy[0].toDouble() * ratio)), int(std::round(xy[1].toDouble() * ratio)));
        QVERIFY2(countColour(image, Black, QRect(at - QPoint(2, 2), QSize(5, 5))) >= 4,
            qPrintable("no point at " + point));
    }
    const QList<QString> first = points.first().split(' ');
    const QPoint firstAt(
        int(std::round(first[0].toDouble() * ratio)), int(std::round(first[1].toDouble() * ratio)));
    QVERIFY(countColour(image, Red,
                QRect(firstAt.x() - 1, firstAt.y() - int(12 * ratio), 3, int(9 * ratio)))
        > 0);
}

void tst_WindowZoom::graphAtTheLayoutsSizeIsKeptPixelForPixel()
{
    // The seeded experiment's graph at 1024 x 768, kept as a picture: what
    // the zoom changes on larger screens leaves every pixel of the layout's
    // own size as it is.
    const QImage kept = QImage(FITTED_GRAPH_1024X768).convertToFormat(QImage::Format_RGB32);
    const QImage& graph = m_windows[LayoutScreen].graph;
    QVERIFY(!kept.isNull());
    QCOMPARE(graph.size(), kept.size());
    int differing = 0;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            differing += graph.pixel(x, y) != kept.pixel(x, y);
    QCOMPARE(differing, 0);
}

void tst_WindowZoom::fittedCurveHoldsTogetherAsAtTheLayoutsSize_data()
{
    QTest::addColumn<int>("screen");
    for (int i = 0; i < int(std::size(Screens)); ++i)
        if (Screens[i].desktopScale == 1 && Screens[i].zoom > 1)
            QTest::newRow(Screens[i].name) << i;
}

void tst_WindowZoom::fittedCurveHoldsTogetherAsAtTheLayoutsSize()
{
    // Each of the curve's points is a logical pixel: consecutive points that
    // touch at 1024 x 768 touch at any zoom, and a gap where the curve is
    // steepest stays a gap, so its blue falls into as many pieces. A point one
    // device pixel across would leave gaps between all of them.
    const int atTheLayoutsSize = piecesOf(m_windows[LayoutScreen].graph, CurveBlue);
    QVERIFY(atTheLayoutsSize > 1);
    QCOMPARE(piecesOf(window().graph, CurveBlue), atTheLayoutsSize);
}

void tst_WindowZoom::partialRepaintsLeaveNothingBehind_data()
{
    screens();
}

void tst_WindowZoom::partialRepaintsLeaveNothingBehind()
{
    const Window& window = this->window();
    // The counter and the seconds changed forty times and the readout showed
    // and hid, each repainting only its own part: no seam or left-over of an
    // older picture may differ from the window drawn whole.
    QCOMPARE(window.shown.size(), window.image.size());
    int differing = 0;
    for (int y = 0; y < window.image.height(); ++y)
        for (int x = 0; x < window.image.width(); ++x)
            differing += window.shown.pixel(x, y) != window.image.pixel(x, y);
    QCOMPARE(differing, 0);
}

void tst_WindowZoom::experimentReadsTheSameOnEveryScreen_data()
{
    screens();
}

void tst_WindowZoom::experimentReadsTheSameOnEveryScreen()
{
    const Window& window = this->window();
    const Window& layouts = m_windows[LayoutScreen];
    // The seconds, the counter, every report line, the half-life and the
    // readout's equation at a point of the curve.
    const QStringList texts = window.lines("text");
    QVERIFY(texts.size() > 10);
    QVERIFY(!layouts.lines("text readout").value(0).isEmpty());
    QVERIFY(layouts.lines("text readout").value(0) != "\"\"");
    QCOMPARE(texts, layouts.lines("text"));
}

QTEST_MAIN(tst_WindowZoom)
#include "tst_window_zoom.moc"
