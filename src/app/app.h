// Start-up and shutdown of the program.
#pragma once
#include <SDL.h>

// Runs the whole program: command line, start-up, intro screens, session,
// shutdown. Returns the exit status.
int runGame(int argc, char** argv);
// Releases everything in shutdown order and shuts SDL down; returns 0.
int exitGame();
