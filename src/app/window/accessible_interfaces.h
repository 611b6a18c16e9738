// The roles a screen reader is told for the controls whose Qt class says
// something else than they are.
#pragma once

// Installs the factory that gives the window the role of a window, the panel
// that of a pane, the graph that of a chart and the spoken notification that
// of a notification. Qt keeps each control's
// interface once asked for it, so this runs before any control is made: at
// the application's construction, and again (a no-op) from each window.
void installAccessibleInterfaces();
