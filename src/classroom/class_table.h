// A class's results as the rows of a table for a spreadsheet: the table the
// class view's Ctrl+C copies.
#pragma once

#include "classroom/class_round.h"
#include "experiment/measurement_table.h"

#include <array>
#include <string>
#include <vector>

// Result number, isotope, half-life, ±, intervals, A and B, in the view's language.
using ClassTableWords = std::array<std::string, 7>;

// The header row and one row per result, in order of arrival; the numbers to
// the decimals the window's own copy gives them.
std::vector<TableRow> classResultsTable(const std::vector<NumberedResult>& results,
    const ClassTableWords& words, const NumberWriter& write);
