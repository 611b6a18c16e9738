// PreciseWakeUp: wakes the event loop at a set moment, to the microsecond, so
// that a wait can block on the event queue and still end on time. Qt's own
// timers count whole milliseconds, coarser than a step of the run's clock at
// most times of day; a timer file descriptor that the event loop watches is
// not. Linux only: precise_wake_up_linux.cpp holds the timerfd.
#pragma once

#include <QObject>

#include <chrono>
#include <optional>

class QSocketNotifier;

class PreciseWakeUp : public QObject {
    Q_OBJECT

public:
    // A moment on the monotonic clock, which no change of the time of day moves.
    using Clock = std::chrono::steady_clock;
    using Moment = Clock::time_point;

    // Needs the application object: the event loop watches the timer.
    explicit PreciseWakeUp(QObject* parent = nullptr);
    ~PreciseWakeUp() override;
    PreciseWakeUp(const PreciseWakeUp&) = delete;
    PreciseWakeUp& operator=(const PreciseWakeUp&) = delete;

    // Wakes the event loop at `moment` (at once if it has passed), in place of
    // any moment set before; no moment: no wake-up at all.
    void setDeadline(std::optional<Moment> moment);
    // The moment still to come, none once it has woken the loop.
    std::optional<Moment> deadline() const { return m_deadline; }
    // Whether the timer is still set, as the system holds it.
    bool isSet() const;
    // How often it has woken the event loop.
    long wakeUps() const { return m_wakeUps; }

signals:
    // The moment has come; the loop is awake.
    void wokeUp();

private:
    void expire();

    int m_timer = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::optional<Moment> m_deadline;
    long m_wakeUps = 0;
};
