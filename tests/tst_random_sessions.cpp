// Random user sessions on the real window: thousands of them, each a fresh
// window on a scripted clock, with every event compared against the model of
// what the buttons, flags, intervals and messages should be. Also a full run
// to exhaustion of each isotope and a run across midnight, checked the same way,
// and a close far above the rate axis.
//
// KORVELIX_SESSIONS sets how many random sessions run (10000 unless set);
// KORVELIX_SESSION_SHARD=i/n runs only every n-th of them, from the i-th on,
// so that n processes share the work; KORVELIX_SESSION_SEED plays the one
// session of that seed again.
#include "app/window/form1.h"
#include "app/runtime/isotope_table.h"
#include "app/runtime/run_state.h"
#include "random_session.h"
#include "driver/session_driver.h"
#include "driver/empty_counter_pacer.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr std::uint64_t SessionSeries = 20261213;
constexpr long DefaultSessions = 10000;
// Sessions whose failures are printed in full before the test gives up.
constexpr int FailuresShown = 3;

long sessionsWanted()
{
    const char* text = std::getenv("KORVELIX_SESSIONS");
    return text ? std::strtol(text, nullptr, 10) : DefaultSessions;
}

// This process's share of the sessions: the first index and the stride.
std::pair<long, long> shard()
{
    const char* text = std::getenv("KORVELIX_SESSION_SHARD");
    long first = 0, stride = 1;
    if (text && std::sscanf(text, "%ld/%ld", &first, &stride) == 2 && stride > 0 && first >= 0
        && first < stride)
        return {first, stride};
    return {0, 1};
}

// A disabled button that is clicked must not react, and Qt says so for every
// such click; the sessions click disabled buttons on purpose. Thousands of
// sessions would otherwise go past the test's cap on warnings, which also
// silences the summary.
QtMessageHandler previousHandler = nullptr;
void quietDisabledClicks(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("Mouse event \""))
        && text.endsWith(QLatin1String("not accepted by receiving widget")))
        return;
    // The offscreen platform says this at every drop-down of a list.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, text);
}

} // namespace

class tst_RandomSessions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(quietDisabledClicks); }

    void sessionsKeepWindowAndModelInStep();
    void fullRunToExhaustion_data();
    void fullRunToExhaustion();
    void runAcrossMidnight();
};

void tst_RandomSessions::sessionsKeepWindowAndModelInStep()
{
    std::vector<std::uint64_t> seeds;
    if (const char* replay = std::getenv("KORVELIX_SESSION_SEED")) {
        seeds.push_back(std::strtoull(replay, nullptr, 0));
    } else {
        const long sessions = sessionsWanted();
        const auto [first, stride] = shard();
        for (long i = first; i < sessions; i += stride)
            seeds.push_back(sessionSeed(SessionSeries, static_cast<std::uint64_t>(i)));
    }

    QElapsedTimer timer;
    timer.start();
    SessionSummary total;
    int failures = 0, quitInRun = 0, midnight = 0, full = 0, marathons = 0;
    for (const std::uint64_t seed : seeds) {
        const SessionSummary session = playRandomSession(seed);
        if (!session.passed) {
            qWarning("session KORVELIX_SESSION_SEED=%llu failed: %s",
                static_cast<unsigned long long>(seed), session.failure.c_str());
            if (++failures == FailuresShown)
                break;
            continue;
        }
        total.pumps += session.pumps;
        total.draws += session.draws;
        total.decays += session.decays;
        total.runs += session.runs;
        total.fits += session.fits;
        total.fitResults += session.fitResults;
        total.closes += session.closes;
        total.deepestNesting = std::max(total.deepestNesting, session.deepestNesting);
        quitInRun += session.quitInsideARun;
        midnight += session.passedMidnight;
        full += session.mostIntervals == IntervalSlots - 1;
        marathons += session.marathon;
    }
    qInfo("%zu sessions in %.1f s: %d runs, %d closes, %d fits (%d with a result), "
          "%ld pumps, %ld draws, %ld decays; QUIT inside a run %d, nesting up to %d, "
          "past midnight %d, 200 intervals %d of %d marathons",
        seeds.size(), timer.elapsed() / 1000.0, total.runs, total.closes, total.fits,
        total.fitResults, total.pumps, total.draws, total.decays, quitInRun, total.deepestNesting,
        midnight, full, marathons);
    QCOMPARE(failures, 0);
}

void tst_RandomSessions::fullRunToExhaustion_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < static_cast<int>(IsotopeTable.size()); ++row)
        QTest::addRow("%s", IsotopeTable[row].listText.data()) << row;
}

void tst_RandomSessions::fullRunToExhaustion()
{
    QFETCH(int, row);
    SessionDriver driver(20261214 + row, 30000, 0.02);
    driver.scriptNextRun = [] { return DrawScript{true}; }; // real probabilities
    EmptyCounterPacer pacer(20, [&] { driver.pressEmptyCounter(); });
    driver.duringRun = [&] {
        if (driver.runsGoingOn() > 0 && pacer.tickBegins())
            pacer.pressIfIntervalEnds();
    };
    try {
        driver.chooseIsotopeByMouse(row);
        driver.pressStart();
        QCOMPARE(driver.model().decaysSinceClear(), SessionModel::DecaysToExhaustion);
        // FINISH off at exhaustion; EMPTY COUNTER then FINISH lead on to FIT.
        QCOMPARE(driver.model().buttons().text(), std::string("0100"));
        QCOMPARE(driver.form().Label4->text().toInt(),
            int(driver.form().State.Counts[driver.form().State.IntervalCount]));
        // The run lasts about log2(100) half-lives: an interval every 20 s.
        const double halfLives = driver.closes * 20.0 / IsotopeTable[row].HalfLife;
        QVERIFY2(halfLives > 5 && halfLives < 8.5, qPrintable(QString::number(halfLives)));
        driver.pressEmptyCounter();
        driver.pressFinish();
        driver.pressFit();
        QCOMPARE(driver.services().messages.size(), size_t(0));
        const double fitted = driver.form().State.FitHalfLife;
        QVERIFY2(qAbs(fitted / IsotopeTable[row].HalfLife - 1) < 0.15,
            qPrintable(QString::number(fitted)));
    } catch (const SessionFailure& failure) {
        QFAIL(qPrintable(
            QString::fromStdString(failure.what() + std::string("\n") + driver.recentActions())));
    }
}

void tst_RandomSessions::runAcrossMidnight()
{
    // Half a second before midnight, with waits that pump between draws.
    SessionDriver driver(20261215, 86399.5, 0.004);
    driver.scriptNextRun = [] { return DrawScript{true}; };
    long pumps = 0;
    driver.duringRun = [&] {
        if (driver.runsGoingOn() == 0)
            return;
        if (++pumps % 97 == 0)
            driver.pressEmptyCounter();
        // About 40 simulated seconds at three pumps a tick.
        if (pumps == 2400)
            driver.pressFinish();
    };
    try {
        driver.chooseIsotopeByMouse(2);
        driver.pressStart();
        QVERIFY(driver.services().clock < 100); // the clock did start again from 0
        QVERIFY(driver.closes >= 10);
        QCOMPARE(driver.model().buttons().text(), std::string("0011"));
        driver.pressFit();
        QVERIFY(!driver.form().Label5->text().isEmpty());
    } catch (const SessionFailure& failure) {
        QFAIL(qPrintable(
            QString::fromStdString(failure.what() + std::string("\n") + driver.recentActions())));
    }
}

QTEST_MAIN(tst_RandomSessions)
#include "tst_random_sessions.moc"
