// The run-time services on the desktop: Qt's event loop, the wall clock, a
// Mersenne Twister, message boxes and the primary screen.
#pragma once

#include "app/runtime_services.h"

#include <random>

class QtRuntimeServices : public RuntimeServices {
public:
    void PumpEvents() override;
    float ClockSeconds() override;
    void SeedRandom() override;
    float RandomUniform() override;
    void ShowMessage(const std::string& text, MessageStyle style) override;
    [[noreturn]] void EndProgram() override;
    ScreenSize screenPixels() override;

private:
    std::mt19937 m_generator{std::mt19937::default_seed};
};
