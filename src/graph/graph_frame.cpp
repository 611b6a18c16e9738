// DrawAxes: the frame of the graph for the scale of the run's first interval.
#include "app/window/form1.h"

#include "app/runtime/checked_arithmetic.h"
#include "app/runtime/number_text.h"
#include "graph/frame_arithmetic.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"

namespace {

const QColor GridGrey(210, 210, 210);
const QColor TickBlack(0, 0, 0);

// Coordinates go to the surface as 32-bit floats.
float single(double value)
{
    return toSingle(value);
}

} // namespace

void Form1::DrawAxes()
{
    Picture1->Cls();
    Picture1->setDrawWidth(1);
    // The axes are drawn in whatever line style the surface has; the rest of
    // the frame is solid.
    Picture1->Line(0, 0, 0, State.YMax);
    Picture1->Line(0, 0, State.XMax, 0);
    Picture1->setDrawStyle(LineStyle::Solid);

    State.PixelX = pixelSize(State.XMax, Picture1->Width());
    State.PixelY = pixelSize(State.YMax, Picture1->Height());
    const float tx = single(3.0 * State.PixelX);
    const float ty = single(3.0 * State.PixelY);

    for (const std::int32_t y : gridValues(State.YStep, State.YMax)) {
        Picture1->Line(0, y, State.XMax, y, GridGrey);
        Picture1->Line(-tx, y, tx, y, TickBlack);
    }
    for (const std::int32_t x : gridValues(State.XStep, State.XMax)) {
        Picture1->Line(x, 0, x, State.YMax, GridGrey);
        Picture1->Line(x, -ty, x, ty, TickBlack);
    }

    for (int i = 1; i <= 4; ++i) {
        const int k = i - 1;
        const double xValue = 2.0 * i * State.XStep;
        const double yValue = 2.0 * i * State.YStep;
        Label6[k]->setLeft(single(xValue - 8.0 * State.PixelX));
        Label6[k]->setTop(single(-4.0 * State.PixelY));
        Label6[k]->setText(QString::fromStdString(NumberText(xValue)));
        Label7[k]->setLeft(single(5.0 * State.PixelX));
        Label7[k]->setTop(single(yValue + 5.0 * State.PixelY));
        Label7[k]->setText(QString::fromStdString(NumberText(yValue)));
    }

    Label3->setLeft(single(10.0 * State.PixelX));
    Label3->setTop(single(State.YMax - 10.0 * State.PixelY));
    Label3->setVisible(true);
    Label8->setLeft(single(State.XMax - 50.0 * State.PixelX));
    Label8->setTop(single(-4.0 * State.PixelY));
    Label8->setVisible(true);
}
