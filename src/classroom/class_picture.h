// The class's picture of one isotope: every result as a numbered point with its
// ± range in order of arrival, the lines at the program's half-life and the
// data book's, and a histogram of the half-lives below.
#pragma once

#include "classroom/class_round.h"

#include <QWidget>

class ClassPicture : public QWidget {
    Q_OBJECT

public:
    explicit ClassPicture(QWidget* parent = nullptr);

    // The results to draw, of the isotope in that row of the table; the
    // selected result's number, or 0.
    void show(std::uint8_t isotope, std::vector<NumberedResult> results, std::uint16_t selected);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawPoints(QPainter& painter, const QRectF& area) const;
    void drawHistogram(QPainter& painter, const QRectF& area) const;

    std::uint8_t m_isotope = 0;
    std::vector<NumberedResult> m_results;
    std::uint16_t m_selected = 0;
};
