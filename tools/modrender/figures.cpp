// The figures of each module, from its bytes and its rendered pass:
// brightness (the share of the energy above 2 kHz), literal repetition
// (the share of its seconds that recur elsewhere in the pass, sample for
// sample), its loudness second by second (10th and 90th percentile, and
// the spread: their standard deviation in dB), its peak and
// clipped samples, the lean between left and right, its instruments heard
// in no other module, and the loudness of the first and last half second,
// where a loop would show a gap.
#include "figures.h"
#include "playback.h"

#include "../common/spectrum.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr long ORDERS_AT = 950, PATTERNS_AT = 1084, PATTERN_BYTES = 1024;
constexpr double PAD_SECONDS = 0.15;   // libmodplug's padding and fade at the end of a pass
constexpr double BRIGHT_HZ = 2000;
constexpr double RECUR = 0.9;          // correlation at which a second counts as heard before
constexpr int SPECTRUM = 2048;

// An instrument's sound: its spectrum in sixth-octave bands (dB, 0 at its
// strongest band, floored), and whether it holds (loops) or dies away.
constexpr int BANDS = 66, BANDS_PER_OCTAVE = 6, SAMPLE_SPAN = 8192;
constexpr double FLOOR_DB = -50, SAME_DB = 3.0;

struct Sound {
    std::vector<double> bands;
    bool held = false;
};

struct Module {
    std::string name;
    int speed = 6, tempo = 125;
    std::vector<Sound> sounds;   // one per sample that has data
};

Sound soundOf(const signed char* d, long bytes, long loopStart, long loopBytes) {
    Sound s;
    s.held = loopBytes > 2;
    // One play of the sample: a held one goes round its loop.
    std::vector<float> x(SAMPLE_SPAN, 0.0f);
    for (long i = 0; i < SAMPLE_SPAN; i++) {
        long at = i;
        if (s.held && at >= loopStart + loopBytes) at = loopStart + (at - loopStart) % loopBytes;
        if (at < bytes) x[i] = d[at] / 128.0f;
    }
    std::vector<double> p = powerSpectrum(x.data(), SAMPLE_SPAN, false);
    s.bands.assign(BANDS, 0.0);
    double top = -1e9;
    for (int b = 0; b < BANDS; b++) {
        size_t lo = (size_t)(2 * std::pow(2.0, (double)b / BANDS_PER_OCTAVE)), hi = (size_t)(2 * std::pow(2.0, (b + 1.0) / BANDS_PER_OCTAVE));
        double e = 1e-12;
        for (size_t k = lo; k < std::max(hi, lo + 1) && k < p.size(); k++) e += p[k];
        s.bands[b] = 10 * std::log10(e);
        top = std::max(top, s.bands[b]);
    }
    for (double& b : s.bands) b = std::max(FLOOR_DB, b - top);
    return s;
}

// Two samples are one instrument when, at some transposition, their bands
// agree within SAME_DB (RMS over the bands where either sounds).
bool sameSound(const Sound& a, const Sound& b) {
    if (a.held != b.held) return false;
    for (int shift = -BANDS / 2; shift <= BANDS / 2; shift++) {
        double sum = 0;
        int n = 0;
        for (int i = 0; i < BANDS; i++) {
            int j = i + shift;
            double x = a.bands[i], y = j >= 0 && j < BANDS ? b.bands[j] : FLOOR_DB;
            if (x <= FLOOR_DB + 10 && y <= FLOOR_DB + 10) continue;
            sum += (x - y) * (x - y);
            n++;
        }
        if (n >= BANDS_PER_OCTAVE && std::sqrt(sum / n) < SAME_DB) return true;
    }
    return false;
}

// The parts of a 4-channel ProTracker module, or false when it is too short.
bool parse(const std::string& name, const unsigned char* d, long size, Module& m) {
    m.name = name;
    if (size < PATTERNS_AT) return false;
    int orders = d[ORDERS_AT];
    int patterns = 0;
    for (int i = 0; i < 128; i++) patterns = std::max(patterns, d[ORDERS_AT + 2 + i] + 1);
    long at = PATTERNS_AT + patterns * PATTERN_BYTES;
    if (orders < 1 || orders > 128 || at > size) return false;
    // Speed and tempo as the first row sets them.
    const unsigned char* row = d + PATTERNS_AT + d[ORDERS_AT + 2] * PATTERN_BYTES;
    for (int ch = 0; ch < 4; ch++)
        if ((row[4 * ch + 2] & 0x0F) == 0xF && row[4 * ch + 3] > 0) (row[4 * ch + 3] <= 0x20 ? m.speed : m.tempo) = row[4 * ch + 3];
    for (int i = 0; i < 31; i++) {
        const unsigned char* h = d + 20 + 30 * i;
        long bytes = 2L * (h[22] << 8 | h[23]);
        if (at + bytes > size) return false;
        if (bytes > 0) m.sounds.push_back(soundOf((const signed char*)d + at, bytes, 2L * (h[26] << 8 | h[27]), 2L * (h[28] << 8 | h[29])));
        at += bytes;
    }
    return true;
}

double dB(double power) { return power > 0 ? 10.0 * std::log10(power) : -200.0; }

struct Figures {
    double bright = 0, repeated = 0, p10 = 0, p90 = 0, spread = 0, peak = -200, lean = 0, head = 0, tail = 0;
    long clipped = 0;
};

// Power (mean square, full scale 1) of frames [from, to) of both channels.
double power(const int16_t* s, long from, long to, int channel = -1) {
    double sum = 0;
    long n = 0;
    for (long f = std::max(0L, from); f < to; f++)
        for (int c = 0; c < 2; c++)
            if (channel < 0 || channel == c) sum += (double)s[2 * f + c] * s[2 * f + c], n++;
    return n ? sum / n / (32768.0 * 32768.0) : 0.0;
}

