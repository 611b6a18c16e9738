#include "app/screen_zoom.h"

#include "app/window_zoom.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <vector>

void zoomToPrimaryScreen(int argc, char* argv[])
{
    double zoom = 1;
    {
        // The application object takes the options meant for Qt (-platform,
        // -display, …) out of the arguments it is given: it gets a copy, so
        // that the program's own application object sees them too.
        std::vector<char*> arguments(argv, argv + argc);
        arguments.push_back(nullptr);
        int count = argc;
        const QGuiApplication screens(count, arguments.data());
        // In logical pixels: any scale the desktop or the user has set
        // already is taken out, and the zoom multiplies with it.
        if (const QScreen* primary = QGuiApplication::primaryScreen()) {
            const QSize logical = primary->geometry().size();
            const double ratio = primary->devicePixelRatio();
            zoom = coveringZoom(windowZoom(logical.width(), logical.height()),
                static_cast<int>(std::lround(logical.width() * ratio)),
                static_cast<int>(std::lround(logical.height() * ratio)), ratio);
        }
    }
    if (zoom > 1)
        qputenv("QT_SCALE_FACTOR",
            QByteArray::fromStdString(
                scaleFactorText(zoom, qEnvironmentVariable("QT_SCALE_FACTOR").toStdString())));
}
