// graphDescription: what the graph shows, put into words for a screen reader.
#pragma once

#include "app/run_state.h"

#include <string>

// The closed intervals drawn so far, the latest of them, and the fitted
// half-life when `halfLifeText` (the result as the window shows it) is not
// empty: "2 points of count rate against time, the latest 7.4 counts/s at
// 2.5 s; fitted half-life 154.9 +- 5.7 s".
std::string graphDescription(const RunState& state, const std::string& halfLifeText);
