// Tones are built additively from their harmonics, so a low-pass "bright"
// corner and its fall over the decay come for free and nothing aliases:
// only harmonics below half the cycle length are summed. A detuned tone
// is two voices of K-1 and K+1 cycles per K, which meet again after K
// cycles; its loop is those K cycles, so the beating repeats seamlessly.
#include "synth.h"

#include "score.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PAULA_CLOCK = 3546895.0;          // PAL, periods to Hz
constexpr double PI = 3.14159265358979323846;
constexpr int MAX_BYTES = 65535 * 2;

// Gain of a sung "ah" at f Hz: three formant resonances.
double formants(double f) {
    static const double centre[3] = {750, 1150, 2700}, width[3] = {120, 160, 260}, gain[3] = {1, 0.55, 0.3};
    double g = 0.04;
    for (int k = 0; k < 3; k++) {
        double x = (f - centre[k]) / width[k];
        g += gain[k] / (1 + x * x);
    }
    return g;
}

// sin(x + I sin(r x)) is the sum over k of J_k(I) sin((1 + k r) x); the
// terms below zero fold back with their sign turned.
double fmHarmonic(int ratio, double index, int h) {
    auto bessel = [index](int k) { return (k % 2 && k < 0 ? -1.0 : 1.0) * std::cyl_bessel_j(std::abs(k), index); };
    double a = 0;
    if ((h - 1) % ratio == 0) a += bessel((h - 1) / ratio);
    if ((h + 1) % ratio == 0) a -= bessel(-(h + 1) / ratio);
    return a;
}

// Amplitude of harmonic h in the wave's sine series (phase offsets aside);
// f is the envelope's fall, which only fm's index follows.
double harmonic(const SampleDef& s, int h, double f) {
    static const double drawbars[9] = {0, 1, 0.7, 0.5, 0.45, 0, 0.25, 0, 0.3};
    double root = 261.63 * std::pow(2.0, s.range - 3);   // Hz of tracker C-2
    switch (s.wave) {
        case Wave::Organ: return h < 9 ? drawbars[h] : 0.0;
        case Wave::Choir: return formants(root * h) / h + 0.4 / (h * h);
        case Wave::Sine: return h == 1 ? 1.0 : 0.0;
        case Wave::Triangle: return h % 2 ? ((h / 2) % 2 ? -1.0 : 1.0) / (h * h) : 0.0;
        case Wave::Saw: return 1.0 / h;
        case Wave::Square: return h % 2 ? 1.0 / h : 0.0;
        case Wave::Pulse: return std::sin(PI * h * s.duty) / h;
        case Wave::Fm: return fmHarmonic(s.ratio, s.indexEnd + (s.indexStart - s.indexEnd) * f, h);
        default: return 0.0;
    }
}

// Envelope shape shared by level and brightness: 1 at the attack's end,
// falling to 0 over the decay.
double fall(const SampleDef& s, double t) { return std::exp(-5.0 * std::max(0.0, t - s.attack) / s.decay); }

// Harmonic amplitudes for the fall from 0 to 1 in FALL_STEPS steps: an fm
// index that moves would cost a Bessel function per harmonic and sample.
constexpr int FALL_STEPS = 64;
using Amplitudes = std::vector<std::vector<double>>;

Amplitudes amplitudes(const SampleDef& s, int harmonics) {
    Amplitudes a(FALL_STEPS + 1, std::vector<double>(harmonics + 1, 0.0));
    for (int q = 0; q <= FALL_STEPS; q++)
        for (int h = 1; h <= harmonics; h++) a[q][h] = harmonic(s, h, (double)q / FALL_STEPS);
    return a;
}

double toneAt(const SampleDef& s, const Amplitudes& amps, int cycle, long i, double t, bool sustained) {
    double f = sustained ? 0.0 : fall(s, t);
    const std::vector<double>& row = amps[(size_t)std::lround(f * FALL_STEPS)];
    double corner = s.brightEnd + (s.brightStart - s.brightEnd) * f;
    double rates[2] = {1.0, 0.0};
    int voices = 1;
    if (s.detune) {
        rates[0] = (s.detune - 1.0) / s.detune;
        rates[1] = (s.detune + 1.0) / s.detune;
        voices = 2;
    }
    double v = 0;
    for (int k = 0; k < voices; k++) {
        double phase = (double)i * rates[k] / cycle;
        for (int h = 1; h * rates[k] < cycle / 2.0 - 0.5 && h < (int)row.size(); h++) {
            double a = row[h];
            if (a == 0) continue;
            double q = h / corner;
            a /= std::sqrt(1.0 + q * q * q * q);
            v += s.wave == Wave::Pulse ? a * std::cos(2 * PI * h * phase) : a * std::sin(2 * PI * h * phase);
        }
    }
    return v / voices;
}

std::vector<double> tone(const SampleDef& s, int& loopStart, int& loopLength) {
    int cycle = 256 >> s.range;
    double rate = PAULA_CLOCK / notePeriod(12);   // tracker C-2, the middle octave
    long period = s.detune ? (long)cycle * s.detune : cycle;
    long head = (long)std::ceil((s.attack + s.decay) * rate);
    long total;
    if (s.sustain > 0) {
        loopStart = (int)((head + period - 1) / period * period);
        loopLength = (int)period;
        total = loopStart + period;
    } else {
        loopStart = loopLength = 0;
        total = (head + cycle - 1) / cycle * cycle;
    }
    if (total > MAX_BYTES) throw ScoreError{s.line, "sample " + s.name + " needs " + std::to_string(total) + " bytes, more than a module holds"};
    std::vector<double> out(total);
    Amplitudes amps = amplitudes(s, cycle);
    for (long i = 0; i < total; i++) {
        double t = i / rate;
        bool sustained = s.sustain > 0 && i >= loopStart;
        double level = t < s.attack ? t / s.attack : s.sustain + (1 - s.sustain) * fall(s, t);
        if (sustained) level = s.sustain;
        out[i] = level * toneAt(s, amps, cycle, i, t, sustained);
    }
    return out;
}

