/*
 * SessionDriver plays a session on Form1 by clicks, keys and direct handler calls, and after every
 * step compares the window with a SessionModel that is told each action it should see. The window
 * runs on ScriptedServices whose pump and random hooks lead back here: onPump counts pumps and
 * runs the nested duringRun action, and draw() decides each decay from the innermost DriverRun. A
 * DriverRun is pushed when START will run and popped when its handler returns, so nested runs
 * stack in step with the window's. check() does the comparing, and any mismatch throws
 * SessionFailure at once. The last 40 notes are kept for recentActions().
 */
#include "driver/session_driver.h"

#include "app/window/caption_button.h"
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "app/runtime/isotope_table.h"
#include "app/runtime/uniform_draw.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// note() drops the oldest entry once this many are held, so recentActions() shows only the last
// forty.
constexpr std::size_t RecentActionsKept = 40;
// A tick pumps at its top, a few times while it waits, and once for every
// EMPTY COUNTER pressed in between; a run that pumps this often without
// drawing is stuck in its wait.
constexpr long MostPumpsBetweenDraws = 100;

// QString's formatting follows no locale, so the figures in notes and failures keep a decimal
// point whatever locale the application set.
std::string describe(const char* format, auto... values)
{
    return QString::asprintf(format, values...).toStdString();
}

// The order is START, EMPTY COUNTER, FINISH, FIT, the order the model's ButtonStates is compared
// in.
ButtonStates shownButtons(const Form1& form)
{
    return {form.Command1->isEnabled(), form.Command2->isEnabled(), form.Command3->isEnabled(),
        form.Command5->isEnabled()};
}

// The decay probability of a run on an isotope of this half-life, worked out
// from the run's own constants: 0.693 and the 32-bit tick of 0.05 s.
double decayProbability(float halfLife)
{
    // The 0.05 is a float widened to double, so the result matches the run's 32-bit tick rather
    // than decimal 0.05. For a half-life of 100 this gives about 0.0003465.
    return 0.693 / halfLife * static_cast<double>(0.05f);
}

} // namespace

SessionDriver::SessionDriver(
    std::uint64_t seed, double clockStart, double clockStep, ScreenSize screen, bool shown) :
    m_model(Form1::MostRunsAtOnce),
    m_random(seed)
{
    m_services.screen = screen;
    m_services.clock = clockStart;
    m_services.clockStep = clockStep;
    // The hooks are set before Form1 is built, so every pump and draw the window makes from then
    // on passes through this driver.
    m_services.onPump = [this](long) { onPump(); };
    m_services.nextRandom = [this] { return draw(); };
    m_form = std::make_unique<Form1>(m_services);
    // Every session counts with sound on: its clicks are handed over at every
    // tick and must change nothing else.
    m_form->switchSound();
    // Unless shown, the window stays hidden, and the clicks and key events are sent to hidden
    // widgets.
    if (shown) {
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
    }
}

SessionDriver::~SessionDriver() = default;

// Each note carries the pump count, the nesting depth of duringRun actions and the runs going on,
// which places it inside nested runs.
void SessionDriver::note(std::string action)
{
    if (m_recent.size() == RecentActionsKept)
        m_recent.pop_front();
    m_recent.push_back(
        describe("[pump %ld, depth %d, runs %d] ", m_services.pumps, m_actionDepth, runsGoingOn())
        + action);
}

std::string SessionDriver::recentActions() const
{
    std::string text;
    for (const std::string& action : m_recent)
        text += "    " + action + "\n";
    return text;
}

// fail() always throws, so no caller goes on past a detected mismatch.
void SessionDriver::fail(const std::string& what) const
{
    throw SessionFailure(what);
}

void SessionDriver::failDraw(const char* what) const
{
    fail(what);
}

