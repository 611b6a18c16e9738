// graphDescription: what the graph shows, put into words for a screen reader.
#pragma once

#include "analysis/fit_result.h"
#include "app/runtime/run_state.h"

#include <optional>
#include <string>

// The words of the description, English unless a translation hands in its
// own. In `points` %n stands for the number of points; in `points` and
// `onePoint` %1 is the latest rate and %2 its mid-time; in `fit` %1 and %2
// are the fitted curve's A and B as the readout shows them, and %3 the result
// in words.
struct GraphPhrases {
    std::string noPoints = "no points yet";
    std::string onePoint = "1 point of count rate against time, the latest %1 counts/s at %2 s";
    std::string points = "%n points of count rate against time, the latest %1 counts/s at %2 s";
    std::string fit = "; fitted curve: rate equals %1 times e to the power of %2 times t; "
                      "half-life %3 seconds";
};

// The closed intervals drawn so far, the latest of them, and the shown fit's
// curve and half-life, `halfLifeWords` being its result in words: "2 points of
// count rate against time, the latest 7.4 counts/s at 2.5 s; fitted curve:
// rate equals 43.2 times e to the power of -0.0045 times t; half-life 154.9
// plus or minus 5.7 seconds".
std::string graphDescription(const ClosedIntervals& closed, const std::optional<FitResult>& fit,
    const std::string& halfLifeWords, const GraphPhrases& phrases = {});
