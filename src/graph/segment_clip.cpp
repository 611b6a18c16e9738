#include "graph/segment_clip.h"

#include <algorithm>

// Liang-Barsky: the segment is p(t) = start + t·delta for t in [0, 1], and each
// edge of the rectangle narrows the range of t that lies inside.
bool clipSegment(Segment& segment, double left, double top, double right, double bottom)
{
    const double dx = segment.x2 - segment.x1;
    const double dy = segment.y2 - segment.y1;
    double enter = 0.0;
    double leave = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4]
        = {segment.x1 - left, right - segment.x1, segment.y1 - top, bottom - segment.y1};
    for (int edge = 0; edge < 4; ++edge) {
        if (p[edge] == 0.0) {
            if (q[edge] < 0.0)
                return false;
            continue;
        }
        const double t = q[edge] / p[edge];
        if (p[edge] < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    const Segment original = segment;
    segment.x1 = original.x1 + enter * dx;
    segment.y1 = original.y1 + enter * dy;
    segment.x2 = original.x1 + leave * dx;
    segment.y2 = original.y1 + leave * dy;
    return true;
}
