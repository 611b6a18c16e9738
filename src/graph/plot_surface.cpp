#include "graph/plot_surface.h"

#include "app/runtime/checked_arithmetic.h"
#include "app/runtime/twips.h"
#include "graph/device_pixels.h"
#include "graph/segment_clip.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int BorderPixels = 2;

// Coordinates further than this many pixels outside the client area are
// refused rather than drawn: far beyond anything a run draws (its rates stay
// within some 10^7 pixels of even the flattest rate axis), and what is drawn
// is first cut to the client area, so the painter never sees them.
constexpr double FarthestPixel = 1.0e9;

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

// Qt lights the pixel to the right of and below a line one device pixel wide
// on a whole coordinate, but centres a wider pen on it. A line one logical
// pixel wide is such a wider pen above a device pixel ratio of 1, so it is
// moved half its width across its length to cover the device pixels from
// where its logical pixel begins. A solid line moves along its length too, so
// that its square caps still reach both end pixels; a dashed one keeps its
// start, where its flat cap and its dash pattern begin.
QPointF onePixelPenOffset(int penWidth, QPointF start, QPointF end, bool dashed)
{
    if (penWidth <= 1)
        return {};
    QPointF offset(penWidth / 2.0, penWidth / 2.0);
    const QPointF along = end - start;
    const double length = std::hypot(along.x(), along.y());
    if (dashed && length > 0) {
        const QPointF unit = along / length;
        offset -= unit * QPointF::dotProduct(offset, unit);
    }
    return offset;
}

// An empty backing image of the given client size at the given ratio.
QImage backingImage(QSize client, qreal ratio)
{
    const DevicePixels device(ratio);
    QImage image(device.cover(client.width()), device.cover(client.height()), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// While it lives, an image is painted on in its own device pixels, with no
// scaling: what is drawn is placed to the device pixel, never rounded again by
// a painter's scale. Made before the painter, so that it outlives it.
class DevicePixelsOnly {
public:
    explicit DevicePixelsOnly(QImage& image) : m_image(image), m_ratio(image.devicePixelRatio())
    {
        m_image.setDevicePixelRatio(1);
    }
    ~DevicePixelsOnly() { m_image.setDevicePixelRatio(m_ratio); }
    DevicePixelsOnly(const DevicePixelsOnly&) = delete;
    DevicePixelsOnly& operator=(const DevicePixelsOnly&) = delete;

private:
    QImage& m_image;
    qreal m_ratio;
};

} // namespace

PlotSurface::PlotSurface(float widthTwips, float heightTwips, QWidget* parent) :
    QFrame(parent), m_widthTwips(widthTwips), m_heightTwips(heightTwips),
    m_mapping(
        twipsToPixels(widthTwips) - 2 * BorderPixels, twipsToPixels(heightTwips) - 2 * BorderPixels)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderPixels);
    resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The ratio of the screen the window will open on; followDevicePixelRatio
    // catches up when it opens on or moves to another.
    m_image = backingImage(clientSize(), devicePixelRatioF());
}

QSize PlotSurface::clientSize() const
{
    return {twipsToPixels(m_widthTwips) - 2 * BorderPixels,
        twipsToPixels(m_heightTwips) - 2 * BorderPixels};
}

void PlotSurface::followDevicePixelRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == m_image.devicePixelRatio())
        return;
    // The size the graph is drawn at, not the widget's size at this moment: a
    // window system may keep a moved window's device pixels while its ratio
    // changes, so that for a moment it is half or twice as large.
    QImage resampled = backingImage(clientSize(), ratio);
    // The drawing persists: what is drawn already is carried over, pixel for
    // pixel rather than blended so that its colours stay exact; what is drawn
    // from now on is sharp at the new ratio.
    QPainter painter(&resampled);
    painter.drawImage(QRectF(QPointF(0, 0), m_image.deviceIndependentSize()), m_image);
    painter.end();
    m_image = resampled;
    update();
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
    if (!clipSegment(segment, -margin, -margin, client.width() + margin, client.height() + margin))
        return;

    const DevicePixels device(m_image.devicePixelRatio());
    const int penWidth = device.penWidth(m_drawWidth);
    const bool dashed = m_drawStyle == LineStyle::Dashed;
    QPen pen(colour, penWidth, dashed ? Qt::DashLine : Qt::SolidLine);
    // A solid line covers both its end pixels, so a tick reaches as far on
    // either side of its axis; square caps would fill a dash's gaps.
    pen.setCapStyle(dashed ? Qt::FlatCap : Qt::SquareCap);
    const QPointF from(device.at(segment.x1), device.at(segment.y1));
    const QPointF to(device.at(segment.x2), device.at(segment.y2));
    const DevicePixelsOnly inDevicePixels(m_image);
    QPainter painter(&m_image);
    painter.setPen(pen);
    if (m_drawWidth == 1)
        painter.translate(onePixelPenOffset(penWidth, from, to, dashed));
    if (start == end)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
    update();
}

void PlotSurface::PSet(double x, double y, QColor colour)
{
    const QPointF centre = checkedPixels(x, y);
    const double reach = m_drawWidth;
    const QSizeF client = m_image.deviceIndependentSize();
    if (centre.x() < -reach || centre.y() < -reach || centre.x() > client.width() + reach
        || centre.y() > client.height() + reach)
        return; // outside the graph: not shown
    const DevicePixels device(m_image.devicePixelRatio());
    const QPointF at(device.at(centre.x()), device.at(centre.y()));
    const DevicePixelsOnly inDevicePixels(m_image);
    QPainter painter(&m_image);
    if (m_drawWidth <= 1) {
        // The device pixels of the point's logical pixel, from where it begins
        // to where the next begins: one or two each way at a zoom such as
        // 1.40625. Points that touch in logical pixels then touch on the
        // screen, and a gap between them stays a gap, at every zoom.
        const QPointF next(device.at(centre.x() + 1), device.at(centre.y() + 1));
        const QSize size(std::max(1, int(next.x() - at.x())), std::max(1, int(next.y() - at.y())));
        painter.fillRect(QRect(at.toPoint(), size), colour);
    } else {
        // A filled dot DrawWidth logical pixels across.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const double radius = m_drawWidth * device.ratio() / 2.0;
        painter.drawEllipse(at, radius, radius);
    }
    update();
}

void PlotSurface::setMousePointer(std::int16_t pointer)
{
    m_mousePointer = pointer;
    if (pointer == MousePointerShape::Crosshair)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
}

bool PlotSurface::event(QEvent* event)
{
    // The window may open on a screen other than the one the surface was made
    // for, or move to one with another ratio.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        followDevicePixelRatio();
        break;
    default:
        break;
    }
    return QFrame::event(event);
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
