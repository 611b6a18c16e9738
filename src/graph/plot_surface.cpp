#include "graph/plot_surface.h"

#include "app/checked_arithmetic.h"
#include "app/twips.h"
#include "graph/segment_clip.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int BorderPixels = 2;

// Coordinates further than this many pixels outside the client area are
// refused rather than drawn: far beyond anything on screen, and well inside
// the range the painter handles exactly.
constexpr double FarthestPixel = 1.0e6;

std::int16_t buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

std::int16_t shiftState(Qt::KeyboardModifiers modifiers)
{
    std::int16_t state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= 1;
    if (modifiers & Qt::ControlModifier)
        state |= 2;
    if (modifiers & Qt::AltModifier)
        state |= 4;
    return state;
}

} // namespace

PlotSurface::PlotSurface(float widthTwips, float heightTwips, QWidget* parent)
    : QFrame(parent), m_widthTwips(widthTwips), m_heightTwips(heightTwips),
      m_mapping(TwipsToPixels(widthTwips) - 2 * BorderPixels,
                TwipsToPixels(heightTwips) - 2 * BorderPixels)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderPixels);
    resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);

    const qreal ratio = devicePixelRatioF();
    const QSize client = contentsRect().size();
    m_image = QImage(client * ratio, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::white);
}

void PlotSurface::Scale(double x1, double y1, double x2, double y2)
{
    m_mapping.setScale(x1, y1, x2, y2);
}

void PlotSurface::Cls()
{
    m_image.fill(Qt::white);
    update();
}

QPointF PlotSurface::toClientPixels(double x, double y) const
{
    return {m_mapping.toPixelX(x), m_mapping.toPixelY(y)};
}

QPointF PlotSurface::checkedPixels(double x, double y) const
{
    const QPointF pixels = toClientPixels(x, y);
    const QSizeF client = m_image.deviceIndependentSize();
    const bool near = std::fabs(pixels.x()) <= FarthestPixel + client.width()
                      && std::fabs(pixels.y()) <= FarthestPixel + client.height();
    if (!near) // also false for NaN
        throw RuntimeFailure("overflow: drawing coordinates too far outside the graph");
    // Whole pixels, so that a point and a line through it light the same pixel.
    return {std::round(pixels.x()), std::round(pixels.y())};
}

void PlotSurface::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, Qt::black);
}

void PlotSurface::Line(double x1, double y1, double x2, double y2, QColor colour)
{
    const QPointF start = checkedPixels(x1, y1);
    const QPointF end = checkedPixels(x2, y2);
    const QSizeF client = m_image.deviceIndependentSize();
    Segment segment{start.x(), start.y(), end.x(), end.y()};
    const double margin = m_drawWidth + 1.0;
    if (!ClipSegment(segment, -margin, -margin, client.width() + margin,
                     client.height() + margin))
        return;

    QPainter painter(&m_image);
    const bool dashed = m_drawStyle == 1;
    QPen pen(colour, m_drawWidth, dashed ? Qt::DashLine : Qt::SolidLine);
    // A solid line covers both its end pixels, so a tick reaches as far on
    // either side of its axis; square caps would fill a dash's gaps.
    pen.setCapStyle(dashed ? Qt::FlatCap : Qt::SquareCap);
    painter.setPen(pen);
    if (start == end)
        painter.drawPoint(start);
    else
        painter.drawLine(QPointF(segment.x1, segment.y1), QPointF(segment.x2, segment.y2));
    update();
}

void PlotSurface::PSet(double x, double y, QColor colour)
{
    const QPointF centre = checkedPixels(x, y);
    QPainter painter(&m_image);
    if (m_drawWidth <= 1) {
        painter.setPen(colour);
        painter.drawPoint(centre);
    } else {
        // A filled dot DrawWidth pixels across.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const double radius = m_drawWidth / 2.0;
        painter.drawEllipse(centre, radius, radius);
    }
    update();
}

void PlotSurface::setMousePointer(std::int16_t pointer)
{
    m_mousePointer = pointer;
    if (pointer == 2)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
}

void PlotSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), m_image);
    painter.end();
    QFrame::paintEvent(event);
}

void PlotSurface::mousePressEvent(QMouseEvent* event)
{
    const QPointF client = event->position() - contentsRect().topLeft();
    emit MouseDown(buttonCode(event->button()), shiftState(event->modifiers()),
                   static_cast<float>(m_mapping.toGraphX(client.x())),
                   static_cast<float>(m_mapping.toGraphY(client.y())));
}

void PlotSurface::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF client = event->position() - contentsRect().topLeft();
    emit MouseUp(buttonCode(event->button()), shiftState(event->modifiers()),
                 static_cast<float>(m_mapping.toGraphX(client.x())),
                 static_cast<float>(m_mapping.toGraphY(client.y())));
}
