// The results a class view holds in one round, in their order of arrival.
#pragma once

#include "classroom/class_message.h"

#include <cstdint>
#include <vector>

// A result and the number the view gave it.
struct NumberedResult {
    std::uint16_t number = 0;
    ClassResultMessage result;
};

// The round's results, numbered 1, 2, ... as they arrive. A number is never
// given twice in a round, so a pupil's "result 7" stays result 7 when another
// is deleted.
class ClassRound {
public:
    // Takes a result that has passed the parser: numbered if its id is new,
    // the number it already has if a retry brings it again.
    ClassConfirmation add(const ClassResultMessage& result);

    // Deletes the result of that number; false if there is none.
    bool remove(std::uint16_t number);

    // Forgets every result and starts numbering at 1 again.
    void startNewRound();

    const std::vector<NumberedResult>& results() const { return m_results; }

    // The results of one isotope, in order of arrival.
    std::vector<NumberedResult> resultsOf(std::uint8_t isotope) const;

    // The rows of the isotope table that have results, in table order.
    std::vector<std::uint8_t> isotopesWithResults() const;

private:
    std::vector<NumberedResult> m_results;
    std::uint16_t m_lastNumber = 0;
};
