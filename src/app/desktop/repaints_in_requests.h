// How the program's repaints reach an X server.
#pragma once

// On X, Qt hands each repaint to the server in shared memory and, before it
// paints the same place again, waits for the server to be done with it. The
// counter is painted up to sixty times a second during a run, so that was a
// round trip a frame, paid by the program and its X server, and on a class's
// server by every pupil's pair. Sent inside its request, a label's few
// kilobytes cost far less; a whole window takes longer to send that way,
// which the program pays only at start and when it is uncovered
// (bench/README.md has the figures).
// Sets Qt's own switch for this unless the user has set it; to be called
// before the application object is made, and ignored on other platforms.
void sendRepaintsInTheirRequests();
