// SeededServices: the desktop's run-time services, observed, with the run's
// draws from a fixed seed, so that two runs of as many ticks count alike
// whatever else goes on around them.
#pragma once

#include "driver/observed_services.h"

class SeededServices : public ObservedServices {
public:
    void SeedRandom() override { m_draws.reseed(20261214); }
    float RandomUniform() override { return m_draws.nextUniform(); }

private:
    RandomSource m_draws;
};
