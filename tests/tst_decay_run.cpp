// START: the decay run, its ticks and draws, its end by FINISH, by exhaustion
// and by QUIT, and the handlers that run nested inside its event pumping.
#include "experiment/decay_arithmetic.h"
#include "graph/plot_surface.h"
#include "driver/form_fixture.h"

#include <QLabel>

namespace {

constexpr long DrawsOfAFullTick = 10001;

} // namespace

class tst_DecayRun : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fixture.close(); }

    void startWithoutIsotopeShowsMessage();
    void firstTickMakesOneDrawMoreThanNuclei();
    void runStopsItselfAtTheNineThousandNineHundredthDecay();
    void secondsDisplayShowsWholeSimulatedSeconds();
    void finishAtTopOfTickEndsBeforeItsDraws();
    void finishDuringWaitLetsTheTickFinishAndCloseThePendingInterval();
    void quitInsideARunEndsAtOnce();
    void nestedStartRunsOnTheSharedState();
    void outerRunCountsOnAfterNestedExhaustion();
    void runsNestOnlyThreeDeep();
    void outerRunDropsACloseOfNoLength();
    void waitAcrossMidnightEnds();
    void newRunStartsFromClearedArrays();

private:
    Form1& form() { return *fixture.form; }
    FormFixture fixture;
};

void tst_DecayRun::init()
{
    fixture.open();
    fixture.services.nextRandom = [] { return 0.5f; }; // no decays unless a test says so
}

void tst_DecayRun::startWithoutIsotopeShowsMessage()
{
    // A graph and data of an earlier run stay as they were.
    form().State.IntervalCount = 4;
    form().State.Counts[2] = 17;
    form().Picture1->PSet(100, 100, Qt::red);
    const QImage graph = form().Picture1->image();
    form().Combo2->AddItem("5       37");
    form().Label5->setText("154.9 +- 5.7");
    form().Command1->setEnabled(true);

    QTest::mouseClick(form().Command1, Qt::LeftButton);

    QCOMPARE(fixture.services.messages.size(), size_t(1));
    QCOMPARE(fixture.services.messages[0].text, std::string("Select an isotope !"));
    QCOMPARE(fixture.services.messages[0].style, MessageStyle::Critical);
    QCOMPARE(QApplication::focusWidget(), form().Combo1);
    QCOMPARE(fixture.buttons(), QString("0110"));
    QCOMPARE(form().Combo2->count(), 0);
    QVERIFY(form().Label5->text().isEmpty());
    QCOMPARE(form().Picture1->image(), graph);
    QCOMPARE(form().State.IntervalCount, std::int16_t(4));
    QCOMPARE(form().State.Counts[2], std::int16_t(17));
    QCOMPARE(fixture.services.draws, 0L);
}

