// Draws the README's picture of the program: the real window on a 1024 x 768
// screen after a whole Ba137 experiment, run through the real handlers on the
// scripted clock with a fixed seed, so the picture changes only when the look
// of the program does.
//
// usage: readme_screenshot OUTPUT.png [LANGUAGE]
//
// The picture is of the English window whatever the caller's session speaks;
// LANGUAGE (de, fr, ...) draws the window in one of its translations instead.
#include "app/form1.h"
#include "app/session_language.h"
#include "shared/whole_experiment.h"

#include <QApplication>
#include <QImage>
#include <QImageWriter>
#include <QLabel>

#include <iostream>

namespace {

constexpr int Ba137Row = 0;
constexpr QSize ScreenPixels(1024, 768);
// The first seed whose shown half-life holds the nominal 153 s, as three
// experiments in four do, so the picture shows a typical result.
constexpr std::uint32_t Seed = 2;

// What the picture is meant to show, each in its own exact colour.
bool showsWholeExperiment(const QImage& image)
{
    int bars = 0, curve = 0, marks = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) & RGB_MASK;
            bars += pixel == 0xff0000;
            curve += pixel == 0x0000ff;
            marks += pixel == 0xff00ff;
        }
    return bars > 0 && curve > 0 && marks > 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Whatever display the caller has, the picture is of one 1024 x 768
    // screen at one pixel to a pixel: the window shows full screen on the
    // platform's screen, and the offscreen platform's own is 800 x 800.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ONE_SCREEN_CONFIG);
    QApplication application(argc, argv);
    const QString language = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (argc < 2 || argc > 3 || !(language.isEmpty() || translatedLanguages().contains(language))) {
        std::cerr << "usage: readme_screenshot OUTPUT.png [LANGUAGE]\n";
        return 2;
    }
    const SessionLanguage installed(language);

    WholeExperiment experiment;
    const ExperimentResult result = experiment.run(Ba137Row, Seed);
    if (!result.fitted) {
        std::cerr << "FIT showed a message instead of a half-life\n";
        return 1;
    }
    Form1& form = experiment.form();
    form.show();
    QCoreApplication::processEvents();

    const QImage image = form.grab().toImage();
    if (image.size() != ScreenPixels) {
        std::cerr << "the window is " << image.width() << " x " << image.height()
                  << " pixels, not the screen's 1024 x 768\n";
        return 1;
    }
    if (!showsWholeExperiment(image)) {
        std::cerr << "the window shows no error bars, curve or half-life marks\n";
        return 1;
    }
    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "png");
    writer.setQuality(0); // for PNG the strongest compression
    if (!writer.write(image)) {
        std::cerr << argv[1] << ": " << writer.errorString().toStdString() << '\n';
        return 1;
    }
    std::cout << "Ba137, " << result.intervals
              << " intervals, t 1/2 = " << form.Label5->text().toStdString()
              << " s: " << image.width() << " x " << image.height() << " pixels in " << argv[1]
              << '\n';
    return 0;
}
