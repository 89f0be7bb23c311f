// What a score describes once it is read: the samples to synthesize, the
// patterns as rows of ProTracker cells, and the order they are played in.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int MOD_CHANNELS = 4;
constexpr int MOD_ROWS = 64;
constexpr int MOD_SAMPLES = 31;
constexpr int MOD_ORDERS = 128;
constexpr int MOD_PATTERNS = 64;
constexpr int MOD_NOTES = 36;                 // C-1 .. B-3

// Organ: drawbar harmonics; choir: a sung "ah", harmonics shaped by the
// vowel's formants; fm: a sine whose phase a second sine at a whole ratio
// swings (its index, falling over the decay, sets the bite); bell:
// inharmonic partials ringing out, never looped. Drums: clap, a few quick
// bursts of band-limited noise; metal, six square waves at clashing ratios
// (cymbals, rides, cowbells by their pitch and decay). Drums come last:
// isDrum goes by the order.
enum class Wave { Sine, Triangle, Saw, Square, Pulse, Organ, Choir, Fm, Bell, Kick, Snare, Hat, Clap, Metal };

// A sample as the score declares it. Times are seconds at the sample's
// middle octave; levels run 0..1.
struct SampleDef {
    std::string name;
    int line = 0;
    Wave wave = Wave::Square;
    int range = 3;            // real octave of tracker C-1 (1..4); tones only
    int volume = 48;          // default channel volume, 0..64
    double duty = 0.25;       // pulse width
    double attack = 0.005;
    double decay = 0.3;       // time to fall to the sustain level
    double sustain = 0.6;     // 0: one-shot, else held by a loop
    double brightStart = 64;  // low-pass corner in harmonics at the attack...
    double brightEnd = 64;    // ...and once the decay is over
    int detune = 0;           // 0, or K: two voices K-1 and K+1 cycles per K
    int ratio = 1;            // fm: modulator cycles per cycle
    double indexStart = 1;    // fm: modulation index at the attack...
    double indexEnd = 1;      // ...and once the decay is over
    double pitchStart = 160;  // drums: Hz at the hit (clap: its band; metal: its lowest square)
    double pitchEnd = 50;     // drums: Hz it falls to
};

bool isDrum(const SampleDef& s);
// The ProTracker period of note 0..35 at finetune 0.
int notePeriod(int note);
constexpr int DRUM_NOTE = 24;   // drums sound as synthesized at C-3

struct Cell {
    int note = -1;            // 0..35 (C-1 .. B-3), or -1
    int sample = 0;           // 1..31, or 0
    int effect = 0;
    int param = 0;
    bool hasEffect = false;
};

struct Pattern {
    std::string name;
    int line = 0;
    int rows = MOD_ROWS;      // rows played; fewer than 64 end in a break
    std::array<std::array<Cell, MOD_CHANNELS>, MOD_ROWS> cells{};
};

struct Song {
    std::string title;
    int speed = 6;            // ticks per row
    int tempo = 125;          // ProTracker BPM
    std::vector<SampleDef> samples;
    std::vector<Pattern> patterns;   // numbered by first use in the order
    std::vector<int> order;          // pattern numbers
};

// Seconds one pass of the song lasts.
double songSeconds(const Song& song);
