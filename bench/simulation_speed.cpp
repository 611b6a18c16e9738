// A run of Ba137 on the desktop's run-time services for 60 seconds of wall
// clock: how fast simulated time runs beside the limit the clock sets at the
// time of day of the run, the share of one processor core the process uses,
// and how evenly the ticks come. Then a shorter run with events posted from
// another thread while ticks wait: how soon each one is handled.
#include "app/runtime/local_clock.h"
#include "ba137_window.h"
#include "clock_limit.h"
#include "figures.h"
#include "process_cpu.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = ObservedServices::Clock;

constexpr double RunSeconds = 60;
constexpr double LatencyRunSeconds = 10;

double secondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

double timeOfDay()
{
    return secondsSinceLocalMidnight(std::chrono::system_clock::now());
}

// An event stamped with the moment it was posted.
struct StampedEvent : QEvent {
    static constexpr QEvent::Type Kind = static_cast<QEvent::Type>(QEvent::User + 9);
    StampedEvent() : QEvent(Kind) { }
    const Clock::time_point postedAt = Clock::now();
};

// Records how long each stamped event took from its posting to its handler.
class LatencyProbe : public QObject {
public:
    std::vector<double> latencies; // seconds

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != StampedEvent::Kind)
            return QObject::event(event);
        latencies.push_back(
            secondsBetween(static_cast<StampedEvent*>(event)->postedAt, Clock::now()));
        return true;
    }
};

// Starts a run now and presses FINISH once `seconds` of wall clock have passed.
void runFor(Ba137Window& bench, double seconds)
{
    const Clock::time_point began = Clock::now();
    bench.services.onTickWorkDone = [&](double) {
        if (secondsBetween(began, Clock::now()) >= seconds)
            bench.window.Command3_Click(); // the run ends at the top of the next tick
    };
    bench.window.Combo1_Click(); // Ba137 again, which enables START
    bench.window.Command1_Click();
    bench.services.onTickWorkDone = nullptr;
}

void measureSpeedAndCost(Ba137Window& bench)
{
    std::vector<Clock::time_point> tickBegins;
    bench.services.onTickBegan = [&](Clock::time_point at) { tickBegins.push_back(at); };
    const double startOfDay = timeOfDay();
    const long waitsBefore = bench.services.waits;
    const long wakeUpsBefore = bench.services.wakeUp().wakeUps();
    const long repaintWakeUpsBefore = bench.services.repaints().wakeUps();
    const double cpuBefore = processCpuSeconds();
    const Clock::time_point began = Clock::now();
    runFor(bench, RunSeconds);
    const double wall = secondsBetween(began, Clock::now());
    const double cpu = processCpuSeconds() - cpuBefore;
    const long waits = bench.services.waits - waitsBefore;
    bench.services.onTickBegan = nullptr;

    std::vector<double> tickLengths;
    for (std::size_t i = 1; i < tickBegins.size(); ++i)
        tickLengths.push_back(secondsBetween(tickBegins[i - 1], tickBegins[i]) * 1e3);
    const double simulated = static_cast<double>(tickBegins.size()) * clock_limit::TickLength;
    const double speed = simulated / wall;
    const double limit = clock_limit::simulatedLimit(startOfDay, wall) / wall;
    const int minutes = static_cast<int>(startOfDay / 60);

    const QByteArray limitName = QString::asprintf("limit of the clock at %02d:%02d (step %.3f ms)",
        minutes / 60, minutes % 60, clockStep(startOfDay) * 1e3)
                                     .toUtf8();
    printFigure("simulated seconds per wall-clock second", speed, "s/s");
    printFigure(limitName.constData(), limit, "s/s");
    printFigure("share of that limit", 100 * speed / limit, "%", "(goal >= 98 %)");
    printFigure("share of one core used by the process", 100 * cpu / wall, "%", "(goal <= 3 %)");
    printFigure("tick length, shortest the clock allows at the start",
        clock_limit::shortestTick(startOfDay) * 1e3, "ms");
    printFigure("tick length, median", median(tickLengths), "ms");
    printFigure("tick length, 1st percentile", quantile(tickLengths, 0.01), "ms");
    printFigure("tick length, 99th percentile", quantile(tickLengths, 0.99), "ms");
    printFigure("tick length, longest", quantile(tickLengths, 1), "ms");
    // A tick that ends half a step late or more makes the next tick begin a
    // step late: the run loses that step for good.
    const double shortest = clock_limit::shortestTick(startOfDay) * 1e3;
    const double halfStep = clockStep(startOfDay) * 1e3 / 2;
    const auto late = std::count_if(tickLengths.begin(), tickLengths.end(),
        [&](double length) { return length >= shortest + halfStep; });
    printFigure("ticks half a step or more late",
        100.0 * static_cast<double>(late) / static_cast<double>(tickLengths.size()), "%");
    printFigure(
        "waits per tick", static_cast<double>(waits) / static_cast<double>(tickBegins.size()), "");
    // A wait ends when the clock is due or when an event comes; the first
    // wait of a tick mostly ends at once, after repainting the counter.
    printFigure("waits ended by the clock's wake-up, per tick",
        static_cast<double>(bench.services.wakeUp().wakeUps() - wakeUpsBefore)
            / static_cast<double>(tickBegins.size()),
        "");
    // The ticks' waits paint what is due; the repaint pacing's own wake-ups
    // come only where a paint fell between two waits.
    printFigure("wake-ups for repaints alone, per second",
        static_cast<double>(bench.services.repaints().wakeUps() - repaintWakeUpsBefore) / wall, "/s");
}

// Events posted at uneven moments from another thread, each while a tick
// waits, as a click arrives from the window system.
void measureEventLatency(Ba137Window& bench)
{
    LatencyProbe probe;
    std::jthread poster([&](std::stop_token stop) {
        std::mt19937 random(12345);
        std::uniform_int_distribution<int> pause(3000, 17000); // microseconds
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
            if (bench.services.isWaiting())
                QCoreApplication::postEvent(&probe, new StampedEvent);
        }
    });
    runFor(bench, LatencyRunSeconds);
    poster.request_stop();
    poster.join();
    // One posted as the last wait ended found no wait to handle it.
    QCoreApplication::removePostedEvents(&probe);
    std::vector<double> micros;
    for (double seconds : probe.latencies)
        micros.push_back(seconds * 1e6);

    printFigure("events posted while a tick waited", static_cast<double>(micros.size()), "");
    printFigure("event posted to its handler, median", median(micros), "us");
    printFigure("event posted to its handler, longest", quantile(micros, 1), "us");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Ba137Window bench;
    measureSpeedAndCost(bench);
    measureEventLatency(bench);
    return 0;
}
