// Send to class from the pupils' real windows, each with a seeded experiment
// of Ba137 and FIT, to class views in the same process, over loopback inside
// a network namespace the test's wrapper makes (tests/network/): results
// numbered as they arrive and the view's summary theirs; a result sent once
// to each view; the pupil's choice among several views, the address typed
// where the network hides the view, a view that has closed; and no socket at
// all for a program that never sends.
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "classroom/class_listener.h"
#include "classroom/class_statistics.h"
#include "classroom/class_view.h"
#include "class_result_fixture.h"
#include "driver/whole_experiment.h"
#include "network/loopback_only.h"
#include "driver/skip_unless_ci.h"

#include <QApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int Ba137 = 0;
constexpr float Ba137HalfLife = 153;
// The search's two seconds, the result's confirmation and a margin for a
// loaded machine.
constexpr int SendMilliseconds = 15000;

// A class view as `korvelix --class` makes it: the window and its listener.
struct View {
    explicit View(const ClassCode& code) :
        window(code, nullptr),
        listener(code, [this](const ClassResultMessage& result) { return window.addResult(result); })
    {
    }
    ClassView window;
    ClassListener listener;
};

// A pupil's window after a seeded run of Ba137, emptied every 20 s for three
// half-lives, and FIT.
struct Pupil {
    explicit Pupil(std::uint32_t seed)
    {
        experiment.form().show();
        fitted = experiment.run(Ba137, seed).fitted;
        experiment.services().messages.clear();
    }
    Form1& form() { return experiment.form(); }
    ScriptedServices& services() { return experiment.services(); }

    // Ctrl+Return, and what the window then said in a message box.
    QString send()
    {
        const std::size_t before = services().messages.size();
        QTest::keyClick(form().Combo2, Qt::Key_Return, Qt::ControlModifier);
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(services().messages.size() > before, SendMilliseconds);
        }();
        return services().messages.size() > before
            ? QString::fromStdString(services().messages.back().text)
            : QString();
    }

    WholeExperiment experiment;
    bool fitted = false;
};

QString sentAs(const ClassCode& code, int number)
{
    return QStringLiteral("Sent to class %1 as result %2")
        .arg(QString::fromStdString(code.text()))
        .arg(number);
}

// Sockets this process holds open, from the kernel's own list.
int openSockets()
{
    int sockets = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code unreadable;
        const auto target = std::filesystem::read_symlink(entry.path(), unreadable);
        if (!unreadable && target.string().starts_with("socket:"))
            ++sockets;
    }
    return sockets;
}

// Runs nft with the rules on its standard input; false if it cannot.
bool nft(const QString& rules)
{
    QProcess process;
    process.start(QStringLiteral("nft"), {QStringLiteral("-f"), QStringLiteral("-")});
    if (!process.waitForStarted())
        return false;
    process.write(rules.toUtf8());
    process.closeWriteChannel();
    return process.waitForFinished() && process.exitCode() == 0;
}

} // namespace

class tst_SendToClass : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void threePupilsResultsAreNumberedAndSummedUp();
    void aResultGoesOnceToEachView();
    void thePupilPicksTheCodeOnTheProjector();
    void aHiddenViewIsReachedByTheAddressTyped();
    void aViewThatClosedIsNamed();
    void withoutAResultNothingIsSentAndNoSocketOpened();
};

void tst_SendToClass::initTestCase()
{
    verifyLoopbackOnly();
}

