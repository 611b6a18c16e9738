// What the seconds display and the report show at each whole simulated second,
// read off the real window: where the display shows a second twice, skips
// one, or shows one less than the time a close at that second reports, and
// where the report's time runs ahead of the whole seconds counted.
//
//   seconds_display [LAST_SECOND]    (default 2200, past the longest run)
//
// The run is made cheap to drive for half an hour of simulated time: its
// first tick decays all but 101 nuclei, and nothing decays after, so that
// each tick draws 102 times and the run never stops by itself. The clock
// depends on the ticks alone, not on the decays. A run closes at most 200
// intervals, so the seconds are read in runs of 200, an interval closed at
// every one of them.
#include "app/window/form1.h"
#include "app/window/choice_combo_box.h"
#include "driver/empty_counter_pacer.h"
#include "driver/point_printf.h"
#include "driver/whole_experiment.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr long ClosesPerRun = 200;
constexpr long DrawsThatDecay = 10000 - 101;

struct Second {
    long display = 0; // the number the seconds display shows
    long report = 0; // the time of the report line a close at this second adds
};

// Seconds first to last of one run, each one closing an interval.
void readSeconds(WholeExperiment& experiment, long first, long last, std::vector<Second>& seconds)
{
    Form1& form = experiment.form();
    ScriptedServices& services = experiment.services();
    long draws = 0;
    const auto ownDraws = services.nextRandom;
    services.nextRandom = [&draws] { return ++draws <= DrawsThatDecay ? 0.0f : 0.999f; };
    services.clock = 36000;
    form.Combo1->setCurrentIndex(0);
    form.Combo1_Click();

    EmptyCounterPacer pacer(1, [&] { form.Command2_Click(); });
    services.onPump = [&](long) {
        if (!pacer.tickBegins())
            return;
        const long ticksDone = pacer.ticksBegun() - 1;
        if (ticksDone > 0 && ticksDone % EmptyCounterPacer::TicksPerSecond == 0) {
            const long second = ticksDone / EmptyCounterPacer::TicksPerSecond;
            if (second >= first) {
                Second& read = seconds[static_cast<std::size_t>(second)];
                read.display = form.Label2->text().split(QLatin1Char(' ')).value(0).toLong();
                read.report = form.Combo2->itemText(form.Combo2->count() - 1)
                                  .split(QLatin1Char(' '))
                                  .value(0)
                                  .toLong();
            }
            if (second == last) {
                form.Command3_Click(); // FINISH, read straight after this pump
                return;
            }
        }
        const long closing = pacer.ticksBegun() / EmptyCounterPacer::TicksPerSecond;
        if (closing >= first && closing <= last)
            pacer.pressIfIntervalEnds();
    };
    form.Command1_Click();
    services.onPump = nullptr;
    services.nextRandom = ownDraws;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const long lastSecond = argc > 1 ? std::atol(argv[1]) : 2200;
    if (lastSecond < 2)
        return std::fprintf(stderr, "the last second is 2 or more\n"), 2;

    WholeExperiment experiment;
    std::vector<Second> seconds(static_cast<std::size_t>(lastSecond) + 1);
    for (long first = 1; first <= lastSecond; first += ClosesPerRun)
        readSeconds(experiment, first, std::min(first + ClosesPerRun - 1, lastSecond), seconds);

    // One line a moment the display does not step by one, then one a stretch
    // of seconds where the display or the report differs from the second.
    for (long second = 2; second <= lastSecond; ++second) {
        const long step = seconds[second].display - seconds[second - 1].display;
        if (step == 0)
            printWithPoint("second %ld: the display shows %ld again\n", second,
                seconds[second].display);
        else if (step != 1)
            printWithPoint("second %ld: the display goes from %ld to %ld\n", second,
                seconds[second - 1].display, seconds[second].display);
    }
    auto stretchKind = [&](long second) {
        const Second& read = seconds[static_cast<std::size_t>(second)];
        return std::pair(read.display - read.report, read.report - second);
    };
    for (long second = 1; second <= lastSecond;) {
        const auto kind = stretchKind(second);
        long end = second;
        while (end < lastSecond && stretchKind(end + 1) == kind)
            ++end;
        if (kind == std::pair(-1L, 0L))
            printWithPoint("seconds %ld to %ld: the display shows one less than the time "
                           "a close reports\n",
                second, end);
        else if (kind == std::pair(-1L, 1L))
            printWithPoint("seconds %ld to %ld: a close reports one second more than have "
                           "passed, the display one less than the report\n",
                second, end);
        else if (kind != std::pair(0L, 0L))
            printWithPoint("seconds %ld to %ld: the display %+ld from the report, the report "
                           "%+ld from the seconds passed\n",
                second, end, kind.first, kind.second);
        second = end + 1;
    }
    return 0;
}
