// How well the fitted half-life finds the nominal one: for each isotope,
// many whole experiments through the real handlers (by default the counter
// emptied every 20 simulated seconds for three half-lives, then FINISH and
// FIT), and the mean, spread and coverage of what FIT shows.
//
//   half_life_statistics [--runs N] [--seed S] [--every SECONDS] [--half-lives M]
//                        [--no-header | --header-only] [row ...]
//   half_life_statistics --list-rows    (each isotope's row and half-life, in list order)
//   half_life_statistics --each [--runs N] [--seed S] [--every SECONDS] [--half-lives M] row
//       (each run's seed and result as the window shows it, one line a run, as
//       a class's groups would write them on the board)
#include "app/runtime/isotope_table.h"
#include "driver/point_printf.h"
#include "driver/whole_experiment.h"

#include <QApplication>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// How a group counts: the counter emptied every `every` simulated seconds,
// FINISH after `halfLives` half-lives.
struct CountingPlan {
    int every = 20;
    double halfLives = 3;
};

struct Statistics {
    int runs = 0;
    int failedFits = 0;
    double mean = 0;
    double standardError = 0;
    double spread = 0; // standard deviation of the fitted half-lives
    double meanSigma = 0; // mean of the uncertainty FIT shows
    double coverage = 0; // share of runs whose T +- sigma holds the nominal value
    double doubleCoverage = 0; // the same for T +- 2 sigma
    double meanIntervals = 0; // closed intervals a fit used, on average
};

Statistics measure(
    WholeExperiment& experiment, int row, int runs, std::uint32_t seed, CountingPlan plan)
{
    const double nominal = IsotopeTable[row].HalfLife;
    std::vector<double> fitted;
    double sigmas = 0;
    int covered = 0, coveredTwice = 0;
    long intervals = 0;
    Statistics statistics;
    for (int run = 0; run < runs; ++run) {
        const ExperimentResult result = experiment.run(
            row, seed + static_cast<std::uint32_t>(run), plan.every, plan.halfLives);
        if (!result.fitted) {
            ++statistics.failedFits;
            continue;
        }
        fitted.push_back(result.fittedHalfLife);
        sigmas += result.shownSigma;
        intervals += result.intervals;
        covered += std::fabs(result.fittedHalfLife - nominal) <= result.shownSigma;
        coveredTwice += std::fabs(result.fittedHalfLife - nominal) <= 2 * result.shownSigma;
    }
    const double n = static_cast<double>(fitted.size());
    statistics.runs = static_cast<int>(fitted.size());
    for (double value : fitted)
        statistics.mean += value / n;
    double squares = 0;
    for (double value : fitted)
        squares += (value - statistics.mean) * (value - statistics.mean);
    statistics.spread = std::sqrt(squares / (n - 1));
    statistics.standardError = statistics.spread / std::sqrt(n);
    statistics.meanSigma = sigmas / n;
    statistics.coverage = covered / n;
    statistics.doubleCoverage = coveredTwice / n;
    statistics.meanIntervals = static_cast<double>(intervals) / n;
    return statistics;
}

// One line a run: its seed, its points, what FIT shows, and whether the
// shown interval holds the nominal half-life. Then the class's pooled result
// as the board gives it: the mean of the shown half-lives, their standard
// deviation, the mean's uncertainty (that deviation over the root of the
// number of results) and how many shown intervals held the nominal value.
int listEachRun(int row, int runs, std::uint32_t seed, CountingPlan plan)
{
    WholeExperiment experiment;
    const double nominal = IsotopeTable[row].HalfLife;
    std::vector<double> shown;
    int held = 0;
    for (int run = 0; run < runs; ++run) {
        const std::uint32_t runSeed = seed + static_cast<std::uint32_t>(run);
        const ExperimentResult result = experiment.run(row, runSeed, plan.every, plan.halfLives);
        if (!result.fitted) {
            printWithPoint("%u %d Check Data !!\n", runSeed, result.intervals);
            continue;
        }
        // As a pupil reads it off the window: the shown figures, not the
        // unrounded half-life behind them.
        const bool holds = std::fabs(result.shownHalfLife - nominal) <= result.shownSigma;
        held += holds;
        shown.push_back(result.shownHalfLife);
        printWithPoint("%u %d %.1f +- %.1f %s\n", runSeed, result.intervals, result.shownHalfLife,
            result.shownSigma, holds ? "holds" : "misses");
    }
    if (shown.size() < 2)
        return 0;
    const double n = static_cast<double>(shown.size());
    double mean = 0;
    for (double value : shown)
        mean += value / n;
    double squares = 0;
    for (double value : shown)
        squares += (value - mean) * (value - mean);
    const double deviation = std::sqrt(squares / (n - 1));
    printWithPoint("pooled %zu results: mean %.1f s, standard deviation %.1f s, "
                   "mean %.1f +- %.1f s, %d of %zu hold %g s\n",
        shown.size(), mean, deviation, mean, deviation / std::sqrt(n), held, shown.size(),
        nominal);
    return 0;
}

