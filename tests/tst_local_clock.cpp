// The run's clock: seconds since local midnight to the microsecond, in the
// time zone and daylight saving time of the desktop; and how long a tick's
// wait blocks, whatever the clock does.
#include "app/runtime/local_clock.h"
#include "app/runtime/wait_deadline.h"

#include <QTest>

#include <chrono>
#include <ctime>

using namespace std::chrono;
using namespace std::chrono_literals;

class tst_LocalClock : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void secondsSinceLocalMidnight_data();
    void secondsSinceLocalMidnight();
    void stepsGrowWithTheTimeOfDay_data();
    void stepsGrowWithTheTimeOfDay();
    void clockReachesAReadingHalfAStepEarly_data();
    void clockReachesAReadingHalfAStepEarly();
    void waitEndsAsTheClockShowsTheTicksEnd_data();
    void waitEndsAsTheClockShowsTheTicksEnd();
};

void tst_LocalClock::cleanupTestCase()
{
    qunsetenv("TZ");
    tzset();
}

void tst_LocalClock::secondsSinceLocalMidnight_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("microsSinceEpoch");
    QTest::addColumn<double>("expected");
    // Zones as POSIX rules, so that no time zone database is needed: central
    // Europe, one hour east of UTC and two in summer, which ends at 03:00 on
    // the last Sunday of October and begins at 02:00 on the last of March.
    const QByteArray europe = "CET-1CEST,M3.5.0,M10.5.0/3";
    const auto at = [](sys_days day, microseconds time) {
        return qint64((sys_time<microseconds>(day) + time).time_since_epoch().count());
    };
    const sys_days winter = 2026y / December / 13;
    const sys_days autumnChange = 2026y / October / 25;
    const sys_days springChange = 2026y / March / 29;
    QTest::addRow("every microsecond kept")
        << QByteArray("UTC0") << at(winter, 10h + 123us) << 36000.000123;
    QTest::addRow("midnight is 0") << QByteArray("UTC0") << at(winter, 0us) << 0.0;
    QTest::addRow("last microsecond of the day")
        << QByteArray("UTC0") << at(winter, 24h - 1us) << 86399.999999;
    QTest::addRow("local midnight, an hour before UTC's")
        << europe << at(winter, -1h + 250us) << 0.00025;
    QTest::addRow("summer time, an hour before it ends")
        << europe << at(autumnChange, 59min + 59s + 500ms) << 10799.5;
    QTest::addRow("the same hour again as it ends")
        << europe << at(autumnChange, 1h + 500ms) << 7200.5;
    QTest::addRow("an hour left out as summer time begins")
        << europe << at(springChange, 1h + 1us) << 10800.000001;
}

void tst_LocalClock::secondsSinceLocalMidnight()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, microsSinceEpoch);
    QFETCH(double, expected);
    qputenv("TZ", zone);
    tzset();
    const system_clock::time_point now{microseconds(microsSinceEpoch)};
    QCOMPARE(::secondsSinceLocalMidnight(now), expected);
}

void tst_LocalClock::stepsGrowWithTheTimeOfDay_data()
{
    QTest::addColumn<double>("timeOfDay");
    QTest::addColumn<double>("step");
    // Floats in [2^e, 2^(e+1)) lie 2^(e-23) apart.
    QTest::addRow("00:00:01, the microsecond is coarser") << 1.0 << 1e-6;
    QTest::addRow("01:30, in [4096, 8192) s") << 5400.0 << 0x1p-11;
    QTest::addRow("03:00, in [8192, 16384) s") << 10800.0 << 0x1p-10;
    QTest::addRow("10:00, in [32768, 65536) s") << 36000.0 << 0x1p-8;
    QTest::addRow("18:12:16, from 65536 s on") << 65536.0 << 0x1p-7;
}

void tst_LocalClock::stepsGrowWithTheTimeOfDay()
{
    QFETCH(double, timeOfDay);
    QFETCH(double, step);
    QCOMPARE(clockStep(timeOfDay), step);
}

void tst_LocalClock::clockReachesAReadingHalfAStepEarly_data()
{
    QTest::addColumn<double>("timeOfDay");
    QTest::addColumn<float>("reading");
    QTest::addColumn<double>("from");
    // At 10:00 the floats lie 1/256 s apart: 10 ms past the hour the clock
    // next reads 36000.01171875, three steps on, from half a step before it.
    QTest::addRow("between two readings") << 36000.01 << 36000.01171875f << 36000.009765625;
    QTest::addRow("on a reading") << 36000.0078125 << 36000.0078125f << 36000.005859375;
    QTest::addRow("past midnight's end") << 86400.005 << 86400.0078125f << 86400.00390625;
}

void tst_LocalClock::clockReachesAReadingHalfAStepEarly()
{
    QFETCH(double, timeOfDay);
    QFETCH(float, reading);
    QFETCH(double, from);
    QCOMPARE(momentClockReaches(timeOfDay), from);
    // Rounded to the float, the clock shows the reading just after that
    // moment and the one before it just before.
    QCOMPARE(static_cast<float>(from + 1e-6), reading);
    QVERIFY(static_cast<float>(from - 1e-6) < reading);
}

void tst_LocalClock::waitEndsAsTheClockShowsTheTicksEnd_data()
{
    QTest::addColumn<float>("reading");
    QTest::addColumn<float>("mostSeconds");
    QTest::addColumn<double>("now");
    QTest::addColumn<double>("seconds");
    // The clock shows reading + mostSeconds, rounded up to its next float,
    // from half a float step before that float; the wait lasts from now until
    // then, and at most mostSeconds and the step at now.
    QTest::addRow("mid-morning, steps of 1/256 s")
        // 36000.01 shows as 36000.01171875 from 36000.009765625.
        << 36000.0f << 0.01f << 36000.002 << 0.007765625;
    QTest::addRow("after 18:12, steps of 1/128 s")
        // 70000.01 shows as 70000.015625 from 70000.01171875.
        << 70000.0f << 0.01f << 70000.001 << 0.01071875;
    QTest::addRow("the tick's end past the 65536 s step boundary")
        // 65536.0060938 shows as 65536.0078125, the first float beyond 65536,
        // from halfway between it and 65536.
        << 65535.99609375f << 0.01f << 65535.997 << 0.00690625;
    QTest::addRow("the tick's end already shown") << 36000.0f << 0.01f << 36000.0098 << 0.0;
    QTest::addRow("clock set back an hour since the reading")
        // 3600 s to the reading; at most 0.01 s and a step of 1/512 s.
        << 36000.0f << 0.01f << 32400.002 << double(0.01f) + 0x1p-9;
    QTest::addRow("clock jumped forward an hour since the reading")
        << 36000.0f << 0.01f << 39600.002 << 0.0;
    QTest::addRow("midnight between the reading and the wait")
        // Past midnight the clock counts in microseconds.
        << 86399.9921875f << 0.01f << 0.001 << double(0.01f) + 1e-6;
}

void tst_LocalClock::waitEndsAsTheClockShowsTheTicksEnd()
{
    QFETCH(float, reading);
    QFETCH(float, mostSeconds);
    QFETCH(double, now);
    QFETCH(double, seconds);
    const double wait = secondsToWait(reading, mostSeconds, now);
    QVERIFY2(qAbs(wait - seconds) < 1e-9, qPrintable(QString::number(wait, 'g', 12)));
}

QTEST_APPLESS_MAIN(tst_LocalClock)
#include "tst_local_clock.moc"
