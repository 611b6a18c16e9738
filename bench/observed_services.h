// ObservedServices: the desktop's run-time services, with a stopwatch on the
// run loop. A tick reads the clock once when it begins and again as soon as
// its draws are done, with no event pump in between; every other reading
// follows a pump. Two readings in a row therefore end a tick's own work,
// which began with the pump before them.
#pragma once

#include "app/qt_runtime_services.h"

#include <chrono>
#include <functional>

class ObservedServices : public QtRuntimeServices {
public:
    using Clock = std::chrono::steady_clock;

    void PumpEvents() override
    {
        m_pumpBegan = Clock::now();
        m_lastWasClock = false;
        QtRuntimeServices::PumpEvents();
    }

    float ClockSeconds() override
    {
        if (m_lastWasClock && onTickWorkDone)
            onTickWorkDone(std::chrono::duration<double>(Clock::now() - m_pumpBegan).count());
        m_lastWasClock = true;
        return QtRuntimeServices::ClockSeconds();
    }

    // Called with the wall-clock seconds of a tick's own work: its pump at
    // the top, the clock reading and the draws with their decays.
    std::function<void(double seconds)> onTickWorkDone;

private:
    Clock::time_point m_pumpBegan = Clock::now();
    bool m_lastWasClock = false;
};
