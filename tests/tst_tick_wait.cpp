// The wait that holds each tick of a run to 0.01 s of the clock. On the
// desktop's own run-time services and an offscreen window: it handles an
// event as soon as it comes, never ends a tick early, blocks instead of
// spinning, ends soon after the clock shows the tick's end, lets a run
// started from inside it run and return, and leaves no wake-up set behind
// it. On the scripted clock: what each wait asks for, and a clock that jumps
// ends the wait.
#include "app/window/caption_button.h"
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "app/desktop/precise_wake_up.h"
#include "app/desktop/qt_runtime_services.h"
#include "app/runtime/local_clock.h"
#include "driver/form_fixture.h"
#include "driver/observed_services.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Clock = PreciseWakeUp::Clock;
using namespace std::chrono_literals;

constexpr long DrawsOfAFullTick = 10001;

// The desktop's services, observed as the benchmarks observe them, and
// watched: the clock readings that begin and end each tick of each run, and
// the wake-up as each wait begins and ends. A test may hold the clock still,
// which holds a tick in its wait, and may make every draw of a nested run a
// decay.
class WatchedServices : public ObservedServices {
public:
    WatchedServices()
    {
        onTickBegan = [this](Clock::time_point moment) {
            m_tickBegins = true;
            m_tickBegan = moment;
        };
    }

    struct Tick {
        int run; // 1 for the outer run, 2 for a run nested in it
        Clock::time_point began;
        float start; // TickStart
        float end; // the last reading of its wait
        bool waited; // the wait read the clock: the tick did not end in its draws
    };
    struct Wait {
        int run;
        bool wakeUpSetAtStart;
        bool wakeUpSetAtEnd;
        // When the clock first shows the reading the wait waits for, and when
        // the wait returned.
        Clock::time_point endOfTick;
        Clock::time_point ended;
        bool endedByWakeUp;
    };

    float ClockSeconds() override
    {
        // Read also while held, so that each wait still counts from the
        // real clock and blocks as long as it would.
        m_tickBegins = false;
        const float real = ObservedServices::ClockSeconds();
        m_realReading = real;
        const float now = holdClock ? heldReading : real;
        const int run = window->runsGoingOn();
        if (m_tickBegins) {
            m_openTick[run] = ticks.size();
            ticks.push_back({run, m_tickBegan, now, now, false});
        } else {
            ticks[m_openTick[run]].end = now;
            ticks[m_openTick[run]].waited = true;
        }
        return now;
    }

    float RandomUniform() override
    {
        if (nestedRunDecaysAtOnce && window->runsGoingOn() == 2)
            return 0.0f;
        return QtRuntimeServices::RandomUniform();
    }

    void waitForEvents(float reading, float mostSeconds) override
    {
        // While the clock is held the wait still counts from the real
        // reading, so that it blocks as long as it would.
        if (holdClock)
            reading = m_realReading;
        Wait wait{window->runsGoingOn(), wakeUp().isSet(), false, {}, {}, false};
        if (onWait)
            onWait();
        const double untilEndOfTick = momentClockReaches(static_cast<double>(reading) + mostSeconds)
            - secondsSinceLocalMidnight(std::chrono::system_clock::now());
        wait.endOfTick = Clock::now()
            + std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(std::max(untilEndOfTick, 0.0)));
        const long wakeUpsBefore = wakeUp().wakeUps();
        ++waitsGoingOn;
        ObservedServices::waitForEvents(reading, mostSeconds);
        --waitsGoingOn;
        wait.ended = Clock::now();
        wait.endedByWakeUp = wakeUp().wakeUps() > wakeUpsBefore;
        wait.wakeUpSetAtEnd = wakeUp().isSet();
        waits.push_back(wait);
    }

    long waitsOfRun(int run) const
    {
        return std::count_if(
            waits.begin(), waits.end(), [run](const Wait& wait) { return wait.run == run; });
    }

    const Form1* window = nullptr;
    std::function<void()> onWait; // at the start of every wait
    bool holdClock = false;
    float heldReading = 0;
    bool nestedRunDecaysAtOnce = false;

    std::vector<Tick> ticks;
    std::vector<Wait> waits; // in the order they ended
    int waitsGoingOn = 0;

private:
    bool m_tickBegins = false;
    Clock::time_point m_tickBegan;
    float m_realReading = 0;
    std::map<int, std::size_t> m_openTick; // of each run going on
};

// A tick that waited ended at the first reading 0.01 s of the clock after its
// start, or when the clock went back past midnight.
bool endedOnTime(const WatchedServices::Tick& tick)
{
    return !tick.waited || tick.end < tick.start
        || static_cast<float>(static_cast<double>(tick.end) - tick.start) >= 0.01f;
}

