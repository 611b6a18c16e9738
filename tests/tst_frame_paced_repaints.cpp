// The window painted at most once a frame of its screen while a run sets the
// counter's text at almost every tick, on the desktop's own run-time services
// and an offscreen window: the counter still shows each change within a
// frame, nothing around it repaints, and when a run ends or a message box
// opens the newest texts are painted at once.
#include "app/window/caption_button.h"
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "app/desktop/frame_paced_repaints.h"
#include "app/desktop/qt_runtime_services.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using Clock = FramePacedRepaints::Clock;
using namespace std::chrono_literals;

// The desktop's services, with a hook after the event pump at the top of each
// tick, and draws that may all be decays.
class HookedServices : public QtRuntimeServices {
public:
    void PumpEvents() override
    {
        QtRuntimeServices::PumpEvents();
        if (afterPump)
            afterPump();
    }

    float RandomUniform() override
    {
        return everyDrawDecays ? 0.0f : QtRuntimeServices::RandomUniform();
    }

    std::function<void()> afterPump;
    bool everyDrawDecays = false;
};

// The paint events of a window and all its children: when each was painted,
// and the text each label had when it was last painted; and when the window
// took each request to repaint, which starts its painting.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* window) : m_window(window)
    {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    // Forgets when the widgets were painted, not what the labels show.
    void forgetMoments()
    {
        m_moments.clear();
        m_requestsTaken.clear();
        m_layoutRequests = 0;
    }

    std::vector<Clock::time_point> moments(const QWidget* widget) const
    {
        const auto found = m_moments.find(widget);
        return found == m_moments.end() ? std::vector<Clock::time_point>() : found->second;
    }
    const std::vector<Clock::time_point>& requestsTaken() const { return m_requestsTaken; }
    int layoutRequests() const { return m_layoutRequests; }
    QString paintedText(const QLabel* label) const { return m_texts.value(label); }

    // The widgets painted since the moments were forgotten, besides `expected`.
    QStringList paintedBesides(const std::vector<const QWidget*>& expected) const
    {
        QStringList others;
        for (const auto& [widget, moments] : m_moments)
            if (!moments.empty()
                && std::find(expected.begin(), expected.end(), widget) == expected.end())
                others << QString::fromLatin1(widget->metaObject()->className());
        return others;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter of the window's own sees the requests the application's
        // filters have let through.
        if (event->type() == QEvent::UpdateRequest && watched == m_window)
            m_requestsTaken.push_back(Clock::now());
        if (event->type() == QEvent::LayoutRequest)
            ++m_layoutRequests;
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            m_moments[widget].push_back(Clock::now());
            if (auto* label = qobject_cast<QLabel*>(widget))
                m_texts.insert(label, label->text());
        }
        return false;
    }

private:
    const QWidget* m_window;
    std::map<const QWidget*, std::vector<Clock::time_point>> m_moments;
    std::vector<Clock::time_point> m_requestsTaken;
    int m_layoutRequests = 0;
    QHash<const QLabel*, QString> m_texts;
};

// Runs `onShow` when a message box is shown, before its own event loop runs.
class MessageBoxWatcher : public QObject {
public:
    explicit MessageBoxWatcher(std::function<void(QMessageBox*)> onShow) :
        m_onShow(std::move(onShow))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                m_onShow(box);
        return false;
    }

private:
    std::function<void(QMessageBox*)> m_onShow;
};

double milliseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

} // namespace

class tst_FramePacedRepaints : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void counterPaintedOnceAFrameAndAloneWhileItChangesEveryTick();
    void newestTextsPaintedAtOnce_data();
    void newestTextsPaintedAtOnce();

private:
    std::unique_ptr<HookedServices> services;
    std::unique_ptr<Form1> window;
};

void tst_FramePacedRepaints::init()
{
    services = std::make_unique<HookedServices>();
    window = std::make_unique<Form1>(*services);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->Combo1->setCurrentIndex(0); // Ba137: about two decays a tick
    window->Combo1_Click();
}

void tst_FramePacedRepaints::cleanup()
{
    window.reset();
    services.reset();
}