void tst_DecayRun::firstTickMakesOneDrawMoreThanNuclei()
{
    fixture.chooseIsotopeByKeys(0);
    long drawsAtFirstWait = -1;
    fixture.services.onPump = [&](long) {
        if (drawsAtFirstWait < 0 && fixture.services.draws > 0) {
            drawsAtFirstWait = fixture.services.draws;
            form().Command3_Click(); // FINISH, read at the top of the next tick
        }
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    QCOMPARE(drawsAtFirstWait, DrawsOfAFullTick);
    QCOMPARE(fixture.services.draws, DrawsOfAFullTick);
    QCOMPARE(fixture.services.seeds, 1);
}

void tst_DecayRun::runStopsItselfAtTheNineThousandNineHundredthDecay()
{
    fixture.chooseIsotopeByKeys(0);
    fixture.services.nextRandom = [] { return 0.0f; }; // every draw decays
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    QCOMPARE(fixture.services.draws, 9900L);
    QCOMPARE(form().State.Counts[0], std::int16_t(9900));
    QCOMPARE(form().Label4->text(), QString("9900"));
    // FINISH off, EMPTY COUNTER still on, START and FIT off.
    QCOMPARE(fixture.buttons(), QString("0100"));
    QCOMPARE(form().runsGoingOn(), 0);

    // FIT is reached by EMPTY COUNTER and then FINISH; no run reads the requests.
    QTest::mouseClick(form().Command2, Qt::LeftButton);
    QCOMPARE(fixture.buttons(), QString("0110"));
    QTest::mouseClick(form().Command3, Qt::LeftButton);
    QCOMPARE(fixture.buttons(), QString("0011"));
}

void tst_DecayRun::secondsDisplayShowsWholeSimulatedSeconds()
{
    fixture.chooseIsotopeByKeys(0);
    QStringList shown;
    fixture.services.onPump = [&](long) {
        // The first wait of tick 20·s + 1 follows the display of second s.
        const long draws = fixture.services.draws;
        if (draws % DrawsOfAFullTick == 0 && (draws / DrawsOfAFullTick) % 20 == 1
            && draws / DrawsOfAFullTick > 1 && shown.size() < (draws / DrawsOfAFullTick) / 20) {
            shown << form().Label2->text();
            if (shown.size() == 6)
                form().Command3_Click();
        }
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    QCOMPARE(shown, QStringList({"1  s", "1  s", "2  s", "3  s", "5  s", "6  s"}));
}

void tst_DecayRun::finishAtTopOfTickEndsBeforeItsDraws()
{
    fixture.chooseIsotopeByKeys(0);
    fixture.services.onPump = [&](long pump) {
        if (pump == 1) // the top of the first tick
            QTest::mouseClick(form().Command3, Qt::LeftButton);
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    QCOMPARE(fixture.services.draws, 0L);
    QCOMPARE(fixture.buttons(), QString("0011"));
    QCOMPARE(form().runsGoingOn(), 0);
}

void tst_DecayRun::finishDuringWaitLetsTheTickFinishAndCloseThePendingInterval()
{
    fixture.chooseIsotopeByKeys(0);
    bool pressed = false;
    fixture.services.onPump = [&](long) {
        // In the wait of the 20th tick, the last of the first second: two
        // EMPTY COUNTER presses, then FINISH.
        if (!pressed && fixture.services.draws == 20 * DrawsOfAFullTick) {
            pressed = true;
            QTest::mouseClick(form().Command2, Qt::LeftButton);
            QTest::mouseClick(form().Command2, Qt::LeftButton);
            QTest::mouseClick(form().Command3, Qt::LeftButton);
        }
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    QCOMPARE(fixture.services.draws, 20 * DrawsOfAFullTick);
    QCOMPARE(form().Label2->text(), QString("1  s"));
    QCOMPARE(form().State.IntervalCount, std::int16_t(1));
    QCOMPARE(form().Combo2->count(), 1);
    QCOMPARE(form().State.EmptyRequested, False);
}

void tst_DecayRun::quitInsideARunEndsAtOnce()
{
    fixture.chooseIsotopeByKeys(0);
    long pumpOfQuit = 0;
    fixture.services.onPump = [&](long pump) {
        if (pump == 7) {
            pumpOfQuit = pump;
            form().Command4_Click();
        }
    };
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, form().Command1_Click());
    QCOMPARE(fixture.services.pumps, pumpOfQuit); // no handler ran on
    QVERIFY(fixture.services.draws < 3 * DrawsOfAFullTick);
    QCOMPARE(form().runsGoingOn(), 0);
}

void tst_DecayRun::nestedStartRunsOnTheSharedState()
{
    fixture.chooseIsotopeByKeys(0);
    int deepest = 0;
    bool nested = false;
    fixture.services.onPump = [&](long pump) {
        deepest = std::max(deepest, form().runsGoingOn());
        if (!nested && pump == 5) {
            nested = true;
            fixture.chooseIsotopeByKeys(2); // Pb 201, during the run
            QCOMPARE(form().State.HalfLife, 61.0f);
            QCOMPARE(fixture.buttons(), QString("1110"));
            QCOMPARE(QApplication::focusWidget(), form().Command1);
            QTest::mouseClick(form().Command1, Qt::LeftButton); // runs nested in this pump
        } else if (nested && pump == 40) {
            QTest::mouseClick(form().Command3, Qt::LeftButton);
        }
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    QCOMPARE(deepest, 2);
    QCOMPARE(fixture.services.seeds, 2);
    // The nested run ended by FINISH, and the flag ended the outer one too.
    QCOMPARE(form().runsGoingOn(), 0);
    QCOMPARE(fixture.buttons(), QString("0011"));
}

void tst_DecayRun::outerRunCountsOnAfterNestedExhaustion()
{
    fixture.chooseIsotopeByKeys(0);
    bool nestedDone = false;
    fixture.services.onPump = [&](long) {
        if (!nestedDone && fixture.services.draws == DrawsOfAFullTick) {
            nestedDone = true;
            fixture.chooseIsotopeByKeys(1);
            fixture.services.nextRandom = [] { return 0.0f; };
            QTest::mouseClick(form().Command1, Qt::LeftButton); // exhausts at once
            QCOMPARE(form().State.Counts[0], std::int16_t(9900));
            fixture.services.nextRandom = [n = 0]() mutable { return ++n <= 5 ? 0.0f : 0.5f; };
        } else if (nestedDone && fixture.services.draws > 2 * DrawsOfAFullTick) {
            form().State.FinishRequested = True;
        }
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    // The outer run went on counting into the same interval of the shared arrays.
    QCOMPARE(form().State.Counts[0], std::int16_t(9905));
    QCOMPARE(form().Label4->text(), QString("9905"));
}

void tst_DecayRun::runsNestOnlyThreeDeep()
{
    fixture.chooseIsotopeByKeys(0);
    int deepest = 0;
    long refusedAtDraws = -1;
    fixture.services.onPump = [&](long) {
        deepest = std::max(deepest, form().runsGoingOn());
        if (form().runsGoingOn() < Form1::MostRunsAtOnce) {
            fixture.chooseIsotopeByKeys(form().Combo1->ListIndex() == 0 ? 1 : 0);
            QTest::mouseClick(form().Command1, Qt::LeftButton);
        } else if (refusedAtDraws < 0) {
            fixture.chooseIsotopeByKeys(form().Combo1->ListIndex() == 0 ? 1 : 0);
            refusedAtDraws = fixture.services.draws;
            QTest::mouseClick(form().Command1, Qt::LeftButton); // refused: only START goes off
            QCOMPARE(form().runsGoingOn(), Form1::MostRunsAtOnce);
            QVERIFY(!form().Command1->isEnabled());
            QCOMPARE(fixture.services.draws, refusedAtDraws);
            QCOMPARE(fixture.services.seeds, 3);
            form().Command3_Click();
        }
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    QCOMPARE(deepest, Form1::MostRunsAtOnce);
    QCOMPARE(form().runsGoingOn(), 0);
}

void tst_DecayRun::outerRunDropsACloseOfNoLength()
{
    // A nested run closes an interval at its first second and exhausts; the
    // outer run then reaches its own first second with a request pending.
    fixture.chooseIsotopeByKeys(0);
    enum { Outer, Nested, Back } phase = Outer;
    long drawsBack = 0;
    fixture.services.onPump = [&](long) {
        RunState& state = form().State;
        if (phase == Outer && fixture.services.draws == DrawsOfAFullTick) {
            phase = Nested;
            fixture.chooseIsotopeByKeys(1);
            QTest::mouseClick(form().Command1, Qt::LeftButton);
            phase = Back;
            drawsBack = fixture.services.draws;
            QCOMPARE(state.IntervalCount, std::int16_t(1));
            state.EmptyRequested = True; // served at the outer run's first second
        } else if (phase == Nested) {
            if (state.IntervalCount == 0) {
                state.EmptyRequested = True;
            } else {
                fixture.services.nextRandom = [] { return 0.0f; }; // exhausts the nested run
            }
        } else if (phase == Back) {
            fixture.services.nextRandom = [] { return 0.5f; };
            // Past the outer run's first second, which came 19 ticks on.
            if (fixture.services.draws > drawsBack + 22 * DrawsOfAFullTick)
                state.FinishRequested = True;
        }
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    const RunState& state = form().State;
    // Both ran to their first second; the outer close would have had no length.
    QCOMPARE(form().Label2->text(), QString("1  s"));
    QCOMPARE(state.IntervalCount, std::int16_t(1));
    QCOMPARE(state.EmptyRequested, False);
    QCOMPARE(form().Combo2->count(), 1);
    QCOMPARE(form().runsGoingOn(), 0);
}

void tst_DecayRun::waitAcrossMidnightEnds()
{
    fixture.chooseIsotopeByKeys(0);
    fixture.services.clock = 86399.98; // the tick that straddles midnight
    fixture.services.clockStep = 0.001;
    fixture.services.onPump = [&](long) {
        if (fixture.services.draws >= 40 * DrawsOfAFullTick)
            form().Command3_Click();
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    QVERIFY(fixture.services.clock < 10); // the clock did pass midnight
    QCOMPARE(fixture.services.draws, 40 * DrawsOfAFullTick);
    QVERIFY(fixture.services.pumps < 40 * 20);
    QCOMPARE(form().Label2->text(), QString("1  s")); // two seconds, drifted below 2
}

void tst_DecayRun::newRunStartsFromClearedArrays()
{
    fixture.chooseIsotopeByKeys(0);
    form().State.IntervalCount = 7;
    form().State.Counts[7] = 30;
    form().State.EmptyTime[200] = 999;
    form().State.MidTime[3] = 5;
    form().State.Rate[0] = 8;
    form().State.YMax = 44;
    form().State.FitA = 45;
    form().Picture1->setMousePointer(MousePointerShape::Crosshair);
    fixture.services.onPump = [&](long pump) {
        if (pump == 1)
            form().Command3_Click();
    };
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    const RunState& state = form().State;
    QCOMPARE(state.IntervalCount, std::int16_t(0));
    for (int i = 0; i < IntervalSlots; ++i)
        QVERIFY(state.Counts[i] == 0 && state.EmptyTime[i] == 0 && state.MidTime[i] == 0
            && state.Rate[i] == 0);
    // What the next close or fit overwrites stays until then.
    QCOMPARE(state.YMax, std::int16_t(44));
    QCOMPARE(state.FitA, 45.0f);
    QCOMPARE(form().Picture1->MousePointer(), std::int16_t(0));
}

QTEST_MAIN(tst_DecayRun)
#include "tst_decay_run.moc"