// The middle of `values` in size; none are empty here.
double median(std::vector<double> values)
{
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double milliseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

// An object whose handler of its own kind of event runs `onEvent`.
class EventProbe : public QObject {
public:
    static constexpr QEvent::Type Kind = static_cast<QEvent::Type>(QEvent::User + 7);
    std::function<void()> onEvent;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != Kind)
            return QObject::event(event);
        onEvent();
        return true;
    }
};

} // namespace

class tst_TickWait : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wakeUpComesAtItsLatestMoment();
    void eventArrivingDuringAWaitIsHandledBeforeItEnds();
    void ticksLastTheirTimeOfTheClockAndWaitsBlock();
    void ticksEndSoonAfterTheClockShowsTheirEnd();
    void tickWaitsOnceThoughItsCounterAsksForARepaint();
    void nestedStartInsideAWaitRunsAndReturns();
    void waitAsksForTheRestOfTheTick();
    void clockThatJumpsEndsTheWait_data();
    void clockThatJumpsEndsTheWait();

private:
    // Ba137 chosen, as before START.
    void openWindow();
    // FINISH as soon as `ticks` ticks have begun; the run ends at the top of
    // the next one.
    void finishAfterTicks(std::size_t ticks);

    std::unique_ptr<WatchedServices> services;
    std::unique_ptr<Form1> form;
    Form1* window = nullptr;
};

void tst_TickWait::init()
{
    services = std::make_unique<WatchedServices>();
}

void tst_TickWait::cleanup()
{
    form.reset();
    window = nullptr;
    services.reset();
}

