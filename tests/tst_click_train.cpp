// The counter's loudspeaker without a sound server: the ring a run hands its
// ticks over by, and the click train that plays them, with its dead time.
#include "sound/click_train.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ClickTiming;

class tst_ClickTrain : public QObject {
    Q_OBJECT

private slots:
    void ringHandsTicksOverInOrderAndLosesThemWhenFull();
    void eachTickPlaysItsClicksInAStretchOfItsOwn();
    void deadTimeKeepsExactlyTheClicksItLeaves_data();
    void deadTimeKeepsExactlyTheClicksItLeaves();
    void peakStaysBelowMinusTwelveDecibelsHoweverDense();
};

void tst_ClickTrain::ringHandsTicksOverInOrderAndLosesThemWhenFull()
{
    ClickRing ring;
    for (std::uint32_t count = 0; count < ClickRing::Capacity; ++count)
        QVERIFY(ring.push(count + 10));
    QVERIFY2(!ring.push(99), "a full ring took a tick");
    TickClicks tick{};
    QVERIFY(ring.pop(tick));
    QCOMPARE(tick.tick, 0u);
    QCOMPARE(tick.count, 10u);
    // The lost tick keeps its number: the next one is the tenth handed over.
    QVERIFY(ring.push(7));
    for (std::uint32_t i = 1; i < ClickRing::Capacity; ++i)
        QVERIFY(ring.pop(tick));
    QVERIFY(ring.pop(tick));
    QCOMPARE(tick.tick, ClickRing::Capacity + 1);
    QCOMPARE(tick.count, 7u);
    QVERIFY(!ring.pop(tick));
}

void tst_ClickTrain::eachTickPlaysItsClicksInAStretchOfItsOwn()
{
    ClickRing ring;
    ClickTrain train(ring, 1);
    ClickLog log(100);
    train.setLog(&log);
    ring.push(2);
    ring.push(0);
    ring.push(3);
    std::vector<float> samples(2000, 1.0f);
    train.fill(samples.data(), samples.size());
    // A tick handed over while nothing plays starts where the sound is then.
    ring.push(1);
    train.fill(samples.data(), 100);

    QCOMPARE(log.stretches.size(), size_t(4));
    const std::uint64_t firstFrames[] = {0, 480, 960, 2000};
    const std::uint32_t counts[] = {2, 0, 3, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        QCOMPARE(log.stretches[i].tick, static_cast<std::uint32_t>(i));
        QCOMPARE(log.stretches[i].firstFrame, firstFrames[i]);
        QCOMPARE(log.stretches[i].count, counts[i]);
    }
    QCOMPARE(log.clicks.size(), size_t(6));
    for (const ScheduledClick& click : log.clicks) {
        const PlayedStretch& stretch = log.stretches[click.tick];
        QVERIFY(click.frame >= stretch.firstFrame && click.frame < stretch.firstFrame + StretchFrames);
    }
}

void tst_ClickTrain::deadTimeKeepsExactlyTheClicksItLeaves_data()
{
    QTest::addColumn<std::uint32_t>("perTick");
    // About 230 and 570 decays a second, the starts of a Ba137 and a Pb 201
    // run, and a tick of far more than a stretch can hold.
    QTest::addRow("Ba137's start") << 2u;
    QTest::addRow("Pb 201's start") << 6u;
    QTest::addRow("crowded") << 200u;
}

void tst_ClickTrain::deadTimeKeepsExactlyTheClicksItLeaves()
{
    QFETCH(std::uint32_t, perTick);
    ClickRing ring;
    ClickTrain train(ring, 20261214);
    ClickLog log(200000);
    train.setLog(&log);
    std::vector<float> samples;
    for (int block = 0; block < 100; ++block) {
        for (std::uint32_t tick = 0; tick < ClickRing::Capacity; ++tick)
            ring.push(perTick);
        std::vector<float> more(ClickRing::Capacity * StretchFrames);
        train.fill(more.data(), more.size());
        samples.insert(samples.end(), more.begin(), more.end());
    }

    // Each click placed is heard exactly when it starts a millisecond or more
    // after the last one heard; the sound is those clicks and nothing else.
    std::vector<float> expected(samples.size(), 0.0f);
    std::uint64_t lastHeard = 0;
    bool anyHeard = false;
    int lost = 0;
    for (const ScheduledClick& click : log.clicks) {
        const bool heard = !anyHeard || click.frame - lastHeard >= DeadFrames;
        QCOMPARE(click.audible, heard);
        if (!heard) {
            ++lost;
            continue;
        }
        anyHeard = true;
        lastHeard = click.frame;
        for (int n = 0; n < ClickFrames && click.frame + n < expected.size(); ++n)
            expected[click.frame + n] = clickShape()[n];
    }
    QCOMPARE(log.clicks.size(), size_t(100 * ClickRing::Capacity * perTick));
    QVERIFY(samples == expected);
    QVERIFY(lost > 0);
}

void tst_ClickTrain::peakStaysBelowMinusTwelveDecibelsHoweverDense()
{
    ClickRing ring;
    ClickTrain train(ring, 7);
    std::vector<float> samples(ClickRing::Capacity * StretchFrames);
    for (std::uint32_t tick = 0; tick < ClickRing::Capacity; ++tick)
        ring.push(MostPlacedInAStretch * 2);
    train.fill(samples.data(), samples.size());
    const float peak = std::abs(*std::max_element(samples.begin(), samples.end(),
                                                  [](float a, float b) { return std::abs(a) < std::abs(b); }));
    QCOMPARE(peak, PeakLevel);
    QVERIFY(20 * std::log10(peak) <= -12);
}

QTEST_APPLESS_MAIN(tst_ClickTrain)
#include "tst_click_train.moc"
