// The measures of the graph frame.
#pragma once

#include <cstdint>
#include <vector>

// One screen pixel in graph units along an axis of the given length, on a
// surface of the given outer size in twips (15 to a pixel). The product is
// formed in 32 bits, so an axis longer than 2184 cannot overflow it.
float pixelSize(std::int16_t axisMax, float surfaceTwips);

// The grid values step, 2·step, … up to and including max; none for a step
// that is not positive.
std::vector<std::int32_t> gridValues(std::int16_t step, std::int16_t max);