void tst_SendToClass::threePupilsResultsAreNumberedAndSummedUp()
{
    View view(K7QX);
    QVERIFY(view.listener.listen());
    view.window.show();

    std::vector<std::unique_ptr<Pupil>> pupils;
    for (std::uint32_t seed : {101U, 202U, 303U}) {
        pupils.push_back(std::make_unique<Pupil>(seed));
        QVERIFY(pupils.back()->fitted);
    }
    for (std::size_t i = 0; i < pupils.size(); ++i)
        QCOMPARE(pupils[i]->send(), sentAs(K7QX, static_cast<int>(i + 1)));

    // The view holds each window's fit as it was shown, with no name in it.
    const std::vector<NumberedResult> held = view.window.round().resultsOf(Ba137);
    QCOMPARE(held.size(), pupils.size());
    for (std::size_t i = 0; i < held.size(); ++i) {
        const FitResult fit = pupils[i]->form().shownFit().value();
        const ClassResultMessage& result = held[i].result;
        QCOMPARE(held[i].number, static_cast<std::uint16_t>(i + 1));
        QCOMPARE(result.halfLife, fit.halfLife);
        QCOMPARE(result.uncertainty, fit.uncertainty);
        QCOMPARE(result.fitA, fit.amplitude);
        QCOMPARE(result.fitB, fit.slope);
        QCOMPARE(result.intervals, pupils[i]->form().State.IntervalCount);
    }

    // The summary, worked out here from the three windows' results.
    int misses = 0;
    double sum = 0;
    for (const auto& pupil : pupils) {
        const FitResult fit = pupil->form().shownFit().value();
        misses += std::abs(fit.halfLife - Ba137HalfLife) > fit.uncertainty ? 1 : 0;
        sum += fit.halfLife;
    }
    const double mean = sum / 3;
    double squares = 0;
    for (const auto& pupil : pupils)
        squares += std::pow(pupil->form().shownFit()->halfLife - mean, 2);
    const double deviation = std::sqrt(squares / 2);
    const ClassSummary summary = summarize(held, Ba137HalfLife);
    QCOMPARE(summary.misses, misses);
    QVERIFY(std::abs(summary.mean - mean) < 1e-9);
    QVERIFY(std::abs(summary.standardDeviation.value() - deviation) < 1e-9);
    QVERIFY(std::abs(summary.standardError.value() - deviation / std::sqrt(3.0)) < 1e-9);
    QVERIFY2(view.window.summaryText().startsWith(QStringLiteral("%1 of 3 miss 153 s").arg(misses)),
        qPrintable(view.window.summaryText()));
}

void tst_SendToClass::aResultGoesOnceToEachView()
{
    View view(K7QX);
    QVERIFY(view.listener.listen());
    Pupil pupil(404);
    QCOMPARE(pupil.send(), sentAs(K7QX, 1));

    // Again, and after FIT again on the same run: the same result, refused.
    const QString already = QStringLiteral("Already sent to class K7QX as result 1");
    QCOMPARE(pupil.send(), already);
    pupil.form().Command5_Click();
    QCOMPARE(pupil.send(), already);
    QCOMPARE(view.window.round().results().size(), std::size_t{1});

    // A second view of the class, opened later, takes it too.
    View second(M4RT);
    QVERIFY(second.listener.listen());
    pupil.services().chooseView = [](const std::vector<std::string>& codes) {
        return std::optional<std::size_t>(std::ranges::find(codes, "M4RT") - codes.begin());
    };
    QCOMPARE(pupil.send(), sentAs(M4RT, 1));

    // A new run is a new result.
    pupil.services().chooseView = [](const std::vector<std::string>& codes) {
        return std::optional<std::size_t>(std::ranges::find(codes, "K7QX") - codes.begin());
    };
    QVERIFY(pupil.experiment.run(Ba137, 405).fitted);
    QCOMPARE(pupil.send(), sentAs(K7QX, 2));
}

