// GraphLabel: a label floating on the plot surface, placed in graph units.
#pragma once

#include <QLabel>

class PlotSurface;

// The label keeps its size in pixels and hangs downwards from its top edge;
// Left, Top and Move are read and written in the surface's current
// coordinates: twips until the surface has a scale, graph units after.
// QWidget's own x(), y() and move() stay in pixels of the surface.
class GraphLabel : public QLabel {
    Q_OBJECT

public:
    // Placed at (left, top) in the surface's current coordinates, with a size
    // given in twips.
    GraphLabel(PlotSurface* surface, float left, float top, float widthTwips, float heightTwips);

    float Left() const;
    float Top() const;
    void setLeft(float x);
    void setTop(float y);
    void Move(float x, float y);

private:
    PlotSurface* m_surface;
};
