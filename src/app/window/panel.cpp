/*
 * Places a frame in twips and keeps each fractional value, while the widget itself sits at whole
 * pixels. setLeft and setTop store the new value and move only that axis; the size stays as
 * constructed.
 */
#include "app/window/panel.h"

#include "app/runtime/twips.h"

Panel::Panel(
    float leftTwips, float topTwips, float widthTwips, float heightTwips, QWidget* parent) :
    QFrame(parent),
    m_left(leftTwips), m_top(topTwips), m_width(widthTwips), m_height(heightTwips)
{
    setGeometry(twipsToPixels(leftTwips), twipsToPixels(topTwips), twipsToPixels(widthTwips),
        twipsToPixels(heightTwips));
}

void Panel::setLeft(float twips)
{
    m_left = twips;
    move(twipsToPixels(twips), y());
}

void Panel::setTop(float twips)
{
    m_top = twips;
    move(x(), twipsToPixels(twips));
}
