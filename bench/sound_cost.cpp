// What the counter's clicks cost: a Ba137 run of SECONDS (60 unless given)
// on the desktop's services, with sound off or, given --sound, switched on by
// Ctrl+M before START and played to whatever sound server the environment
// names. Prints the share of one core the process used during the run, the
// libraries mapped into it before the run and after it, and the process's
// peak memory. bench/run-sound.sh runs it both ways beside a sound server of
// its own and adds the server's share.
//
//   sound_cost [--sound] [SECONDS]
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "driver/observed_services.h"
#include "figures.h"
#include "process_cpu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <set>

namespace {

// The shared libraries mapped into this process.
int mappedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    std::set<QByteArray> libraries;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int path = line.indexOf('/');
        if (path >= 0 && line.contains(".so"))
            libraries.insert(line.mid(path));
    }
    return static_cast<int>(libraries.size());
}

double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    bool sound = false;
    double seconds = 60;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sound") == 0)
            sound = true;
        else
            seconds = std::atof(argv[i]);
    }
    ObservedServices services;
    Form1 form(services);
    form.show();
    form.Combo1->setCurrentIndex(0);
    form.Combo1_Click();
    const int librariesBefore = mappedLibraries();
    if (sound) {
        QTest::keyClick(form.Combo1, Qt::Key_M, Qt::ControlModifier);
        QElapsedTimer waited;
        waited.start();
        while (services.soundStatus().state == SoundState::Starting && waited.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (services.soundStatus().state != SoundState::On) {
            std::fprintf(stderr, "sound did not come on\n");
            return 1;
        }
    }
    QTimer::singleShot(static_cast<int>(seconds * 1000), &form, [&] { form.Command3_Click(); });
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    form.Command1_Click();
    const double cpu = processCpuSeconds() - cpuBefore;
    const double wallSeconds = wall.elapsed() / 1000.0;
    if (sound && services.soundStatus().state != SoundState::On) {
        std::fprintf(stderr, "sound stopped during the run\n");
        return 1;
    }
    printFigure(sound ? "share of one core, sound on" : "share of one core, sound off",
                100 * cpu / wallSeconds, "%", "");
    printFigure("shared libraries mapped before the run", librariesBefore, "", "");
    printFigure("shared libraries mapped after the run", mappedLibraries(), "", "");
    printFigure("peak resident memory (VmHWM)", peakMegabytes(), "MB", "");
    return 0;
}
