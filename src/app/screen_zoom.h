// Start-up: decides the window's zoom from the primary screen, before the
// application object exists.
#pragma once

// Looks at the primary screen through a short-lived application object of
// its own and, where the screen is larger than the layout's, sets Qt's scale
// factor so that the whole window, message boxes included, is drawn larger by
// the zoom. Must be called before the program's application object is made;
// the arguments are only read.
void zoomToPrimaryScreen(int argc, char* argv[]);
