#include "classroom/class_picture.h"

#include "app/runtime/isotope_table.h"
#include "app/runtime/number_text.h"
#include "classroom/class_statistics.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Drawn for the back of a room: sizes in the layout's pixels of a 1024 x 768
// screen, which the zoom makes larger on a larger one.
constexpr int TextPixels = 17;
constexpr qreal PointRadius = 5;
constexpr qreal BarWidth = 2.5;
constexpr qreal AxisMargin = 64; // left of the plots, for the axis numbers
constexpr qreal LineLabelMargin = 180; // right of the points, for the lines' labels

const QColor HoldsColour(0, 0, 0);
const QColor MissesColour(200, 0, 0);
const QColor ProgramColour(0, 110, 0);
const QColor DataBookColour(150, 0, 150);
const QColor BarColour(110, 140, 200);
const QColor GridColour(215, 215, 215);

QString numberText(double value, const char* pattern)
{
    return QString::fromStdString(FormatNumber(value, pattern));
}

QString secondsText(double value)
{
    return QString::fromStdString(wholeOrTenthText(value));
}

// A step of 1, 2 or 5 times a power of ten that cuts the span into about
// `parts` pieces.
double tickStep(double span, int parts)
{
    const double rough = span / parts;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double step : {1.0, 2.0, 5.0}) {
        if (step * decade >= rough)
            return step * decade;
    }
    return 10 * decade;
}

} // namespace

ClassPicture::ClassPicture(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setMinimumSize(400, 300);
}

void ClassPicture::show(
    std::uint8_t isotope, std::vector<NumberedResult> results, std::uint16_t selected)
{
    m_isotope = isotope;
    m_results = std::move(results);
    m_selected = selected;
    update();
}

void ClassPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(TextPixels);
    painter.setFont(font);
    if (m_results.empty()) {
        painter.drawText(rect(), Qt::AlignCenter, tr("No results yet"));
        return;
    }
    const QRectF whole = QRectF(rect()).adjusted(8, 8, -8, -8);
    const qreal pointsHeight = whole.height() * 0.62;
    drawPoints(painter, QRectF(whole.left(), whole.top(), whole.width(), pointsHeight));
    drawHistogram(painter,
        QRectF(whole.left(), whole.top() + pointsHeight + 16, whole.width(),
            whole.height() - pointsHeight - 16));
}

void ClassPicture::drawPoints(QPainter& painter, const QRectF& area) const
{
    const float program = IsotopeTable[m_isotope].HalfLife;
    const float dataBook = DataBookHalfLife[m_isotope];
    double low = std::min(program, dataBook);
    double high = std::max(program, dataBook);
    for (const auto& one : m_results) {
        low = std::min(low, one.result.halfLife - one.result.uncertainty);
        high = std::max(high, one.result.halfLife + one.result.uncertainty);
    }
    const double pad = std::max((high - low) * 0.08, 1.0);
    low -= pad;
    high += pad;
    const QFontMetricsF metrics(painter.font());
    const QRectF plot = area.adjusted(AxisMargin, metrics.height() + 4, -LineLabelMargin, 0);
    const auto yOf = [&](double seconds) {
        return plot.bottom() - (seconds - low) / (high - low) * plot.height();
    };

    painter.setPen(QPen(GridColour, 1));
    const double step = tickStep(high - low, 6);
    for (double tick = std::ceil(low / step) * step; tick <= high; tick += step) {
        painter.setPen(QPen(GridColour, 1));
        painter.drawLine(QPointF(plot.left(), yOf(tick)), QPointF(plot.right(), yOf(tick)));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), yOf(tick) - 12, AxisMargin - 8, 24),
            Qt::AlignRight | Qt::AlignVCenter, numberText(tick, "0"));
    }
    painter.drawText(QRectF(area.left(), area.top(), area.width(), metrics.height()),
        Qt::AlignLeft | Qt::AlignTop, tr("half-life [s]"));

    const auto line = [&](float seconds, const QColor& colour, Qt::PenStyle style,
                          const QString& label, qreal labelShift) {
        painter.setPen(QPen(colour, 2.5, style));
        painter.drawLine(QPointF(plot.left(), yOf(seconds)), QPointF(plot.right(), yOf(seconds)));
        painter.drawText(
            QRectF(plot.right() + 8, yOf(seconds) - 12 + labelShift, LineLabelMargin - 8, 24),
            Qt::AlignLeft | Qt::AlignVCenter, label);
    };
    // Two lines a few pixels apart keep their labels apart.
    const qreal apart = yOf(dataBook) - yOf(program);
    const qreal shift = std::abs(apart) < 24 ? (apart < 0 ? 12 : -12) : 0;
    line(
        program, ProgramColour, Qt::SolidLine, tr("%1 s program").arg(secondsText(program)), shift);
    if (dataBook != program)
        line(dataBook, DataBookColour, Qt::DashLine,
            tr("%1 s data book").arg(secondsText(dataBook)), -shift);

    const qreal spacing = plot.width() / static_cast<qreal>(m_results.size());
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        const auto& [number, result] = m_results[i];
        const qreal x = plot.left() + spacing * (static_cast<qreal>(i) + 0.5);
        const QColor colour = missesHalfLife(result, program) ? MissesColour : HoldsColour;
        const qreal top = yOf(result.halfLife + result.uncertainty);
        const qreal bottom = yOf(result.halfLife - result.uncertainty);
        const qreal cap = std::min(spacing * 0.25, 8.0);
        painter.setPen(QPen(colour, BarWidth));
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
        painter.drawLine(QPointF(x - cap, top), QPointF(x + cap, top));
        painter.drawLine(QPointF(x - cap, bottom), QPointF(x + cap, bottom));
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(x, yOf(result.halfLife)), PointRadius, PointRadius);
        painter.setBrush(Qt::NoBrush);
        const QRectF label(x - spacing / 2, top - metrics.height() - 2, spacing, metrics.height());
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignBottom, QString::number(number));
        if (number == m_selected) {
            painter.setPen(QPen(Qt::black, 1.5, Qt::DotLine));
            painter.drawRect(QRectF(x - spacing / 2 + 2, top - metrics.height() - 4, spacing - 4,
                bottom - top + metrics.height() + 8));
        }
    }
    painter.setPen(Qt::black);
    painter.drawRect(plot);
}

