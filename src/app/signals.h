// Ending the game on SIGINT, SIGTERM and SIGHUP (a desktop logout, a
// handheld's launcher, the terminal it was started from closing) from
// every screen. The handler only notes the signal; the
// next look at the input, which every frame loop and every waiting loop
// makes, shuts the game down and ends it by that signal. No file is being
// written at such a moment, and every write replaces its file in one step,
// so nothing is left half written.
#pragma once
#include <csignal>

extern volatile sig_atomic_t quitSignal;   // the signal that asked the game to end, or 0

// Installs the three handlers (before SDL starts, which then leaves them in
// place) and puts the check in front of the input's event and joystick
// button sources; on a signal, shutDown runs before the game dies by it.
void installQuitSignals(int (*shutDown)());
