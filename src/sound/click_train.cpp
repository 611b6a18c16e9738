#include "sound/click_train.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ClickTiming {

const std::array<float, ClickFrames>& clickShape()
{
    // Two periods of 2.4 kHz under a raised-cosine window: a soft tick with
    // no step at either end, which would sound sharp, and no low thump.
    static const std::array<float, ClickFrames> shape = [] {
        std::array<double, ClickFrames> raw{};
        double highest = 0;
        for (int n = 0; n < ClickFrames; ++n) {
            const double window = std::sin(std::numbers::pi * n / ClickFrames);
            raw[n] = window * window * std::sin(2 * std::numbers::pi * 2400.0 * n / SampleRate);
            highest = std::max(highest, std::abs(raw[n]));
        }
        std::array<float, ClickFrames> scaled{};
        for (int n = 0; n < ClickFrames; ++n)
            scaled[n] = static_cast<float>(raw[n] / highest * PeakLevel);
        return scaled;
    }();
    return shape;
}

} // namespace ClickTiming

using namespace ClickTiming;

ClickTrain::ClickTrain(ClickRing& ring, std::uint64_t seed) : m_ring(ring), m_random(seed) { }

void ClickTrain::record(const ScheduledClick& click)
{
    if (m_log != nullptr && m_log->clicks.size() < m_log->capacity)
        m_log->clicks.push_back(click);
}

void ClickTrain::beginStretch(const TickClicks& tick)
{
    const std::uint64_t first = m_frame;
    m_inStretch = true;
    m_stretchEnd = first + StretchFrames;
    if (m_log != nullptr && m_log->stretches.size() < m_log->capacity)
        m_log->stretches.push_back({tick.tick, tick.count, first});

    const std::uint32_t placed = std::min(tick.count, MostPlacedInAStretch);
    for (std::uint32_t i = 0; i < placed; ++i)
        m_offsets[i] = static_cast<std::uint16_t>((m_random() >> 32) % StretchFrames);
    std::sort(m_offsets.begin(), m_offsets.begin() + placed);

    m_audibleCount = 0;
    m_nextAudible = 0;
    for (std::uint32_t i = 0; i < placed; ++i) {
        const std::uint64_t frame = first + m_offsets[i];
        const bool audible = !m_anyHeard || frame - m_lastHeard >= DeadFrames;
        if (audible) {
            m_audible[m_audibleCount++] = frame;
            m_anyHeard = true;
            m_lastHeard = frame;
        }
        record({tick.tick, frame, audible});
    }
}

void ClickTrain::fill(float* samples, std::size_t frames)
{
    const auto& shape = clickShape();
    for (std::size_t i = 0; i < frames; ++i, ++m_frame) {
        if (m_inStretch && m_frame == m_stretchEnd)
            m_inStretch = false;
        if (!m_inStretch) {
            TickClicks tick{};
            if (m_ring.pop(tick))
                beginStretch(tick);
        }
        if (m_nextAudible < m_audibleCount && m_audible[m_nextAudible] == m_frame) {
            m_clicking = true;
            m_clickStart = m_frame;
            ++m_nextAudible;
        }
        // Clicks never overlap: at most one plays at a time.
        if (m_clicking && m_frame - m_clickStart == ClickFrames)
            m_clicking = false;
        samples[i] = m_clicking ? shape[m_frame - m_clickStart] : 0.0f;
    }
}
