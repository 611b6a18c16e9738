// Draws the class view with the results of a seeded class of twelve: twelve
// whole Ba137 experiments through the real window's handlers on the scripted
// clock, each pupil's fit handed to the view as the network would.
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

#include <QApplication>
#include <QFile>
#include <QImageWriter>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include <iostream>

namespace {

constexpr int Ba137Row = 0;
constexpr int ClassSize = 12;

QByteArray offscreenWithScreen(QSize screen, const QTemporaryDir& folder)
{
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QStringLiteral(R"({"screens": [{"name": "only", "x": 0, "y": 0, "width": %1,)"
                              R"( "height": %2, "primary": true}]})")
                   .arg(screen.width())
                   .arg(screen.height())
                   .toUtf8());
    return "offscreen:configfile=" + config.toLocal8Bit();
}

} // namespace

int main(int argc, char* argv[])
{
    QString language;
    QSize screen(1024, 768);
    const QRegularExpression size(QStringLiteral("^(\\d{3,5})x(\\d{3,5})$"));
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (const QRegularExpressionMatch match = size.match(argument); match.hasMatch())
            screen = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        else
            language = argument;
    }
    if (argc < 2 || argc > 4 || !(language.isEmpty() || translatedLanguages().contains(language))) {
        std::cerr << "usage: class_view_screenshot OUTPUT.png [LANGUAGE] [WIDTHxHEIGHT]\n";
        return 2;
    }
    const QTemporaryDir folder;
    qputenv("QT_QPA_PLATFORM", offscreenWithScreen(screen, folder));
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    const std::unique_ptr<QApplication> application = zoomedApplication(argc, argv);
    const SessionLanguage installed(language);

    ClassView view(ClassCode{{'K', '7', 'Q', 'X'}}, [](const QString&) { return true; });
    view.setAddress(QStringLiteral("physics-lab"), ClassResultsFirstPort);
    WholeExperiment experiment;
    for (std::uint32_t seed = 1; seed <= ClassSize; ++seed) {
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
