// Form1: the one window of the program. It owns the run state and every
// control, and its handlers are the whole behaviour of the program; each
// subsystem's folder defines the handlers that belong to it.
#pragma once

#include "analysis/fit_result.h"
#include "app/runtime/run_state.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

class CaptionButton;
class ChoiceComboBox;
class ClassDelivery;
class GraphLabel;
class Panel;
class PlotSurface;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class RuntimeServices;

// What a key of the window, or an entry of its menu, does.
enum class WindowAction {
    CopyData,
    CopyGraph,
    SwitchSound,
    SendToClass,
    OpenClassResults,
    OpenMenu,
    SayCounter,
};

class Form1 : public QWidget {
    Q_OBJECT

public:
    // Builds the control tree and runs Load; the caller shows the window.
    explicit Form1(RuntimeServices& services, QWidget* parent = nullptr);

    RunState State;

    // The window's outer size, frame included, in twips; QWidget's width() and
    // height() are the client area's, in pixels.
    float Width() const;
    float Height() const;
    void setWidth(float twips);
    void setHeight(float twips);

    // The control tree, named as the layout names it; the names are fixed,
    // so each says here what it is.
    Panel* Frame1; // the panel, centred on the screen, that holds every control
    ChoiceComboBox* Combo1; // the isotope list
    QGroupBox* Frame2; // the counter's frame, with the run's buttons
    QLabel* Label2; // the elapsed whole simulated seconds, "123  s"
    QLabel* Label4; // the counts of the open counting interval
    CaptionButton* Command1; // START
    CaptionButton* Command2; // EMPTY COUNTER
    CaptionButton* Command3; // FINISH
    CaptionButton* Command5; // FIT
    QGroupBox* Frame3; // the result's frame, "t 1/2   [s]"
    QLabel* Label5; // the result, "149.5 +- 4.0", empty while no fit is shown
    CaptionButton* Command4; // QUIT
    QGroupBox* Frame4; // the report's frame
    QLabel* Label1; // the report's column header, "t [s]    counts"
    ChoiceComboBox* Combo2; // the report: a line per closed interval
    PlotSurface* Picture1; // the graph
    GraphLabel* Label10; // the readout under the mouse: the fitted equation or an axis value
    GraphLabel* Label8; // the time axis's title
    GraphLabel* Label3; // the rate axis's title
    std::array<GraphLabel*, 4> Label6; // the time axis's values
    std::array<GraphLabel*, 4> Label7; // the rate axis's values
    QLabel* Label9; // the program's title

    // Handlers, called by the toolkit; public so that tests can call them as
    // the toolkit does.
    void Form_Load();
    void Combo1_Click();
    void Command1_Click(); // START
    void Command2_Click(); // EMPTY COUNTER
    void Command3_Click(); // FINISH
    void Command4_Click(); // QUIT
    void Command5_Click(); // FIT
    void Picture1_MouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void Picture1_MouseUp(std::int16_t button, std::int16_t shift, float x, float y);

    // Ctrl+C: the closed intervals, and the fit once shown, onto the
    // desktop's clipboard as a table for a spreadsheet or a document.
    void copyData();
    // Ctrl+Shift+C: the graph as it is drawn now, at the screen's device
    // pixels, onto the clipboard as a picture.
    void copyGraph();
    // Ctrl+Return: the result FIT shows, sent to the class view on the
    // projector; the window says the number the view gave it.
    void sendToClass();
    // The teacher's class view, opened as a program of its own.
    void openClassResults();
    // The menu that the Menu key and Shift+F10 open: the copies, Sound, and
    // the class's entries.
    QMenu* windowMenu() const { return m_windowMenu; }
    // Ctrl+M and the menu's Sound entry: the counter's clicks on or off.
    void switchSound();
    QAction* soundEntry() const { return m_soundEntry; }

    // The fit Label5 shows, none while it shows none.
    const std::optional<FitResult>& shownFit() const { return m_shownFit; }

    // How many decay runs may be going on at once, one nested inside another.
    static constexpr int MostRunsAtOnce = 3;
    int runsGoingOn() const { return m_runsGoingOn; }

protected:
    // The window offers no way to close it but QUIT; a close from the desktop
    // (a window manager's key, the end of the session) ends the program the
    // same way, rather than leave a run counting in a hidden window.
    void closeEvent(QCloseEvent* event) override;
    // The window's keys, seen before whichever control has the focus, and
    // every context-menu event of the window, which is dropped.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The control tree of the layout, one frame at a time.
    void buildControls();
    void buildIsotopeList();
    void buildCounterFrame();
    void buildResultFrame();
    void buildReportFrame();
    void buildGraph();
    void setTabOrders();
    void connectHandlers();
    void buildWindowMenu();
    void openWindowMenu();
    void doWindowAction(WindowAction action);
    void buildSoundEntry();
    // Shows the sound's status in its entry: checked while on, and disabled,
    // saying why, once there is no sound.
    void showSound();
    // Says what the pupil did or what came out to the screen reader.
    void say(const QString& words);
    // Shows a fit's result in Label5, or clears it, and keeps it for the copy
    // and the graph's description.
    void showFit(const std::optional<FitResult>& fit);

    // Holds the tick that began at TickStart to at least `seconds` of the
    // clock, handling events while it waits.
    void WaitTick(float seconds);
    // Closes the open counting interval at the run's simulated time: a point,
    // its error bar and a report line.
    void closeInterval(float simTime);
    // Clears the graph and draws its axes, grid and value labels for the
    // run's scale.
    void DrawAxes();
    // Fits the closed intervals 0..p, draws the curve and the half-life
    // marks, and shows the result.
    void FitDecay(std::int16_t p);

    RuntimeServices& m_services;
    int m_runsGoingOn = 0;
    QMenu* m_windowMenu = nullptr;
    QAction* m_soundEntry = nullptr;
    std::optional<FitResult> m_shownFit;
    // Rows of IsotopeTable: the one chosen last, and the one START took for
    // the run whose intervals the arrays hold, which a choice during that run
    // does not change.
    std::optional<std::size_t> m_chosenIsotope;
    std::optional<std::size_t> m_runIsotope;
    // Made at the first Send to class: no socket before.
    ClassDelivery* m_classDelivery = nullptr;
    // The id the run's result goes to the class with, drawn at its first
    // send and forgotten at START: FIT again on the same run gives the same
    // result, which a view counts once.
    std::optional<std::uint64_t> m_resultId;
};