// Pumps are charged to the innermost run only, and draw() resets pumpsSinceDraw. More than
// MostPumpsBetweenDraws pumps without a draw means the run's wait never ends.
void SessionDriver::onPump()
{
    if (!m_runs.empty()) {
        DriverRun& run = m_runs.back();
        ++run.pumps;
        if (++run.pumpsSinceDraw > MostPumpsBetweenDraws)
            fail("a tick that does not end: its wait pumps on and on");
    }
    check("at a pump");
    // The action runs nested inside the handler that pumped, and m_actionDepth lets note() show
    // how deep.
    if (duringRun) {
        ++m_actionDepth;
        duringRun();
        --m_actionDepth;
    }
}

// A chance that is zero, negative or NaN gives -1, and draw() never counts -1 down to a decay. u
// is built from 53 random bits plus one, so it lies in (0, 1] and its logarithm is finite. For
// example, chance 0.5 and u 0.3 give floor(-1.204 / -0.693) = 1: one draw without decay, then a
// decay.
long SessionDriver::drawsBeforeDecay(double chance)
{
    if (!(chance > 0))
        return -1;
    // Geometric: the draws that do not decay before one that does. Drawn once
    // a decay rather than once a draw, which keeps a full tick cheap.
    const double u = static_cast<double>((m_random() >> 11) + 1) * 0x1p-53;
    const double gap = std::floor(std::log(u) / std::log1p(-chance));
    // The cap keeps a huge gap from overflowing the conversion to long.
    return gap < 1e15 ? static_cast<long>(gap) : 1000000000000000L;
}

float SessionDriver::uniformNumber()
{
    // The shift leaves the bits above the 40 lowest for uniformFrom24Bits, so this number stream
    // differs from the one drawsBeforeDecay uses.
    return uniformFrom24Bits(m_random() >> 40);
}

// The innermost run, the last pushed, decides the draw, and so does a draw made inside a nested
// START.
float SessionDriver::draw()
{
    if (m_runs.size() == 0)
        failDraw("a draw with no run going on");
    DriverRun& run = m_runs.data()[m_runs.size() - 1];
    run.pumpsSinceDraw = 0;
    bool decay;
    // On the uniform path a real number is returned, and the window judges it against its own
    // probability. The driver judges it the same way so the model can count the decays.
    if (run.script.uniform) {
        const float r = uniformNumber();
        decay = static_cast<double>(r) < run.probability;
        if (const char* error = m_model.drew(decay))
            failDraw(error);
        decays += decay;
        return r;
    }
    // Draws decay unconditionally while the innermost run's decays in the model are below drainTo,
    // and from exhaustAfterPumps pumps on every draw decays.
    if ((run.script.drainTo > 0 && m_model.decaysOfInnermostRun() < run.script.drainTo)
        || (run.script.exhaustAfterPumps > 0 && run.pumps >= run.script.exhaustAfterPumps)) {
        decay = true;
    } else if (run.untilDecay > 0) {
        --run.untilDecay;
        decay = false;
    } else {
        // untilDecay at zero means this draw decays, and the next gap is drawn at once.
        decay = run.untilDecay == 0;
        if (decay)
            run.untilDecay = drawsBeforeDecay(run.chance);
    }
    if (const char* error = m_model.drew(decay))
        failDraw(error);
    decays += decay;
    return decay ? 0.0f : 0.5f; // 0.5 lies above every decay probability of the catalogue
}

