/*
 * Draws a round's results for one isotope. The upper plot shows each result's half-life as a dot
 * with its ± as a capped bar, beside lines at the program's and the data book's half-life; under
 * it is a histogram whose geometry layOutHistogram computes. show stores the isotope, the numbered
 * results and the selected number, then asks for a repaint. paintEvent gives about 62 % of the
 * area to the points and the rest, less a 16-pixel gap, to the histogram. Results that
 * missesHalfLife flags are drawn red, the others black.
 */
#include "classroom/class_picture.h"

#include "app/runtime/isotope_table.h"
#include "app/runtime/number_text.h"
#include "classroom/class_histogram_layout.h"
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
    // A span of 37 over 6 parts is 6.17 a part, with decade 1; none of 1, 2 or 5 reaches that, so
    // the step is 10. A span of 120 gives 20 a part, decade 10, and a step of 20.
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
    // The window colour is white and autofill paints it, so each paint starts on a white page.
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
    // drawPoints divides the width by the number of results and reads the last one, so an empty
    // round stops here with its message.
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
    // The range holds both reference half-lives and every result's whole ±, padded by 8 % or at
    // least 1 s each way. Results from 90 to 110 s around a 100 s line span 20 s, which gives 88.4
    // to 111.6 s. The padding also keeps high above low, so yOf never divides by zero.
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
    // Ticks start at the first multiple of the step at or above low; with a step of 5 and low at
    // 88.4, that is 90.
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
    // Labels are 24 pixels high, so when the two lines are closer than that their labels move 12
    // pixels apart each way, with the higher line's label going up.
    const qreal shift = std::abs(apart) < 24 ? (apart < 0 ? 12 : -12) : 0;
    line(
        program, ProgramColour, Qt::SolidLine, tr("%1 s program").arg(secondsText(program)), shift);
    // Equal half-lives draw a single line, with the program's label.
    if (dataBook != program)
        line(dataBook, DataBookColour, Qt::DashLine,
            tr("%1 s data book").arg(secondsText(dataBook)), -shift);

    // Each result gets an equal column with its dot at the centre: 20 results on 600 pixels give
    // 30-pixel columns, and the first dot sits at 15.
    const qreal spacing = plot.width() / static_cast<qreal>(m_results.size());
    const auto xOf
        = [&](std::size_t i) { return plot.left() + spacing * (static_cast<qreal>(i) + 0.5); };
    const auto topOf = [&](const ClassResultMessage& result) {
        return yOf(result.halfLife + result.uncertainty);
    };
    const auto colourOf = [&](const ClassResultMessage& result) {
        return missesHalfLife(result, program) ? MissesColour : HoldsColour;
    };
    // A result's number, just over its range.
    const auto numberAt = [&](std::size_t i) {
        const auto& [number, result] = m_results[i];
        const QString text = QString::number(number);
        const qreal width = metrics.horizontalAdvance(text);
        return std::pair{QRectF(xOf(i) - width / 2, topOf(result) - metrics.height() - 2, width,
                             metrics.height()),
            text};
    };
    // In a large class, every so many results numbered, so that the numbers
    // stand apart; the list beside the picture numbers each one.
    const qreal widest = metrics.horizontalAdvance(QString::number(m_results.back().number));
    // The last result's number, plus 6 pixels of space, sets the label width, and the step is the
    // number of columns that width needs: a 30-pixel number in 10-pixel columns numbers every
    // fourth result.
    const auto every = static_cast<std::size_t>(std::max(1.0, std::ceil((widest + 6) / spacing)));
    // The selected result keeps its number, which Delete would remove.
    const auto numbered
        = [&](std::size_t i) { return i % every == 0 || m_results[i].number == m_selected; };
    // The numbers' ground cleared of the lines first, so that no line runs
    // through a number, while the ranges drawn after it stay whole: the
    // digits' own extent, lest a line be cut where it passes clear of them.
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        if (!numbered(i))
            continue;
        const auto [label, text] = numberAt(i);
        // tightBoundingRect is measured from the baseline, so it is moved to the label's top plus
        // the ascent, where the digits sit in a label of the font's height.
        const QRectF digits = metrics.tightBoundingRect(text).translated(
            label.left(), label.top() + metrics.ascent());
        painter.fillRect(digits.adjusted(-3, -1, 3, 1), Qt::white);
    }
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        const auto& [number, result] = m_results[i];
        const qreal x = xOf(i);
        const QColor colour = colourOf(result);
        const qreal top = topOf(result);
        const qreal bottom = yOf(result.halfLife - result.uncertainty);
        // Caps are a quarter of the column and never wider than 8 pixels, so the caps of
        // neighbouring ranges keep apart.
        const qreal cap = std::min(spacing * 0.25, 8.0);
        painter.setPen(QPen(colour, BarWidth));
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
        painter.drawLine(QPointF(x - cap, top), QPointF(x + cap, top));
        painter.drawLine(QPointF(x - cap, bottom), QPointF(x + cap, bottom));
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(x, yOf(result.halfLife)), PointRadius, PointRadius);
        // The brush is cleared before the selection box and the plot frame, which would otherwise
        // be filled over the ranges.
        painter.setBrush(Qt::NoBrush);
        if (number == m_selected) {
            painter.setPen(QPen(Qt::black, 1.5, Qt::DotLine));
            // The selection box is a column wide less 4 pixels, but never narrower than a number
            // label, and runs from above the number to below the range.
            const qreal width = std::max(spacing - 4, widest + 6);
            painter.drawRect(QRectF(x - width / 2, top - metrics.height() - 4, width,
                bottom - top + metrics.height() + 8));
        }
    }
    // The numbers over every range, where a neighbour's would hide one.
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        if (!numbered(i))
            continue;
        const auto [label, text] = numberAt(i);
        painter.setPen(colourOf(m_results[i].result));
        painter.drawText(label, Qt::AlignCenter, text);
    }
    painter.setPen(Qt::black);
    painter.drawRect(plot);
}

void ClassPicture::drawHistogram(QPainter& painter, const QRectF& area) const
{
    const QFontMetricsF metrics(painter.font());
    // Bars, the pieces of the program line, and the count and edge texts all come from the layout,
    // which gets the same margins as the points' plot; this method only paints them.
    const HistogramLayout layout = layOutHistogram(histogramOf(m_results),
        IsotopeTable[m_isotope].HalfLife, area, AxisMargin, LineLabelMargin, metrics);
    const QRectF& plot = layout.plot;
    painter.setPen(Qt::black);
    for (const QRectF& bar : layout.bars) {
        painter.fillRect(bar, BarColour);
        painter.drawRect(bar);
    }
    painter.setPen(QPen(ProgramColour, 2.5));
    for (const QLineF& piece : layout.programLine)
        painter.drawLine(piece);
    painter.setPen(Qt::black);
    for (const auto* texts : {&layout.counts, &layout.edges}) {
        for (const HistogramText& one : *texts)
            painter.drawText(one.rect, Qt::AlignCenter, one.text);
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + metrics.height() + 4, plot.width(), metrics.height()),
        Qt::AlignHCenter | Qt::AlignTop, tr("half-life [s]"));
    // The counts' title upright along the left edge, clear of any bar.
    painter.save();
    // The origin moves to the middle of the left margin at the plot's mid-height and turns a
    // quarter left, so the title reads upward, centred on the plot's height.
    painter.translate(area.left() + AxisMargin / 2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(
        QRectF(-plot.height() / 2, -metrics.height() / 2, plot.height(), metrics.height()),
        Qt::AlignCenter, tr("results"));
    painter.restore();
}
