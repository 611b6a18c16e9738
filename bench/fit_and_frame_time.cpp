// How long FIT takes with its drawing, and the graph frame: DrawAxes runs
// only inside a run's first close, so it is timed as the first close less a
// later one. Both on the scripted clock, so that a run waits for nothing.
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "figures.h"
#include "driver/empty_counter_pacer.h"
#include "driver/scripted_services.h"
#include "driver/whole_experiment.h"

#include <QApplication>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Repeats = 200;
constexpr long TicksPerSecond = EmptyCounterPacer::TicksPerSecond;

double secondsSince(Clock::time_point began)
{
    return std::chrono::duration<double>(Clock::now() - began).count();
}

// The scripted services with a stopwatch on the end of each tick: with a
// clock step that leaves no wait, a tick's last clock reading is followed by
// the seconds display, any close, and then the pump at the top of the next tick.
class TickEndTimer : public ScriptedServices {
public:
    TickEndTimer() { clockStep = 0.02; }

    void PumpEvents() override
    {
        if (m_afterClock)
            lastTickEnd = secondsSince(m_clockRead);
        m_afterClock = false;
        ScriptedServices::PumpEvents();
    }

    float ClockSeconds() override
    {
        m_clockRead = Clock::now();
        m_afterClock = true;
        return ScriptedServices::ClockSeconds();
    }

    double lastTickEnd = 0; // seconds from the tick's last clock reading to the next pump

private:
    Clock::time_point m_clockRead;
    bool m_afterClock = false;
};

// A short run that closes its first interval at 1 s and a later one at 2 s.
void timeCloses(std::vector<double>& firstCloses, std::vector<double>& laterCloses)
{
    TickEndTimer services;
    Form1 window(services);
    window.show();
    QCoreApplication::processEvents();
    for (int repeat = 0; repeat < Repeats; ++repeat) {
        window.Combo1->setCurrentIndex(0);
        window.Combo1_Click();
        EmptyCounterPacer pacer(1, [&] { window.Command2_Click(); });
        services.onPump = [&](long) {
            if (!pacer.tickBegins())
                return;
            if (pacer.ticksBegun() == TicksPerSecond + 1)
                firstCloses.push_back(services.lastTickEnd);
            if (pacer.ticksBegun() == 2 * TicksPerSecond + 1) {
                laterCloses.push_back(services.lastTickEnd);
                window.Command3_Click();
            } else {
                pacer.pressIfIntervalEnds();
            }
        };
        window.Command1_Click();
        services.onPump = nullptr;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    WholeExperiment experiment;
    experiment.form().show();
    const ExperimentResult fitted = experiment.run(0, 20261216); // Ba137, 22 intervals
    QCoreApplication::processEvents();
    std::vector<double> fits, fitsShown;
    for (int repeat = 0; repeat < Repeats; ++repeat) {
        const auto began = Clock::now();
        experiment.form().Command5_Click(); // FIT again draws it all again
        fits.push_back(secondsSince(began));
        QCoreApplication::processEvents();
        fitsShown.push_back(secondsSince(began));
    }

    std::vector<double> firstCloses, laterCloses;
    timeCloses(firstCloses, laterCloses);

    std::printf("FIT over %d intervals of a Ba137 run:\n", fitted.intervals);
    printFigure("FIT with its drawing, median", median(fits) * 1e3, "ms", "(goal < 2 ms)");
    printFigure("FIT with its drawing and the repaint, median", median(fitsShown) * 1e3, "ms");
    printFigure(
        "first close of a run (scale, frame, point), median", median(firstCloses) * 1e3, "ms");
    printFigure("later close (point, bar, report line), median", median(laterCloses) * 1e3, "ms");
    printFigure("DrawAxes, first close less a later one",
        (median(firstCloses) - median(laterCloses)) * 1e3, "ms", "(goal < 2 ms)");
    return 0;
}
