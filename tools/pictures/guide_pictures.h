// The pictures of the teacher's guide: each one the real window after a whole
// experiment through the real handlers, on the scripted clock with a fixed
// seed, so a picture changes only when the look of the program does.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

class WholeExperiment;

// One picture: the experiment it shows and how much of the window it keeps.
struct GuidePicture {
    QString fileName; // in the guide's pictures folder
    int row; // isotope, by list row
    std::uint32_t seed;
    int every; // the counter emptied every so many simulated seconds
    double halfLives; // FINISH after so many half-lives
    enum class Crop { WholeWindow, Panel } crop;
    bool readout; // a mouse button held on the fitted curve, so the readout shows
};

// Every picture of the guide, in the order the guide shows them.
const std::vector<GuidePicture>& guidePictures();

// What a picture shows, next to the picture itself.
struct DrawnPicture {
    QImage image;
    int intervals = 0; // closed intervals, each a point with its bar
    QString result; // the half-life as the window shows it, or empty if FIT failed
    QString firstReportLine; // the report's first line, as its list holds it
    QString graphDescription; // the graph put into words, as a screen reader finds it
    QString readout; // the readout's text while the mouse button is held, if it is
};

// Runs the picture's experiment on `experiment`'s window, shown on the
// screen, and grabs it.
DrawnPicture drawGuidePicture(const GuidePicture& picture, WholeExperiment& experiment);