void tst_TickWait::openWindow()
{
    form = std::make_unique<Form1>(*services);
    window = form.get();
    services->window = window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->Combo1->setCurrentIndex(0);
    window->Combo1_Click();
    // The recorded sound test runs these again with the clicks playing to its
    // own sound server.
    if (qEnvironmentVariableIsSet("KORVELIX_TEST_WITH_SOUND")) {
        QTest::keyClick(window->Combo1, Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(services->soundStatus().state != SoundState::Starting, 3000);
        QCOMPARE(services->soundStatus().state, SoundState::On);
    }
}

void tst_TickWait::finishAfterTicks(std::size_t ticks)
{
    services->onWait = [this, ticks] {
        if (services->ticks.size() >= ticks && window->State.FinishRequested != True)
            window->Command3_Click();
    };
}

void tst_TickWait::wakeUpComesAtItsLatestMoment()
{
    PreciseWakeUp wakeUp;
    wakeUp.setDeadline(Clock::now() + 1ms);
    const Clock::time_point moment = Clock::now() + 4ms; // replaces the first
    wakeUp.setDeadline(moment);
    while (wakeUp.wakeUps() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QVERIFY(Clock::now() >= moment);
    QCOMPARE(wakeUp.wakeUps(), 1);
    QVERIFY(!wakeUp.deadline());
    QVERIFY(!wakeUp.isSet());

    wakeUp.setDeadline(Clock::now() + 1s);
    QVERIFY(wakeUp.isSet());
    wakeUp.setDeadline(std::nullopt);
    QVERIFY(!wakeUp.isSet());
}

void tst_TickWait::eventArrivingDuringAWaitIsHandledBeforeItEnds()
{
    openWindow();
    EventProbe probe;
    int waitsAtEvent = 0;
    bool beforeWakeUp = false;
    float tickStartAtEvent = -1;
    probe.onEvent = [&] {
        waitsAtEvent = services->waitsGoingOn;
        const std::optional<Clock::time_point> wakeUpAt = services->wakeUp().deadline();
        beforeWakeUp = wakeUpAt && Clock::now() < *wakeUpAt;
        tickStartAtEvent = window->State.TickStart;
        services->holdClock = false;
        window->Command3_Click();
    };
    // In the tenth tick the clock is held still, so that the tick waits on
    // until the event has come, however late the other thread posts it.
    std::jthread poster;
    services->onWait = [&] {
        if (services->ticks.size() < 10 || poster.joinable())
            return;
        services->heldReading = window->State.TickStart;
        services->holdClock = true;
        const Clock::time_point postAt = Clock::now() + 1ms;
        poster = std::jthread([&probe, postAt] {
            std::this_thread::sleep_until(postAt);
            QCoreApplication::postEvent(&probe, new QEvent(EventProbe::Kind));
        });
    };
    QTest::mouseClick(window->Command1, Qt::LeftButton);

    QCOMPARE(waitsAtEvent, 1); // inside a wait
    QVERIFY(beforeWakeUp); // that was still to end by the clock
    QCOMPARE(tickStartAtEvent, services->heldReading); // of the tick that was held
}

void tst_TickWait::ticksLastTheirTimeOfTheClockAndWaitsBlock()
{
    openWindow();
    finishAfterTicks(60);
    QTest::mouseClick(window->Command1, Qt::LeftButton);

    QCOMPARE(services->ticks.size(), std::size_t(60));
    for (const WatchedServices::Tick& tick : services->ticks) {
        QVERIFY(tick.waited);
        QVERIFY2(endedOnTime(tick),
            qPrintable(QString("a tick ended %1 s after it began").arg(tick.end - tick.start)));
    }
    // A wait that spun on the event pump would come round thousands of times
    // a tick; one that blocks, once for each step of the clock it sees at
    // most, and once more for every event.
    QVERIFY2(services->waits.size() < 20 * services->ticks.size(),
        qPrintable(QString("%1 waits in %2 ticks")
                       .arg(services->waits.size())
                       .arg(services->ticks.size())));
    QVERIFY(services->wakeUp().wakeUps() > 0);
}

void tst_TickWait::ticksEndSoonAfterTheClockShowsTheirEnd()
{
    openWindow();
    const double stepAtStart
        = clockStep(secondsSinceLocalMidnight(std::chrono::system_clock::now()));
    finishAfterTicks(60);
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    const double step = std::max(
        stepAtStart, clockStep(secondsSinceLocalMidnight(std::chrono::system_clock::now())));

    // The shortest tick the clock can show: the fewest whole steps that make
    // 0.01 s, 11.7 ms in the morning and 15.6 ms after 18:12. Medians, so
    // that a busy machine's odd late tick does not count; the bound catches
    // a tick several times too long, and is no speed target.
    const double shortestTick = std::ceil(0.01f / step) * step * 1e3;
    std::vector<double> tickLengths;
    for (std::size_t i = 1; i < services->ticks.size(); ++i)
        tickLengths.push_back(
            milliseconds(services->ticks[i].began - services->ticks[i - 1].began));
    QVERIFY(tickLengths.size() >= 50);
    const double medianTick = median(tickLengths);
    QVERIFY2(medianTick <= shortestTick + step * 1e3 + 5,
        qPrintable(QString("median tick %1 ms, the clock's shortest %2 ms")
                       .arg(medianTick)
                       .arg(shortestTick)));

    std::vector<double> lateness;
    for (const WatchedServices::Wait& wait : services->waits)
        if (wait.endedByWakeUp)
            lateness.push_back(milliseconds(wait.ended - wait.endOfTick));
    QVERIFY2(lateness.size() >= 50, qPrintable(QString("%1 wake-ups").arg(lateness.size())));
    const double medianLateness = median(lateness);
    QVERIFY2(medianLateness <= 2,
        qPrintable(
            QString("the median wake-up came %1 ms after the tick's end").arg(medianLateness)));
}

void tst_TickWait::tickWaitsOnceThoughItsCounterAsksForARepaint()
{
    openWindow();
    finishAfterTicks(60);
    QTest::mouseClick(window->Command1, Qt::LeftButton);

    // Most ticks of Ba137 change the counter, whose label then asks for a
    // repaint; handling that request must not end the wait, which would set
    // its wake-up a second time. A wake-up a little before the clock's step
    // may still bring a second wait now and then.
    QCOMPARE(services->ticks.size(), std::size_t(60));
    const long waits = services->waitsOfRun(1);
    QVERIFY2(waits <= 66,
        qPrintable(QString("%1 waits in %2 ticks").arg(waits).arg(services->ticks.size())));
}

void tst_TickWait::nestedStartInsideAWaitRunsAndReturns()
{
    openWindow();
    std::size_t outerTickOfNested = 0;
    const auto outerTicksAfterNested = [&] {
        return std::count_if(services->ticks.begin() + outerTickOfNested + 1, services->ticks.end(),
            [](const WatchedServices::Tick& tick) { return tick.run == 1; });
    };
    services->onWait = [&] {
        const int run = window->runsGoingOn();
        if (run == 1 && outerTickOfNested == 0 && services->ticks.size() == 5) {
            outerTickOfNested = services->ticks.size() - 1;
            // A choice in the isotope list and START, from the event queue.
            QMetaObject::invokeMethod(
                window,
                [this] {
                    window->Combo1->setCurrentIndex(2);
                    window->Combo1_Click();
                    QTest::mouseClick(window->Command1, Qt::LeftButton);
                },
                Qt::QueuedConnection);
        }
        // The nested run waits through a few ticks; then its next tick's
        // draws all decay and it ends by itself.
        if (run == 2 && services->waitsOfRun(2) >= 10)
            services->nestedRunDecaysAtOnce = true;
        if (run == 1 && outerTickOfNested > 0 && outerTicksAfterNested() == 5
            && window->State.FinishRequested != True)
            window->Command3_Click();
    };
    QTest::mouseClick(window->Command1, Qt::LeftButton);

    QVERIFY(services->waitsOfRun(2) >= 10);
    QCOMPARE(window->runsGoingOn(), 0);
    // The outer run finished the tick the nested run came into, and went on.
    const WatchedServices::Tick& interrupted = services->ticks[outerTickOfNested];
    QCOMPARE(interrupted.run, 1);
    QVERIFY(interrupted.waited);
    QCOMPARE(outerTicksAfterNested(), 5);
    for (const WatchedServices::Tick& tick : services->ticks)
        QVERIFY(endedOnTime(tick));
    // Every wait leaves the wake-up unset; one of the outer run finds it so.
    for (const WatchedServices::Wait& wait : services->waits) {
        QVERIFY(!wait.wakeUpSetAtEnd);
        if (wait.run == 1)
            QVERIFY(!wait.wakeUpSetAtStart);
    }
    QVERIFY(!services->wakeUp().isSet()); // and after the run
}

void tst_TickWait::waitAsksForTheRestOfTheTick()
{
    FormFixture fixture;
    fixture.open();
    fixture.chooseIsotopeByKeys(0);
    fixture.services.nextRandom = [] { return 0.5f; };
    // A hundred seconds after midnight the clock's float steps are 7.6 us;
    // each reading moves it on by 4 ms.
    fixture.services.clock = 100;
    fixture.services.clockStep = 0.004;
    std::vector<float> asked;
    std::vector<float> countedFrom;
    fixture.services.onPump = [&](long) {
        if (fixture.services.waits > static_cast<long>(asked.size())) {
            asked.push_back(fixture.services.lastWait);
            countedFrom.push_back(fixture.services.lastWaitReading);
        }
        if (fixture.services.draws >= DrawsOfAFullTick)
            fixture.form->Command3_Click();
    };
    QTest::mouseClick(fixture.form->Command1, Qt::LeftButton);

    // Read at 4 ms and at 8 ms of the tick, the wait asks for what is left of
    // 10 ms each time; at 12 ms the tick is over.
    QCOMPARE(asked.size(), std::size_t(2));
    QVERIFY2(qAbs(asked[0] - 0.006f) < 2e-5f, qPrintable(QString::number(asked[0])));
    QVERIFY2(qAbs(asked[1] - 0.002f) < 2e-5f, qPrintable(QString::number(asked[1])));
    // Each from the reading that showed what was left.
    QCOMPARE(countedFrom, std::vector<float>({100.004f, 100.008f}));
}

void tst_TickWait::clockThatJumpsEndsTheWait_data()
{
    QTest::addColumn<double>("jump");
    QTest::addRow("daylight saving time ends") << -3600.0;
    QTest::addRow("set back by a second") << -1.0;
    QTest::addRow("daylight saving time begins") << 3600.0;
}

void tst_TickWait::clockThatJumpsEndsTheWait()
{
    QFETCH(double, jump);
    FormFixture fixture;
    fixture.open();
    fixture.chooseIsotopeByKeys(0);
    fixture.services.clock = 36000;
    fixture.services.clockStep = 0.001;
    long waitsOfFirstTick = -1;
    bool jumped = false;
    fixture.services.nextRandom = [&] {
        if (fixture.services.draws == DrawsOfAFullTick + 1)
            waitsOfFirstTick = fixture.services.waits;
        return 0.5f;
    };
    fixture.services.onPump = [&](long) {
        if (fixture.services.waits == 1 && !jumped) {
            fixture.services.clock += jump;
            jumped = true;
        }
        if (fixture.services.draws >= 2 * DrawsOfAFullTick)
            fixture.form->Command3_Click();
    };
    QTest::mouseClick(fixture.form->Command1, Qt::LeftButton);

    // The jump came in the first wait, and the next reading ended the tick.
    QCOMPARE(waitsOfFirstTick, 1);
    QCOMPARE(fixture.services.draws, 2 * DrawsOfAFullTick);
}

QTEST_MAIN(tst_TickWait)
#include "tst_tick_wait.moc"