double brightness(const std::vector<float>& mono) {
    double high = 0, all = 0;
    size_t from = binOf(BRIGHT_HZ, SPECTRUM, RATE);
    for (size_t f = 0; f + SPECTRUM <= mono.size(); f += SPECTRUM) {
        std::vector<double> p = powerSpectrum(&mono[f], SPECTRUM);
        for (size_t k = 1; k < p.size(); k++) (k >= from ? high : all) += p[k];
    }
    all += high;
    return all > 0 ? high / all : 0.0;
}

// Pearson correlation of n samples at a and b, every step-th one.
double correlation(const float* a, const float* b, long n, long step) {
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    long k = 0;
    for (long i = 0; i < n; i += step, k++) {
        sa += a[i], sb += b[i];
        saa += (double)a[i] * a[i], sbb += (double)b[i] * b[i], sab += (double)a[i] * b[i];
    }
    double va = saa - sa * sa / k, vb = sbb - sb * sb / k;
    return va > 0 && vb > 0 ? (sab - sa * sb / k) / std::sqrt(va * vb) : 0.0;
}

// Share of the pass's whole seconds that are heard again at least a second
// away. A module repeats itself in whole rows, so only lags of whole rows
// are tried; a coarse look at every 16th sample picks the lags worth the
// full comparison.
double repetition(const std::vector<float>& mono, long row) {
    long n = (long)mono.size(), windows = n / RATE, repeated = 0;
    for (long w = 0; w < windows; w++) {
        const float* a = &mono[w * RATE];
        bool again = false;
        for (long at = (w * RATE) % row; at + RATE <= n && !again; at += row) {
            if (std::labs(at - w * RATE) < RATE) continue;
            if (correlation(a, &mono[at], RATE, 16) < RECUR - 0.1) continue;
            again = correlation(a, &mono[at], RATE, 1) >= RECUR;
        }
        repeated += again;
    }
    return windows ? (double)repeated / windows : 0.0;
}

Figures measure(const Module& m, const std::vector<unsigned char>& pcm) {
    const int16_t* s = (const int16_t*)pcm.data();
    long frames = (long)(pcm.size() / 4), end = frames - (long)(PAD_SECONDS * RATE);
    Figures f;
    std::vector<float> mono(std::max(0L, end));
    for (long i = 0; i < end; i++) {
        for (int c = 0; c < 2; c++) {
            int v = s[2 * i + c];
            f.clipped += v >= 32767 || v <= -32768;
            f.peak = std::max(f.peak, 20 * std::log10(std::max(1, std::abs(v)) / 32768.0));
        }
        mono[i] = (s[2 * i] + s[2 * i + 1]) / 65536.0f;
    }
    std::vector<double> seconds;
    for (long i = 0; i + RATE <= end; i += RATE) seconds.push_back(dB(power(s, i, i + RATE)));
    if (seconds.empty()) return f;
    double mean = 0, square = 0;
    for (double x : seconds) mean += x / (double)seconds.size();
    for (double x : seconds) square += (x - mean) * (x - mean) / (double)seconds.size();
    f.spread = std::sqrt(square);
    std::sort(seconds.begin(), seconds.end());
    f.p10 = seconds[seconds.size() / 10];
    f.p90 = seconds[seconds.size() - 1 - seconds.size() / 10];
    f.lean = dB(power(s, 0, end, 0)) - dB(power(s, 0, end, 1));
    f.head = dB(power(s, 0, RATE / 2));
    f.tail = dB(power(s, end - RATE / 2, end));
    f.bright = brightness(mono);
    // libmodplug's tick: 2.5 / tempo seconds, in whole samples.
    f.repeated = repetition(mono, (long)m.speed * (RATE * 5 * 128 / (m.tempo << 8)));
    return f;
}

}  // namespace

int printFigures() {
    std::vector<Module> modules;
    std::vector<std::vector<unsigned char>> passes;
    bool ok = forEachModule([&](const std::string& name, const unsigned char* data, long size) {
        Module m;
        std::vector<unsigned char> pcm;
        if (!parse(name, data, size, m) || !render(data, size, pcm)) {
            fprintf(stderr, "modrender: %s is not a module that plays and ends\n", name.c_str());
            return false;
        }
        modules.push_back(m);
        passes.push_back(pcm);
        return true;
    });
    if (!ok) return 1;
    printf("%-16s %7s %6s %6s %6s %6s %6s %6s %7s %5s %5s %6s %6s\n", "module", "seconds", "bright", "repeat", "p10dB",
           "p90dB", "spread", "peakDB", "clipped", "lean", "own", "headDB", "tailDB");
    for (size_t i = 0; i < modules.size(); i++) {
        const Module& m = modules[i];
        int own = 0;
        for (const Sound& sound : m.sounds) {
            bool shared = false;
            for (size_t j = 0; j < modules.size() && !shared; j++)
                if (j != i)
                    for (const Sound& other : modules[j].sounds) shared = shared || sameSound(sound, other);
            own += !shared;
        }
        Figures f = measure(m, passes[i]);
        printf("%-16s %7.1f %5.1f%% %5.1f%% %6.1f %6.1f %6.1f %6.1f %7ld %5.1f %5d %6.1f %6.1f\n", m.name.c_str(),
               passes[i].size() / 4.0 / RATE - PAD_SECONDS, 100 * f.bright, 100 * f.repeated, f.p10, f.p90, f.spread,
               f.peak, f.clipped, f.lean, own, f.head, f.tail);
    }
    return 0;
}
