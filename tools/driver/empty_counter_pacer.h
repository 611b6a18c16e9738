// Presses EMPTY COUNTER in the last tick of every few simulated seconds of a
// run, so that each interval closes at its end. Meant for a clock that moves
// on by more than a tick's 0.01 s at every reading: then no tick waits, and
// every pump of the run outside EMPTY COUNTER's own is the top of a tick.
#pragma once

#include <functional>
#include <utility>

class EmptyCounterPacer {
public:
    EmptyCounterPacer(long seconds, std::function<void()> pressEmptyCounter) :
        m_ticksPerInterval(seconds * TicksPerSecond), m_press(std::move(pressEmptyCounter))
    {
    }

    // Called at a pump of the run: counts it and says whether it is the top
    // of a tick, which the pumps inside EMPTY COUNTER are not.
    bool tickBegins()
    {
        if (m_pressing)
            return false;
        ++m_ticksBegun;
        return true;
    }

    // In the last tick of an interval (ticksBegun() − 1 ticks are done),
    // presses EMPTY COUNTER.
    void pressIfIntervalEnds()
    {
        if (m_ticksBegun % m_ticksPerInterval != 0)
            return;
        m_pressing = true;
        m_press();
        m_pressing = false;
    }

    long ticksBegun() const { return m_ticksBegun; }

    static constexpr long TicksPerSecond = 20; // ticks of 0.05 simulated seconds

private:
    long m_ticksPerInterval;
    std::function<void()> m_press;
    long m_ticksBegun = 0;
    bool m_pressing = false;
};
