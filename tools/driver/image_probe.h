// Reading what was drawn, pixel by pixel.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// How many pixels of the area have exactly the colour.
inline int countColour(const QImage& image, const QColor& colour, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

inline int countColour(const QImage& image, const QColor& colour)
{
    return countColour(image, colour, image.rect());
}
