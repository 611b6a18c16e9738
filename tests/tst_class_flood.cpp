// A flood at the class view: thousands of bad datagrams and connections a
// second for ten seconds from a program of its own, inside the test's network
// namespace. The view must answer keys within 100 ms throughout and keep only
// the valid results.
#include "class_result_fixture.h"
#include "classroom/class_finder.h"
#include "classroom/class_listener.h"
#include "classroom/class_view.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QProcess>
#include <QTest>

namespace {

constexpr int FloodSeconds = 10;
// At one key every 50 ms, a ten-second flood posts about 200 keys, and the test requires more than
// half of that, over 100, to have been timed.
constexpr int KeyEveryMilliseconds = 50;

// The time from a key's posting to its arrival at the list.
class KeyDelays : public QObject {
public:
    QElapsedTimer clock;
    // Delays are matched to postings by index: the n-th key press seen is paired with the n-th
    // posting time, so this relies on the keys arriving in the order they were posted.
    std::vector<qint64> postedAt;
    std::vector<qint64> delays;

protected:
    // Returning false lets every key still reach the list; presses beyond the number posted are
    // not timed.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && delays.size() < postedAt.size())
            delays.push_back(clock.elapsed() - postedAt[delays.size()]);
        return false;
    }
};

} // namespace

class tst_ClassFlood : public QObject {
    Q_OBJECT

private slots:
    void viewStaysResponsiveAndKeepsOnlyValidResults();
};

void tst_ClassFlood::viewStaysResponsiveAndKeepsOnlyValidResults()
{
    ClassView view(K7QX, [](const QString&) { return true; });
    // The listener hands each result it accepts to the view and passes back what addResult
    // returns.
    ClassListener listener(
        K7QX, [&view](const ClassResultMessage& result) { return view.addResult(result); });
    QVERIFY(listener.listen());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* list = view.findChild<QListWidget*>();

    const FoundView here{K7QX, QHostAddress(QHostAddress::LocalHost), listener.port()};
    // Each send waits up to 30 s for an outcome and requires it to be a confirmation.
    const auto send = [&here](const ClassResultMessage& result) {
        ClassSender sender;
        std::optional<ClassSender::Outcome> outcome;
        sender.send(here, result, [&outcome](const ClassSender::Outcome& o) { outcome = o; });
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 30000);
        QVERIFY(std::holds_alternative<ClassConfirmation>(*outcome));
    };
    // Two results before the flood and one during it, so the round must end holding exactly three.
    send(fittedResult(K7QX, 1, 150));
    send(fittedResult(K7QX, 2, 310, 9, 4));

    KeyDelays keys;
    list->installEventFilter(&keys);
    // Starting the clock here gives posting times and arrival times one time base.
    keys.clock.start();
    QProcess flood;
    flood.start(QStringLiteral(CLASS_FLOOD),
        {QString::number(listener.port()), QString::number(FloodSeconds)});
    QVERIFY(flood.waitForStarted());
    // A valid pupil in the middle of the flood still gets through.
    bool sentDuringFlood = false;
    // Keys are posted until the flood program ends by itself after FloodSeconds.
    while (flood.state() != QProcess::NotRunning) {
        keys.postedAt.push_back(keys.clock.elapsed());
        QCoreApplication::postEvent(
            list, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
        QTest::qWait(KeyEveryMilliseconds);
        // FloodSeconds * 500 is half the flood in milliseconds, 5000 ms for ten seconds.
        if (!sentDuringFlood && keys.clock.elapsed() > FloodSeconds * 500) {
            send(fittedResult(K7QX, 3, 152));
            sentDuringFlood = true;
        }
    }
    QCOMPARE(flood.exitCode(), 0);
    qInfo("flood: %s", flood.readAllStandardOutput().trimmed().constData());
    // The last keys posted may still be queued, so the delays are only read once every posted key
    // has arrived.
    QTRY_COMPARE(keys.delays.size(), keys.postedAt.size());

    const qint64 slowest = *std::ranges::max_element(keys.delays);
    qInfo(
        "%zu keys during the flood, the slowest answered after %lld ms; %llu refused, %llu dropped",
        keys.delays.size(), static_cast<long long>(slowest),
        static_cast<unsigned long long>(listener.refused()),
        static_cast<unsigned long long>(listener.drops().total()));
    QVERIFY(keys.delays.size() > FloodSeconds * 1000 / KeyEveryMilliseconds / 2);
    QVERIFY2(slowest < 100, qPrintable(QStringLiteral("a key waited %1 ms").arg(slowest)));
    QVERIFY(sentDuringFlood);
    QCOMPARE(view.round().results().size(), std::size_t{3});
    // Over 10000 drops and refusals together show the flood really reached the listener.
    QVERIFY(listener.drops().total() + listener.refused() > 10000);
}

QTEST_MAIN(tst_ClassFlood)
#include "tst_class_flood.moc"