void SessionDriver::pressStart()
{
    CaptionButton* start = m_form->Command1;
    // A click on a disabled START goes through the mouse, and the check after it confirms it
    // changed nothing.
    if (!start->isEnabled()) {
        note("START, disabled");
        QTest::mouseClick(start, Qt::LeftButton);
        check("after a click on a disabled START");
        return;
    }
    // The model predicts the outcome first, so the run is on the stack before the handler draws.
    const StartOutcome outcome = m_model.startPressed();
    if (outcome == StartOutcome::Runs) {
        const DrawScript script = scriptNextRun ? scriptNextRun() : DrawScript{true};
        const double probability = decayProbability(IsotopeTable[m_model.row()].HalfLife);
        // A negative decayChance in the script stands for the isotope's own decay probability.
        const double chance = script.decayChance < 0 ? probability : script.decayChance;
        m_runs.push_back({script, probability, chance});
        m_runs.back().untilDecay = drawsBeforeDecay(chance);
        ++runsBegun;
        deepestNesting = std::max(deepestNesting, runsGoingOn());
        note(describe("START: run %d (%s, drain to %ld, then %g a draw, all from pump %ld on, "
                      "budget %ld pumps)",
            runsGoingOn(), script.uniform ? "uniform draws" : "scripted draws", script.drainTo,
            chance, script.exhaustAfterPumps, script.pumpBudget));
    } else {
        note(outcome == StartOutcome::Refused ? "START: refused" : "START: no isotope");
    }
    // Called as the toolkit calls it: a QUIT inside the run then unwinds
    // through the program's frames and ours alone.
    m_form->Command1_Click();
    if (outcome == StartOutcome::Runs) {
        // This pop is safe because runs nest: any START pressed by a nested action has pushed and
        // popped its own entry before this handler returns.
        m_runs.pop_back();
        if (const std::string error = m_model.runReturned(); !error.empty())
            fail(error);
        note("START returned");
    }
    check("after START");
}

void SessionDriver::pressEmptyCounter()
{
    CaptionButton* empty = m_form->Command2;
    if (!empty->isEnabled()) {
        note("EMPTY COUNTER, disabled");
        QTest::mouseClick(empty, Qt::LeftButton);
        check("after a click on a disabled EMPTY COUNTER");
        return;
    }
    note("EMPTY COUNTER");
    // Its handler pumps events first; what waits runs nested inside it.
    m_form->Command2_Click();
    // The model hears of the press only after the handler has returned, after whatever actions its
    // pumps ran.
    m_model.emptyPressed();
    check("after EMPTY COUNTER");
}

void SessionDriver::pressFinish()
{
    CaptionButton* finish = m_form->Command3;
    const bool enabled = finish->isEnabled();
    note(enabled ? "FINISH" : "FINISH, disabled");
    // FINISH is clicked even when disabled, but the model records it only when it was enabled.
    QTest::mouseClick(finish, Qt::LeftButton);
    if (enabled)
        m_model.finishPressed();
    check("after FINISH");
}

void SessionDriver::pressFit()
{
    CaptionButton* fit = m_form->Command5;
    if (!fit->isEnabled()) {
        note("FIT, disabled");
        QTest::mouseClick(fit, Qt::LeftButton);
        check("after a click on a disabled FIT");
        return;
    }
    const RunState& state = m_form->State;
    // Fewer than two intervals, or a rate whose logarithm does not exist,
    // cannot be fitted; other data may still fail at the curve or the marks.
    bool cannotFit = state.IntervalCount < 2;
    // !(Rate > 0) also catches NaN, for which the logarithm fails as well.
    for (int k = 0; k < state.IntervalCount; ++k)
        cannotFit = cannotFit || !(state.Rate[k] > 0);
    const QString resultBefore = m_form->Label5->text();
    const std::size_t messagesBefore = m_services.messages.size();
    note(describe("FIT over %d intervals", int(state.IntervalCount)));
    QTest::mouseClick(fit, Qt::LeftButton);
    m_model.fitPressed();
    ++fits;

    // A failed FIT must show exactly one "Check Data" box with only OK and leave the result text
    // as it was. Counting the message as seen keeps takeMessages() from calling it unexpected.
    const std::size_t shown = m_services.messages.size() - messagesBefore;
    if (shown > 1)
        fail("FIT showed more than one message");
    if (shown == 1) {
        const RecordedMessage& message = m_services.messages.back();
        if (message.text != SessionModel::CheckData || message.style != MessageStyle::OkOnly)
            fail("FIT showed the message \"" + message.text + "\"");
        if (m_form->Label5->text() != resultBefore)
            fail("a FIT that failed changed the result text");
        m_messagesSeen = m_services.messages.size();
    } else {
        if (cannotFit)
            fail("FIT gave a result where it must show \"Check Data !!\"");
        // The result must read "half-life +- error" with one decimal each.
        static const QRegularExpression resultPattern(
            QStringLiteral("^(-?\\d+\\.\\d) \\+- (-?\\d+\\.\\d)$"));
        const QString result = m_form->Label5->text();
        const QRegularExpressionMatch match = resultPattern.match(result);
        if (!match.hasMatch())
            fail("FIT shows the result \"" + result.toStdString() + "\"");
        const double halfLife = match.captured(1).toDouble();
        // The shown half-life may differ from FitHalfLife by its rounding: a stored 25.63 shown as
        // "25.6" differs by 0.03 and passes.
        if (std::fabs(halfLife - state.FitHalfLife) > 0.05 + 1e-6 * std::fabs(halfLife))
            fail("FIT shows a half-life other than the one it stored");
        m_model.resultShown(result.toStdString());
        ++fitResults;
    }
    // Failed or not, an enabled FIT leaves the graph armed with the crosshair.
    if (m_form->Picture1->MousePointer() != MousePointerShape::Crosshair)
        fail("FIT did not leave the crosshair");
    check("after FIT");
}

