// The voices: band-limited oscillators (polyBLEP edges on square and saw),
// sample-and-hold noise, an ADSR envelope applied after the filters so a
// resonant filter cannot ring past the end of its voice. Then the mix is
// levelled by its loudest stretch, not its average, so a short click and
// a long fanfare come out equally loud.
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double PI = 3.14159265358979323846;

// xorshift32: the same noise on every compiler and machine.
struct Noise {
    uint32_t state;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 2147483648.0 - 1.0;
    }
};

// Softens the jump of a naive edge at phase 0 over one sample either side.
double blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Topology-preserving state-variable filter: stable at any cutoff, so the
// cutoff may glide every sample. Gives the resonant low pass (unity below
// the cutoff) and the band pass (unity at its peak).
struct Svf {
    double s1 = 0, s2 = 0, low = 0, band = 0;
    void run(double x, double hz, double q) {
        double g = std::tan(PI * std::min(hz, 0.45 * RATE) / RATE), k = 1.0 / q;
        double hp = (x - (g + k) * s1 - s2) / (1.0 + g * (g + k));
        double bp = g * hp + s1;
        s1 = g * hp + bp;
        low = g * bp + s2;
        s2 = g * bp + low;
        band = bp * k;
    }
};

struct OnePole {
    double y = 0;
    double low(double x, double hz) {
        y += (1.0 - std::exp(-2.0 * PI * hz / RATE)) * (x - y);
        return y;
    }
};

double envelope(const Voice& v, double t) {
    auto held = [&](double u) {
        if (u < v.attack) return u / v.attack;
        u -= v.attack;
        if (u < v.decay) {
            double r = 1.0 - u / v.decay;
            return v.sustain + (1.0 - v.sustain) * r * r;
        }
        return v.sustain;
    };
    if (t < v.hold) return held(t);
    double r = 1.0 - (t - v.hold) / v.release;
    return r <= 0 ? 0.0 : held(v.hold) * r * r;
}

// Formants of a voice-like sound: resonant low passes in a row, the way a
// throat shapes a voice. In a row (not side by side) they keep the voice's
// fundamental at full strength. Like a singer, the first formant moves up
// to stay above a high voice's fundamental, or a high "i" would vanish.
constexpr double FORMANT_Q[FORMANTS] = {5, 7, 9};
constexpr double F1_OVER_PITCH = 1.2;

struct Filters {
    OnePole low, highs;
    Svf band;
    Svf formant[FORMANTS];

    double run(const Voice& v, double x, double t, double hz) {
        if (v.vowel.set()) {
            size_t i, j;
            double f;
            v.vowel.locate(t, i, j, f);
            for (int n = 0; n < FORMANTS; n++) {
                double a = vowelFormants[(int)v.vowel.values[i]][n], b = vowelFormants[(int)v.vowel.values[j]][n];
                double centre = a + (b - a) * f;
                if (n == 0) centre = std::max(centre, F1_OVER_PITCH * hz);
                formant[n].run(x, centre, FORMANT_Q[n]);
                x = formant[n].low;
            }
        }
        if (v.bandpass.set()) {
            band.run(x, v.bandpass.at(t), v.bandQ);
            x = band.band;
        }
        if (v.lowpass.set()) x = low.low(x, v.lowpass.at(t));
        if (v.highpass.set()) x -= highs.low(x, v.highpass.at(t));
        return x;
    }
};

struct Oscillator {
    double phase = 0, held = 0;
    bool fresh = true;        // noise: no value drawn yet
    Noise noise;

    double run(const Voice& v, double hz) {
        double dt = std::min(hz / RATE, 1.0), out = 0;
        switch (v.wave) {
        case Wave::Sine: out = std::sin(2.0 * PI * phase); break;
        case Wave::Saw: out = 2.0 * phase - 1.0 - blep(phase, dt); break;
        case Wave::Triangle: out = 1.0 - 4.0 * std::abs(phase - 0.5); break;
        case Wave::Square: {
            double down = std::fmod(phase + 1.0 - v.duty, 1.0);
            out = (phase < v.duty ? 1.0 : -1.0) + blep(phase, dt) - blep(down, dt);
            break;
        }
        case Wave::Noise:
            if (fresh || phase + dt >= 1.0) held = noise.next();
            fresh = false;
            out = held;
            break;
        }
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
        return out;
    }
};

