// How long one tick's own work takes on the desktop's run-time services: the
// event pump at its top, the clock reading and the 10001 draws of a full
// sample with their decays and counter updates. The wait that tops a tick up
// to 0.01 s is not part of it.
#include "ba137_window.h"
#include "figures.h"

#include <QApplication>

namespace {

constexpr std::size_t TicksMeasured = 400; // 20 simulated seconds

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Ba137Window bench;
    ObservedServices& services = bench.services;
    Form1& window = bench.window;
    std::vector<double> ticks;
    services.onTickWorkDone = [&](double seconds) {
        ticks.push_back(seconds);
        if (ticks.size() == TicksMeasured)
            window.Command3_Click(); // FINISH, read at the top of the next tick
    };
    window.Command1_Click();

    printFigure("tick's own work, median", median(ticks) * 1e3, "ms", "(goal < 0.3 ms)");
    printFigure("tick's own work, 90th percentile", quantile(ticks, 0.9) * 1e3, "ms");
    printFigure("tick's own work, first tick (10001 draws)", ticks.front() * 1e3, "ms");
    return 0;
}
