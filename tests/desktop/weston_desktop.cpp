/*
 * Runs a private weston compositor for tests and drives it from outside. The constructor starts
 * weston in a temporary runtime folder and waits for its socket file to appear; if it never does,
 * the reason goes into m_startFailure. The program under test and the screenshooter are then
 * started with that folder and socket in their environment. Input goes through xdotool to the X
 * display, and screenshots are written to a "shots" subfolder, read back and deleted. The free
 * functions poll for a wanted shot and compare two shots pixel by pixel. The destructor stops the
 * program before weston.
 */
#include "weston_desktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

constexpr int StartSeconds = 10;
constexpr QPoint TopLeft(0, 0);
constexpr QPoint BottomRight(1023, 767); // the output's last pixel, at --width and --height

} // namespace

WestonDesktop::WestonDesktop(Backend backend) :
    m_socket(QStringLiteral("korvelix-test-%1").arg(QCoreApplication::applicationPid()))
{
    // Wayland wants its runtime folder to be the user's alone.
    QFile::setPermissions(
        m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // screenshot() reads whatever PNG is in this folder, so it is created empty here and written
    // to by no one but the shooter.
    QDir(m_runtime.path()).mkdir(QStringLiteral("shots"));

    // Width and height are BottomRight plus one, so 1024 by 768, which keeps BottomRight on the
    // output's last pixel.
    QStringList arguments{backend == Backend::Headless
            ? QStringLiteral("--backend=headless-backend.so")
            : QStringLiteral("--backend=x11-backend.so"),
        "--socket=" + m_socket, "--width=" + QString::number(BottomRight.x() + 1),
        "--height=" + QString::number(BottomRight.y() + 1), QStringLiteral("--use-pixman"),
        QStringLiteral("--shell=desktop-shell.so"),
        // The screenshot interface is open only to a weston run with --debug.
        QStringLiteral("--debug"),
        // No screen lock in a slow run, and no weston.ini of the machine.
        QStringLiteral("--idle-time=0"), QStringLiteral("--no-config"),
        "--log=" + m_runtime.filePath(QStringLiteral("weston.log"))};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    m_weston.setProcessEnvironment(environment);
    m_weston.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_weston.start(QStringLiteral("weston"), arguments);
    // A launch failure returns with m_startFailure set, and the socket is never looked for.
    if (!m_weston.waitForStarted()) {
        m_startFailure = QStringLiteral("there is no weston to run (Debian package weston)");
        return;
    }
    // Weston creates this socket file in XDG_RUNTIME_DIR when it is ready. It is polled every 50
    // ms for at most 10 seconds, and the wait ends early if weston exits.
    const QString socket = m_runtime.filePath(m_socket);
    const QDeadlineTimer deadline(StartSeconds * 1000);
    while (!QFileInfo::exists(socket)) {
        if (m_weston.state() != QProcess::Running || deadline.hasExpired()) {
            QFile log(m_runtime.filePath(QStringLiteral("weston.log")));
            log.open(QIODevice::ReadOnly);
            // Only the last 600 bytes of the log go into the failure message.
            m_startFailure = QStringLiteral("weston did not start: ")
                + QString::fromLocal8Bit(log.readAll().right(600));
            return;
        }
        QThread::msleep(50);
    }
}

WestonDesktop::~WestonDesktop()
{
    // The program is stopped before weston. Each process gets terminate(), then kill() if it is
    // still running after 5 seconds.
    for (QProcess* process : {&m_program, &m_weston}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished();
        }
    }
}

QProcessEnvironment WestonDesktop::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    return environment;
}

void WestonDesktop::startProgram(const QString& path)
{
    m_program.setProcessEnvironment(clientEnvironment());
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start(path, {});
}

QImage WestonDesktop::screenshot()
{
    const QDir shots(m_runtime.filePath(QStringLiteral("shots")));
    QProcess shooter;
    // This is the client environment without QT_QPA_PLATFORM, plus XDG_PICTURES_DIR pointing at
    // the shots folder, where the shooter writes.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
    environment.insert(QStringLiteral("XDG_PICTURES_DIR"), shots.path());
    shooter.setProcessEnvironment(environment);
    shooter.setProcessChannelMode(QProcess::ForwardedChannels);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    // A 10-second timeout or a non-zero exit gives a null image, which waitForShot treats as not
    // yet shown.
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return {};
    // The shooter names its file by the time of day; it is the only one there.
    const QStringList files = shots.entryList({QStringLiteral("*.png")}, QDir::Files);
    // Zero PNGs or several both give a null image. Removing each file after reading leaves at most
    // one per call.
    if (files.size() != 1)
        return {};
    // Converted to RGB32 so that pixel() values from different shots compare like with like.
    const QImage shot = QImage(shots.filePath(files.front())).convertToFormat(QImage::Format_RGB32);
    QFile::remove(shots.filePath(files.front()));
    return shot;
}

QImage WestonDesktop::waitForScreen(const std::function<bool(const QImage&)>& shows, int seconds)
{
    return waitForShot([this] { return screenshot(); }, shows, seconds);
}

QImage waitForShot(const std::function<QImage()>& take,
    const std::function<bool(const QImage&)>& shows, int seconds)
{
    const QDeadlineTimer deadline(seconds * 1000);
    QImage shot = take();
    // take() always runs at least once, so with seconds of 0 a single shot comes back. The
    // returned shot may be null or may fail `shows`, so callers must check it.
    while (!(!shot.isNull() && shows(shot)) && !deadline.hasExpired()) {
        QThread::msleep(100);
        shot = take();
    }
    return shot;
}

void WestonDesktop::bringThePointerIntoStep()
{
    // Wherever the two pointers start, weston's is not left of or above the X
    // pointer once both are at the top left; the bottom right then holds it
    // at the X pointer's place.
    move(TopLeft);
    move(BottomRight);
}

void WestonDesktop::move(QPoint to)
{
    runXdotool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
}

void WestonDesktop::click(QPoint at)
{
    // The move and the click happen in one xdotool run, so the pointer is at `at` before button 1
    // goes down.
    runXdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
        QStringLiteral("click"), QStringLiteral("1")});
}

void WestonDesktop::press(QPoint at)
{
    runXdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
        QStringLiteral("mousedown"), QStringLiteral("1")});
}

void WestonDesktop::release(QPoint at)
{
    runXdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
        QStringLiteral("mouseup"), QStringLiteral("1")});
}

void WestonDesktop::key(const QString& name)
{
    runXdotool({QStringLiteral("key"), name});
}

void WestonDesktop::runXdotool(const QStringList& arguments)
{
    // execute() blocks until xdotool exits, so each input is done before the call returns; its
    // exit status is not checked.
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

void keepForLooking(const QImage& shot, const QString& name)
{
    // The path is relative to the current working directory, and mkpath also returns true when the
    // folder already exists.
    QDir().mkpath(QStringLiteral("wayland-screens"));
    shot.save(QStringLiteral("wayland-screens/%1.png").arg(name));
}

QRect changedArea(const QImage& before, const QImage& after, QRect area)
{
    QRect changed;
    // Both edges are inclusive, as QRect's right() and bottom() are, so `area` has to lie inside
    // both images.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

int countChanged(const QImage& before, const QImage& after, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += before.pixel(x, y) != after.pixel(x, y);
    return count;
}
