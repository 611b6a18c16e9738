// RunState: everything the main window remembers from one event to the next.
#pragma once

#include <array>
#include <cstdint>

// A flag holds -1 for true and 0 for false, and no other value.
using Flag = std::int16_t;
constexpr Flag True = -1;
constexpr Flag False = 0;

// Indices 0 to 200 of the four interval arrays.
constexpr int IntervalSlots = 201;

// One plain record, zero when the window is created; every handler reads and
// writes its fields directly.
struct RunState {
    float HalfLife = 0;
    Flag EmptyRequested = False;
    float TickStart = 0;
    Flag FinishRequested = False;
    std::int16_t XMax = 0;
    std::int16_t YMax = 0;
    std::int16_t XStep = 0;
    std::array<float, IntervalSlots> MidTime{};
    std::array<float, IntervalSlots> Rate{};
    std::int16_t IntervalCount = 0;
    std::array<float, IntervalSlots> EmptyTime{};
    std::array<std::int16_t, IntervalSlots> Counts{};
    std::int16_t YStep = 0;
    float FitA = 0;
    float FitB = 0;
    float PixelX = 0;
    float PixelY = 0;
    float FitHalfLife = 0;
};
