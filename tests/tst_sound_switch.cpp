// The Sound entry and Ctrl+M on scripted services: where the entry stands,
// what switching says, how the entry shows sound that cannot come on or went
// away, that a run hands every tick's decays over while sound is on, and that
// sound leaves the run's draws and figures as they are.
#include "driver/form_fixture.h"

#include <QAction>
#include <QMenu>

#include <cstdint>
#include <numeric>
#include <tuple>
#include <vector>

namespace {

// Every 3001st draw decays: a few decays a tick, not the same in each.
float everyFewThousandthDraw(long& draw)
{
    return draw++ % 3001 == 0 ? 0.0f : 0.5f;
}

// The decays of each of the first `ticks` ticks under that script, and the
// draws they take: each tick draws once for every nucleus left, plus one.
std::vector<int> decaysOfTicks(int ticks, long& draws)
{
    std::vector<int> decays;
    std::int32_t remaining = 10000;
    long draw = 0;
    for (int tick = 0; tick < ticks; ++tick) {
        int inTick = 0;
        for (std::int32_t i = 0; i <= remaining; ++i)
            inTick += everyFewThousandthDraw(draw) == 0.0f ? 1 : 0;
        remaining -= inTick;
        decays.push_back(inTick);
    }
    draws = draw;
    return decays;
}

} // namespace

class tst_SoundSwitch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fixture.close(); }

    void entryFollowsTheCopiesOffAndEnabled();
    void ctrlMAndTheEntrySwitchSoundAndSaySo();
    void entrySaysWhyThereIsNoSound_data();
    void entrySaysWhyThereIsNoSound();
    void soundLostWhileOnUnchecksTheEntry();
    void runHandsOverEachTicksDecaysWhileSoundIsOn();
    void clicksFollowANestedRun();
    void soundLeavesTheRunsDrawsAndFiguresAsTheyAre();

private:
    Form1& form() { return *fixture.form; }
    void pressCtrlM() { QTest::keyClick(form().Combo1, Qt::Key_M, Qt::ControlModifier); }
    // Runs Ba137 with the scripted draws and FINISH once `ticks` ticks
    // have drawn; `duringPump` runs at each pump before that.
    void runTicks(int ticks, const std::function<void(long pump)>& duringPump = nullptr);
    FormFixture fixture;
};

void tst_SoundSwitch::init()
{
    fixture.open();
}

void tst_SoundSwitch::runTicks(int ticks, const std::function<void(long pump)>& duringPump)
{
    long drawsOfTicks = 0;
    decaysOfTicks(ticks, drawsOfTicks);
    fixture.services.nextRandom = [draw = 0L]() mutable { return everyFewThousandthDraw(draw); };
    const long drawsBefore = fixture.services.draws;
    fixture.services.onPump = [&, drawsOfTicks, drawsBefore](long pump) {
        if (duringPump)
            duringPump(pump);
        if (fixture.services.draws - drawsBefore >= drawsOfTicks
            && form().State.FinishRequested != True)
            form().Command3_Click();
    };
    fixture.chooseIsotopeByKeys(0);
    form().Command1_Click();
    fixture.services.onPump = nullptr;
}

