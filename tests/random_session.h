// A random user session: from one seed, the session's clock, how busy the
// user is and which actions come when, between runs and at every event pump
// inside them; the same seed plays the same session again.
#pragma once

#include <cstdint>
#include <string>

struct SessionSummary {
    std::uint64_t seed = 0;
    bool passed = true;
    std::string failure; // what broke, where, and the actions before it
    bool quitInsideARun = false;
    bool passedMidnight = false;
    bool marathon = false; // one long run meant to fill the arrays
    long pumps = 0;
    long draws = 0;
    long decays = 0;
    int runs = 0;
    int fits = 0;
    int fitResults = 0; // fits that showed a half-life
    int closes = 0;
    int mostIntervals = 0;
    int deepestNesting = 0;
};

// Plays the session of this seed on a fresh window, which it closes again.
SessionSummary playRandomSession(std::uint64_t seed);

// The seed of session number `index` of a series.
std::uint64_t sessionSeed(std::uint64_t series, std::uint64_t index);
