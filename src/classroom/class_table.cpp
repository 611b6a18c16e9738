/*
 * Builds the copy table as rows of text: first the seven header words, then one row per result.
 * Each row holds its number, the isotope's list text, the intervals as a plain integer, and the
 * four fit values written by the given NumberWriter to FitDecimals places.
 */
#include "classroom/class_table.h"

#include "app/runtime/isotope_table.h"

std::vector<TableRow> classResultsTable(const std::vector<NumberedResult>& results,
    const ClassTableWords& words, const NumberWriter& write)
{
    std::vector<TableRow> rows{TableRow(words.begin(), words.end())};
    for (const auto& [number, result] : results) {
        rows.push_back({std::to_string(number), std::string(IsotopeTable[result.isotope].listText),
            write(result.halfLife, FitDecimals[0]), write(result.uncertainty, FitDecimals[1]),
            std::to_string(result.intervals), write(result.fitA, FitDecimals[2]),
            write(result.fitB, FitDecimals[3])});
    }
    return rows;
}