void tst_SoundSwitch::entryFollowsTheCopiesOffAndEnabled()
{
    const QList<QAction*> entries = form().windowMenu()->actions();
    QCOMPARE(entries.size(), 7); // the class's two entries come after the Sound entry
    QCOMPARE(entries[0]->text(), QStringLiteral("Copy data"));
    QVERIFY(entries[2]->isSeparator());
    QAction* sound = entries[3];
    QCOMPARE(sound, form().soundEntry());
    QCOMPARE(sound->text(), QStringLiteral("Sound"));
    QVERIFY(sound->isCheckable());
    QVERIFY(!sound->isChecked());
    QVERIFY(sound->isEnabled());
    QCOMPARE(sound->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    // Nothing asked of the sound before the pupil asks.
    QVERIFY(fixture.services.soundSwitches.empty());
}

void tst_SoundSwitch::ctrlMAndTheEntrySwitchSoundAndSaySo()
{
    pressCtrlM();
    QCOMPARE(fixture.services.sound.state, SoundState::On);
    QVERIFY(form().soundEntry()->isChecked());
    QCOMPARE(fixture.services.announcements.back(), std::string("sound on"));

    // The entry, chosen in the open menu, switches it back.
    form().windowMenu()->popup(form().mapToGlobal(QPoint(10, 10)));
    form().soundEntry()->trigger();
    QCOMPARE(fixture.services.sound.state, SoundState::Off);
    QVERIFY(!form().soundEntry()->isChecked());
    QCOMPARE(fixture.services.announcements.back(), std::string("sound off"));

    pressCtrlM();
    QCOMPARE(fixture.services.soundSwitches, (std::vector<bool>{true, false, true}));
    QVERIFY(form().soundEntry()->isChecked());
}

void tst_SoundSwitch::entrySaysWhyThereIsNoSound_data()
{
    QTest::addColumn<SoundTrouble>("trouble");
    QTest::addColumn<QString>("entry");
    QTest::addRow("no plugin") << SoundTrouble::NoPlugin << "Sound (not installed)";
    QTest::addRow("no server") << SoundTrouble::NoServer << "Sound (no sound server)";
    QTest::addRow("hung server") << SoundTrouble::NotAnswering << "Sound (sound server not answering)";
}

void tst_SoundSwitch::entrySaysWhyThereIsNoSound()
{
    QFETCH(SoundTrouble, trouble);
    QFETCH(QString, entry);
    fixture.services.soundTroubleAtStart = trouble;

    pressCtrlM();

    QAction* sound = form().soundEntry();
    QCOMPARE(sound->text(), entry);
    QVERIFY(!sound->isEnabled());
    QVERIFY(!sound->isChecked());
    QCOMPARE(QString::fromStdString(fixture.services.announcements.back()), entry);
    // Once there is no sound, the key asks for none again.
    pressCtrlM();
    QCOMPARE(fixture.services.soundSwitches, std::vector<bool>{true});
}

void tst_SoundSwitch::soundLostWhileOnUnchecksTheEntry()
{
    pressCtrlM();
    fixture.services.changeSound({SoundState::Unavailable, SoundTrouble::ServerGone});
    QCOMPARE(form().soundEntry()->text(), QStringLiteral("Sound (sound server gone)"));
    QVERIFY(!form().soundEntry()->isEnabled());
    QVERIFY(!form().soundEntry()->isChecked());
}

void tst_SoundSwitch::runHandsOverEachTicksDecaysWhileSoundIsOn()
{
    long draws = 0;
    const std::vector<int> decays = decaysOfTicks(30, draws);

    runTicks(30);
    QVERIFY2(fixture.services.clicksHanded.empty(), "clicks handed over with sound off");

    pressCtrlM();
    runTicks(30);
    QCOMPARE(fixture.services.clicksHanded, decays);
    QCOMPARE(form().State.Counts[0], static_cast<std::int16_t>(std::accumulate(decays.begin(), decays.end(), 0)));

    // Switched off during a run, the clicks stop at once.
    fixture.services.clicksHanded.clear();
    runTicks(30, [&](long) {
        if (fixture.services.sound.state == SoundState::On)
            pressCtrlM();
    });
    QVERIFY(fixture.services.clicksHanded.empty());
}

void tst_SoundSwitch::clicksFollowANestedRun()
{
    pressCtrlM();
    fixture.services.nextRandom = [draw = 0L]() mutable { return everyFewThousandthDraw(draw); };
    int outerTicks = 0;
    std::vector<std::int16_t> counterAtEachTick;
    fixture.services.onPump = [&](long) {
        if (form().runsGoingOn() == 1 && form().State.FinishRequested != True) {
            if (++outerTicks == 20) {
                form().Command1_Click(); // the inner run, until FINISH ends both
                return;
            }
        }
        if (form().runsGoingOn() == 2 && fixture.services.clicksHanded.size() >= 60)
            form().Command3_Click();
    };
    fixture.chooseIsotopeByKeys(0);
    form().Command1_Click();
    fixture.services.onPump = nullptr;
    // Both runs' ticks handed over, each once: the inner run cleared the
    // counts it started from, so only the total can tell.
    const int handed = std::accumulate(fixture.services.clicksHanded.begin(),
                                       fixture.services.clicksHanded.end(), 0);
    QCOMPARE(handed, static_cast<int>(fixture.services.draws / 3001 + (fixture.services.draws % 3001 ? 1 : 0)));
}

void tst_SoundSwitch::soundLeavesTheRunsDrawsAndFiguresAsTheyAre()
{
    const auto experiment = [this](bool sound) {
        fixture.close();
        fixture.open();
        if (sound)
            pressCtrlM();
        fixture.chooseIsotopeByKeys(2);
        runWithCloses(form(), fixture.services, 400, QStringLiteral("3  s"));
        return std::make_tuple(fixture.services.draws, form().State.Counts, form().State.EmptyTime,
                               form().State.Rate, form().Label4->text(), form().Label2->text());
    };
    const auto withoutSound = experiment(false);
    const auto withSound = experiment(true);
    QVERIFY(!fixture.services.clicksHanded.empty());
    QVERIFY(withSound == withoutSound);
}

QTEST_MAIN(tst_SoundSwitch)
#include "tst_sound_switch.moc"