void ClassPicture::drawHistogram(QPainter& painter, const QRectF& area) const
{
    const Histogram histogram = histogramOf(m_results);
    const int most = *std::ranges::max_element(histogram.counts);
    const QFontMetricsF metrics(painter.font());
    // Below the axis, a row for the edges' numbers and one for its title.
    const QRectF plot = area.adjusted(AxisMargin, 4, -LineLabelMargin, -2 * metrics.height() - 6);
    const double bins = static_cast<double>(histogram.counts.size());
    // One empty bin either side, so the program's line and the outer bars
    // are not on the frame.
    const double left = histogram.firstEdge - histogram.binWidth;
    const double right = histogram.firstEdge + (bins + 1) * histogram.binWidth;
    const auto xOf = [&](double seconds) {
        return plot.left() + (seconds - left) / (right - left) * plot.width();
    };
    const auto yOf
        = [&](double count) { return plot.bottom() - count / (most + 0.5) * plot.height(); };

    const auto barOf = [&](std::size_t bin) {
        const double edge = histogram.firstEdge + static_cast<double>(bin) * histogram.binWidth;
        return QRectF(QPointF(xOf(edge), yOf(histogram.counts[bin])),
            QPointF(xOf(edge + histogram.binWidth), plot.bottom()));
    };
    painter.setPen(Qt::black);
    for (std::size_t bin = 0; bin < histogram.counts.size(); ++bin) {
        painter.fillRect(barOf(bin), BarColour);
        painter.drawRect(barOf(bin));
    }
    const float program = IsotopeTable[m_isotope].HalfLife;
    if (program >= left && program <= right) {
        painter.setPen(QPen(ProgramColour, 2.5));
        painter.drawLine(QPointF(xOf(program), plot.top()), QPointF(xOf(program), plot.bottom()));
    }
    // The counts over the line, so that it never hides one.
    painter.setPen(Qt::black);
    for (std::size_t bin = 0; bin < histogram.counts.size(); ++bin) {
        if (histogram.counts[bin] > 0)
            painter.drawText(barOf(bin).adjusted(0, -metrics.height() - 2, 0, 0),
                Qt::AlignHCenter | Qt::AlignTop, QString::number(histogram.counts[bin]));
    }
    // The edges' numbers, as many as fit side by side.
    const int every = std::max(1,
        static_cast<int>(std::ceil(metrics.horizontalAdvance(QStringLiteral("00000"))
            / (xOf(histogram.binWidth) - xOf(0)))));
    for (int edge = 0; edge <= static_cast<int>(bins); edge += every) {
        const double seconds = histogram.firstEdge + edge * histogram.binWidth;
        painter.drawText(QRectF(xOf(seconds) - 40, plot.bottom() + 2, 80, metrics.height()),
            Qt::AlignHCenter | Qt::AlignTop, secondsText(seconds));
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + metrics.height() + 4, plot.width(), metrics.height()),
        Qt::AlignHCenter | Qt::AlignTop, tr("half-life [s]"));
    // The counts' title upright along the left edge, clear of any bar.
    painter.save();
    painter.translate(area.left() + AxisMargin / 2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(
        QRectF(-plot.height() / 2, -metrics.height() / 2, plot.height(), metrics.height()),
        Qt::AlignCenter, tr("results"));
    painter.restore();
}
