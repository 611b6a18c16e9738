// WestonDesktop: a weston of the test's own, with its desktop shell (the panel
// at the top included), in a private runtime folder; the real program started
// as its client; screenshots of the whole output; and, where weston is nested
// in an X display, clicks and keys that reach the program through the
// compositor as a user's do.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class WestonDesktop {
public:
    enum class Backend {
        Headless, // no screen and no input: a session's compositor on its own
        NestedInX, // a window of the X display in DISPLAY, with its pointer and keyboard
    };

    explicit WestonDesktop(Backend backend);
    ~WestonDesktop();
    WestonDesktop(const WestonDesktop&) = delete;
    WestonDesktop& operator=(const WestonDesktop&) = delete;

    // Empty once weston accepts clients; otherwise why it could not start.
    QString startFailure() const { return m_startFailure; }

    // The environment of a Qt program that is to be a client of this weston,
    // on Qt's Wayland platform.
    QProcessEnvironment clientEnvironment() const;
    // Starts the program as a client on Qt's Wayland platform.
    void startProgram(const QString& path);
    QProcess& program() { return m_program; }

    // The whole output as the compositor shows it, pointer included; a null
    // image if the shot failed.
    QImage screenshot();
    // Shots until `shows` holds for one, for at most `seconds`; the last shot.
    QImage waitForScreen(const std::function<bool(const QImage&)>& shows, int seconds = 10);

    // Input through the X display weston is nested in.
    // Weston 10 moves its pointer by the differences between the X pointer's
    // places, starting from a place of its own, so the two can stand apart by
    // an offset; pressed against two opposite corners of the output, weston's
    // pointer is held at each edge and ends where the X pointer is.
    void bringThePointerIntoStep();
    void move(QPoint to);
    void click(QPoint at);
    void press(QPoint at);
    void release(QPoint at);
    void key(const QString& name);

private:
    void runXdotool(const QStringList& arguments);

    QTemporaryDir m_runtime;
    QString m_socket;
    QString m_startFailure;
    QProcess m_weston;
    QProcess m_program;
};

// Shots taken by `take` until `shows` holds for one, for at most `seconds`;
// the last shot.
QImage waitForShot(const std::function<QImage()>& take,
    const std::function<bool(const QImage&)>& shows, int seconds = 10);

// The screenshot kept under `name` in the folder wayland-screens of the
// working directory, for a person to look at.
void keepForLooking(const QImage& shot, const QString& name);

// The bounding box of the pixels that differ between two shots within `area`.
QRect changedArea(const QImage& before, const QImage& after, QRect area);
// How many pixels differ between two shots within `area`.
int countChanged(const QImage& before, const QImage& after, QRect area);
