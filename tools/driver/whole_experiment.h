// WholeExperiment: complete experiments on a hidden main window, through the
// real handlers of the isotope list, START, EMPTY COUNTER, FINISH and FIT, on
// the scripted clock so that simulated time runs as fast as the draws allow.
// The draws come from a small, fast generator of its own (SplitMix64, 24 bits a
// draw), seeded for every experiment: a run makes tens of millions of them.
#pragma once

#include "driver/scripted_services.h"

#include <cstdint>
#include <functional>
#include <memory>

class Form1;

struct ExperimentResult {
    float fittedHalfLife = 0; // FitHalfLife after FIT
    double shownHalfLife = 0; // the half-life as Label5 shows it
    double shownSigma = 0; // the uncertainty as Label5 shows it, after "+-"
    int intervals = 0; // closed intervals the fit used
    bool fitted = false; // FIT showed a result rather than a message
};

class WholeExperiment {
public:
    // The window is laid out for a screen of this size in logical pixels.
    explicit WholeExperiment(ScreenSize screen = {1024, 768});
    ~WholeExperiment();
    WholeExperiment(const WholeExperiment&) = delete;
    WholeExperiment& operator=(const WholeExperiment&) = delete;

    // Chooses list row `row`, runs for `halfLives` half-lives of simulated
    // time emptying the counter every `intervalSeconds`, then FINISH and FIT.
    ExperimentResult run(
        int row, std::uint32_t seed, int intervalSeconds = 20, double halfLives = 3);

    // Called at the top of every tick of a run with the ticks done before it,
    // ahead of the counter's emptying in that tick: a key a pupil presses.
    std::function<void(long ticksDone)> onTick;

    Form1& form() { return *m_form; }
    ScriptedServices& services() { return m_services; }

private:
    float nextUniform();

    ScriptedServices m_services;
    std::uint64_t m_randomState = 0;
    std::unique_ptr<Form1> m_form;
};
