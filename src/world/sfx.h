// Sound effects as the world sees them: an id handed to a sink. The audio
// module installs the mixer as the sink; tests install a recorder; the
// replay runner leaves it null and plays nothing.
#pragma once

constexpr int SFX_KLONK = 0;    // hollow bump
constexpr int SFX_KRACK = 1;    // block breaking, mine going off
constexpr int SFX_AJ = 2;       // ouch
constexpr int SFX_BLUBB = 3;    // squashy stomp
constexpr int SFX_JIPIE = 4;    // yippee
constexpr int SFX_CHEW = 5;     // eating a ring
constexpr int SFX_KNIRK = 6;    // creaking flag
constexpr int SFX_TADA = 7;     // extra life
constexpr int SFX_TRDOOR = 8;   // door shutting
constexpr int SFX_BOINK = 9;    // spring
constexpr int SFX_BAT = 10;     // flapping hit
constexpr int SFX_KLACK = 11;   // click of stone
constexpr int SFX_SPLASH = 12;  // water
constexpr int SFX_COUNT = 13;

extern int (*sfxSink)(int id);   // plays one effect; null plays nothing

// Plays effect id through the sink; returns the sink's result, -1 without one.
int playSFX(int id);
