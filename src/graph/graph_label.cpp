#include "graph/graph_label.h"

#include "app/runtime/twips.h"
#include "graph/plot_surface.h"

#include <algorithm>
#include <cmath>

namespace {

// A label that is told to go thousands of screens away is parked at the edge
// of what a widget position can hold; it is out of sight either way.
int clampedPixel(double pixel)
{
    constexpr double limit = 1 << 24;
    if (std::isnan(pixel))
        return 0;
    return static_cast<int>(std::lround(std::clamp(pixel, -limit, limit)));
}

} // namespace

GraphLabel::GraphLabel(
    PlotSurface* surface, float left, float top, float widthTwips, float heightTwips) :
    QLabel(surface),
    m_surface(surface)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    Move(left, top);
}

float GraphLabel::Left() const
{
    const int client = x() - m_surface->contentsRect().left();
    return static_cast<float>(m_surface->mapping().toGraphX(client));
}

float GraphLabel::Top() const
{
    const int client = y() - m_surface->contentsRect().top();
    return static_cast<float>(m_surface->mapping().toGraphY(client));
}

void GraphLabel::setLeft(float x)
{
    move(m_surface->contentsRect().left() + clampedPixel(m_surface->mapping().toPixelX(x)), y());
}

void GraphLabel::setTop(float y)
{
    move(x(), m_surface->contentsRect().top() + clampedPixel(m_surface->mapping().toPixelY(y)));
}

void GraphLabel::Move(float x, float y)
{
    setLeft(x);
    setTop(y);
}