int isotopeCount()
{
    return static_cast<int>(IsotopeTable.size());
}

int listRows()
{
    for (int row = 0; row < isotopeCount(); ++row)
        printWithPoint("%d %g\n", row, double(IsotopeTable[row].HalfLife));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    int runs = 1000;
    std::uint32_t seed = 20261217;
    CountingPlan plan;
    bool header = true;
    bool rowsToo = true;
    bool each = false;
    std::vector<int> rows;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 0));
        else if (!std::strcmp(argv[i], "--every") && i + 1 < argc)
            plan.every = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--half-lives") && i + 1 < argc)
            plan.halfLives = QByteArray(argv[++i]).toDouble(); // with a point in any locale
        else if (!std::strcmp(argv[i], "--no-header"))
            header = false;
        else if (!std::strcmp(argv[i], "--header-only"))
            rowsToo = false;
        else if (!std::strcmp(argv[i], "--each"))
            each = true;
        else if (!std::strcmp(argv[i], "--list-rows"))
            return listRows();
        else if (const int row = std::atoi(argv[i]); row >= 0 && row < isotopeCount())
            rows.push_back(row);
        else
            return std::fprintf(stderr, "no isotope in row %s\n", argv[i]), 2;
    }
    // A plan empties the counter now and then and runs for some time.
    if (plan.every < 1 || plan.halfLives <= 0)
        return std::fprintf(
                   stderr, "a plan empties every 1 s or more, for more than 0 half-lives\n"),
               2;
    if (each)
        return rows.size() == 1 ? listEachRun(rows[0], runs, seed, plan)
                                : (std::fprintf(stderr, "--each lists the runs of one row\n"), 2);
    if (rows.empty())
        for (int row = 0; row < isotopeCount(); ++row)
            rows.push_back(row);

    if (header) {
        printWithPoint(
            "counter emptied every %d s, FINISH after %g half-lives\n", plan.every, plan.halfLives);
        printWithPoint("%-8s %8s %9s %8s %9s %8s %9s %9s %9s %6s %6s\n", "isotope", "nominal",
            "mean fit", "std err", "rel bias", "sd", "mean +-", "coverage", "2x +-", "points",
            "runs");
    }
    if (!rowsToo)
        return 0;
    WholeExperiment experiment;
    for (int row : rows) {
        // Each isotope its own seeds, so that a row can be run on its own.
        const Statistics s = measure(
            experiment, row, runs, seed + 100000u * static_cast<std::uint32_t>(row), plan);
        const double nominal = IsotopeTable[row].HalfLife;
        printWithPoint("%-8s %8.1f %9.2f %8.2f %8.2f%% %8.2f %9.2f %8.1f%% %8.1f%% %6.0f %6d%s\n",
            std::string(IsotopeTable[row].listText).c_str(), nominal, s.mean, s.standardError,
            100 * (s.mean - nominal) / nominal, s.spread, s.meanSigma, 100 * s.coverage,
            100 * s.doubleCoverage, s.meanIntervals, s.runs,
            s.failedFits ? (" (" + std::to_string(s.failedFits) + " fits failed)").c_str() : "");
        std::fflush(stdout);
    }
    return 0;
}