void SessionDriver::pressQuit()
{
    note("QUIT");
    // QUIT is expected to end the program by throwing ProgramEnded through this call. Reaching the
    // next line is a failure.
    m_form->Command4_Click();
    fail("QUIT returned");
}

void SessionDriver::arrowKeyInIsotopeList(bool down)
{
    const int row = m_model.row();
    const int rows = static_cast<int>(IsotopeTable.size());
    note(describe("arrow %s in the isotope list at row %d", down ? "down" : "up", row));
    QTest::keyClick(m_form->Combo1, down ? Qt::Key_Down : Qt::Key_Up);
    // The arrow keys move to the next row and choose it; past either end of
    // the list, and up from no row, they do nothing.
    if (down && row < rows - 1)
        m_model.isotopeChosen(row + 1);
    else if (!down && row > 0)
        m_model.isotopeChosen(row - 1);
    check("after an arrow key in the isotope list");
}

void SessionDriver::chooseIsotopeByMouse(int row)
{
    note(describe("isotope row %d chosen by mouse", row));
    ChoiceComboBox* box = m_form->Combo1;
    box->showPopup();
    QAbstractItemView* view = box->view();
    // The offscreen platform exposes the list at the next event processing;
    // waiting for it the usual way would sleep at every drop-down.
    QCoreApplication::processEvents();
    // The wait is skipped when the list is already exposed after the one event processing.
    QWindow* list = view->window()->windowHandle();
    if (!(list && list->isExposed()) && !QTest::qWaitForWindowExposed(view->window()))
        fail("the isotope list did not drop down");
    const QRect item = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    if (view->window()->isVisible())
        fail("the isotope list stayed down after a choice");
    m_model.isotopeChosen(row);
    check("after a choice by mouse");
}

void SessionDriver::typeInto(ChoiceComboBox* box, const QString& text, bool leaveByTab)
{
    const bool isotopeList = box == m_form->Combo1;
    note(describe("%d characters typed into the %s list, then %s", int(text.size()),
        isotopeList ? "isotope" : "report", leaveByTab ? "Tab" : "Enter"));
    box->setFocus();
    // Half the time the whole text is selected, so typing replaces it rather than inserting at the
    // cursor.
    if (m_random() & 1)
        box->lineEdit()->selectAll();
    for (qsizetype at = 0; at < text.size();) {
        // A character outside the basic plane is typed as its surrogate pair.
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        // Each character is sent as a key event with no key code, carrying only its text.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(at, length), {});
        at += length;
    }
    QTest::keyClick(box, leaveByTab ? Qt::Key_Tab : Qt::Key_Return);
    check("after typing");
}

