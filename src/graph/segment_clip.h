// Clipping of a straight segment to a rectangle, so that the surface never
// hands the painter a segment thousands of screens long.
#pragma once

struct Segment {
    double x1, y1, x2, y2;
};

// Cuts the segment to the rectangle [left, right] × [top, bottom]; false when
// nothing of it lies inside.
bool clipSegment(Segment& segment, double left, double top, double right, double bottom);
