#include "pictures/guide_pictures.h"

#include "app/window/choice_combo_box.h"
#include "app/window/form1.h"
#include "app/window/panel.h"
#include "graph/graph_label.h"
#include "graph/plot_surface.h"
#include "driver/whole_experiment.h"

#include <QCoreApplication>
#include <QLabel>

#include <cmath>

namespace {

constexpr int Ba137 = 0, Bi211 = 1, Pb201 = 2, Al28 = 3, Tm174 = 4;
using Crop = GuidePicture::Crop;

// Seeds whose shown half-life holds the nominal value, as about three
// experiments in four do, so that the pictures show typical results. Ba137's
// holds it under each of the four plans the guide compares; the same seed
// makes the same decays under every plan, so only the plan differs between
// the two pictures of a pair.
constexpr std::uint32_t Ba137Seed = 9;
constexpr std::uint32_t OtherSeed = 4;

} // namespace

const std::vector<GuidePicture>& guidePictures()
{
    // clang-format off
    static const std::vector<GuidePicture> pictures{
        {QStringLiteral("window.png"),           Ba137, Ba137Seed, 20, 3, Crop::WholeWindow, true},
        {QStringLiteral("every-5-s.png"),        Ba137, Ba137Seed,  5, 3, Crop::Panel, false},
        {QStringLiteral("every-30-s.png"),       Ba137, Ba137Seed, 30, 3, Crop::Panel, false},
        {QStringLiteral("one-half-life.png"),    Ba137, Ba137Seed, 20, 1, Crop::Panel, false},
        // Also Ba137's picture among the five isotopes.
        {QStringLiteral("three-half-lives.png"), Ba137, Ba137Seed, 20, 3, Crop::Panel, false},
        {QStringLiteral("bi211.png"),            Bi211, OtherSeed, 20, 3, Crop::Panel, false},
        {QStringLiteral("pb201.png"),            Pb201, OtherSeed, 20, 3, Crop::Panel, false},
        {QStringLiteral("al28.png"),             Al28,  OtherSeed, 20, 3, Crop::Panel, false},
        {QStringLiteral("tm174.png"),            Tm174, OtherSeed, 20, 3, Crop::Panel, false},
    };
    // clang-format on
    return pictures;
}

DrawnPicture drawGuidePicture(const GuidePicture& picture, WholeExperiment& experiment)
{
    const ExperimentResult result
        = experiment.run(picture.row, picture.seed, picture.every, picture.halfLives);
    Form1& form = experiment.form();
    form.show();
    if (picture.readout && result.fitted) {
        // Held a quarter of the way along the time axis, on the curve.
        const float x = form.State.XMax / 4.0f;
        const float y = form.State.FitA * std::exp(form.State.FitB * x);
        form.Picture1_MouseDown(1, 0, x, y);
    }
    QCoreApplication::processEvents();

    DrawnPicture drawn;
    drawn.intervals = result.intervals;
    drawn.result = result.fitted ? form.Label5->text() : QString();
    drawn.firstReportLine = form.Combo2->itemText(0);
    drawn.graphDescription = form.Picture1->accessibleDescription();
    drawn.readout = form.Label10->isVisible() ? form.Label10->text() : QString();
    drawn.image = picture.crop == Crop::Panel ? form.grab(form.Frame1->geometry()).toImage()
                                              : form.grab().toImage();
    form.Picture1_MouseUp(1, 0, 0, 0);
    return drawn;
}
