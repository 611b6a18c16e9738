// SessionModel: what the window should show after each event of a user
// session, worked out from the events alone: the enabled state of the run
// buttons, the two request flags, the runs going on and the decays they have
// counted, and the messages the user is owed. A random session compares the
// real window with it after every event.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The enabled state of START, EMPTY COUNTER, FINISH and FIT.
struct ButtonStates {
    bool start = false;
    bool empty = false;
    bool finish = false;
    bool fit = false;

    // As "1010", in the order above.
    std::string text() const
    {
        return std::string{
            start ? '1' : '0', empty ? '1' : '0', finish ? '1' : '0', fit ? '1' : '0'};
    }
    bool operator==(const ButtonStates&) const = default;
};

// What a press of START leads to.
enum class StartOutcome {
    Refused, // as many runs as may be are going on: only START goes off
    NoIsotope, // the message "Select an isotope !" and no run
    Runs, // a run begins, nested inside any that are going on
};

// One run going on, as far as the model follows it.
struct ModelRun {
    long decays = 0; // decays this run has drawn
    bool exhausted = false; // it has drawn its last decay and must stop
};

class SessionModel {
public:
    // A run stops by itself after this many decays (100 of 10000 nuclei left).
    static constexpr long DecaysToExhaustion = 9900;

    explicit SessionModel(int mostRunsAtOnce) : m_mostRunsAtOnce(mostRunsAtOnce) { }

    // A choice from the isotope list, with the mouse or the arrow keys.
    void isotopeChosen(int row)
    {
        m_row = row;
        m_buttons.start = true;
        m_buttons.fit = false;
        m_reportLines = 0;
        m_resultText.clear();
    }

    // START pressed while enabled. The caller pushes nothing: a run that
    // begins is on the model's stack when this returns.
    StartOutcome startPressed()
    {
        if (static_cast<int>(m_runs.size()) >= m_mostRunsAtOnce) {
            m_buttons.start = false;
            return StartOutcome::Refused;
        }
        m_buttons.empty = true;
        m_buttons.finish = true;
        m_buttons.start = false;
        m_reportLines = 0;
        m_resultText.clear();
        m_finishRequested = false;
        m_emptyPending = false;
        if (m_row < 0) {
            m_owedMessages.push_back(SelectIsotope);
            return StartOutcome::NoIsotope;
        }
        m_decaysSinceClear = 0;
        m_intervalCount = 0;
        m_runs.push_back({});
        return StartOutcome::Runs;
    }

    // The innermost run drew; true when the draw was a decay. Returns what
    // is wrong when the run should not have drawn at all, else nothing: it is
    // called some ten thousand times a tick.
    const char* drew(bool decay)
    {
        // By size and data rather than by iterator, which the sanitizer
        // build keeps on the stack: this is the hot path of a tick.
        if (m_runs.size() == 0)
            return "a draw with no run going on";
        ModelRun& run = m_runs.data()[m_runs.size() - 1];
        if (run.exhausted)
            return "a draw after the run's last decay";
        // FINISH is read at the top of every tick, before its draws, and no
        // event is handled while they are made.
        if (m_finishRequested)
            return "a draw while FINISH stands";
        if (decay) {
            ++run.decays;
            ++m_decaysSinceClear;
            if (run.decays == DecaysToExhaustion)
                run.exhausted = true;
        }
        return nullptr;
    }

    // The innermost run's START handler returned. Returns an error text when
    // it had no reason to.
    std::string runReturned()
    {
        if (m_runs.empty())
            return "a run returned that the model never started";
        const ModelRun run = m_runs.back();
        m_runs.pop_back();
        if (run.exhausted) {
            m_buttons.finish = false;
            return {};
        }
        if (!m_finishRequested)
            return "a run returned without FINISH and before its last decay";
        return {};
    }

    // EMPTY COUNTER, once its handler has returned.
    void emptyPressed()
    {
        m_emptyPending = true;
        m_buttons.finish = true;
    }

    void finishPressed()
    {
        m_finishRequested = true;
        m_buttons.start = false;
        m_buttons.empty = false;
        m_buttons.fit = true;
    }

    // FIT pressed while enabled; the caller then tells what the fit showed.
    void fitPressed()
    {
        m_buttons.start = false;
        m_buttons.empty = false;
        m_buttons.finish = false;
    }

    // A close seen in the arrays; an error text when none was requested.
    std::string intervalClosed()
    {
        if (!m_emptyPending)
            return "an interval closed that nobody asked to close";
        m_emptyPending = false;
        ++m_intervalCount;
        ++m_reportLines;
        return {};
    }

    void resultShown(const std::string& text) { m_resultText = text; }

    // What the window should show now.
    const ButtonStates& buttons() const { return m_buttons; }
    int row() const { return m_row; }
    bool finishRequested() const { return m_finishRequested; }
    // EMPTY COUNTER was pressed and no close has served it yet.
    bool emptyPending() const { return m_emptyPending; }
    int runsGoingOn() const { return static_cast<int>(m_runs.size()); }
    long decaysOfInnermostRun() const
    {
        return m_runs.size() == 0 ? 0 : m_runs.data()[m_runs.size() - 1].decays;
    }
    long decaysSinceClear() const { return m_decaysSinceClear; }
    int intervalCount() const { return m_intervalCount; }
    int reportLines() const { return m_reportLines; }
    const std::string& resultText() const { return m_resultText; }

    // Messages the window owes the user, oldest first; the caller takes them
    // off as it sees them.
    std::vector<std::string>& owedMessages() { return m_owedMessages; }

    static constexpr const char* SelectIsotope = "Select an isotope !";
    static constexpr const char* CheckData = "Check Data !!";

private:
    int m_mostRunsAtOnce;
    ButtonStates m_buttons;
    int m_row = -1;
    bool m_finishRequested = false;
    bool m_emptyPending = false;
    long m_decaysSinceClear = 0;
    int m_intervalCount = 0;
    int m_reportLines = 0;
    std::string m_resultText;
    std::vector<ModelRun> m_runs;
    std::vector<std::string> m_owedMessages;
};
