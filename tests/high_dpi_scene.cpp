// One scripted run, closed once and fitted, on the window at whatever scale the
// environment sets. Saves the graph's backing image to the file named by the
// first argument and prints the layout and what presses on the graph read, in
// logical pixels and graph units, so that tst_high_dpi can compare two scales.
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"
#include "driver/closed_intervals.h"
#include "driver/form_fixture.h"
#include "driver/point_printf.h"
#include "driver/scripted_services.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <cstdio>

namespace {

void printLayout(Form1& form)
{
    printWithPoint("window %dx%d\n", form.width(), form.height());
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->window() != &form)
            continue; // the lists' drop-downs, which are not open
        const QRect place = widget->geometry();
        printWithPoint("%s %d,%d %dx%d font %d\n", widget->metaObject()->className(), place.x(),
            place.y(), place.width(), place.height(), widget->font().pixelSize());
    }
}

// A press and release through the window, as the platform delivers them.
void pressAt(Form1& form, double x, double y)
{
    PlotSurface& graph = *form.Picture1;
    const QPoint client = graph.toClientPixels(x, y).toPoint();
    const QPoint at = graph.mapTo(&form, client + graph.contentsRect().topLeft());
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, at);
    printWithPoint("press at %d,%d: readout \"%s\" at %d,%d, %s\n", at.x(), at.y(),
        qPrintable(form.Label10->text()), form.Label10->x(), form.Label10->y(),
        form.Label10->isVisible() ? "shown" : "hidden");
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, at);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        printWithPoint(stderr, "usage: high_dpi_scene IMAGE.png\n");
        return 2;
    }
    ScriptedServices services;
    Form1 form(services);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 3;

    // Ba137; 45 decays closed at the 1st second draw the frame, a bar and a dot.
    form.Combo1->setCurrentIndex(0);
    form.Combo1_Click();
    runWithCloses(form, services, 45, QString());

    // Eight intervals falling as 45·exp(-0.00453 t): the fit draws its curve
    // point by point and its dashed half-life marks.
    putStoppedRun(form.State, fallingRun(), 0);
    form.Command5_Click();

    QObject::connect(form.Picture1, &PlotSurface::MouseDown,
        [](std::int16_t button, std::int16_t, float x, float y) {
            printWithPoint("MouseDown %d at %.9g, %.9g\n", button, x, y);
        });
    printLayout(form);
    printWithPoint("result %s\n", qPrintable(form.Label5->text()));
    pressAt(form, 200, form.State.FitA * std::exp(form.State.FitB * 200.0)); // on the curve
    pressAt(form, 3.2, 25.3); // by the rate axis
    pressAt(form, 500, 30); // far from everything

    return form.Picture1->image().save(QString::fromLocal8Bit(argv[1])) ? 0 : 4;
}
