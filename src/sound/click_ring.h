// ClickRing: how a run hands each tick's count of decays to the audio side.
// One thread pushes (the window's, at the end of each tick's draws), one pops
// (the audio library's, in its stream's write callback); neither ever waits
// for the other, and neither takes a lock.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

// One tick as the audio side plays it: its decays, and its number in the
// order the ticks were handed over.
struct TickClicks {
    std::uint32_t tick;
    std::uint32_t count;
};

class ClickRing {
public:
    // Eight ticks of 10 ms: with the stream's own 60 ms, a decay is heard
    // within 150 ms of its tick even when the ring is full.
    static constexpr std::uint32_t Capacity = 8;

    // The producer's side. False when the ring is full: the audio side has
    // stopped reading, and the tick's clicks are lost rather than waited for.
    bool push(std::uint32_t count)
    {
        const std::uint32_t tail = m_tail.load(std::memory_order_relaxed);
        const std::uint32_t head = m_head.load(std::memory_order_acquire);
        const std::uint32_t tick = m_pushed++;
        if (tail - head == Capacity)
            return false;
        m_slots[tail % Capacity] = TickClicks{tick, count};
        m_tail.store(tail + 1, std::memory_order_release);
        return true;
    }

    // The consumer's side: the oldest tick not yet played, if any.
    bool pop(TickClicks& out)
    {
        const std::uint32_t head = m_head.load(std::memory_order_relaxed);
        if (head == m_tail.load(std::memory_order_acquire))
            return false;
        out = m_slots[head % Capacity];
        m_head.store(head + 1, std::memory_order_release);
        return true;
    }

private:
    std::array<TickClicks, Capacity> m_slots{};
    // Free-running counts of ticks pushed and popped; their difference is the
    // number waiting. Each is written by one side only.
    alignas(64) std::atomic<std::uint32_t> m_tail{0};
    alignas(64) std::atomic<std::uint32_t> m_head{0};
    // Producer-only: every tick offered, also those lost to a full ring.
    std::uint32_t m_pushed = 0;
};