void renderVoice(const Voice& v, double start, unsigned seed, std::vector<float>& mix) {
    Oscillator osc;
    osc.noise.state = seed ? seed : 1;
    Filters filters;
    size_t first = (size_t)std::lround(start * RATE), count = (size_t)std::lround(v.length() * RATE);
    for (size_t n = 0; n < count && first + n < mix.size(); n++) {
        double t = (double)n / RATE;
        double hz = v.pitch.set() ? v.pitch.at(t) : RATE;
        if (v.vibratoDepth > 0) hz *= std::pow(2.0, v.vibratoDepth / 12.0 * std::sin(2.0 * PI * v.vibratoRate * t));
        double x = filters.run(v, osc.run(v, hz), t, hz);
        double amp = envelope(v, t) * v.level;
        if (v.tremoloDepth > 0) amp *= 1.0 - v.tremoloDepth * 0.5 * (1.0 - std::cos(2.0 * PI * v.tremoloRate * t));
        mix[first + n] += (float)(x * amp);
    }
}

}  // namespace

std::vector<float> render(const Recipe& r) {
    double end = 0;
    for (const Voice& v : r.voices) end = std::max(end, v.at + v.every * (v.repeats - 1) + v.length());
    std::vector<float> mix((size_t)std::lround(end * RATE), 0.0f);
    unsigned seed = r.seed;
    for (const Voice& v : r.voices) {
        for (int k = 0; k < v.repeats; k++) renderVoice(v, v.at + v.every * k, seed++ * 2654435761u, mix);
    }
    return mix;
}

double loudness(const std::vector<float>& s) {
    std::vector<double> sum(s.size() + 1, 0.0);
    for (size_t n = 0; n < s.size(); n++) sum[n + 1] = sum[n] + (double)s[n] * s[n];
    size_t w = std::min(s.size(), (size_t)(LOUDNESS_WINDOW * RATE));
    double most = 0;
    for (size_t n = w; n <= s.size() && w > 0; n++) most = std::max(most, sum[n] - sum[n - w]);
    return w ? std::sqrt(most / w) : 0.0;
}

namespace {

// Noise has rare tall spikes and a thump a tall first swing; rounding
// them off lets every effect sit as loud as a steady tone without clipping.
double roundOff(double x) {
    double a = std::abs(x);
    return a > KNEE ? std::copysign(KNEE + (1.0 - KNEE) * std::tanh((a - KNEE) / (1.0 - KNEE)), x) : x;
}

std::vector<float> driven(const std::vector<float>& s, double gain) {
    std::vector<float> out(s.size());
    for (size_t n = 0; n < s.size(); n++) out[n] = (float)roundOff(s[n] * gain);
    return out;
}

}  // namespace

double level(std::vector<float>& s) {
    double peak = 0;
    for (float x : s) peak = std::max(peak, (double)std::abs(x));
    double loud = loudness(s);
    if (loud <= 0) return 0.0;
    // The rounding off takes loudness away, so search for the gain that
    // lands on LOUDNESS after it; loudness rises with the gain.
    double lo = 0, hi = DRIVE / peak;
    if (loudness(driven(s, hi)) >= LOUDNESS) {
        for (int i = 0; i < 40; i++) {
            double mid = 0.5 * (lo + hi);
            (loudness(driven(s, mid)) < LOUDNESS ? lo : hi) = mid;
        }
    }
    std::vector<float> out = driven(s, hi);
    double held = std::max(0.0, 20.0 * std::log10(LOUDNESS / loudness(out)));
    size_t fade = std::min((size_t)(FADE_SECONDS * RATE), s.size() / 4);
    for (size_t n = 0; n < fade; n++) {
        double g = 0.5 - 0.5 * std::cos(PI * n / fade);
        out[n] *= (float)g;
        out[s.size() - 1 - n] *= (float)g;
    }
    s = out;
    return held < 0.01 ? 0.0 : held;
}
