// Start-up as the program itself starts: the application, the run-time
// services and the window, shown; timed to the window's first paint, with the
// peak resident memory of the process at that point.
//
//   start_up [--raw]    --raw: "launch-ms main-ms peak-MB" on one line
#include "app/form1.h"
#include "app/qt_runtime_services.h"
#include "app/screen_zoom.h"
#include "figures.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

// Ends the event loop once the window has been painted for the first time.
class FirstPaint : public QObject {
public:
    using QObject::QObject;
    Clock::time_point paintedAt;
    std::int64_t paintedAtRealtimeNs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && paintedAtRealtimeNs == 0) {
            paintedAt = Clock::now();
            paintedAtRealtimeNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::system_clock::now().time_since_epoch())
                                      .count();
            // Leaves the loop without closing the window: closing it ends the program.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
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
    const double peakMb = peakResidentKb() / 1024.0;
    if (argc > 1 && !std::strcmp(argv[1], "--raw")) {
        std::printf("%.3f %.3f %.3f\n", fromLaunch, fromMain * 1e3, peakMb);
        return 0;
    }
    if (launched)
        printFigure(
            "start-up, launch to first painted window", fromLaunch, "ms", "(goal < 300 ms)");
    printFigure("start-up, main() to first painted window", fromMain * 1e3, "ms");
    printFigure("peak resident memory (VmHWM)", peakMb, "MB", "(goal < 80 MB)");
    return 0;
}
