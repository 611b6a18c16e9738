// Start-up as the program itself starts: the application, the run-time
// services and the window, shown; timed to the window's first paint and to
// that paint's arrival at the display server, with the peak resident memory
// of the process at that point.
//
//   start_up [--raw]    --raw: "launch-ms main-ms peak-MB on-screen-ms" on one line
#include "app/window/form1.h"
#include "app/desktop/qt_runtime_services.h"
#include "app/desktop/repaints_in_requests.h"
#include "app/desktop/screen_zoom.h"
#include "figures.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t realtimeNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Ends the event loop once the window has been painted for the first time.
class FirstPaint : public QObject {
public:
    using QObject::QObject;
    Clock::time_point paintedAt;
    std::int64_t paintedAtRealtimeNs = 0;
    std::int64_t onScreenAtRealtimeNs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && paintedAtRealtimeNs == 0) {
            paintedAt = Clock::now();
            paintedAtRealtimeNs = realtimeNs();
            // By the next turn of the loop the paint has been handed to the
            // display server; a round trip to it says it has been taken in.
            // Leaves the loop without closing the window: closing it ends the program.
            QTimer::singleShot(0, qApp, [this] {
                QGuiApplication::sync();
                onScreenAtRealtimeNs = realtimeNs();
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

// The process's peak resident set, in kB, as the kernel keeps it.
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    const auto entered = Clock::now();
    sendRepaintsInTheirRequests();
    const std::unique_ptr<QApplication> application = zoomedApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVELIX"));
    QtRuntimeServices services;
    Form1 window(services);
    FirstPaint firstPaint;
    window.installEventFilter(&firstPaint);
    window.show();
    QApplication::exec();

    const double fromMain = std::chrono::duration<double>(firstPaint.paintedAt - entered).count();
    // The launching shell passes the wall-clock time at which it started us,
    // so that loading the libraries counts too.
    const char* launched = std::getenv("KORVELIX_LAUNCH_NS");
    const double fromLaunch
        = launched ? (firstPaint.paintedAtRealtimeNs - std::atoll(launched)) / 1e6 : -1;
    const double onScreen
        = launched ? (firstPaint.onScreenAtRealtimeNs - std::atoll(launched)) / 1e6 : -1;
    const double peakMb = peakResidentKb() / 1024.0;
    if (argc > 1 && !std::strcmp(argv[1], "--raw")) {
        printWithPoint("%.3f %.3f %.3f %.3f\n", fromLaunch, fromMain * 1e3, peakMb, onScreen);
        return 0;
    }
    if (launched) {
        printFigure(
            "start-up, launch to first painted window", fromLaunch, "ms", "(goal < 300 ms)");
        printFigure("start-up, launch to window taken in by the display", onScreen, "ms");
    }
    printFigure("start-up, main() to first painted window", fromMain * 1e3, "ms");
    printFigure("peak resident memory (VmHWM)", peakMb, "MB", "(goal < 80 MB)");
    return 0;
}
