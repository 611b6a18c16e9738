// Draws the class view with the results of a seeded class of twelve: twelve
// whole Ba137 experiments through the real window's handlers on the scripted
// clock, each pupil's fit handed to the view as the network would. They are
// the teacher's guide's class (half_life_statistics --each --seed 109), so
// that its picture shows the results its table lists.
//
// usage: class_view_screenshot OUTPUT.png [LANGUAGE] [WIDTHxHEIGHT]
//
// LANGUAGE (de, fr, ...) draws the view in one of its translations;
// WIDTHxHEIGHT (1920x1080) on a screen of that size, zoomed as the program
// zooms it there.
#include "app/desktop/screen_zoom.h"
#include "app/desktop/session_language.h"
#include "app/window/form1.h"
#include "classroom/class_view.h"
#include "driver/whole_experiment.h"
#include "picture_request.h"

#include <QApplication>
#include <QImageWriter>
#include <QScreen>
#include <QTemporaryDir>

#include <iostream>

namespace {

constexpr int Ba137Row = 0;
constexpr int ClassSize = 12;
constexpr std::uint32_t FirstSeed = 109;

} // namespace

int main(int argc, char* argv[])
{
    const PictureRequest request = pictureRequest(argc, argv);
    if (!request.valid) {
        std::cerr << "usage: class_view_screenshot OUTPUT.png [LANGUAGE] [WIDTHxHEIGHT]\n";
        return 2;
    }
    const QTemporaryDir folder;
    qputenv("QT_QPA_PLATFORM", offscreenWithScreen(request.screen, folder));
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    const std::unique_ptr<QApplication> application = zoomedApplication(argc, argv);
    const SessionLanguage installed(request.language);

    ClassView view(ClassCode{{'K', '7', 'Q', 'X'}}, [](const QString&) { return true; });
    view.setAddress(QStringLiteral("physics-lab"), ClassResultsFirstPort);
    WholeExperiment experiment;
    for (std::uint32_t seed = FirstSeed; seed < FirstSeed + ClassSize; ++seed) {
        const ExperimentResult result = experiment.run(Ba137Row, seed);
        if (!result.fitted) {
            std::cerr << "seed " << seed << ": FIT showed a message instead of a half-life\n";
            return 1;
        }
        const RunState& state = experiment.form().State;
        ClassResultMessage sent;
        sent.code = ClassCode{{'K', '7', 'Q', 'X'}};
        sent.id = seed;
        sent.isotope = Ba137Row;
        sent.halfLife = state.FitHalfLife;
        sent.uncertainty = result.shownSigma;
        sent.intervals = static_cast<std::int16_t>(result.intervals);
        sent.fitA = state.FitA;
        sent.fitB = state.FitB;
        view.addResult(sent);
    }
    view.showMaximized();
    QCoreApplication::processEvents();

    const QImage image = view.grab().toImage();
    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "png");
    writer.setQuality(0);
    if (!writer.write(image)) {
        std::cerr << argv[1] << ": " << writer.errorString().toStdString() << '\n';
        return 1;
    }
    std::cout << view.summaryText().toStdString() << "\n"
              << image.width() << " x " << image.height() << " pixels in " << argv[1] << '\n';
    return 0;
}
