// FIT: the fit of the decay curve, its drawing and the half-life result.
#include "app/window/form1.h"

#include "analysis/decay_fit_arithmetic.h"
#include "app/window/accessible_descriptions.h"
#include "app/window/caption_button.h"
#include "app/runtime/checked_arithmetic.h"
#include "app/runtime/runtime_services.h"
#include "app/window/spoken_texts.h"
#include "graph/plot_surface.h"

#include <QLabel>

namespace {

const QColor CurveBlue(0, 0, 255);
const QColor MarkMagenta(255, 0, 255);

} // namespace

void Form1::Command5_Click()
{
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    // A copy in 16 bits, so the fit cannot change the count of intervals.
    const std::int16_t lastClosed = toInteger16(State.IntervalCount - 1);
    FitDecay(lastClosed);
}

void Form1::FitDecay(std::int16_t p)
{
    Picture1->setDrawWidth(1);
    Picture1->setMousePointer(MousePointerShape::Crosshair);
    try {
        const ClosedIntervals closed = closedIntervals(State, p + 1);
        const FitSums sums = accumulateFitSums(closed);
        const float d = fitDeterminant(sums);
        // Fails for fewer than two closed intervals, so p indexes a closed one below.
        const double a = fitIntercept(sums, d, p);
        State.FitA = fitAmplitude(a);
        State.FitB = fitSlope(sums, d);

        const float timeStep = curveTimeStep(State.MidTime[p]);
        for (int k = 0; k <= CurveLastPoint; ++k) {
            const float t = curveTime(k, timeStep);
            Picture1->PSet(t, toSingle(curveRate(State.FitA, State.FitB, t)), CurveBlue);
        }

        State.FitHalfLife = fitHalfLifeOf(State.FitB);
        const float markRate = toSingle(halfRate(State.FitA, State.FitB, State.FitHalfLife));
        Picture1->setDrawStyle(LineStyle::Dashed);
        Picture1->Line(0, markRate, State.FitHalfLife, markRate, MarkMagenta);
        Picture1->Line(State.FitHalfLife, markRate, State.FitHalfLife, 0, MarkMagenta);
        Picture1->setDrawStyle(LineStyle::Solid);

        const double sigmaT = halfLifeUncertainty(closed, a, State.FitB, d);
        showFit(FitResult{State.FitHalfLife, sigmaT, State.FitA, State.FitB, toInteger16(p + 1)});
        describeGraph(*this);
        say(SpokenTexts::result(Label5->text()));
    } catch (const RuntimeFailure&) {
        // Nothing is undone: what was drawn and stored before the failure stays.
        m_services.ShowMessage(tr("Check Data !!").toStdString(), MessageStyle::OkOnly);
    }
}

void Form1::showFit(const std::optional<FitResult>& fit)
{
    m_shownFit = fit;
    showHalfLife(*Label5,
        fit ? QString::fromStdString(halfLifeText(fit->halfLife, fit->uncertainty)) : QString());
}