void tst_FramePacedRepaints::counterPaintedOnceAFrameAndAloneWhileItChangesEveryTick()
{
    const Clock::duration frame = FramePacedRepaints::framePeriod(window->screen()->refreshRate());
    PaintRecorder recorder(window.get());
    // The start of a run repaints its buttons; a second of the run after its
    // twentieth tick is watched, up to the FINISH that ends it.
    constexpr int TicksBeforeWatching = 20;
    int ticks = 0;
    int ticksThatChangedTheCounter = 0;
    QString counter;
    Clock::time_point watchedFrom;
    Clock::duration watched{};
    std::vector<Clock::time_point> counterPaints;
    std::vector<Clock::time_point> requestsTaken;
    QStringList otherWidgetsPainted;
    int layoutRequests = 0;
    long wakeUpsBefore = 0;
    long wakeUps = 0;
    // A tick waits out at least 10 ms of the clock; one that a busy machine
    // holds up for a quarter of a frame more may miss the paint that was due,
    // and leave it to the program's own wake-up. Only the wake-ups between
    // ticks that came on time are the pacing's own.
    const Clock::duration heldUp = 10ms + frame / 4;
    long wakeUpsBetweenTimelyTicks = 0;
    long wakeUpsAtLastTick = 0;
    Clock::time_point lastTick;
    services->afterPump = [&] {
        ++ticks;
        if (ticks == TicksBeforeWatching) {
            recorder.forgetMoments();
            wakeUpsBefore = services->repaints().wakeUps();
            watchedFrom = Clock::now();
            counter = window->Label4->text();
        }
        const long wakeUpsNow = services->repaints().wakeUps();
        const bool timely = Clock::now() - lastTick <= heldUp;
        lastTick = Clock::now();
        if (ticks <= TicksBeforeWatching || window->State.FinishRequested == True) {
            wakeUpsAtLastTick = wakeUpsNow;
            return;
        }
        if (timely)
            wakeUpsBetweenTimelyTicks += wakeUpsNow - wakeUpsAtLastTick;
        wakeUpsAtLastTick = wakeUpsNow;
        if (window->Label4->text() != counter) {
            counter = window->Label4->text();
            ++ticksThatChangedTheCounter;
        }
        watched = Clock::now() - watchedFrom;
        if (watched >= 1s) {
            counterPaints = recorder.moments(window->Label4);
            requestsTaken = recorder.requestsTaken();
            otherWidgetsPainted = recorder.paintedBesides({window->Label4, window->Label2});
            layoutRequests = recorder.layoutRequests();
            wakeUps = services->repaints().wakeUps() - wakeUpsBefore;
            window->Command3_Click();
        }
    };
    QTest::mouseClick(window->Command1, Qt::LeftButton);

    const int watchedTicks = ticks - TicksBeforeWatching - 1;
    const int framesWatched = static_cast<int>(watched / frame) + 1;
    const QString figures = QString("%1 paints in %2 frames of %3 ms; the counter changed in %4 of "
                                    "%5 ticks")
                                .arg(counterPaints.size())
                                .arg(framesWatched)
                                .arg(milliseconds(frame))
                                .arg(ticksThatChangedTheCounter)
                                .arg(watchedTicks);
    // Ba137 makes about two decays a tick: most ticks change the counter.
    QVERIFY2(ticksThatChangedTheCounter * 2 > watchedTicks, qPrintable(figures));
    QVERIFY2(static_cast<int>(counterPaints.size()) <= framesWatched, qPrintable(figures));
    // A tick lasts about 11 ms; a window that repainted after every tick
    // would start painting less than a frame of 16.7 ms after it last did.
    for (std::size_t i = 1; i < requestsTaken.size(); ++i)
        QVERIFY2(requestsTaken[i] - requestsTaken[i - 1] > frame - 1ms,
            qPrintable(QString("paints began %1 ms apart; ")
                           .arg(milliseconds(requestsTaken[i] - requestsTaken[i - 1]))
                + figures));
    // As lively as the screen allows: a change waits no more than a frame,
    // so the changes come together in about one paint a frame.
    QVERIFY2(static_cast<int>(counterPaints.size()) * 2
            >= std::min(ticksThatChangedTheCounter, framesWatched),
        qPrintable(figures));
    // The ticks come within a frame, and each tick's wait paints what is due:
    // the program wakes up for its ticks and not once more for the paints.
    QVERIFY2(wakeUpsBetweenTimelyTicks * 10 <= static_cast<long>(counterPaints.size()),
        qPrintable(QString("%1 wake-ups for paints, %2 of them between ticks on time; ")
                       .arg(wakeUps)
                       .arg(wakeUpsBetweenTimelyTicks)
            + figures));
    // The counter's label paints its own background; nothing behind or
    // beside it repaints.
    QVERIFY2(otherWidgetsPainted.isEmpty(), qPrintable(otherWidgetsPainted.join(", ")));
    // Nor does a new text ask for a layout, an event of its own that would
    // wake the event loop once more at each tick.
    QCOMPARE(layoutRequests, 0);
}

void tst_FramePacedRepaints::newestTextsPaintedAtOnce_data()
{
    QTest::addColumn<QString>("end");
    QTest::addRow("the run ends by itself") << "exhaustion";
    QTest::addRow("FINISH handled at the top of a tick") << "finish";
    QTest::addRow("a message box opens during the run") << "message";
}

// Each case comes while the counter's newest text waits for the next frame
// of the screen, which then does not come before the end is checked.
void tst_FramePacedRepaints::newestTextsPaintedAtOnce()
{
    QFETCH(QString, end);
    PaintRecorder recorder(window.get());
    const auto counterWaits = [&] {
        return services->repaints().isHolding()
            && recorder.paintedText(window->Label4) != window->Label4->text();
    };
    int ticks = 0;
    bool counterWaited = false;
    bool counterShownWithTheBox = false;
    bool boxShown = false;
    services->afterPump = [&] {
        if (window->State.FinishRequested == True)
            return;
        if (++ticks > 500) {
            window->Command3_Click(); // the counter never waited
            return;
        }
        if (ticks < 10 || !counterWaits())
            return;
        counterWaited = true;
        if (end == "exhaustion") {
            services->everyDrawDecays = true; // this tick's draws end the run
        } else if (end == "finish") {
            window->Command3_Click(); // read by the run right after this pump
        } else {
            // What the window shows beside the box as it opens; the box's
            // own event loop may paint the window afterwards.
            const MessageBoxWatcher watcher([&](QMessageBox* box) {
                boxShown = true;
                counterShownWithTheBox
                    = recorder.paintedText(window->Label4) == window->Label4->text();
                QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
            });
            services->ShowMessage("Check Data !!", MessageStyle::OkOnly);
            window->Command3_Click();
        }
    };
    QTest::mouseClick(window->Command1, Qt::LeftButton);

    QVERIFY(counterWaited);
    if (end == "message") {
        QVERIFY(boxShown);
        QVERIFY(counterShownWithTheBox);
        return;
    }
    QVERIFY(!window->Label4->text().isEmpty());
    QCOMPARE(recorder.paintedText(window->Label4), window->Label4->text());
    QCOMPARE(recorder.paintedText(window->Label2), window->Label2->text());
}

QTEST_MAIN(tst_FramePacedRepaints)
#include "tst_frame_paced_repaints.moc"
