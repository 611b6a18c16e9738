// The readout under the mouse: armed by the crosshair that a fit leaves.
#include "app/window/form1.h"

#include "graph/graph_label.h"
#include "graph/plot_surface.h"
#include "graph/readout_arithmetic.h"

void Form1::Picture1_MouseDown(std::int16_t, std::int16_t, float x, float y)
{
    if (Picture1->MousePointer() != MousePointerShape::Crosshair)
        return;
    const auto text = readoutText(State.FitA, State.FitB, State.PixelX, State.PixelY, x, y);
    if (!text)
        return;
    Label10->setText(QString::fromStdString(*text));
    Label10->Move(x, y);
    Label10->setVisible(true);
}

void Form1::Picture1_MouseUp(std::int16_t, std::int16_t, float, float)
{
    Label10->setVisible(false);
}
