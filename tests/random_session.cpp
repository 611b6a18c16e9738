#include "random_session.h"

#include "app/window/caption_button.h"
#include "app/window/form1.h"
#include "app/runtime/isotope_table.h"
#include "graph/plot_surface.h"
#include "driver/isotope_names.h"
#include "driver/session_driver.h"

#include <array>
#include <random>
#include <vector>

namespace {

enum class Act {
    EmptyCounter,
    Finish,
    ArrowKey,
    MouseChoice,
    ChooseAndStart,
    Start,
    Fit,
    Graph,
    Typing,
    Wheel,
    Quit,
};
constexpr int ActKinds = 11;
using Weights = std::array<int, ActKinds>;

// In the order of Act. Between runs the user mostly chooses, starts and fits;
// inside a run mostly empties the counter, and now and then starts a nested run.
constexpr Weights BetweenRuns{8, 8, 12, 6, 0, 25, 14, 10, 6, 3, 2};
constexpr Weights DuringRun{50, 7, 8, 3, 7, 3, 4, 8, 3, 2, 1};
// A marathon run empties the counter every second or two, to fill the arrays.
constexpr Weights DuringMarathon{90, 0, 0, 0, 0, 0, 1, 3, 1, 1, 0};

// Actions taken inside pumps nest no deeper than this: a nested run or an
// EMPTY COUNTER pumps, and the actions inside may do so again.
constexpr int DeepestAction = 4;
// Runs end within their budgets; a session that pumps this often has one
// that does not.
constexpr long SessionPumpLimit = 100000;

std::uint64_t splitMix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// How one session goes, drawn from its seed before it begins.
struct Plan {
    double clockStart;
    double clockStep;
    double actionChance; // that a pump brings an action
    int steps; // actions between runs
    bool marathon; // one long run that closes two hundred intervals and more
    ScreenSize screen;
    bool shown; // painted offscreen, with keyboard focus, or hidden

    explicit Plan(std::uint64_t seed)
    {
        std::mt19937_64 random(seed);
        // By hand rather than by a distribution, whose numbers differ between
        // standard libraries: a seed plays the same session everywhere.
        auto uniform = [&](double low, double high) {
            return low + (high - low) * static_cast<double>(random() >> 11) * 0x1p-53;
        };
        // Now and then the first run passes midnight within its first seconds.
        clockStart = uniform(0, 1) < 0.03 ? 86400 - uniform(0.05, 2) : uniform(0, 86000);
        // 0.02 s a reading leaves the wait nothing to wait for; the others
        // pump once or twice in each wait.
        const std::array<double, 4> steps{0.003, 0.004, 0.006, 0.02};
        clockStep = steps[random() % steps.size()];
        const std::array<double, 3> chances{0.02, 0.05, 0.12};
        actionChance = chances[random() % chances.size()];
        this->steps = 2 + static_cast<int>(random() % 20);
        // Screens smaller than the panel too, which then stands cut off.
        const std::array<ScreenSize, 4> screens{{{640, 480}, {800, 600}, {800, 600}, {1024, 768}}};
        screen = screens[random() % screens.size()];
        // Showing the window triples the cost of a session under the
        // sanitizers, mostly in painting; a third of the sessions show it.
        shown = random() % 3 == 0;
        marathon = random() % 100 == 0;
        if (marathon) {
            clockStep = 0.02;
            actionChance = 0.15;
        }
    }
};

class RandomSession {
public:
    explicit RandomSession(std::uint64_t seed) :
        m_plan(seed), m_driver(seed ^ 0x5DEECE66Dull, m_plan.clockStart, m_plan.clockStep,
                          m_plan.screen, m_plan.shown),
        m_random(m_driver.random())
    {
        m_driver.scriptNextRun = [this] { return scriptRun(); };
        m_driver.duringRun = [this] { actDuringRun(); };
    }

    SessionSummary play(std::uint64_t seed);

private:
    double uniform() { return static_cast<double>(m_random() >> 11) * 0x1p-53; }
    int below(int n) { return static_cast<int>(m_random() % static_cast<std::uint64_t>(n)); }
    template <std::size_t N> int pick(const std::array<int, N>& weights);

    DrawScript scriptRun();
    void actDuringRun();
    void act(Act action);
    void chooseIsotope();
    QString randomText();
    QPoint randomGraphPoint();

