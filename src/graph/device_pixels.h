// Where the graph's drawing lands on a screen with more device pixels than
// logical ones, at any ratio, whole or not.
#pragma once

#include <algorithm>
#include <cmath>

// Logical pixel p of the client area begins at the device pixel nearest to p
// times the ratio, and a line DrawWidth logical pixels wide is the nearest
// whole number of device pixels wide, so that every line keeps one thickness
// along its whole length and the same as its neighbours'.
class DevicePixels {
public:
    explicit DevicePixels(double ratio) : m_ratio(ratio) { }

    double ratio() const { return m_ratio; }
    double at(double logical) const { return std::round(logical * m_ratio); }
    int penWidth(int drawWidth) const
    {
        return std::max(1, static_cast<int>(std::lround(drawWidth * m_ratio)));
    }
    // Device pixels enough to cover a logical length wherever the window
    // system puts its first device pixel.
    int cover(int logical) const { return static_cast<int>(std::ceil(logical * m_ratio)); }

private:
    double m_ratio;
};
