// ObservedServices: the desktop's run-time services, with a stopwatch on the
// run loop. A tick pumps events at its top and reads the clock right after,
// which begins the tick; it reads the clock again as soon as its draws are
// done, with no pump or wait in between; every other reading follows a wait.
// Two readings in a row therefore end a tick's own work, which began with the
// pump before them.
#pragma once

#include "app/desktop/qt_runtime_services.h"

#include <atomic>
#include <chrono>
#include <functional>

class ObservedServices : public QtRuntimeServices {
public:
    using Clock = std::chrono::steady_clock;

    void PumpEvents() override
    {
        m_pumpBegan = Clock::now();
        m_last = Last::Pump;
        QtRuntimeServices::PumpEvents();
    }

    void waitForEvents(float reading, float mostSeconds) override
    {
        m_last = Last::Wait;
        ++waits;
        m_waiting = true;
        QtRuntimeServices::waitForEvents(reading, mostSeconds);
        m_waiting = false;
    }

    float ClockSeconds() override
    {
        const Clock::time_point now = Clock::now();
        if (m_last == Last::Pump && onTickBegan)
            onTickBegan(now);
        if (m_last == Last::Reading && onTickWorkDone)
            onTickWorkDone(std::chrono::duration<double>(now - m_pumpBegan).count());
        m_last = Last::Reading;
        return QtRuntimeServices::ClockSeconds();
    }

    long waits = 0; // calls of waitForEvents so far

    // Whether a tick is waiting now; other threads may ask.
    bool isWaiting() const { return m_waiting; }

    // Called with the wall-clock seconds of a tick's own work: its pump at
    // the top, the clock reading and the draws with their decays.
    std::function<void(double seconds)> onTickWorkDone;
    // Called when a tick begins, with the moment it began.
    std::function<void(Clock::time_point)> onTickBegan;

private:
    enum class Last { Pump, Reading, Wait };
    Clock::time_point m_pumpBegan = Clock::now();
    Last m_last = Last::Wait;
    std::atomic<bool> m_waiting = false;
};
