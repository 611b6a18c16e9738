// Draws the pictures of the teacher's guide into a folder: the real window on
// a 1024 x 768 screen, each after its own whole experiment through the real
// handlers on the scripted clock with a fixed seed.
//
// usage: draw_guide_pictures FOLDER
#include "pictures/guide_pictures.h"
#include "driver/whole_experiment.h"

#include <QApplication>
#include <QDir>
#include <QImageWriter>

#include <iostream>

int main(int argc, char* argv[])
{
    // Whatever display the caller has, the pictures are of one 1024 x 768
    // screen at one pixel to a pixel.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ONE_SCREEN_CONFIG);
    QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: draw_guide_pictures FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::cerr << argv[1] << ": cannot make the folder\n";
        return 1;
    }
    for (const GuidePicture& picture : guidePictures()) {
        // A fresh window for each, as the program shows it after start-up.
        WholeExperiment experiment;
        const DrawnPicture drawn = drawGuidePicture(picture, experiment);
        const QString path = folder.filePath(picture.fileName);
        QImageWriter writer(path, "png");
        writer.setQuality(0); // for PNG the strongest compression
        if (!writer.write(drawn.image)) {
            std::cerr << path.toStdString() << ": " << writer.errorString().toStdString() << '\n';
            return 1;
        }
        std::cout << path.toStdString() << ": " << drawn.image.width() << " x "
                  << drawn.image.height() << ", " << drawn.intervals << " points, t 1/2 = "
                  << (drawn.result.isEmpty() ? "(no fit)" : drawn.result.toStdString()) << " s\n"
                  << "    first report line \"" << drawn.firstReportLine.toStdString() << "\"\n"
                  << "    graph: " << drawn.graphDescription.toStdString() << '\n';
        if (!drawn.readout.isEmpty())
            std::cout << "    readout: " << drawn.readout.toStdString() << '\n';
    }
    return 0;
}