void tst_SendToClass::thePupilPicksTheCodeOnTheProjector()
{
    View k7qx(K7QX);
    View m4rt(M4RT);
    QVERIFY(k7qx.listener.listen());
    QVERIFY(m4rt.listener.listen());
    Pupil pupil(505);
    pupil.services().chooseView = [](const std::vector<std::string>& codes) {
        return std::optional<std::size_t>(std::ranges::find(codes, "M4RT") - codes.begin());
    };
    QCOMPARE(pupil.send(), sentAs(M4RT, 1));
    QCOMPARE(pupil.services().offeredCodes.size(), std::size_t{1});
    auto offered = pupil.services().offeredCodes[0];
    std::ranges::sort(offered);
    QCOMPARE(offered, (std::vector<std::string>{"K7QX", "M4RT"}));
    QVERIFY(k7qx.window.round().results().empty());

    // Cancelled: nothing sent, nothing said.
    pupil.services().chooseView = nullptr;
    QVERIFY(pupil.experiment.run(Ba137, 506).fitted);
    QTest::keyClick(pupil.form().Combo2, Qt::Key_Return, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(pupil.services().offeredCodes.size(), std::size_t{2}, SendMilliseconds);
    QTest::qWait(500);
    QVERIFY(pupil.services().messages.empty());
    QCOMPARE(k7qx.window.round().results().size() + m4rt.window.round().results().size(),
        std::size_t{1});
}

void tst_SendToClass::aHiddenViewIsReachedByTheAddressTyped()
{
    // A firewall at the view that lets through only what is sent to its
    // address: the room's query and the one to 127.0.0.1 go unanswered,
    // while 127.0.0.2, the same machine's other address, is let in.
    const QString hide = QStringLiteral("table ip hide {\n"
                                        "  chain input {\n"
                                        "    type filter hook input priority 0;\n"
                                        "    udp dport 38640 drop\n"
                                        "    ip daddr 127.0.0.1 udp dport 38641-38656 drop\n"
                                        "  }\n"
                                        "}\n");
    if (!nft(hide))
        SKIP_UNLESS_CI(QStringLiteral("nft cannot set a firewall in this namespace"));
    const auto unhide = qScopeGuard([] { nft(QStringLiteral("delete table ip hide\n")); });

    View view(K7QX);
    QVERIFY(view.listener.listen());
    Pupil pupil(606);
    std::vector<std::string> typed{"not an address!", "127.0.0.1 port 38656", "127.0.0.2"};
    pupil.services().typeAddress = [&typed](const std::string&) {
        std::optional<std::string> next = typed.front();
        typed.erase(typed.begin());
        return next;
    };
    QCOMPARE(pupil.send(), sentAs(K7QX, 1));
    const auto& asked = pupil.services().addressQuestions;
    QCOMPARE(asked.size(), std::size_t{3});
    QVERIFY(QString::fromStdString(asked[0]).startsWith(QStringLiteral("No class view answered:")));
    QVERIFY(QString::fromStdString(asked[1]).startsWith(
        QStringLiteral("\"not an address!\" is not an address.")));
    QVERIFY(QString::fromStdString(asked[2]).startsWith(
        QStringLiteral("No class view answered at 127.0.0.1 port 38656.")));
    // Each time what was typed last stands ready to be mended.
    QCOMPARE(pupil.services().typedBefore,
        (std::vector<std::string>{"", "not an address!", "127.0.0.1 port 38656"}));
}

void tst_SendToClass::aViewThatClosedIsNamed()
{
    auto view = std::make_unique<View>(K7QX);
    QVERIFY(view->listener.listen());
    Pupil pupil(707);
    // The view answers the search at once, and has closed by its end.
    QTimer::singleShot(1000, [&view] { view.reset(); });
    QCOMPARE(pupil.send(), QStringLiteral("Class K7QX has closed: its view takes no more results"));
}

void tst_SendToClass::withoutAResultNothingIsSentAndNoSocketOpened()
{
    WholeExperiment experiment;
    const int sockets = openSockets();
    QTest::keyClick(experiment.form().Combo1, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(experiment.services().messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(experiment.services().messages[0].text),
        QStringLiteral("Press FIT first: the half-life it shows is what goes to the class."));
    // A whole run and its fit open nothing either.
    QVERIFY(experiment.run(Ba137, 808).fitted);
    QCOMPARE(openSockets(), sockets);
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    return runWithSkips<tst_SendToClass>(argc, argv);
}

#include "tst_send_to_class.moc"
