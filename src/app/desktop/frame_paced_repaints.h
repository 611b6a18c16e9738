// FramePacedRepaints: paints each window of the program at most once a frame
// of its screen, at the run's waits where it can, so that a counter changing
// many times a second costs one paint a frame (DESIGN.md, repaint pacing).
#pragma once

#include "app/desktop/precise_wake_up.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <vector>

class QWidget;

class FramePacedRepaints : public QObject {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    // Paces every window of the application from now on; needs the
    // application object.
    explicit FramePacedRepaints(QObject* parent = nullptr);
    // Hands the repaints it holds back to Qt, which paints them as it would.
    ~FramePacedRepaints() override;
    FramePacedRepaints(const FramePacedRepaints&) = delete;
    FramePacedRepaints& operator=(const FramePacedRepaints&) = delete;

    // Paints at once every window that has something left to paint, held
    // back or not yet come to.
    void paintPendingNow();
    // At the start of a wait of the run that ends at `waitEnds`: paints the
    // held-back windows whose last paint is a frame ago or more.
    void startWait(Clock::time_point waitEnds);
    // Paints the held-back windows whose last paint is a frame ago or more.
    void paintThoseDue();
    // How often it has woken the event loop for a held-back window.
    long wakeUps() const { return m_wakeUp.wakeUps(); }
    // Whether some window's repaint waits for its next frame now.
    bool isHolding() const;

    // The shortest time between two paints of a window on a screen of
    // `refreshRate` frames a second: one frame, or a 60th of a second where
    // the screen reports no rate.
    static Clock::duration framePeriod(double refreshRate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PacedWindow {
        QPointer<QWidget> window;
        Clock::time_point lastPaint;
        Clock::time_point heldSince;
        bool held = false;
    };

    PacedWindow& pacedWindow(QWidget* window);
    Clock::duration frameOf(const PacedWindow& paced) const;
    Clock::time_point nextFrame(const PacedWindow& paced) const;
    void paint(PacedWindow& paced);
    void wakeUpForNextHeld();

    std::vector<PacedWindow> m_windows;
    PreciseWakeUp m_wakeUp;
    Clock::time_point m_waitEnds; // of the run's latest wait
    bool m_painting = false; // an update request of our own is on its way
};
