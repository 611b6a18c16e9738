// Start-up: the program's application object, made after the window's zoom
// has been decided from the primary screen.
#pragma once

#include <QApplication>

#include <memory>

// Looks at the primary screen through an application object of a short-lived
// child process and, where the screen is larger than the layout's, sets Qt's scale
// factor so that the whole window, message boxes included, is drawn larger by
// the zoom; then makes the program's application object, which keeps a
// reference to `argc`.
std::unique_ptr<QApplication> zoomedApplication(int& argc, char* argv[]);
