// Rendering a recipe into samples, and levelling the result: every effect
// leaves here at the same loudness, with short fades so it never clicks.
#pragma once
#include <vector>

#include "recipe.h"

constexpr int RATE = 22050;                 // samples per second, mono
constexpr double FADE_SECONDS = 0.005;      // raised-cosine fade at each end
constexpr double LOUDNESS = 0.2;            // weighted short-term RMS every effect gets (-14 dBFS)
constexpr double KNEE = 0.7;                // peaks above this are rounded off smoothly ...
constexpr double DRIVE = 1.4;               // ... up to this much before the gain; the round-off stays below 1
constexpr double LOUDNESS_WINDOW = 0.05;    // seconds over which loudness is measured
constexpr double WEIGHT_HZ = 150;           // rumble below this counts less towards loudness

// All voices of the recipe mixed, unscaled; as long as the longest voice.
std::vector<float> render(const Recipe& r);
// The loudest weighted RMS over any window of the samples.
double loudness(const std::vector<float>& s);
// Scales the samples to LOUDNESS, or lower when the peak would pass
// DRIVE, rounds off peaks above KNEE and fades both ends. Returns the gain
// in dB by which the peak held the effect below LOUDNESS (0 when it did not).
double level(std::vector<float>& s);
