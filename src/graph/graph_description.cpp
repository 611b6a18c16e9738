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

std::string graphDescription(const ClosedIntervals& closed, const std::optional<FitResult>& fit,
    const std::string& halfLifeWords, const GraphPhrases& phrases)
{
    const std::size_t points = closed.size();
    std::string words;
    if (points == 0) {
        words = phrases.noPoints;
    } else {
        words = replaced(points == 1 ? phrases.onePoint : phrases.points, "%n",
            NumberText(static_cast<double>(points)));
        words = replaced(words, "%1", FormatNumber(closed.rates.back(), "0.0"));
        words = replaced(words, "%2", FormatNumber(closed.midTimes.back(), "0.0"));
    }
    if (fit) {
        // The equation as the readout writes it on the graph.
        std::string curve = replaced(phrases.fit, "%1", FormatNumber(fit->amplitude, "0.0"));
        curve = replaced(curve, "%2", FormatNumber(fit->slope, "0.0000"));
        words += replaced(curve, "%3", halfLifeWords);
    }
    return words;
}
