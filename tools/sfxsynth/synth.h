// Rendering a recipe into samples, and levelling the result: every effect
// leaves here at the same loudness, with short fades so it never clicks.
#pragma once
#include <vector>

#include "recipe.h"

constexpr int RATE = 22050;                 // samples per second, mono
constexpr double FADE_SECONDS = 0.005;      // raised-cosine fade at each end
// Effects play at a sixth of the music's volume by default (15 % against
// 100 %), so they leave here hot enough to cut through the music.
constexpr double LOUDNESS = 0.6;            // short-term RMS every effect gets (-4.4 dBFS)
constexpr double KNEE = 0.7;                // peaks above this are rounded off smoothly ...
constexpr double DRIVE = 3.0;               // ... up to this much; the round-off stays below 1
constexpr double LOUDNESS_WINDOW = 0.05;    // seconds over which loudness is measured

// All voices of the recipe mixed, unscaled; as long as the longest voice.
std::vector<float> render(const Recipe& r);
// The loudest RMS over any window of the samples.
double loudness(const std::vector<float>& s);
// Scales the samples so that, once peaks above KNEE are rounded off, they
// measure LOUDNESS, unless the peak would pass DRIVE first; fades both
// ends. Returns the dB by which the peak held the effect below LOUDNESS
// (0 when it did not).
double level(std::vector<float>& s);
