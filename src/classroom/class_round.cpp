/*
 * Keeps a round's results in one vector in arrival order. Each new id gets the next value of a
 * counter that only startNewRound sets back to zero, so a deletion leaves a gap and no number is
 * reused. add looks up the id first, so a result sent again gets its old number back. The
 * per-isotope queries filter that same vector by isotope row.
 */
#include "classroom/class_round.h"

#include "app/runtime/isotope_table.h"

#include <algorithm>

ClassConfirmation ClassRound::add(const ClassResultMessage& result)
{
    const auto held = std::ranges::find(
        m_results, result.id, [](const NumberedResult& one) { return one.result.id; });
    if (held != m_results.end())
        return {result.id, ConfirmationStatus::AlreadyHeld, held->number};
    // The limit is checked against the counter, not the vector's size. Deleted results have used
    // up their numbers, so once ClassRoundCapacity numbers are given the round refuses more until
    // startNewRound.
    if (m_lastNumber == ClassRoundCapacity)
        return {result.id, ConfirmationStatus::RoundFull, 0};
    ++m_lastNumber;
    m_results.push_back({m_lastNumber, result});
    return {result.id, ConfirmationStatus::Numbered, m_lastNumber};
}

bool ClassRound::remove(std::uint16_t number)
{
    // Numbers are unique in a round, so erase_if removes zero results or one.
    return std::erase_if(m_results, [number](const NumberedResult& one) {
        return one.number == number;
    }) > 0;
}

void ClassRound::startNewRound()
{
    m_results.clear();
    m_lastNumber = 0;
}

std::vector<NumberedResult> ClassRound::resultsOf(std::uint8_t isotope) const
{
    std::vector<NumberedResult> ofIsotope;
    std::ranges::copy_if(m_results, std::back_inserter(ofIsotope),
        [isotope](const NumberedResult& one) { return one.result.isotope == isotope; });
    return ofIsotope;
}

std::vector<std::uint8_t> ClassRound::isotopesWithResults() const
{
    std::vector<std::uint8_t> isotopes;
    for (std::uint8_t row = 0; row < IsotopeTable.size(); ++row) {
        if (std::ranges::any_of(
                m_results, [row](const NumberedResult& one) { return one.result.isotope == row; }))
            isotopes.push_back(row);
    }
    return isotopes;
}
