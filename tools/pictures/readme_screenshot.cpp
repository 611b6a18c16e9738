// Draws the README's picture of the program: the real window on a 1024 x 768
// screen after a whole Ba137 experiment, run through the real handlers on the
// scripted clock with a fixed seed, so the picture changes only when the look
// of the program does.
//
// usage: readme_screenshot OUTPUT.png [LANGUAGE] [WIDTHxHEIGHT]
//
// The picture is of the English window whatever the caller's session speaks;
// LANGUAGE (de, fr, ...) draws the window in one of its translations instead.
// WIDTHxHEIGHT (1920x1080) draws it on a screen of that size, zoomed as the
// program zooms it there.
#include "app/window/form1.h"
#include "app/desktop/screen_zoom.h"
#include "app/desktop/session_language.h"
#include "driver/whole_experiment.h"
#include "picture_request.h"

#include <QApplication>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QScreen>

#include <iostream>

namespace {

constexpr int Ba137Row = 0;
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
    const PictureRequest request = pictureRequest(argc, argv);
    const QString& language = request.language;
    const QSize& screen = request.screen;
    if (!request.valid) {
        std::cerr << "usage: readme_screenshot OUTPUT.png [LANGUAGE] [WIDTHxHEIGHT]\n";
        return 2;
    }
    // Whatever display the caller has, the picture is of one screen, 1024 x
    // 768 unless asked, at one pixel to a pixel: the window shows full screen
    // on the platform's screen, and the offscreen platform's own is 800 x 800.
    // On a larger screen the window is zoomed as the program zooms it.
    const QTemporaryDir folder;
    qputenv("QT_QPA_PLATFORM",
        screen == QSize(1024, 768) ? QByteArray("offscreen:configfile=" ONE_SCREEN_CONFIG)
                                   : offscreenWithScreen(screen, folder));
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    const std::unique_ptr<QApplication> application = zoomedApplication(argc, argv);
    const SessionLanguage installed(language);

    const QRect logical = QGuiApplication::primaryScreen()->geometry();
    WholeExperiment experiment({logical.width(), logical.height()});
    const ExperimentResult result = experiment.run(Ba137Row, Seed);
    if (!result.fitted) {
        std::cerr << "FIT showed a message instead of a half-life\n";
        return 1;
    }
    Form1& form = experiment.form();
    form.show();
    QCoreApplication::processEvents();

    const QImage image = form.grab().toImage();
    if (image.size() != screen) {
        std::cerr << "the window is " << image.width() << " x " << image.height()
                  << " pixels, not the screen's " << screen.width() << " x " << screen.height()
                  << '\n';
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
