// The window's zoom: on a screen larger than the one the layout was drawn for,
// everything in the window is drawn larger by one factor, so that the panel
// fills the screen as it fills a 1024 x 768 one.
#pragma once

#include <string>

// The screen the layout was drawn for, in logical pixels.
constexpr double LayoutScreenWidth = 1024;
constexpr double LayoutScreenHeight = 768;

// How many times larger than the layout's screen a screen of this logical
// size is, on the side that limits; never below 1, so a small screen shows
// the layout as it is.
double windowZoom(double screenWidth, double screenHeight);

// The text for Qt's scale factor: the zoom times the factor already asked for
// (empty when none is). A factor that is not a positive number counts as 1, as
// Qt itself ignores it.
std::string scaleFactorText(double zoom, const std::string& factorAlreadySet);
