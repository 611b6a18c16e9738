// GraphLabel: a label floating on the plot surface, placed in graph units.
#pragma once

#include <QLabel>

class PlotSurface;

// The label keeps its size in pixels and hangs downwards from its top edge;
// Left and Top are read and written in the surface's current coordinates.
class GraphLabel : public QLabel {
    Q_OBJECT

public:
    GraphLabel(
        PlotSurface* surface, float leftTwips, float topTwips, float widthTwips, float heightTwips);

    float Left() const;
    float Top() const;
    void setLeft(float x);
    void setTop(float y);
    void Move(float x, float y);

private:
    PlotSurface* m_surface;
};
