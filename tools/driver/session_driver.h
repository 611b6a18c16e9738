// SessionDriver: one user session on a real main window, offscreen, on
// scripted run-time services so that simulated time runs without waiting.
// Every user action goes through the window as the user would make it, keeps
// the SessionModel in step, and is followed by a comparison of window and
// model; so is every event pump of a run. A difference throws SessionFailure.
#pragma once

#include "driver/session_model.h"
#include "driver/scripted_services.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

class ChoiceComboBox;
class Form1;

// The window and the model disagree, or the window did what no user event
// explains.
struct SessionFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How the draws of one run come out.
struct DrawScript {
    // Uniform numbers from the session's generator, decaying against the
    // run's own probability; otherwise each draw is scripted to decay or not.
    bool uniform = false;
    long drainTo = 0; // scripted: every draw decays until the run has this many
    double decayChance = 0; // scripted: then a draw decays this often; below 0, as often
                            // as the run's own probability says
    long exhaustAfterPumps = 0; // scripted: from this many pumps on every draw decays (0: never)
    long pumpBudget = 0; // pumps after which the session wants the run to end
};

class SessionDriver {
public:
    // A fresh window on a screen of the given size, its clock at the given
    // time of day; shown offscreen, or left hidden, where the handlers work
    // the same but nothing is painted and no control takes the focus.
    SessionDriver(std::uint64_t seed, double clockStart, double clockStep,
        ScreenSize screen = {1024, 768}, bool shown = true);
    ~SessionDriver();
    SessionDriver(const SessionDriver&) = delete;
    SessionDriver& operator=(const SessionDriver&) = delete;

    Form1& form() { return *m_form; }
    ScriptedServices& services() { return m_services; }
    const SessionModel& model() const { return m_model; }
    std::mt19937_64& random() { return m_random; }

    // Asked at every START that begins a run.
    std::function<DrawScript()> scriptNextRun;
    // Called at every event pump, after the comparison; it may act.
    std::function<void()> duringRun;

    // User actions. A button that is disabled is clicked all the same, and
    // must not react.
    void pressStart();
    void pressEmptyCounter();
    void pressFinish();
    void pressFit();
    [[noreturn]] void pressQuit();
    // One press of the arrow key in the closed isotope list.
    void arrowKeyInIsotopeList(bool down);
    // A row of the dropped-down isotope list, clicked.
    void chooseIsotopeByMouse(int row);
    // Text typed into a list's edit field, confirmed with Enter or left by Tab.
    void typeInto(ChoiceComboBox* box, const QString& text, bool leaveByTab);
    // The wheel turned over a closed list.
    void turnWheel(ChoiceComboBox* box, int steps);
    // A button pressed on the graph at a point in pixels of the graph,
    // perhaps far outside it; released at once or at the next release.
    void pressGraph(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void releaseGraph(QPoint at);
    bool graphHeld() const { return m_heldButton != Qt::NoButton; }

    // The window against the model; throws SessionFailure.
    void check(const char* where);

    // The runs the driver is going through, innermost last.
    int runsGoingOn() const { return static_cast<int>(m_runs.size()); }
    // Pumps the innermost run has made, and its budget.
    long innermostPumps() const { return m_runs.empty() ? 0 : m_runs.back().pumps; }
    long innermostBudget() const { return m_runs.empty() ? 0 : m_runs.back().script.pumpBudget; }
    // How deep actions taken inside pumps are nested in one another.
    int actionDepth() const { return m_actionDepth; }

    // The last actions, oldest first, for a failure report.
    std::string recentActions() const;
    void note(std::string action);

    // What the session went through, for its summary.
    int runsBegun = 0;
    int fits = 0;
    int fitResults = 0;
    int closes = 0;
    int mostIntervals = 0;
    int deepestNesting = 0;
    long decays = 0;

private:
    struct DriverRun {
        DrawScript script;
        double probability; // the run's decay probability, worked out here
        double chance; // that a scripted draw decays
        long pumps = 0;
        long pumpsSinceDraw = 0;
        long untilDecay = -1; // scripted draws before the next decay; -1: none to come
    };

    void onPump();
    float draw();
    [[gnu::noinline]] float uniformNumber();
    [[gnu::noinline]] long drawsBeforeDecay(double chance);
    [[noreturn]] void fail(const std::string& what) const;
    // The same for the draw, kept out of line: a draw is made ten thousand
    // times a tick, and the text of a failure would cost it a stack frame.
    [[noreturn, gnu::noinline, gnu::cold]] void failDraw(const char* what) const;
    void takeMessages(const char* where);
    void checkIntervals();

    ScriptedServices m_services;
    std::unique_ptr<Form1> m_form;
    SessionModel m_model;
    std::mt19937_64 m_random;
    std::vector<DriverRun> m_runs;
    std::deque<std::string> m_recent;
    std::size_t m_messagesSeen = 0;
    int m_actionDepth = 0;
    Qt::MouseButton m_heldButton = Qt::NoButton;
};
