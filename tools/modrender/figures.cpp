// The figures of each module: pass length; orders and the share of them
// whose pattern is not an exact copy of another; the spread of loudness
// second by second (the 10th to the 90th percentile, and the extremes);
// the lean between the left and right output; samples heard in no other
// module of the archive; and the loudness of the first and last half
// second, where a loop would show a gap.
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>

namespace {

constexpr long ORDERS_AT = 950, PATTERNS_AT = 1084, PATTERN_BYTES = 1024;
constexpr double PAD_SECONDS = 0.15;   // libmodplug's padding and fade at the end of a pass

struct Module {
    std::string name;
    int orders = 0, uniqueOrders = 0;
    std::vector<std::string> samples;   // data of each sample that has any
};

// The parts of a 4-channel ProTracker module, or false when it is too short.
bool parse(const std::string& name, const unsigned char* d, long size, Module& m) {
    m.name = name;
    if (size < PATTERNS_AT) return false;
    m.orders = d[ORDERS_AT];
    int patterns = 0;
    for (int i = 0; i < 128; i++) patterns = std::max(patterns, d[ORDERS_AT + 2 + i] + 1);
    long at = PATTERNS_AT + patterns * PATTERN_BYTES;
    if (m.orders < 1 || m.orders > 128 || at > size) return false;
    std::set<std::string> seen;
    std::map<int, std::string> content;
    for (int i = 0; i < m.orders; i++) {
        int p = d[ORDERS_AT + 2 + i];
        content[p] = std::string((const char*)d + PATTERNS_AT + p * PATTERN_BYTES, PATTERN_BYTES);
    }
    // A pattern counts once however often it plays, and copies of one
    // another count once together.
    for (const auto& [p, bytes] : content) seen.insert(bytes);
    m.uniqueOrders = (int)seen.size();
    for (int i = 0; i < 31; i++) {
        const unsigned char* h = d + 20 + 30 * i;
        long bytes = 2L * (h[22] << 8 | h[23]);
        if (at + bytes > size) return false;
        if (bytes > 0) m.samples.push_back(std::string((const char*)d + at, bytes));
        at += bytes;
    }
    return true;
}

double dB(double power) { return power > 0 ? 10.0 * std::log10(power) : -200.0; }

struct Loudness {
    double p10 = 0, p90 = 0, low = 0, high = 0, lean = 0, head = 0, tail = 0;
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

Loudness measure(const std::vector<unsigned char>& pcm) {
    const int16_t* s = (const int16_t*)pcm.data();
    long frames = (long)(pcm.size() / 4), end = frames - (long)(PAD_SECONDS * RATE);
    Loudness l;
    std::vector<double> seconds;
    for (long f = 0; f + RATE <= end; f += RATE) seconds.push_back(dB(power(s, f, f + RATE)));
    if (seconds.empty()) return l;
    std::sort(seconds.begin(), seconds.end());
    l.p10 = seconds[seconds.size() / 10];
    l.p90 = seconds[seconds.size() - 1 - seconds.size() / 10];
    l.low = seconds.front();
    l.high = seconds.back();
    l.lean = dB(power(s, 0, end, 0)) - dB(power(s, 0, end, 1));
    l.head = dB(power(s, 0, RATE / 2));
    l.tail = dB(power(s, end - RATE / 2, end));
    return l;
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
    printf("%-16s %7s %6s %6s %6s %6s %6s %6s %5s %5s %6s %6s\n", "module", "seconds", "orders", "unique", "p10dB",
           "p90dB", "minDB", "maxDB", "lean", "own", "headDB", "tailDB");
    for (size_t i = 0; i < modules.size(); i++) {
        const Module& m = modules[i];
        int own = 0;
        for (const std::string& sample : m.samples) {
            bool shared = false;
            for (size_t j = 0; j < modules.size() && !shared; j++)
                if (j != i) shared = std::find(modules[j].samples.begin(), modules[j].samples.end(), sample) != modules[j].samples.end();
            own += !shared;
        }
        Loudness l = measure(passes[i]);
        printf("%-16s %7.1f %6d %6d %6.1f %6.1f %6.1f %6.1f %5.1f %5d %6.1f %6.1f\n", m.name.c_str(),
               passes[i].size() / 4.0 / RATE - PAD_SECONDS, m.orders, m.uniqueOrders, l.p10, l.p90, l.low, l.high, l.lean,
               own, l.head, l.tail);
    }
    return 0;
}
