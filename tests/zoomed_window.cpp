// The window as the program opens it, zoomed to the platform's primary
// screen and in the session's language, after a whole Ba137 experiment on the
// scripted clock with a fixed seed. Saves a grab of the window to the file
// named by the first argument and prints what tst_window_zoom and tst_locales
// compare: the window's device pixel ratio, the layout's figures in logical
// pixels and twips, the font sizes, the texts the experiment leaves, where the
// points and grid lines fall, what a press on the fitted curve and on each axis
// reads, the graph's description, and the decimal point of the locale the
// application object set. Beside it, what the screen shows after parts of the
// window were repainted on their own, and the graph's own drawing.
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "app/window/panel.h"
#include "app/desktop/screen_zoom.h"
#include "app/desktop/session_language.h"
#include "graph/frame_arithmetic.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"
#include "driver/point_printf.h"
#include "driver/whole_experiment.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <clocale>
#include <cmath>
#include <cstdio>

namespace {

constexpr int Ba137Row = 0;
constexpr std::uint32_t Seed = 2;

void printRect(const char* name, const QWidget& widget)
{
    const QRect place(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
    printWithPoint(
        "place %s %d %d %d %d\n", name, place.x(), place.y(), place.width(), place.height());
}

void printFont(const char* name, const QWidget& widget)
{
    printWithPoint("font %s %d\n", name, QFontInfo(widget.font()).pixelSize());
}

void printText(const char* name, const QString& text)
{
    printWithPoint("text %s \"%s\"\n", name, qPrintable(text));
}

// Where the graph's grid and points fall, in logical pixels of the window,
// on the whole pixels the surface draws them at.
void printGraph(Form1& form)
{
    PlotSurface& graph = *form.Picture1;
    const QPointF client = graph.mapTo(&form, graph.contentsRect().topLeft());
    printWithPoint("client %g %g %d %d\n", client.x(), client.y(), graph.contentsRect().width(),
        graph.contentsRect().height());
    const RunState& state = form.State;
    for (const std::int32_t x : gridValues(state.XStep, state.XMax))
        printWithPoint("column %g\n", client.x() + std::round(graph.toClientPixels(x, 0).x()));
    for (const std::int32_t y : gridValues(state.YStep, state.YMax))
        printWithPoint("row %g\n", client.y() + std::round(graph.toClientPixels(0, y).y()));
    for (const GraphLabel* label : graph.findChildren<GraphLabel*>())
        if (label->isVisible())
            printRect("label", *label);
    for (int i = 0; i < state.IntervalCount; ++i) {
        const QPointF on = graph.toClientPixels(state.MidTime[i], state.Rate[i]);
        const QPointF at = client + QPointF(std::round(on.x()), std::round(on.y()));
        printWithPoint("point %g %g\n", at.x(), at.y());
    }
}

// A press on the graph at (t, rate) through the window, as the platform
// delivers it; what the readout shows while the button is held.
QString readoutAt(Form1& form, double t, double rate)
{
    PlotSurface& graph = *form.Picture1;
    const QPoint client = graph.toClientPixels(t, rate).toPoint();
    const QPoint at = graph.mapTo(&form, client + graph.contentsRect().topLeft());
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, at);
    const QString shown = form.Label10->isVisible() ? form.Label10->text() : QString();
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, at);
    return shown;
}

QString readoutOnTheCurve(Form1& form, double t)
{
    return readoutAt(form, t, form.State.FitA * std::exp(form.State.FitB * t));
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QApplication> application = zoomedApplication(argc, argv);
    const SessionLanguage language(chooseLanguage(QLocale::system().uiLanguages()));
    if (argc != 2) {
        printWithPoint(stderr, "usage: zoomed_window WINDOW.png\n");
        return 2;
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    WholeExperiment experiment({screen.width(), screen.height()});
    if (!experiment.run(Ba137Row, Seed).fitted)
        return 3;
    Form1& form = experiment.form();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 4;

    printWithPoint("ratio %.17g\n", form.devicePixelRatioF());
    printWithPoint("screen %d %d\n", screen.width(), screen.height());
    printWithPoint("window twips %g %g\n", form.Width(), form.Height());
    printWithPoint("panel twips %g %g\n", form.Frame1->Left(), form.Frame1->Top());
    printRect("panel", *form.Frame1);
    printRect("title", *form.Label9);
    printRect("counter", *form.Label4);
    printFont("title", *form.Label9);
    printFont("counter", *form.Label4);
    printGraph(form);

    printText("seconds", form.Label2->text());
    printText("counter", form.Label4->text());
    printText("result", form.Label5->text());
    for (int i = 0; i < form.Combo2->count(); ++i)
        printText("report", form.Combo2->itemText(i));
    printText("readout", readoutOnTheCurve(form, 200));
    printText("edit", form.Combo2->lineEdit()->text());
    printText("description", form.Picture1->accessibleDescription());
    // Off the curve, a press on an axis reads the value there; where it falls
    // depends on the screen's pixels.
    printWithPoint("axis time %s\n", qPrintable(readoutAt(form, form.State.XMax / 3.0, 0)));
    printWithPoint("axis rate %s\n", qPrintable(readoutAt(form, 0, form.State.YMax / 3.0)));
    printWithPoint("decimal point \"%s\"\n", std::localeconv()->decimal_point);

    // Repaints of parts of the window, as a run and the readout make them:
    // what the screen then shows must be what a whole repaint draws.
    for (int count = 0; count < 40; ++count) {
        form.Label4->setText(QString::number(9000 + 37 * count));
        form.Label2->setText(QString::number(count) + QStringLiteral("  s"));
        QCoreApplication::processEvents();
    }
    readoutOnTheCurve(form, 100);
    QCoreApplication::processEvents();
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QString file = QString::fromLocal8Bit(argv[1]);
    const auto beside = [&](const char* suffix) {
        return QString(file).replace(QStringLiteral(".png"), QString::fromLatin1(suffix));
    };
    if (!shown.save(beside("-shown.png")) || !form.Picture1->image().save(beside("-graph.png")))
        return 5;
    return form.grab().toImage().save(file) ? 0 : 5;
}
