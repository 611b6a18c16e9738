#include "graph/frame_arithmetic.h"

#include "app/runtime/checked_arithmetic.h"
#include "app/runtime/twips.h"

float pixelSize(std::int16_t axisMax, float surfaceTwips)
{
    const std::int32_t product = std::int32_t{TwipsPerPixel} * axisMax;
    return toSingle(checkedDivide(product, surfaceTwips));
}

std::vector<std::int32_t> gridValues(std::int16_t step, std::int16_t max)
{
    std::vector<std::int32_t> values;
    if (step <= 0)
        return values;
    for (std::int32_t value = step; value <= max; value += step)
        values.push_back(value);
    return values;
}
