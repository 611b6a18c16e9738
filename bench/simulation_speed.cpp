// How fast simulated time runs on the desktop's run-time services over a
// 60-second run, next to the two limits the clock sets: the 0.01 s a tick
// lasts at least, and the resolution of the 32-bit seconds-since-midnight
// reading at the time of day the run was made.
#include "ba137_window.h"
#include "figures.h"

#include <QApplication>
#include <QTime>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

constexpr int SimulatedSeconds = 60;
constexpr int TicksPerSecond = 20;
constexpr double TickLength = 0.05; // simulated seconds
constexpr double ShortestWait = 0.01; // wall-clock seconds

// The clock reading is a float of seconds since midnight, taken from a
// millisecond clock: it moves in steps of the larger of the two.
double clockStep(double secondsSinceMidnight)
{
    const float now = static_cast<float>(secondsSinceMidnight);
    const double ulp = std::nextafter(now, 2 * now + 1) - now;
    return std::max(ulp, 0.001);
}

// A tick waits until its reading has moved on by 0.01 s: a whole number of
// steps. The next tick begins as soon as the wait is over, just after the
// reading stepped, so every tick lasts that whole number of steps.
double shortestTickAtResolution(double step)
{
    return std::ceil(ShortestWait / step - 1e-9) * step;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Ba137Window bench;
    ObservedServices& services = bench.services;
    Form1& window = bench.window;
    long ticks = 0;
    services.onTickWorkDone = [&](double) {
        if (++ticks == SimulatedSeconds * TicksPerSecond)
            window.Command3_Click(); // the run ends at the top of the next tick
    };
    const QTime now = QTime::currentTime();
    const auto began = std::chrono::steady_clock::now();
    window.Command1_Click();
    const double wall
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    const double step = clockStep(now.msecsSinceStartOfDay() / 1000.0);
    char atTime[80];
    std::snprintf(atTime, sizeof atTime, "limit of the clock's %.3f ms step at %s", step * 1e3,
        qPrintable(now.toString(QStringLiteral("HH:mm"))));
    printFigure("simulated seconds per wall-clock second", SimulatedSeconds / wall, "s/s");
    printFigure("limit of the 0.01 s shortest tick", TickLength / ShortestWait, "s/s");
    printFigure(atTime, TickLength / shortestTickAtResolution(step), "s/s");
    return 0;
}
