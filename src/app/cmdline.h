// The command line: display options into the video settings, test mode,
// and the help text.
#pragma once

constexpr int CMDLINE_PLAY = 0;
constexpr int CMDLINE_HELP = 1;
constexpr int CMDLINE_VERSION = 2;

extern int testMode;  // 0/1: "-t" given; level from maps/test.bin

// Reads the options left to right into fs, zoom, aa2, s2x, bpp and
// testMode (a later option overrides an earlier one; unknown ones are
// ignored). Stops at "-h" or "--help" (CMDLINE_HELP) and at "--version"
// (CMDLINE_VERSION) without examining the rest; else CMDLINE_PLAY.
int parseCommandLine(int argc, char** argv);
// Writes the eight help lines to standard output.
void printHelp();
// Writes the version line "Glimb 3 v1.00" to standard output.
void printVersion();
