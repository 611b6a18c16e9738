// A seeded run with sound on, played to whatever sound server the
// environment names, and what the sound played written to a file:
//   click_run ROW SECONDS SOUND_AFTER LOG
// chooses the isotope of list row ROW, switches sound on by Ctrl+M (before
// START when SOUND_AFTER is 0, else that many seconds into the run), presses
// FINISH after SECONDS of the run and switches sound off once the last
// clicks have played. LOG gets a line "S tick decays first-frame" for each
// tick's stretch and "C tick frame audible" for each click placed, then
// "decays N", the counts the run showed, "sound STATE TROUBLE" as the sound
// stood at the run's end (numbers of SoundState and SoundTrouble), and
// "longest-tick-gap-ms T", the longest time between two ticks' starts. Ends
// with 3 where sound could not come on.
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "driver/seeded_services.h"
#include "sound/click_train.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

void pressSoundKey(Form1& form)
{
    QTest::keyClick(form.Combo1, Qt::Key_M, Qt::ControlModifier);
}

bool waitForSound(SeededServices& services)
{
    QElapsedTimer waited;
    waited.start();
    while (services.soundStatus().state == SoundState::Starting && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return services.soundStatus().state == SoundState::On;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: click_run ROW SECONDS SOUND_AFTER LOG\n");
        return 2;
    }
    const int row = std::atoi(argv[1]);
    const double seconds = std::atof(argv[2]);
    const double soundAfter = std::atof(argv[3]);

    SeededServices services;
    ClickLog log(400000);
    services.sound().recordInto(&log);
    Form1 form(services);
    form.show();
    form.Combo1->setCurrentIndex(row);
    form.Combo1_Click();

    if (soundAfter == 0) {
        pressSoundKey(form);
        if (!waitForSound(services))
            return 3;
    } else {
        QTimer::singleShot(static_cast<int>(soundAfter * 1000), &form, [&] { pressSoundKey(form); });
    }
    QTimer::singleShot(static_cast<int>(seconds * 1000), &form, [&] { form.Command3_Click(); });
    ObservedServices::Clock::time_point lastTick{};
    std::chrono::duration<double, std::milli> longestGap{};
    services.onTickBegan = [&](ObservedServices::Clock::time_point began) {
        if (lastTick != ObservedServices::Clock::time_point{})
            longestGap = std::max<std::chrono::duration<double, std::milli>>(longestGap, began - lastTick);
        lastTick = began;
    };
    form.Command1_Click();
    services.onTickBegan = nullptr;
    const SoundStatus atEnd = services.soundStatus();
    if (atEnd.state == SoundState::Starting || atEnd.state == SoundState::Off)
        return 3;
    // The last ticks are still in the ring and the stream's buffer.
    QTest::qWait(400);
    if (atEnd.state == SoundState::On)
        pressSoundKey(form);

    std::FILE* out = std::fopen(argv[4], "w");
    if (out == nullptr)
        return 2;
    for (const PlayedStretch& stretch : log.stretches)
        std::fprintf(out, "S %u %u %llu\n", stretch.tick, stretch.count,
                     static_cast<unsigned long long>(stretch.firstFrame));
    for (const ScheduledClick& click : log.clicks)
        std::fprintf(out, "C %u %llu %d\n", click.tick, static_cast<unsigned long long>(click.frame),
                     click.audible ? 1 : 0);
    std::fprintf(out, "decays %d\n", static_cast<int>(form.State.Counts[0]));
    std::fprintf(out, "sound %d %d\n", static_cast<int>(atEnd.state), static_cast<int>(atEnd.trouble));
    std::fprintf(out, "longest-tick-gap-ms %.1f\n", longestGap.count());
    std::fclose(out);
    return 0;
}
