#include "driver/whole_experiment.h"

#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "app/runtime/isotope_table.h"
#include "app/runtime/uniform_draw.h"
#include "driver/empty_counter_pacer.h"

#include <QLabel>
#include <QStringList>

#include <cmath>

namespace {

// A clock reading moves the clock on by more than the 0.01 s a tick waits at
// least, at any time of day, so no wait pumps: every pump of the run outside
// EMPTY COUNTER's own is the top of a tick.
constexpr double ClockStep = 0.02;
constexpr double ClockStart = 36000;

} // namespace

WholeExperiment::WholeExperiment(ScreenSize screen)
{
    m_services.screen = screen;
    m_services.clockStep = ClockStep;
    m_services.nextRandom = [this] { return nextUniform(); };
    // Hidden: the handlers work the same, and nothing is repainted at every tick.
    m_form = std::make_unique<Form1>(m_services);
}

WholeExperiment::~WholeExperiment() = default;

float WholeExperiment::nextUniform()
{
    std::uint64_t z = (m_randomState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return uniformFrom24Bits(z >> 40); // the top 24 bits
}

ExperimentResult WholeExperiment::run(
    int row, std::uint32_t seed, int intervalSeconds, double halfLives)
{
    Form1& form = *m_form;
    m_randomState = seed;
    m_services.clock = ClockStart;
    m_services.messages.clear();

    // The choice as the list reports it.
    form.Combo1->setCurrentIndex(row);
    form.Combo1_Click();

    const long ticksToRun
        = std::lround(halfLives * IsotopeTable[row].HalfLife * EmptyCounterPacer::TicksPerSecond);
    EmptyCounterPacer pacer(intervalSeconds, [&] { form.Command2_Click(); });
    m_services.onPump = [&](long) {
        if (!pacer.tickBegins())
            return;
        if (onTick)
            onTick(pacer.ticksBegun() - 1);
        if (pacer.ticksBegun() - 1 == ticksToRun)
            form.Command3_Click(); // FINISH, read straight after this pump
        else
            pacer.pressIfIntervalEnds();
    };
    form.Command1_Click();
    m_services.onPump = nullptr;

    ExperimentResult result;
    result.intervals = form.State.IntervalCount;
    const std::size_t messagesBefore = m_services.messages.size();
    form.Command5_Click();
    result.fitted = m_services.messages.size() == messagesBefore;
    if (result.fitted) {
        const QStringList shown = form.Label5->text().split(QStringLiteral(" +- "));
        result.fittedHalfLife = form.State.FitHalfLife;
        result.shownHalfLife = shown.value(0).toDouble();
        result.shownSigma = shown.value(1).toDouble();
    }
    return result;
}
