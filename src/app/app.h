// Start-up and shutdown of the program, and the few globals they own.
#pragma once
#include <SDL.h>

extern int testMode;             // 0/1: "-t" given; level from maps/test.bin

// Runs the whole program: command line, start-up, intro screens, session,
// shutdown. Returns the exit status.
int runGame(int argc, char** argv);
// Releases everything in shutdown order and shuts SDL down; returns 0.
int exitGame();
