// Closing a counting interval at a whole simulated second: one data point, its
// error bar and a line of the report.
#include "app/window/accessible_descriptions.h"
#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "app/runtime/number_text.h"
#include "app/window/spoken_texts.h"
#include "experiment/decay_arithmetic.h"
#include "graph/plot_surface.h"

void Form1::closeInterval(float simTime)
{
    // The arrays hold 200 closed intervals; a further request is dropped and
    // the open interval goes on counting.
    if (State.IntervalCount >= IntervalSlots - 1) {
        State.EmptyRequested = False;
        return;
    }
    // A run nested inside this one shares the arrays but keeps its own clock:
    // it may have closed the open interval at this very second, or later. An
    // interval of no length has no rate; the request is dropped the same way.
    if (!(simTime > State.EmptyTime[State.IntervalCount])) {
        State.EmptyRequested = False;
        return;
    }

    const int n = ++State.IntervalCount;
    State.EmptyTime[n] = simTime;
    const IntervalClose close
        = closeIntervalArithmetic(simTime, State.EmptyTime[n - 1], State.Counts[n - 1]);
    State.Rate[n - 1] = close.Rate;

    if (n == 1) {
        State.YMax = firstCloseYMax(State.Rate[0], State.YStep);
        Picture1->Scale(static_cast<float>(-State.XMax / 40.0), State.YMax, State.XMax,
            static_cast<float>(-State.YMax / 20.0));
        DrawAxes();
    }

    Picture1->setDrawWidth(1);
    Picture1->Line(close.barX, close.barTop, close.barX, close.barBottom, QColor(255, 0, 0));
    Picture1->setDrawWidth(4);
    State.MidTime[n - 1] = close.MidTime;
    Picture1->PSet(State.MidTime[n - 1], State.Rate[n - 1], QColor(0, 0, 0));

    const std::string timeText = FormatNumber(State.EmptyTime[n], "0");
    const std::string countText = FormatNumber(State.Counts[n - 1], "0");
    Combo2->setText(QString::fromStdString(timeText + "     " + countText));
    Combo2->AddItem(QString::fromStdString(timeText + "       " + countText));
    // The newest line is the current one, so Up and Down in the report move
    // on from the line just closed; a screen reader reads each line with its
    // meaning rather than two bare numbers.
    const QString seconds = QString::fromStdString(timeText);
    const QString counts = QString::fromStdString(countText);
    const int newest = Combo2->count() - 1;
    Combo2->setSpokenText(newest, SpokenTexts::reportLine(seconds, counts));
    Combo2->setListIndex(newest);
    State.EmptyRequested = False;
    describeGraph(*this);
    say(SpokenTexts::intervalClosed(seconds, counts));
}
