#include "graph/graph_description.h"

#include "app/runtime/number_text.h"

std::string graphDescription(const RunState& state, const std::string& halfLifeText)
{
    const int points = state.IntervalCount;
    std::string words;
    if (points <= 0) {
        words = "no points yet";
    } else {
        const int last = points - 1;
        words = NumberText(points) + (points == 1 ? " point" : " points")
            + " of count rate against time, the latest " + FormatNumber(state.Rate[last], "0.0")
            + " counts/s at " + FormatNumber(state.MidTime[last], "0.0") + " s";
    }
    if (!halfLifeText.empty())
        words += "; fitted half-life " + halfLifeText + " s";
    return words;
}
