// How well the fitted half-life finds the nominal one: for each isotope,
// many whole experiments through the real handlers (the counter emptied
// every 20 simulated seconds for three half-lives, then FINISH and FIT), and
// the mean, spread and coverage of what FIT shows.
//
//   half_life_statistics [--runs N] [--seed S] [--no-header | --header-only] [row ...]
//   half_life_statistics --list-rows    (each isotope's row and half-life, in list order)
#include "app/isotope_table.h"
#include "shared/whole_experiment.h"

#include <QApplication>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Statistics {
    int runs = 0;
    int failedFits = 0;
    double mean = 0;
    double standardError = 0;
    double spread = 0; // standard deviation of the fitted half-lives
    double meanSigma = 0; // mean of the uncertainty FIT shows
    double coverage = 0; // share of runs whose T +- sigma holds the nominal value
};

Statistics measure(WholeExperiment& experiment, int row, int runs, std::uint32_t seed)
{
    const double nominal = IsotopeTable[row].HalfLife;
    std::vector<double> fitted;
    double sigmas = 0;
    int covered = 0;
    Statistics statistics;
    for (int run = 0; run < runs; ++run) {
        const ExperimentResult result = experiment.run(row, seed + static_cast<std::uint32_t>(run));
        if (!result.fitted) {
            ++statistics.failedFits;
            continue;
        }
        fitted.push_back(result.fittedHalfLife);
        sigmas += result.shownSigma;
        covered += std::fabs(result.fittedHalfLife - nominal) <= result.shownSigma;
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
    return statistics;
}

int isotopeCount()
{
    return static_cast<int>(IsotopeTable.size());
}

int listRows()
{
    for (int row = 0; row < isotopeCount(); ++row)
        std::printf("%d %g\n", row, double(IsotopeTable[row].HalfLife));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    int runs = 1000;
    std::uint32_t seed = 20261217;
    bool header = true;
    bool rowsToo = true;
    std::vector<int> rows;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 0));
        else if (!std::strcmp(argv[i], "--no-header"))
            header = false;
        else if (!std::strcmp(argv[i], "--header-only"))
            rowsToo = false;
        else if (!std::strcmp(argv[i], "--list-rows"))
            return listRows();
        else if (const int row = std::atoi(argv[i]); row >= 0 && row < isotopeCount())
            rows.push_back(row);
        else
            return std::fprintf(stderr, "no isotope in row %s\n", argv[i]), 2;
    }
    if (rows.empty())
        for (int row = 0; row < isotopeCount(); ++row)
            rows.push_back(row);

    if (header)
        std::printf("%-8s %8s %9s %8s %9s %8s %9s %9s %6s\n", "isotope", "nominal", "mean fit",
            "std err", "rel bias", "sd", "mean +-", "coverage", "runs");
    if (!rowsToo)
        return 0;
    WholeExperiment experiment;
    for (int row : rows) {
        // Each isotope its own seeds, so that a row can be run on its own.
        const Statistics s
            = measure(experiment, row, runs, seed + 100000u * static_cast<std::uint32_t>(row));
        const double nominal = IsotopeTable[row].HalfLife;
        std::printf("%-8s %8.1f %9.2f %8.2f %8.2f%% %8.2f %9.2f %8.1f%% %6d%s\n",
            std::string(IsotopeTable[row].listText).c_str(), nominal, s.mean, s.standardError,
            100 * (s.mean - nominal) / nominal, s.spread, s.meanSigma, 100 * s.coverage, s.runs,
            s.failedFits ? (" (" + std::to_string(s.failedFits) + " fits failed)").c_str() : "");
        std::fflush(stdout);
    }
    return 0;
}
