// The command line: display options into the video settings, test mode,
// and the help text.
#pragma once

// Reads the options left to right into fs, zoom, aa2, s2x, bpp and
// testMode (a later option overrides an earlier one; unknown ones are
// ignored). Returns 1 when "-h" was met (the rest is not examined), else 0.
int parseCommandLine(int argc, char** argv);
// Writes the eight help lines to standard output.
void printHelp();
