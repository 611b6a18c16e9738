// START: one counting experiment, from its prologue to the end of its loop.
#include "app/window/form1.h"

#include "app/window/accessible_descriptions.h"
#include "app/window/caption_button.h"
#include "app/window/choice_combo_box.h"
#include "app/runtime/checked_arithmetic.h"
#include "app/runtime/number_text.h"
#include "app/runtime/runtime_services.h"
#include "app/window/spoken_texts.h"
#include "experiment/decay_arithmetic.h"
#include "graph/plot_surface.h"

#include <QLabel>

#include <cmath>

namespace {

// Counts the runs going on, also when a run is left by an exception.
class RunningCount {
public:
    explicit RunningCount(int& count) : m_count(count) { ++m_count; }
    ~RunningCount() { --m_count; }
    RunningCount(const RunningCount&) = delete;
    RunningCount& operator=(const RunningCount&) = delete;

private:
    int& m_count;
};

// Puts the run's newest texts on the screen however the run ends: its
// repaints may be waiting for the next frame of the screen.
class NewestShownAtEnd {
public:
    explicit NewestShownAtEnd(RuntimeServices& services) : m_services(services) { }
    ~NewestShownAtEnd() { m_services.showPendingRepaints(); }
    NewestShownAtEnd(const NewestShownAtEnd&) = delete;
    NewestShownAtEnd& operator=(const NewestShownAtEnd&) = delete;

private:
    RuntimeServices& m_services;
};

} // namespace

void Form1::Command1_Click()
{
    // Runs nested inside one another count into the same interval of the
    // shared arrays; more than three could overflow a count.
    if (m_runsGoingOn >= MostRunsAtOnce) {
        Command1->setEnabled(false);
        return;
    }

    Command2->setEnabled(true);
    Command3->setEnabled(true);
    Command1->setEnabled(false);
    Combo2->Clear();
    showFit(std::nullopt);
    Picture1->setMousePointer(MousePointerShape::Arrow);
    State.FinishRequested = False;
    State.EmptyRequested = False;

    if (State.HalfLife == 0) {
        m_services.ShowMessage(tr("Select an isotope !").toStdString(), MessageStyle::Critical);
        Combo1->setFocus();
        return;
    }

    Picture1->Cls();
    for (int i = 0; i < IntervalSlots; ++i) {
        State.Counts[i] = 0;
        State.EmptyTime[i] = 0;
        State.MidTime[i] = 0;
        State.Rate[i] = 0;
    }
    DecayRunLocals run = startDecayRun(State.HalfLife);
    State.IntervalCount = 0;
    m_runIsotope = m_chosenIsotope;
    m_resultId.reset();
    describeGraph(*this);
    m_services.SeedRandom();
    Command2->setFocus();
    say(SpokenTexts::runStarted());

    const RunningCount running(m_runsGoingOn);
    const NewestShownAtEnd newestShown(m_services);
    for (;;) {
        m_services.PumpEvents();
        if (State.FinishRequested == True) {
            // FINISH ends every run going on, the innermost first; the end
            // is said once, when the last of them ends.
            if (m_runsGoingOn == 1)
                say(SpokenTexts::runFinished(State.IntervalCount));
            return;
        }
        State.TickStart = m_services.ClockSeconds();

        // One draw for every nucleus present at the start of the tick, plus one.
        const std::int32_t lastDraw = run.TrialBound;
        int decays = 0;
        for (std::int32_t draw = 0; draw <= lastDraw; ++draw) {
            if (static_cast<double>(m_services.RandomUniform()) < run.DecayProbability) {
                std::int16_t& counts = State.Counts[State.IntervalCount];
                counts = addInteger16(counts, 1);
                Label4->setText(QString::fromStdString(NumberText(counts)));
                ++decays;
                --run.Remaining;
                if (run.Remaining <= NucleiAtExhaustion) {
                    m_services.countClicks(decays);
                    Command3->setEnabled(false);
                    say(SpokenTexts::runStoppedByItself(State.IntervalCount));
                    return;
                }
            }
        }

        // Every tick is handed over, an empty one too: its stretch of the
        // sound is silent, and the ticks after it keep their time.
        m_services.countClicks(decays);
        WaitTick(toSingle(0.2 * run.TickLength));
        run.TrialBound = run.Remaining;
        run.SimTime = advanceSimTime(run.SimTime, run.TickLength);
        ++run.TickCount;
        if (run.TickCount == run.TicksPerSecond) {
            Label2->setText(
                //: The unit after the elapsed whole seconds, two spaces after the number.
                QString::fromStdString(NumberText(std::floor(run.SimTime))) + tr("  s"));
            run.TickCount = 0;
            if (State.EmptyRequested == True)
                closeInterval(run.SimTime);
        }
    }
}

void Form1::WaitTick(float seconds)
{
    for (;;) {
        const float now = m_services.ClockSeconds();
        const float elapsed = toSingle(static_cast<double>(now) - State.TickStart);
        if (elapsed >= seconds)
            return;
        // The clock went back: it starts again from 0 at midnight, and shows an
        // earlier time when daylight saving time ends or someone sets it back.
        // Rather than wait for it to come round again, the tick has waited
        // long enough.
        if (elapsed < 0)
            return;
        // Handles each event as it comes and is back, at the latest, when the
        // clock should have reached the end of the tick; the clock, not the
        // wake-up, decides whether it has.
        m_services.waitForEvents(now, seconds - elapsed);
    }
}
