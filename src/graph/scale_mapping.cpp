#include "graph/scale_mapping.h"

#include "app/runtime/checked_arithmetic.h"
#include "app/runtime/twips.h"

ScaleMapping::ScaleMapping(int clientWidthPixels, int clientHeightPixels) :
    m_clientWidth(clientWidthPixels - 1), m_clientHeight(clientHeightPixels - 1),
    m_width(static_cast<double>(m_clientWidth) * TwipsPerPixel),
    m_height(static_cast<double>(m_clientHeight) * TwipsPerPixel)
{
}

void ScaleMapping::setScale(double x1, double y1, double x2, double y2)
{
    const double width = checkedFinite(x2 - x1);
    const double height = checkedFinite(y2 - y1);
    if (width == 0 || height == 0)
        throw RuntimeFailure("invalid procedure call: a scale of no width or no height");
    m_left = x1;
    m_top = y1;
    m_width = width;
    m_height = height;
}

double ScaleMapping::toPixelX(double x) const
{
    return (x - m_left) / m_width * m_clientWidth;
}

double ScaleMapping::toPixelY(double y) const
{
    return (y - m_top) / m_height * m_clientHeight;
}

double ScaleMapping::toGraphX(double pixelX) const
{
    return m_left + pixelX / m_clientWidth * m_width;
}

double ScaleMapping::toGraphY(double pixelY) const
{
    return m_top + pixelY / m_clientHeight * m_height;
}
