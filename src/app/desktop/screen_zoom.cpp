#include "app/desktop/screen_zoom.h"

#include "app/desktop/zoom_arithmetic.h"

#include <QGuiApplication>
#include <QScreen>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The zoom for the primary screen that an application object sees.
double zoomForPrimaryScreen()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return 1;
    // In logical pixels: any scale the desktop or the user has set already is
    // taken out, and the zoom multiplies with it.
    const QSize logical = primary->geometry().size();
    const double ratio = primary->devicePixelRatio();
    return coveringZoom(windowZoom(logical.width(), logical.height()),
        static_cast<int>(std::lround(logical.width() * ratio)),
        static_cast<int>(std::lround(logical.height() * ratio)), ratio);
}

// The child's side: looks at the screens through an application object of its
// own, answers with the zoom, and keeps that object, and with it its
// connection to the display, until the program's own has connected: an X
// server with no client left resets itself, which a bare server takes tens of
// milliseconds over.
[[noreturn]] void lookAtTheScreens(int argc, char* argv[], int answer, int release)
{
    // The application object takes the options meant for Qt (-platform,
    // -display, …) out of the arguments it is given: it gets a copy.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    const QGuiApplication screens(count, arguments.data());
    const double zoom = zoomForPrimaryScreen();
    if (write(answer, &zoom, sizeof zoom) == sizeof zoom) {
        char byte;
        while (read(release, &byte, 1) < 0 && errno == EINTR) { }
    }
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

std::unique_ptr<QApplication> zoomedApplication(int& argc, char* argv[])
{
    // The look at the screens is made in a child process: an application
    // object leaves global state behind it (its D-Bus connections, which the
    // screen reader's bridge needs, cannot be made again in a process whose
    // first application object is gone), and none of it may reach the
    // program's own.
    int answer[2] = {-1, -1};
    int release[2] = {-1, -1};
    auto closeEnd = [](int& end) {
        if (end >= 0)
            close(end);
        end = -1;
    };
    pid_t child = -1;
    if (pipe(answer) == 0 && pipe(release) == 0)
        child = fork();
    if (child == 0) {
        closeEnd(answer[0]);
        closeEnd(release[1]);
        lookAtTheScreens(argc, argv, answer[1], release[0]);
    }
    closeEnd(answer[1]);
    closeEnd(release[0]);
    double zoom = 1;
    if (child > 0 && read(answer[0], &zoom, sizeof zoom) != sizeof zoom)
        zoom = 1; // the child found no display; the program will say so itself
    closeEnd(answer[0]);

    if (zoom > 1)
        qputenv("QT_SCALE_FACTOR",
            QByteArray::fromStdString(
                scaleFactorText(zoom, qEnvironmentVariable("QT_SCALE_FACTOR").toStdString())));
    auto application = std::make_unique<QApplication>(argc, argv);
    closeEnd(release[1]); // the child may go now
    if (child > 0)
        waitpid(child, nullptr, 0);
    return application;
}