// Partials of a struck bar: the higher ones die sooner.
std::vector<double> bell(const SampleDef& s) {
    static const double ratio[5] = {1, 2, 2.76, 4.07, 5.4}, gain[5] = {1, 0.55, 0.4, 0.22, 0.15};
    double rate = PAULA_CLOCK / notePeriod(12);
    double root = rate / (256 >> s.range);
    long total = (long)std::ceil((s.attack + s.decay) * rate);
    if (total > MAX_BYTES) throw ScoreError{s.line, "sample " + s.name + " needs " + std::to_string(total) + " bytes, more than a module holds"};
    std::vector<double> out(total);
    for (long i = 0; i < total; i++) {
        double t = i / rate, v = 0;
        for (int k = 0; k < 5; k++) {
            if (root * ratio[k] >= rate / 2) break;
            v += gain[k] * std::sin(2 * PI * root * ratio[k] * t) * std::exp(-5.0 * t * (1 + 0.7 * (ratio[k] - 1)) / s.decay);
        }
        out[i] = v * (t < s.attack ? t / s.attack : 1.0);
    }
    return out;
}

// Two-pole resonance of noise around hz: the band a clap is heard in.
struct Resonator {
    double y1 = 0, y2 = 0, a1, a2, gain;
    Resonator(double hz, double rate) {
        double r = std::exp(-PI * hz / 1.5 / rate);   // bandwidth about two thirds of the centre
        a1 = 2 * r * std::cos(2 * PI * hz / rate);
        a2 = -r * r;
        gain = 1 - r;
    }
    double run(double x) {
        double y = gain * x + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// A clap: three hands a little apart, then the room.
double clapEnvelope(const SampleDef& s, double t) {
    double e = 0;
    for (int k = 0; k < 3; k++)
        if (t >= 0.011 * k) e = std::max(e, std::exp(-(t - 0.011 * k) / 0.004));
    return std::max(e, t >= 0.03 ? 0.6 * std::exp(-5.0 * (t - 0.03) / s.decay) : 0.0);
}

std::vector<double> drum(const SampleDef& s) {
    static const double metalRatio[6] = {1, 1.4471, 1.617, 1.9265, 2.5028, 2.6637};
    double rate = PAULA_CLOCK / notePeriod(DRUM_NOTE);
    long total = (long)(s.decay * rate);
    std::vector<double> out(total);
    uint32_t seed = 12345;
    for (char c : s.name) seed = seed * 31 + (unsigned char)c;
    auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (double)(int32_t)seed / 2147483648.0;
    };
    double phase = 0, n1 = 0, n2 = 0, m1 = 0, m2 = 0;
    double phases[6] = {};
    Resonator band(s.pitchStart, rate);
    for (long i = 0; i < total; i++) {
        double t = i / rate;
        double env = std::exp(-5.0 * t / s.decay);
        double white = noise();
        double v = 0;
        if (s.wave == Wave::Kick) {
            double f = s.pitchEnd + (s.pitchStart - s.pitchEnd) * std::exp(-t / 0.03);
            phase += f / rate;
            v = std::sin(2 * PI * phase) * env + (t < 0.003 ? 0.3 * white : 0.0);
        } else if (s.wave == Wave::Snare) {
            phase += s.pitchStart / rate;
            double body = std::exp(-5.0 * t / (0.4 * s.decay));
            v = 0.7 * std::tanh(1.5 * (white - 0.5 * n1)) * env + 0.4 * std::sin(2 * PI * phase) * body;
        } else if (s.wave == Wave::Clap) {
            v = std::tanh(8 * band.run(white)) * clapEnvelope(s, t);
        } else if (s.wave == Wave::Metal) {
            double m = 0;
            for (int k = 0; k < 6; k++) {
                phases[k] = std::fmod(phases[k] + s.pitchStart * metalRatio[k] / rate, 1.0);
                m += phases[k] < 0.5 ? 1 : -1;
            }
            // Second differences again: the clang stays, the hum goes; rounded
            // off like the hiss.
            v = std::tanh(0.25 * (m - 2 * m1 + m2)) * env;
            m2 = m1;
            m1 = m;
        } else {
            // Two first differences leave the hiss and drop the rumble;
            // rounding off the rare tall spikes keeps the hiss full.
            v = std::tanh(1.5 * (white - 2 * n1 + n2)) * env;
        }
        n2 = n1;
        n1 = white;
        out[i] = v;
    }
    return out;
}

}  // namespace

SampleData synthesize(const SampleDef& def) {
    SampleData sd;
    std::vector<double> v = isDrum(def) ? drum(def) : def.wave == Wave::Bell ? bell(def) : tone(def, sd.loopStart, sd.loopLength);
    if (v.size() % 2) v.push_back(0);
    if (sd.loopLength == 0) {
        // A one-shot fades to silence over its last tenth so it never clicks.
        size_t tail = std::max<size_t>(v.size() / 10, 2);
        for (size_t k = 0; k < tail && k < v.size(); k++) v[v.size() - 1 - k] *= (double)k / tail;
    }
    double peak = 1e-9;
    for (double x : v) peak = std::max(peak, std::fabs(x));
    sd.data.resize(v.size());
    for (size_t i = 0; i < v.size(); i++) sd.data[i] = (int8_t)std::lround(v[i] / peak * 127.0);
    sd.data[0] = sd.data[1] = 0;
    return sd;
}
