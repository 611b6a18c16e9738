// What the graph readout shows for a press at a point of the graph.
#pragma once

#include <optional>
#include <string>

// The fitted equation when the press is within 8 pixels of the fitted curve,
// else the rate when it is within 5 pixels of the y axis, else the time when
// it is within 5 pixels of the x axis, else nothing. Far from the origin the
// curve's exponential may exceed any number: the press is then not near it.
std::optional<std::string> readoutText(
    float fitA, float fitB, float pixelX, float pixelY, float x, float y);