void SessionDriver::turnWheel(ChoiceComboBox* box, int steps)
{
    note(describe("wheel turned %d over a list", steps));
    const QPointF at(5, 5);
    // The angle delta is 120 per notch, so positive steps turn the wheel away from the user. The
    // event goes straight to the box, not through the window.
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    check("after turning the wheel");
}

void SessionDriver::pressGraph(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A held button is released first, so at most one button is ever held on the graph.
    if (graphHeld())
        releaseGraph(at);
    note(describe("graph pressed at (%d, %d)", at.x(), at.y()));
    const bool armed = m_form->Picture1->MousePointer() == MousePointerShape::Crosshair;
    const bool shownBefore = m_form->Label10->isVisible();
    QTest::mousePress(m_form->Picture1, button, modifiers, at);
    m_heldButton = button;
    const bool shown = m_form->Label10->isVisible();
    // Pressing an unarmed graph must leave the readout as it was, and a shown readout must not be
    // empty.
    if (!armed && shown != shownBefore)
        fail("a press on an unarmed graph changed the readout");
    if (shown && m_form->Label10->text().isEmpty())
        fail("the readout shows an empty label");
    check("after a press on the graph");
}

void SessionDriver::releaseGraph(QPoint at)
{
    note(describe("graph released at (%d, %d)", at.x(), at.y()));
    QTest::mouseRelease(m_form->Picture1, m_heldButton, {}, at);
    m_heldButton = Qt::NoButton;
    // Releasing the button always hides the readout.
    if (m_form->Label10->isVisible())
        fail("the readout stayed after the release");
    check("after a release on the graph");
}

void SessionDriver::takeMessages(const char* where)
{
    std::vector<std::string>& owed = m_model.owedMessages();
    // Messages must arrive in the order the model owes them, each with the critical icon. Any owed
    // message left over when this ends is a failure.
    for (; m_messagesSeen < m_services.messages.size(); ++m_messagesSeen) {
        const RecordedMessage& message = m_services.messages[m_messagesSeen];
        if (owed.empty() || owed.front() != message.text)
            fail(std::string("unexpected message \"") + message.text + "\" " + where);
        if (message.style != MessageStyle::Critical)
            fail("\"Select an isotope !\" without the critical icon");
        owed.erase(owed.begin());
    }
    if (!owed.empty())
        fail("the message \"" + owed.front() + "\" was not shown " + where);
}

void SessionDriver::checkIntervals()
{
    const RunState& state = m_form->State;
    const int n = state.IntervalCount;
    // Between two checks, IntervalCount may rise by at most one, and each rise is one close for
    // the model.
    if (n == m_model.intervalCount() + 1) {
        if (const std::string error = m_model.intervalClosed(); !error.empty())
            fail(error);
        ++closes;
    } else if (n != m_model.intervalCount()) {
        fail(describe("IntervalCount went from %d to %d", m_model.intervalCount(), n));
    }
    mostIntervals = std::max(mostIntervals, n);

    long counted = 0;
    for (int k = 0; k < IntervalSlots; ++k) {
        if (state.Counts[k] < 0)
            fail(describe("Counts(%d) is %d", k, int(state.Counts[k])));
        // Counts are summed over the closed intervals and the open one at n. Slots beyond n must
        // be empty, and only closed slots may hold a rate or mid-time.
        if (k <= n)
            counted += state.Counts[k];
        else if (state.Counts[k] != 0 || state.EmptyTime[k] != 0)
            fail(describe("interval %d beyond the open one %d holds data", k, n));
        if (k >= n && (state.Rate[k] != 0 || state.MidTime[k] != 0))
            fail(describe("interval %d, not closed, has a rate or mid-time", k));
    }
    if (counted != m_model.decaysSinceClear())
        fail(describe("the intervals hold %ld counts, the run drew %ld decays", counted,
            m_model.decaysSinceClear()));
    // Each tick hands its decays over before it waits or ends, so at a pump
    // every decay drawn so far has been handed over, once.
    if (m_services.clicksHandedTotal != decays)
        fail(describe("%ld decays handed over to the sound, %ld drawn", m_services.clicksHandedTotal, decays));
    if (state.EmptyTime[0] != 0)
        fail("the first interval does not begin at 0");
    for (int k = 0; k < n; ++k) {
        // The length is taken in double from the float times and cast back, as the run's own
        // arithmetic does, so the equalities below hold bit for bit. For example, EmptyTime 3 and
        // 4 with 7 counts give Rate 7 and MidTime 3.5.
        const float length
            = static_cast<float>(static_cast<double>(state.EmptyTime[k + 1]) - state.EmptyTime[k]);
        if (length == 0)
            fail(describe("interval %d has no length", k));
        // Closes lie whole simulated seconds apart, also where an outer run
        // goes on in the arrays of a nested one that ran out.
        if (!(length > 0.99f))
            fail(describe("interval %d lasts %g s", k, double(length)));
        if (state.Rate[k] != static_cast<float>(state.Counts[k] / static_cast<double>(length)))
            fail(describe("Rate(%d) is not its counts over its length", k));
        if (state.MidTime[k] != static_cast<float>(state.EmptyTime[k] + length / 2.0))
            fail(describe("MidTime(%d) is not the middle of its interval", k));
    }
}

