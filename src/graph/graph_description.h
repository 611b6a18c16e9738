// graphDescription: what the graph shows, put into words for a screen reader.
#pragma once

#include "app/run_state.h"

#include <string>

// The words of the description, English unless a translation hands in its
// own. In `points` %n stands for the number of points; in `points` and
// `onePoint` %1 is the latest rate and %2 its mid-time; in `fittedHalfLife`
// %1 is the result as the window shows it.
struct GraphPhrases {
    std::string noPoints = "no points yet";
    std::string onePoint = "1 point of count rate against time, the latest %1 counts/s at %2 s";
    std::string points = "%n points of count rate against time, the latest %1 counts/s at %2 s";
    std::string fittedHalfLife = "; fitted half-life %1 s";
};

// The closed intervals drawn so far, the latest of them, and the fitted
// half-life when `halfLifeText` (the result as the window shows it) is not
// empty: "2 points of count rate against time, the latest 7.4 counts/s at
// 2.5 s; fitted half-life 154.9 +- 5.7 s".
std::string graphDescription(
    const RunState& state, const std::string& halfLifeText, const GraphPhrases& phrases = {});
