// The counter's clicks on the desktop's own services, without a sound
// server that plays them: with sound off nothing of the audio side is loaded
// and no connection is made; where no server runs, or one takes the
// connection and never answers, the entry says so, nothing is printed, the
// run's ticks keep their time and its counts are those of a run without
// sound. The sound server that plays is the recorded test's
// (sound/run_sound_check.sh).
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "driver/seeded_services.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace std::chrono_literals;

// A socket where a sound server's would be, listening but never answering:
// the kernel takes connections into its queue, and nobody reads them.
class SilentServer {
public:
    explicit SilentServer(const QString& path)
    {
        m_socket = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::copy(name.begin(), name.end(), address.sun_path);
        m_listening = bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && listen(m_socket, 8) == 0;
    }
    ~SilentServer() { close(m_socket); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool isListening() const { return m_listening; }
    // Whether a client has connected since the last call.
    bool wasConnected()
    {
        const int client = accept(m_socket, nullptr, nullptr);
        if (client < 0)
            return false;
        m_accepted[m_acceptedCount++ % m_accepted.size()] = client; // held open, never answered
        return true;
    }

private:
    int m_socket = -1;
    bool m_listening = false;
    std::array<int, 8> m_accepted{};
    std::size_t m_acceptedCount = 0;
};

// Whatever the process writes to its standard error while it lives.
class CapturedErrors {
public:
    explicit CapturedErrors(const QString& path) : m_path(path)
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int file = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDERR_FILENO);
        close(file);
    }
    ~CapturedErrors() { restore(); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    QByteArray text()
    {
        restore();
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not captured)");
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }
    QString m_path;
    int m_saved = -1;
};

bool audioLibraryMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return true;
    const QByteArray mapped = maps.readAll();
    return mapped.contains("libpulse") || mapped.contains("korvelix_sound");
}

// What a run leaves that sound must not change.
struct RunFigures {
    std::array<std::int16_t, IntervalSlots> counts;
    QString counter;
    bool operator==(const RunFigures&) const = default;
};

} // namespace

class tst_ClickSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void soundOffLoadsNothingAndConnectsNowhere();
    void noServerDisablesTheEntryAtOnceAndSilently();
    void hungServerStopsTheClicksNotTheRun();

private:
    void pressCtrlM() { QTest::keyClick(m_form->Combo1, Qt::Key_M, Qt::ControlModifier); }
    // A Ba137 run of `ticks` ticks; `atTick` runs at the top of each tick,
    // with its number. Returns the longest time between two ticks' starts.
    std::chrono::duration<double> runTicks(int ticks, const std::function<void(int tick)>& atTick = nullptr);
    RunFigures figures() const { return {m_form->State.Counts, m_form->Label4->text()}; }

    QTemporaryDir m_home;
    std::unique_ptr<SeededServices> m_services;
    std::unique_ptr<Form1> m_form;
};

void tst_ClickSound::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The audio library's files (its cookie) and any server it would find by
    // itself stay in the test's own folders.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.path()));
    qunsetenv("PULSE_SERVER");
}

void tst_ClickSound::init()
{
    m_services = std::make_unique<SeededServices>();
    m_form = std::make_unique<Form1>(*m_services);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->Combo1->setCurrentIndex(0);
    m_form->Combo1_Click();
}

void tst_ClickSound::cleanup()
{
    m_form.reset();
    m_services.reset();
}

std::chrono::duration<double> tst_ClickSound::runTicks(int ticks, const std::function<void(int tick)>& atTick)
{
    int tick = 0;
    ObservedServices::Clock::time_point last{};
    std::chrono::duration<double> longest{};
    m_services->onTickBegan = [&](ObservedServices::Clock::time_point began) {
        if (tick > 0)
            longest = std::max<std::chrono::duration<double>>(longest, began - last);
        last = began;
        if (atTick)
            atTick(tick);
        if (++tick > ticks)
            m_form->Command3_Click();
    };
    m_form->Command1_Click();
    m_services->onTickBegan = nullptr;
    return longest;
}

void tst_ClickSound::soundOffLoadsNothingAndConnectsNowhere()
{
    // Runs first, before any test has loaded the plugin into the process.
    SilentServer server(m_home.filePath(QStringLiteral("waiting")));
    QVERIFY(server.isListening());
    qputenv("PULSE_SERVER", QFile::encodeName("unix:" + m_home.filePath(QStringLiteral("waiting"))));

    runTicks(50);
    m_form->windowMenu()->popup(m_form->mapToGlobal(QPoint(10, 10)));
    QTest::qWait(50);
    m_form->windowMenu()->hide();

    QVERIFY(m_form->State.Counts[0] > 0);
    QVERIFY2(!audioLibraryMapped(), "the audio side is loaded with sound off");
    QVERIFY2(!server.wasConnected(), "a connection was made with sound off");
    qunsetenv("PULSE_SERVER");
}

void tst_ClickSound::noServerDisablesTheEntryAtOnceAndSilently()
{
    qputenv("PULSE_SERVER", QFile::encodeName("unix:" + m_home.filePath(QStringLiteral("nobody"))));
    CapturedErrors errors(m_home.filePath(QStringLiteral("errors-none")));
    pressCtrlM();
    QVERIFY(audioLibraryMapped());
    // A server that does not exist is known at once, long before the limit.
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->soundEntry()->isEnabled(), 400);
    QCOMPARE(m_form->soundEntry()->text(), QStringLiteral("Sound (no sound server)"));
    QVERIFY(!m_form->soundEntry()->isChecked());
    QCOMPARE(errors.text(), QByteArray());
    qunsetenv("PULSE_SERVER");
}

void tst_ClickSound::hungServerStopsTheClicksNotTheRun()
{
    const RunFigures withoutSound = [&] {
        runTicks(120);
        return figures();
    }();
    cleanup();
    init();

    SilentServer server(m_home.filePath(QStringLiteral("hung")));
    QVERIFY(server.isListening());
    qputenv("PULSE_SERVER", QFile::encodeName("unix:" + m_home.filePath(QStringLiteral("hung"))));
    CapturedErrors errors(m_home.filePath(QStringLiteral("errors-hung")));
    // Switched on during the run; the limit ends the wait some 50 ticks on.
    const auto longestGap = runTicks(120, [&](int tick) {
        if (tick == 10)
            pressCtrlM();
    });

    QVERIFY(server.wasConnected());
    QCOMPARE(m_form->soundEntry()->text(), QStringLiteral("Sound (sound server not answering)"));
    QVERIFY(!m_form->soundEntry()->isEnabled());
    QVERIFY(!m_form->soundEntry()->isChecked());
    QVERIFY(figures() == withoutSound);
    // Each tick's top handles the keys pressed during the one before.
    QVERIFY2(longestGap < 100ms, qPrintable(QString::number(longestGap.count() * 1000) + " ms between ticks"));
    QCOMPARE(errors.text(), QByteArray());
    qunsetenv("PULSE_SERVER");
}

QTEST_MAIN(tst_ClickSound)
#include "tst_click_sound.moc"
