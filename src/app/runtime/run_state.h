// RunState: everything the main window remembers from one event to the next.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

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

// The closed counting intervals 0..n-1, as the fit, the graph's description
// and the copied table read them: views into the run state's arrays, or into
// a test's own. Every view holds n entries but emptyTimes, which holds n + 1.
struct ClosedIntervals {
    std::span<const float> emptyTimes; // each interval's start, then the last one's end
    std::span<const std::int16_t> counts;
    std::span<const float> midTimes;
    std::span<const float> rates;

    std::size_t size() const { return counts.size(); }
};

// The first `count` intervals of the state's arrays, 0 <= count < IntervalSlots.
inline ClosedIntervals closedIntervals(const RunState& state, int count)
{
    const auto n = static_cast<std::size_t>(count);
    return {std::span(state.EmptyTime).first(n + 1), std::span(state.Counts).first(n),
        std::span(state.MidTime).first(n), std::span(state.Rate).first(n)};
}
