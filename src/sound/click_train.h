// ClickTrain: the counter's loudspeaker. It turns the ticks waiting in a
// ClickRing into samples: each tick's decays become as many clicks at random
// moments within a stretch of audio one tick long, the stretches in tick
// order, silence while no tick waits. Like a real counter, it has a dead time:
// a click that would start less than DeadFrames after the start of the last
// click heard is lost, so clicks never overlap and the peak is one click's.
#pragma once

#include "app/runtime/random_source.h"
#include "sound/click_ring.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ClickTiming {
constexpr int SampleRate = 48000;
// One tick of the run, 10 ms.
constexpr int StretchFrames = 480;
// One click, about 0.8 ms, shorter than the dead time.
constexpr int ClickFrames = 40;
// One millisecond.
constexpr int DeadFrames = 48;
// The highest sample of a click, -14 dBFS: soft beside a desktop's sounds,
// and the loudest the train ever plays, since clicks never overlap.
constexpr float PeakLevel = 0.2f;
// A tick of more decays than this plays only this many; the dead time would
// leave at most one in five of them anyway.
constexpr std::uint32_t MostPlacedInAStretch = 1024;

// The samples of one click, starting at its first frame.
const std::array<float, ClickFrames>& clickShape();
} // namespace ClickTiming

// One click as it was placed: its tick, its first frame in the stream, and
// whether the dead time left it to be heard.
struct ScheduledClick {
    std::uint32_t tick;
    std::uint64_t frame;
    bool audible;
};

// One tick's stretch: the tick, its decays and the stream frame it starts at.
struct PlayedStretch {
    std::uint32_t tick;
    std::uint32_t count;
    std::uint64_t firstFrame;
};

// What the train played, for tests: filled by the audio side up to the
// capacity it was made with, and read once the stream has stopped.
struct ClickLog {
    explicit ClickLog(std::size_t most) : capacity(most)
    {
        clicks.reserve(most);
        stretches.reserve(most);
    }
    std::size_t capacity;
    std::vector<ScheduledClick> clicks;
    std::vector<PlayedStretch> stretches;
};

class ClickTrain {
public:
    // `seed` seeds the train's own random moments, which are apart from the
    // run's draws so that a run counts the same with sound on and off.
    ClickTrain(ClickRing& ring, std::uint64_t seed);

    // Writes the next `frames` mono samples of the stream.
    void fill(float* samples, std::size_t frames);

    void setLog(ClickLog* log) { m_log = log; }

private:
    void beginStretch(const TickClicks& tick);
    void record(const ScheduledClick& click);

    ClickRing& m_ring;
    RandomSource m_random;
    ClickLog* m_log = nullptr;
    std::uint64_t m_frame = 0; // the stream frame written next
    bool m_inStretch = false;
    std::uint64_t m_stretchEnd = 0;
    // The current stretch's audible clicks, in order, as stream frames.
    std::array<std::uint64_t, ClickTiming::StretchFrames / ClickTiming::DeadFrames + 1> m_audible{};
    std::size_t m_audibleCount = 0;
    std::size_t m_nextAudible = 0;
    // The click playing now.
    bool m_clicking = false;
    std::uint64_t m_clickStart = 0;
    // The start of the last click placed to be heard; none yet.
    bool m_anyHeard = false;
    std::uint64_t m_lastHeard = 0;
    std::array<std::uint16_t, ClickTiming::MostPlacedInAStretch> m_offsets{};
};
