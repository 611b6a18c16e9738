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

// The zoom itself, or the factor nearest to it under which the window still
// covers the whole screen: Qt rounds the screen's size in logical pixels, and
// then the window's size in device pixels, to whole pixels, so that at some
// zooms a full-screen window falls a device pixel short of the screen's edge
// (1365 x 1.875 = 2559.4 on a 2560 wide screen). The device size is the
// screen's, and the desktop's ratio the scale it has set itself. A factor
// other than the zoom is one a 32-bit float holds, as Qt keeps it.
double coveringZoom(double zoom, int deviceWidth, int deviceHeight, double desktopRatio);

// The text for Qt's scale factor: the zoom times the factor already asked for
// (empty when none is). A factor that is not a positive number counts as 1, as
// Qt itself ignores it.
std::string scaleFactorText(double zoom, const std::string& factorAlreadySet);
