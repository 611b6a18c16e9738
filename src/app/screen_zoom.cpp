#include "app/screen_zoom.h"

#include "app/window_zoom.h"

#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

#include <cmath>
#include <vector>

namespace {

// The zoom for the primary screen, as a short-lived application object finds
// it. `argc` and `argv` are only read.
double zoomForPrimaryScreen(int argc, char* argv[], xcb_connection_t*& holdingTheXServer)
{
    // The application object takes the options meant for Qt (-platform,
    // -display, …) out of the arguments it is given: it gets a copy, so
    // that the program's own application object sees them too.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    const QGuiApplication screens(count, arguments.data());
    // An X server with no client left resets itself, which a bare server
    // takes tens of milliseconds over: a connection of our own keeps it from
    // doing so between this object's leaving and the program's arriving.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        holdingTheXServer = xcb_connect(nullptr, nullptr);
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

} // namespace

std::unique_ptr<QApplication> zoomedApplication(int& argc, char* argv[])
{
    xcb_connection_t* holdingTheXServer = nullptr;
    const double zoom = zoomForPrimaryScreen(argc, argv, holdingTheXServer);
    if (zoom > 1)
        qputenv("QT_SCALE_FACTOR",
            QByteArray::fromStdString(
                scaleFactorText(zoom, qEnvironmentVariable("QT_SCALE_FACTOR").toStdString())));
    auto application = std::make_unique<QApplication>(argc, argv);
    if (holdingTheXServer)
        xcb_disconnect(holdingTheXServer);
    return application;
}
