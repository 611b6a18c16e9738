// Form1: the one window of the program. It owns the run state and every
// control, and its handlers are the whole behaviour of the program; each
// subsystem's folder defines the handlers that belong to it.
#pragma once

#include "app/runtime/run_state.h"
#include "experiment/measurement_table.h"

#include <QWidget>

#include <array>
#include <cstdint>

class CaptionButton;
class ChoiceComboBox;
class GraphLabel;
class Panel;
class PlotSurface;
class QGroupBox;
class QLabel;
class QAction;
class QMenu;
class RuntimeServices;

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

    // The control tree, named as the layout names it.
    Panel* Frame1;
    ChoiceComboBox* Combo1;
    QGroupBox* Frame2;
    QLabel* Label2;
    QLabel* Label4;
    CaptionButton* Command1;
    CaptionButton* Command2;
    CaptionButton* Command3;
    CaptionButton* Command5;
    QGroupBox* Frame3;
    QLabel* Label5;
    CaptionButton* Command4;
    QGroupBox* Frame4;
    QLabel* Label1;
    ChoiceComboBox* Combo2;
    PlotSurface* Picture1;
    GraphLabel* Label10;
    GraphLabel* Label8;
    GraphLabel* Label3;
    std::array<GraphLabel*, 4> Label6;
    std::array<GraphLabel*, 4> Label7;
    QLabel* Label9;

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
    // The menu of both copies that the Menu key and Shift+F10 open; it ends
    // with the Sound entry.
    QMenu* copyMenu() const { return m_copyMenu; }
    // Ctrl+M and the menu's Sound entry: the counter's clicks on or off.
    void switchSound();
    QAction* soundEntry() const { return m_soundEntry; }

    // How many decay runs may be going on at once, one nested inside another.
    static constexpr int MostRunsAtOnce = 3;
    int runsGoingOn() const { return m_runsGoingOn; }

protected:
    // The window offers no way to close it but QUIT; a close from the desktop
    // (a window manager's key, the end of the session) ends the program the
    // same way, rather than leave a run counting in a hidden window.
    void closeEvent(QCloseEvent* event) override;
    // The copy keys, the menu keys and the counter's key, seen before
    // whichever control has the focus, and every context-menu event of the
    // window, which is dropped.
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
    void buildCopyMenu();
    void openCopyMenu();
    void buildSoundEntry();
    // Shows the sound's status in its entry: checked while on, and disabled,
    // saying why, once there is no sound.
    void showSound();
    // Says what the pupil did or what came out to the screen reader.
    void say(const QString& words);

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
    QMenu* m_copyMenu = nullptr;
    QAction* m_soundEntry = nullptr;
    // The fit Label5 shows; copied only while it shows one.
    ShownFit m_shownFit{};
};
