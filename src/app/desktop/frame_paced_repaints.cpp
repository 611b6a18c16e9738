#include "app/desktop/frame_paced_repaints.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

constexpr double RateWhereNoneIsReported = 60;

} // namespace

FramePacedRepaints::FramePacedRepaints(QObject* parent) : QObject(parent)
{
    connect(&m_wakeUp, &PreciseWakeUp::wokeUp, this, &FramePacedRepaints::paintThoseDue);
    QCoreApplication::instance()->installEventFilter(this);
}

FramePacedRepaints::~FramePacedRepaints()
{
    QCoreApplication::instance()->removeEventFilter(this);
    // Qt asks a window for no further repaint until it has had the one it
    // asked for.
    for (const PacedWindow& paced : m_windows)
        if (paced.held && paced.window)
            QCoreApplication::postEvent(
                paced.window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

FramePacedRepaints::Clock::duration FramePacedRepaints::framePeriod(double refreshRate)
{
    // Some platforms report 0 where they know no rate.
    const double rate = refreshRate >= 1 ? refreshRate : RateWhereNoneIsReported;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate));
}

bool FramePacedRepaints::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::UpdateRequest || m_painting || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
        return false;
    PacedWindow& paced = pacedWindow(window);
    if (paced.held)
        return true; // its frame has not come yet
    const Clock::time_point now = Clock::now();
    if (now >= nextFrame(paced)) {
        paced.lastPaint = now;
        return false; // Qt paints it now
    }
    paced.held = true;
    paced.heldSince = now;
    wakeUpForNextHeld();
    return true;
}

void FramePacedRepaints::paintPendingNow()
{
    m_wakeUp.setDeadline(std::nullopt);
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            windows.emplace_back(window);
    // A hidden window too: Qt asks it for no repaint again until it has had
    // the one it is owed.
    for (const PacedWindow& paced : m_windows)
        if (paced.held && paced.window && !paced.window->isVisible())
            windows.push_back(paced.window);
    for (const QPointer<QWidget>& window : windows) {
        if (!window)
            continue;
        // A request Qt has posted and not yet delivered is answered here.
        QCoreApplication::removePostedEvents(window, QEvent::UpdateRequest);
        paint(pacedWindow(window));
    }
}

bool FramePacedRepaints::isHolding() const
{
    return std::any_of(m_windows.begin(), m_windows.end(),
        [](const PacedWindow& paced) { return paced.held && paced.window; });
}

FramePacedRepaints::PacedWindow& FramePacedRepaints::pacedWindow(QWidget* window)
{
    std::erase_if(m_windows, [](const PacedWindow& paced) { return !paced.window; });
    const auto found = std::find_if(m_windows.begin(), m_windows.end(),
        [window](const PacedWindow& paced) { return paced.window == window; });
    if (found != m_windows.end())
        return *found;
    return m_windows.emplace_back(PacedWindow{window, {}, {}, false});
}

FramePacedRepaints::Clock::duration FramePacedRepaints::frameOf(const PacedWindow& paced) const
{
    const QScreen* screen = paced.window->screen();
    return framePeriod(screen ? screen->refreshRate() : 0);
}

FramePacedRepaints::Clock::time_point FramePacedRepaints::nextFrame(const PacedWindow& paced) const
{
    return paced.lastPaint + frameOf(paced);
}

void FramePacedRepaints::paint(PacedWindow& paced)
{
    paced.held = false;
    paced.lastPaint = Clock::now();
    const QPointer<QWidget> window = paced.window; // `paced` may move while it paints
    if (!window)
        return;
    m_painting = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
    m_painting = false;
}

void FramePacedRepaints::startWait(Clock::time_point waitEnds)
{
    m_waitEnds = waitEnds;
    paintThoseDue();
}

void FramePacedRepaints::paintThoseDue()
{
    const Clock::time_point now = Clock::now();
    std::vector<QPointer<QWidget>> due;
    for (const PacedWindow& paced : m_windows)
        if (paced.held && paced.window && nextFrame(paced) <= now)
            due.push_back(paced.window);
    for (const QPointer<QWidget>& window : due)
        if (window)
            paint(pacedWindow(window));
    wakeUpForNextHeld();
}

void FramePacedRepaints::wakeUpForNextHeld()
{
    // As late as a held request may wait: a frame after it came. A run's
    // ticks are shorter than a frame, and the wait of each paints what is
    // due, so during a run this wake-up seldom comes; a wake-up of its own at
    // the frame's end would have woken the program twice as often.
    std::optional<Clock::time_point> latest;
    for (const PacedWindow& paced : m_windows) {
        if (!paced.held || !paced.window)
            continue;
        const Clock::duration frame = frameOf(paced);
        Clock::time_point moment = paced.heldSince + frame;
        // Once a paint has come between two waits (a wake-up of this kind on
        // a busy machine), its next frame ends during a wait, and so on at
        // every paint after it: the waits, which come at the ticks' pace,
        // would not take the paints back by themselves. A request whose
        // moment falls in the run's current wait waits for the wait that
        // follows, at most a frame later; should that not come (a menu's own
        // event loop), it is painted another frame after.
        if (moment <= m_waitEnds && m_waitEnds - moment <= frame)
            moment = m_waitEnds + frame;
        latest = std::min(latest.value_or(Clock::time_point::max()), moment);
    }
    // Each wait of a run asks again; setting the same wake-up anew would cost
    // a system call a tick for nothing.
    if (latest != m_wakeUp.deadline())
        m_wakeUp.setDeadline(latest);
}
