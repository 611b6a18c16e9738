// PlotSurface: the graph, a white drawing area that keeps what is drawn on it
// in a backing image and works in a user coordinate system.
#pragma once

#include "graph/scale_mapping.h"

#include <QColor>
#include <QFrame>
#include <QImage>

#include <cstdint>

// The values MousePointer takes: the default arrow, and the crosshair that
// arms the readout.
namespace MousePointerShape {
constexpr std::int16_t Arrow = 0;
constexpr std::int16_t Crosshair = 2;
} // namespace MousePointerShape

// The values DrawStyle takes.
namespace LineStyle {
constexpr int Solid = 0;
constexpr int Dashed = 1;
} // namespace LineStyle

class PlotSurface : public QFrame {
    Q_OBJECT

public:
    // The outer size is given in twips, as the window layout gives it.
    PlotSurface(float widthTwips, float heightTwips, QWidget* parent = nullptr);

    // Outer size in twips, 15 to a pixel; QWidget's width() and height() are
    // in pixels.
    float Width() const { return m_widthTwips; }
    float Height() const { return m_heightTwips; }

    // Makes (x1, y1) the upper-left and (x2, y2) the lower-right corner.
    void Scale(double x1, double y1, double x2, double y2);
    // Erases all drawing; labels, scale and pen stay.
    void Cls();
    // One straight segment in the current pen; fails for coordinates too far
    // outside to draw.
    void Line(double x1, double y1, double x2, double y2, QColor colour);
    void Line(double x1, double y1, double x2, double y2);
    // One point in the current pen width; fails like Line.
    void PSet(double x, double y, QColor colour);

    void setDrawWidth(int width) { m_drawWidth = width; }
    int DrawWidth() const { return m_drawWidth; }
    // A LineStyle.
    void setDrawStyle(int style) { m_drawStyle = style; }
    int DrawStyle() const { return m_drawStyle; }
    // A MousePointerShape.
    void setMousePointer(std::int16_t pointer);
    std::int16_t MousePointer() const { return m_mousePointer; }

    const ScaleMapping& mapping() const { return m_mapping; }
    // The drawing, at the device pixel ratio of the screen.
    const QImage& image() const { return m_image; }
    // Where a point of graph units lands, in pixels of the client area.
    QPointF toClientPixels(double x, double y) const;

signals:
    // Button code (1 left, 2 right, 4 middle), shift state (1 shift, 2 ctrl,
    // 4 alt) and the pointer in graph units.
    void MouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void MouseUp(std::int16_t button, std::int16_t shift, float x, float y);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The drawing area inside the border, in logical pixels, as the twips give it.
    QSize clientSize() const;
    QPointF checkedPixels(double x, double y) const;
    // Keeps the backing image at the device pixel ratio of the window's screen.
    void followDevicePixelRatio();

    float m_widthTwips;
    float m_heightTwips;
    ScaleMapping m_mapping;
    QImage m_image;
    int m_drawWidth = 1;
    int m_drawStyle = LineStyle::Solid;
    std::int16_t m_mousePointer = MousePointerShape::Arrow;
};
