// Where the parts of the class picture's histogram stand: the bars, the count
// over each, the numbers of the bins' edges, and the line at the program's
// half-life, broken wherever it would run through a count, so that the line
// never crosses a figure the back of the room must read.
#pragma once

#include "classroom/class_statistics.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <vector>

struct HistogramText {
    QRectF rect; // the text's own extent, as it is drawn
    QString text;
};

struct HistogramLayout {
    QRectF plot; // the bars' frame: the axis along its bottom
    std::vector<QRectF> bars; // one a bin, empty bins flat on the axis
    std::vector<HistogramText> counts; // over the bins that hold any
    std::vector<HistogramText> edges; // below the axis, as many as fit side by side
    std::vector<QLineF> programLine; // upright, in pieces around the counts
};

// The histogram in `area`, its texts set in `metrics`' font; `leftMargin` and
// `rightMargin` keep it in line with the points above it.
HistogramLayout layOutHistogram(const Histogram& histogram, float programHalfLife,
    const QRectF& area, qreal leftMargin, qreal rightMargin, const QFontMetricsF& metrics);
