// ScaleMapping: the coordinate system of the plot surface's client area.
#pragma once

// Until a user scale is set the surface works in twips from its top-left
// corner; Scale (x1, y1)-(x2, y2) then makes (x1, y1) the upper-left and
// (x2, y2) the lower-right corner of the client area: the first and the last
// pixel of each row and column, so that a grid line on the end of an axis is
// still seen.
class ScaleMapping {
public:
    ScaleMapping(int clientWidthPixels, int clientHeightPixels);

    // Fails for a scale of no width or no height.
    void setScale(double x1, double y1, double x2, double y2);

    double toPixelX(double x) const;
    double toPixelY(double y) const;
    double toGraphX(double pixelX) const;
    double toGraphY(double pixelY) const;

    double scaleLeft() const { return m_left; }
    double scaleTop() const { return m_top; }
    double scaleWidth() const { return m_width; }
    double scaleHeight() const { return m_height; }

private:
    int m_clientWidth;
    int m_clientHeight;
    double m_left = 0;
    double m_top = 0;
    double m_width;
    double m_height;
};
