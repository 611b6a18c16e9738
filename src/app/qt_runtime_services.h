// The run-time services on the desktop: Qt's event loop, the wall clock, a
// Mersenne Twister, message boxes and the primary screen. Made after the
// application object, whose event loop its waits use.
#pragma once

#include "app/precise_wake_up.h"
#include "app/runtime/runtime_services.h"

#include <random>

class QtRuntimeServices : public RuntimeServices {
public:
    void PumpEvents() override;
    void waitForEvents(float reading, float mostSeconds) override;
    float ClockSeconds() override;
    void SeedRandom() override;
    float RandomUniform() override;
    void ShowMessage(const std::string& text, MessageStyle style) override;
    [[noreturn]] void EndProgram() override;
    ScreenSize screenPixels() override;

    // What ends a wait that no event ends; set only while a wait blocks.
    const PreciseWakeUp& wakeUp() const { return m_wakeUp; }

private:
    PreciseWakeUp m_wakeUp;
    std::mt19937 m_generator{std::mt19937::default_seed};
};
