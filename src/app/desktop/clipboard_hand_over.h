// What was copied outlives the program: on X11 the clipboard's contents go to
// the desktop's clipboard manager, where one runs, before the program ends.
#pragma once

// Hands the clipboard to the clipboard manager when the program owns it on
// X11 and a manager is there, and returns once the manager has taken it, has
// refused it, or has let five seconds pass; does nothing elsewhere. For the
// end of the program, with its windows hidden: it handles the events the
// hand-over needs, and no input.
void handTheClipboardToItsManager();
