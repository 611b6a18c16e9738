#include "graph/graph_description.h"

#include "app/runtime/number_text.h"

namespace {

// Puts `value` in place of every `marker` in `text`; a value never holds a
// marker of its own, numbers and the shown result being all it can be.
std::string replaced(std::string text, const std::string& marker, const std::string& value)
{
    for (auto at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

} // namespace

std::string graphDescription(
    const RunState& state, const std::string& halfLifeWords, const GraphPhrases& phrases)
{
    const int points = state.IntervalCount;
    std::string words;
    if (points <= 0) {
        words = phrases.noPoints;
    } else {
        const int last = points - 1;
        words = replaced(points == 1 ? phrases.onePoint : phrases.points, "%n", NumberText(points));
        words = replaced(words, "%1", FormatNumber(state.Rate[last], "0.0"));
        words = replaced(words, "%2", FormatNumber(state.MidTime[last], "0.0"));
    }
    if (!halfLifeWords.empty()) {
        // The equation as the readout writes it on the graph.
        std::string fit = replaced(phrases.fit, "%1", FormatNumber(state.FitA, "0.0"));
        fit = replaced(fit, "%2", FormatNumber(state.FitB, "0.0000"));
        words += replaced(fit, "%3", halfLifeWords);
    }
    return words;
}