void SessionDriver::check(const char* where)
{
    const Form1& form = *m_form;
    const RunState& state = form.State;
    // The flags hold True (-1) or False (0) and nothing else.
    if ((state.EmptyRequested != True && state.EmptyRequested != False)
        || (state.FinishRequested != True && state.FinishRequested != False))
        fail(std::string("a flag holds neither -1 nor 0 ") + where);
    if (state.FinishRequested != (m_model.finishRequested() ? True : False))
        fail(std::string("FinishRequested disagrees with the presses of FINISH ") + where);
    if (state.EmptyRequested == True && !m_model.emptyPending())
        fail(std::string("EmptyRequested set with no EMPTY COUNTER waiting ") + where);
    // At most IntervalSlots - 1 intervals may close, so the slot for the open interval at n always
    // exists.
    if (state.IntervalCount < 0 || state.IntervalCount > IntervalSlots - 1)
        fail(describe("IntervalCount is %d", int(state.IntervalCount)));
    if (form.runsGoingOn() != m_model.runsGoingOn())
        fail(describe("%d runs going on, the model has %d %s", form.runsGoingOn(),
            m_model.runsGoingOn(), where));

    const ButtonStates buttons = shownButtons(form);
    if (buttons != m_model.buttons())
        fail("buttons " + buttons.text() + ", the model has " + m_model.buttons().text() + " "
            + where);
    if (!form.Combo1->isEnabled() || !form.Command4->isEnabled())
        fail(std::string("the isotope list or QUIT is disabled ") + where);

    const int row = m_model.row();
    if (form.Combo1->ListIndex() != row)
        fail(describe("the isotope list is at row %d, the model at %d %s", form.Combo1->ListIndex(),
            row, where));
    // With no row chosen, the window's parameters must all be zero.
    const Isotope none{"", 0, 0, 0, 0};
    const Isotope& chosen = row >= 0 ? IsotopeTable[row] : none;
    if (state.HalfLife != chosen.HalfLife || state.XMax != chosen.XMax
        || state.XStep != chosen.XStep || state.YStep != chosen.YStep)
        fail(std::string("the isotope's parameters are not its row's ") + where);

    checkIntervals();
    if (form.Combo2->count() != m_model.reportLines())
        fail(describe("the report has %d lines, the model %d %s", form.Combo2->count(),
            m_model.reportLines(), where));
    const QString result = form.Label5->text();
    if (result.isEmpty() != m_model.resultText().empty()
        || (!result.isEmpty() && result.toStdString() != m_model.resultText()))
        fail(std::string("the result text changed outside FIT ") + where);
    // takeMessages() comes last, after every other comparison.
    takeMessages(where);
}
