/*
 * Turns the arguments into writes to the shared video globals and a returned code; since each
 * option takes effect as it is met, runGame parses before start-up sets the video mode.
 */
#include "app/cmdline.h"

#include <cstdio>
#include <cstring>

#include "gfx/video.h"

int testMode = 0;

int parseCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        if (strcmp(a, "-fs") == 0) {
            // Leaves aa2 and s2x alone, so "-aa -fs" is fullscreen and still antialiased.
            fs = zoom = 1;
        } else if (strcmp(a, "-w") == 0) {
            fs = zoom = aa2 = 0;
        } else if (strcmp(a, "-aa") == 0) {
            // The three zoom options keep aa2 and s2x from both being set: "-aa -s2x" ends with
            // aa2 0 and s2x 1.
            aa2 = zoom = 1;
            s2x = 0;
        } else if (strcmp(a, "-s2x") == 0) {
            s2x = zoom = 1;
            aa2 = 0;
        } else if (strcmp(a, "-x2") == 0) {
            aa2 = s2x = 0;
            zoom = 1;
        } else if (strcmp(a, "-b16") == 0) {
            bpp = 16;
        } else if (strcmp(a, "-b24") == 0) {
            bpp = 24;
        } else if (strcmp(a, "-t") == 0) {
            testMode = 1;
            // Clears only what came before: "-s2x -t" runs unzoomed, "-t -s2x" tests with Scale2X.
            fs = zoom = aa2 = s2x = 0;
            bpp = 16;
        } else if (strcmp(a, "-h") == 0 || strcmp(a, "--help") == 0) {
            return CMDLINE_HELP;
        } else if (strcmp(a, "--version") == 0) {
            return CMDLINE_VERSION;
        }
    }
    return CMDLINE_PLAY;
}

void printHelp() {
    static const char* const lines[] = {
        "-w : window mode (not fullscreen)",
        "-fs : fullscreen (-x2 automatically added)",
        "-x2 : zoom with no antialiasing",
        "-s2x: zoom with Scale2X algorithm",
        "-aa : zoom with antialiasing",
        "-b16 : 16 bits video mode",
        "-b24 : 24 bits video mode (may be useful if fade in/fade out looks crappy)",
        "-h : help",
    };
    for (const char* line : lines) printf("%s\n", line);
}

void printVersion() { printf("Glimb 3 v1.00\n"); }
