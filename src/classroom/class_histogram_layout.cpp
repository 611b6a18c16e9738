#include "classroom/class_histogram_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// Room left between the program's line and a count it passes.
constexpr qreal Clearance = 3;

QString secondsText(double value)
{
    return QString::fromStdString(wholeOrTenthText(value));
}

// A text of one line whose middle is at x, its top at top.
HistogramText textAt(const QString& text, qreal x, qreal top, const QFontMetricsF& metrics)
{
    const qreal width = metrics.horizontalAdvance(text);
    return {QRectF(x - width / 2, top, width, metrics.height()), text};
}

// The upright line at x from top to bottom, left out where it would pass
// through one of the texts.
std::vector<QLineF> lineAround(
    qreal x, qreal top, qreal bottom, const std::vector<HistogramText>& texts)
{
    std::vector<std::pair<qreal, qreal>> gaps;
    for (const HistogramText& one : texts) {
        const QRectF clear = one.rect.adjusted(-Clearance, -Clearance, Clearance, Clearance);
        if (x >= clear.left() && x <= clear.right())
            gaps.emplace_back(clear.top(), clear.bottom());
    }
    std::ranges::sort(gaps);
    std::vector<QLineF> pieces;
    qreal from = top;
    for (const auto& [gapTop, gapBottom] : gaps) {
        if (gapTop > from)
            pieces.emplace_back(QPointF(x, from), QPointF(x, std::min(gapTop, bottom)));
        from = std::max(from, gapBottom);
    }
    if (from < bottom)
        pieces.emplace_back(QPointF(x, from), QPointF(x, bottom));
    return pieces;
}

} // namespace

HistogramLayout layOutHistogram(const Histogram& histogram, float programHalfLife,
    const QRectF& area, qreal leftMargin, qreal rightMargin, const QFontMetricsF& metrics)
{
    HistogramLayout layout;
    if (histogram.counts.empty())
        return layout;
    const int most = *std::ranges::max_element(histogram.counts);
    // Above the bars a row for the tallest one's count; below the axis, a row
    // for the edges' numbers and one for the title.
    layout.plot
        = area.adjusted(leftMargin, metrics.height() + 4, -rightMargin, -2 * metrics.height() - 6);
    const QRectF& plot = layout.plot;
    const double bins = static_cast<double>(histogram.counts.size());
    // One empty bin either side, so the program's line and the outer bars
    // are not on the frame.
    const double left = histogram.firstEdge - histogram.binWidth;
    const double right = histogram.firstEdge + (bins + 1) * histogram.binWidth;
    const auto xOf = [&](double seconds) {
        return plot.left() + (seconds - left) / (right - left) * plot.width();
    };
    const auto yOf = [&](double count) { return plot.bottom() - count / most * plot.height(); };

    for (std::size_t bin = 0; bin < histogram.counts.size(); ++bin) {
        const double edge = histogram.firstEdge + static_cast<double>(bin) * histogram.binWidth;
        const QRectF bar(QPointF(xOf(edge), yOf(histogram.counts[bin])),
            QPointF(xOf(edge + histogram.binWidth), plot.bottom()));
        layout.bars.push_back(bar);
        if (histogram.counts[bin] > 0)
            layout.counts.push_back(textAt(QString::number(histogram.counts[bin]), bar.center().x(),
                bar.top() - metrics.height() - 2, metrics));
    }
    // The edges' numbers, as many as fit side by side.
    const int every = std::max(1,
        static_cast<int>(std::ceil(metrics.horizontalAdvance(QStringLiteral("00000"))
            / (xOf(histogram.binWidth) - xOf(0)))));
    for (int edge = 0; edge <= static_cast<int>(bins); edge += every) {
        const double seconds = histogram.firstEdge + edge * histogram.binWidth;
        layout.edges.push_back(
            textAt(secondsText(seconds), xOf(seconds), plot.bottom() + 2, metrics));
    }
    if (programHalfLife >= left && programHalfLife <= right)
        layout.programLine
            = lineAround(xOf(programHalfLife), plot.top(), plot.bottom(), layout.counts);
    return layout;
}