    Plan m_plan;
    SessionDriver m_driver;
    std::mt19937_64& m_random;
    // For each EMPTY COUNTER being handled, the runs that were going on.
    std::vector<int> m_emptyCounterAt;
};

template <std::size_t N> int RandomSession::pick(const std::array<int, N>& weights)
{
    int total = 0;
    for (int weight : weights)
        total += weight;
    int at = below(total);
    for (std::size_t i = 0; i < N; ++i) {
        if (at < weights[i])
            return static_cast<int>(i);
        at -= weights[i];
    }
    return 0;
}

DrawScript RandomSession::scriptRun()
{
    if (m_plan.marathon)
        return {false, 9700, 1e-4, 0, 6000}; // some 300 s, a few decays a second
    // Most runs keep a full sample, whose ticks draw ten thousand numbers
    // each: they are kept to a few simulated seconds. A run of few nuclei
    // draws little a tick and may go on long, but draining the sample costs
    // a counter update a decay, as does running to exhaustion.
    static constexpr std::array<double, 5> chance{-1, 0, 2e-5, 1e-4, 5e-4};
    DrawScript script;
    script.decayChance = chance[pick(std::array<int, 5>{35, 15, 15, 20, 15})];
    script.pumpBudget = 25 + below(225);
    const double kind = uniform();
    if (kind < 0.05) { // few nuclei left
        script.drainTo = 9850;
        script.decayChance = 2e-3;
        script.pumpBudget = 200 + below(1500);
    } else if (kind < 0.08) { // exhausted at once
        script.drainTo = 9900;
    } else if (kind < 0.12) { // exhausted part of the way through
        script.exhaustAfterPumps = 5 + below(300);
    }
    return script;
}

void RandomSession::actDuringRun()
{
    if (m_driver.services().pumps > SessionPumpLimit)
        throw SessionFailure("the session goes on and on: a run does not end");
    // A run past its budget is ended as a user would end it, at any depth:
    // FINISH, or EMPTY COUNTER first where FINISH is off. Not EMPTY COUNTER
    // again from inside its own pump, though, which would never end.
    if (m_driver.runsGoingOn() > 0 && m_driver.innermostPumps() > m_driver.innermostBudget()) {
        const bool insideEmptyCounter
            = !m_emptyCounterAt.empty() && m_emptyCounterAt.back() == m_driver.runsGoingOn();
        if (m_driver.form().Command3->isEnabled())
            act(Act::Finish);
        else if (m_driver.form().Command2->isEnabled() && !insideEmptyCounter)
            act(Act::EmptyCounter);
        return;
    }
    if (m_driver.actionDepth() > DeepestAction || uniform() >= m_plan.actionChance)
        return;
    act(static_cast<Act>(pick(m_plan.marathon ? DuringMarathon : DuringRun)));
}

void RandomSession::chooseIsotope()
{
    if (uniform() < 0.7)
        m_driver.arrowKeyInIsotopeList(uniform() < 0.6);
    else
        m_driver.chooseIsotopeByMouse(below(static_cast<int>(IsotopeTable.size())));
}

void RandomSession::act(Act action)
{
    Form1& form = m_driver.form();
    switch (action) {
    case Act::EmptyCounter:
        m_emptyCounterAt.push_back(m_driver.runsGoingOn());
        m_driver.pressEmptyCounter();
        m_emptyCounterAt.pop_back();
        break;
    case Act::Finish:
        m_driver.pressFinish();
        break;
    case Act::ArrowKey:
        m_driver.arrowKeyInIsotopeList(uniform() < 0.6);
        break;
    case Act::MouseChoice:
        m_driver.chooseIsotopeByMouse(below(static_cast<int>(IsotopeTable.size())));
        break;
    case Act::ChooseAndStart:
        chooseIsotope();
        m_driver.pressStart();
        break;
    case Act::Start:
        m_driver.pressStart();
        break;
    case Act::Fit:
        m_driver.pressFit();
        break;
    case Act::Graph:
        if (m_driver.graphHeld()) {
            m_driver.releaseGraph(randomGraphPoint());
        } else {
            static constexpr std::array<Qt::MouseButton, 3> buttons{
                Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
            static constexpr std::array<Qt::KeyboardModifiers::enum_type, 4> modifiers{
                Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
            m_driver.pressGraph(randomGraphPoint(), buttons[below(3)], modifiers[below(4)]);
            if (uniform() < 0.5)
                m_driver.releaseGraph(randomGraphPoint());
        }
        break;
    case Act::Typing:
        m_driver.typeInto(
            uniform() < 0.7 ? form.Combo1 : form.Combo2, randomText(), uniform() < 0.5);
        break;
    case Act::Wheel:
        m_driver.turnWheel(uniform() < 0.7 ? form.Combo1 : form.Combo2,
            (1 + below(3)) * (uniform() < 0.5 ? 1 : -1));
        break;
    case Act::Quit:
        m_driver.pressQuit();
    }
}

QString RandomSession::randomText()
{
    // What a user might type on purpose: a list entry or a report line.
    static const QStringList entries = isotopeNames() + QStringList{"ISOTOPE", "5       37"};
    if (uniform() < 0.2)
        return entries[below(static_cast<int>(entries.size()))];
    // Printable ASCII, Latin-1, Greek, Cyrillic, Hebrew, Arabic, combining
    // marks, symbols, CJK, and faces outside the basic plane.
    static constexpr std::array<std::array<char32_t, 2>, 10> blocks{
        {{0x20, 0x7E}, {0xA0, 0xFF}, {0x391, 0x3C9}, {0x410, 0x44F}, {0x5D0, 0x5EA}, {0x627, 0x64A},
            {0x300, 0x36F}, {0x2600, 0x26FF}, {0x4E00, 0x4FFF}, {0x1F600, 0x1F64F}}};
    QString text;
    const int length = 1 + below(40);
    for (int i = 0; i < length; ++i) {
        const auto& block = blocks[below(static_cast<int>(blocks.size()))];
        const char32_t code = block[0] + static_cast<char32_t>(below(int(block[1] - block[0]) + 1));
        text += QString::fromUcs4(&code, 1);
    }
    return text;
}

QPoint RandomSession::randomGraphPoint()
{
    const QSize size = m_driver.form().Picture1->size();
    const double where = uniform();
    if (where < 0.7)
        return {below(size.width()), below(size.height())};
    if (where < 0.9) // just outside, in the margins of the panel
        return {below(size.width() + 100) - 50, below(size.height() + 100) - 50};
    return {below(2000001) - 1000000, below(2000001) - 1000000};
}

SessionSummary RandomSession::play(std::uint64_t seed)
{
    SessionSummary summary;
    summary.seed = seed;
    try {
        if (m_plan.marathon) {
            m_driver.chooseIsotopeByMouse(below(static_cast<int>(IsotopeTable.size())));
            m_driver.pressStart();
        }
        for (int step = 0; step < m_plan.steps; ++step)
            act(static_cast<Act>(pick(BetweenRuns)));
        m_driver.pressQuit();
    } catch (const ProgramEnded&) {
        summary.quitInsideARun = m_driver.runsGoingOn() > 0;
    } catch (const SessionFailure& failure) {
        summary.passed = false;
        summary.failure = failure.what();
    } catch (const std::exception& escaped) {
        summary.passed = false;
        summary.failure = std::string("an exception escaped a handler: ") + escaped.what();
    }
    if (!summary.passed)
        summary.failure += "\n  after these actions:\n" + m_driver.recentActions();
    summary.passedMidnight = m_driver.services().clock < m_plan.clockStart;
    summary.pumps = m_driver.services().pumps;
    summary.draws = m_driver.services().draws;
    summary.decays = m_driver.decays;
    summary.runs = m_driver.runsBegun;
    summary.fits = m_driver.fits;
    summary.fitResults = m_driver.fitResults;
    summary.marathon = m_plan.marathon;
    summary.closes = m_driver.closes;
    summary.mostIntervals = m_driver.mostIntervals;
    summary.deepestNesting = m_driver.deepestNesting;
    return summary;
}

} // namespace

SessionSummary playRandomSession(std::uint64_t seed)
{
    RandomSession session(seed);
    return session.play(seed);
}

std::uint64_t sessionSeed(std::uint64_t series, std::uint64_t index)
{
    return splitMix(series ^ splitMix(index));
}
