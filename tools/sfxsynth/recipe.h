// A sound recipe: one or more voices that are rendered and layered. Each
// voice is a waveform with a pitch curve, an ADSR envelope and a chain of
// filters. Curves are breakpoints "V0 T1 V1 T2 V2 ..." over the voice's
// own time in seconds; frequencies glide between them exponentially.
#pragma once
#include <string>
#include <vector>

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Curve {
    std::vector<double> times;    // seconds from the voice's start, rising
    std::vector<double> values;   // same count as times; empty = unset
    bool set() const { return !values.empty(); }
    // The segment at time t: between values[i] and values[j] at fraction f;
    // held flat before the first and after the last point.
    void locate(double t, size_t& i, size_t& j, double& f) const;
    // The value at time t, gliding exponentially (values are positive).
    double at(double t) const;
};

// Formant centres (Hz) of the vowels a, e, i, o, u; a vowel curve's values
// are indices into this table, and a glide moves each formant straight
// from one vowel's to the next one's.
constexpr int VOWELS = 5;
constexpr int FORMANTS = 3;
extern const double vowelFormants[VOWELS][FORMANTS];

struct Voice {
    Wave wave = Wave::Sine;
    double at = 0;            // seconds after the effect's start
    double hold = 0;          // seconds until the release starts
    double attack = 0.002, decay = 0, sustain = 1, release = 0.01;   // seconds, level 0..1
    double level = 1;         // linear gain of the voice in the mix
    double duty = 0.5;        // square wave: part of the cycle that is high
    double vibratoRate = 0, vibratoDepth = 0;   // Hz, semitones
    double tremoloRate = 0, tremoloDepth = 0;   // Hz, 0..1
    int repeats = 1;          // the voice played this many times ...
    double every = 0;         // ... this many seconds apart
    Curve pitch;              // Hz; noise: rate of new random values, unset = every sample
    Curve lowpass, highpass;  // Hz, one pole each
    Curve bandpass;           // Hz, resonant
    double bandQ = 1;
    Curve vowel;              // vowel indices

    double length() const { return hold + release; }   // seconds one play lasts
};

struct Recipe {
    unsigned seed = 1;        // noise is the same on every build
    std::vector<Voice> voices;
};

constexpr double MAX_SECONDS = 10;   // longer recipes are refused as mistakes

// Reads a recipe file; on failure returns false with a message naming the
// file and line in error.
bool loadRecipe(const std::string& path, Recipe& out, std::string& error);
