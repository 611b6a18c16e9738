#include "app/desktop/precise_wake_up.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

timespec asTimespec(std::chrono::nanoseconds span)
{
    using namespace std::chrono;
    const auto whole = duration_cast<seconds>(span);
    return {static_cast<time_t>(whole.count()), static_cast<long>((span - whole).count())};
}

} // namespace

PreciseWakeUp::PreciseWakeUp(QObject* parent) :
    QObject(parent), m_timer(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (m_timer < 0)
        throw std::runtime_error(
            std::string("no timer for the event loop: ") + std::strerror(errno));
    m_notifier = new QSocketNotifier(m_timer, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PreciseWakeUp::expire);
}

PreciseWakeUp::~PreciseWakeUp()
{
    delete m_notifier;
    ::close(m_timer);
}

void PreciseWakeUp::setDeadline(std::optional<Moment> moment)
{
    // A timer that has woken the loop is unset already.
    if (!moment && !m_deadline)
        return;
    m_deadline = moment;
    itimerspec setting{};
    if (moment) {
        // Relative to now on the same monotonic clock; a moment already past
        // still wakes the loop, after the one nanosecond the timer needs to
        // count as set.
        const auto remaining = std::chrono::ceil<std::chrono::nanoseconds>(*moment - Clock::now());
        setting.it_value = asTimespec(std::max(remaining, std::chrono::nanoseconds(1)));
    }
    // Setting the timer also forgets an expiry the loop has not yet seen.
    timerfd_settime(m_timer, 0, &setting, nullptr);
}

bool PreciseWakeUp::isSet() const
{
    itimerspec setting{};
    timerfd_gettime(m_timer, &setting);
    return setting.it_value.tv_sec != 0 || setting.it_value.tv_nsec != 0;
}

void PreciseWakeUp::expire()
{
    std::uint64_t expiries = 0;
    if (::read(m_timer, &expiries, sizeof expiries) != sizeof expiries)
        return; // set again between the expiry and this call
    m_deadline.reset();
    ++m_wakeUps;
    emit wokeUp();
}
