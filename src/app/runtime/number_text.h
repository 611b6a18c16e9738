// Number-to-text conversion of the run time.
#pragma once

#include <string>

// The plain decimal text of a number: "-" before a negative one, no spaces.
// Whole numbers show their digits alone.
std::string NumberText(double value);

// The value rounded to as many decimals as the pattern has after its point
// ("0", "0.0", "0.0000"), halves away from zero, at least one digit before the
// point, "-" before a negative result and no grouping. A value that rounds to
// zero shows no sign.
std::string FormatNumber(double value, const std::string& pattern);
