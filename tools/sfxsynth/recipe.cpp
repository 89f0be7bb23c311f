// The recipe reader: one statement per line, '#' starts a comment, every
// line after "voice WAVE" belongs to that voice. Every number is checked
// so a typo stops the build with its line instead of making a wrong sound.
#include "recipe.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Slightly raised formants: the figure is small.
const double vowelFormants[VOWELS][FORMANTS] = {
    {850, 1250, 2800},   // a
    {600, 2050, 2850},   // e
    {320, 2600, 3400},   // i
    {640, 950, 2750},    // o
    {350, 900, 2550},    // u
};

// A letter's position here is its row in vowelFormants, so the two orders must match: "i" is found
// at 2 and selects the third row. The extra element holds the terminating null.
static constexpr char vowelNames[VOWELS + 1] = "aeiou";

// The curve must have at least one point, so callers test set() first. The loop looks for the
// first breakpoint strictly later than t: with times 0, 1, 3 and t = 2 it gives i = 1, j = 2, f =
// 0.5. A t exactly on a breakpoint starts the next segment with f = 0.
void Curve::locate(double t, size_t& i, size_t& j, double& f) const {
    i = j = 0;
    f = 0;
    if (t <= times.front()) return;
    for (j = 1; j < times.size(); j++) {
        if (t < times[j]) {
            i = j - 1;
            f = (t - times[i]) / (times[j] - times[i]);
            return;
        }
    }
    // Past the last point both indices name it and f is still 0, so a caller's interpolation
    // yields the last value unchanged.
    i = j = times.size() - 1;
}

double Curve::at(double t) const {
    size_t i, j;
    double f;
    locate(t, i, j, f);
    // Equal steps of f multiply the value by equal ratios: from 100 to 400, f = 0.5 gives 100 *
    // 4^0.5 = 200. Vowel curves can't be read this way, because index 0 ("a") would be a divisor;
    // they go through locate instead.
    return values[i] * std::pow(values[j] / values[i], f);
}

namespace {

// One statement split into words, words[0] being its keyword. The origin and error members are
// references, so a Line must not outlive the strings it was built from.
struct Line {
    const std::string& origin;
    int number;
    std::vector<std::string> words;
    std::string& error;

    // The result is false in every case, so a parser can report and give up in one return
    // statement.
    bool fail(const std::string& what) const {
        error = origin + ":" + std::to_string(number) + ": " + what;
        return false;
    }
    // Counts the words after the keyword. It has to run before value() or parseWave, which index
    // into words without checking that the word exists.
    bool count(size_t lo, size_t hi) const {
        size_t n = words.size() - 1;
        if (n >= lo && n <= hi) return true;
        return fail("'" + words[0] + "' takes " + (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) + " values");
    }
    bool value(size_t i, double lo, double hi, double& out) const {
        const char* s = words[i].c_str();
        char* end = nullptr;
        double v = strtod(s, &end);
        // The whole word must be consumed, so "1.5x" is refused, and so are "inf", "nan" and an
        // overflowing "1e999", which strtod accepts. On failure out keeps its old value.
        if (end == s || *end != '\0' || !std::isfinite(v)) return fail("'" + words[i] + "' is not a number");
        if (v < lo || v > hi) {
            std::ostringstream m;
            m << "'" << words[0] << "' value " << words[i] << " is outside " << lo << " to " << hi;
            return fail(m.str());
        }
        out = v;
        return true;
    }
};

bool parseWave(const Line& l, Wave& w) {
    // The index of the matching name is cast to Wave, so this list must keep the order of the
    // enum.
    static const char* const names[] = {"sine", "square", "saw", "triangle", "noise"};
    for (int i = 0; i < 5; i++) {
        if (l.words[1] == names[i]) {
            w = static_cast<Wave>(i);
            return true;
        }
    }
    return l.fail("unknown waveform '" + l.words[1] + "' (sine, square, saw, triangle, noise)");
}

// "V0 T1 V1 ...": values within lo..hi, times rising and within the limit.
// Vowel curves hold letters instead of numbers.
bool parseCurve(const Line& l, size_t first, double lo, double hi, bool vowels, Curve& c) {
    // Counts the words from V0 on: "pitch 440 0.5 880" gives 3. A valid curve has an odd count,
    // and a missing V0 gives 0, which the even test refuses too.
    size_t n = l.words.size() - first;
    if (n % 2 == 0) return l.fail("'" + l.words[0] + "' needs a value, then pairs of time and value");
    // Starting afresh lets a keyword repeated within one voice replace its earlier curve instead
    // of adding to it.
    c = Curve{};
    for (size_t i = first; i < l.words.size(); i += 2) {
        double t = 0, v = 0;
        // Each value's time is the word before it; the first value has none and stays at time 0.
        if (i > first && !l.value(i - 1, 0, MAX_SECONDS, t)) return false;
        // Equal times are refused as well, which keeps the division in Curve::locate away from
        // zero.
        if (i > first && t <= c.times.back()) return l.fail("the times of '" + l.words[0] + "' must rise");
        if (vowels) {
            const std::string& w = l.words[i];
            size_t k = std::string(vowelNames).find(w);
            // The length test is needed because find also matches runs of letters, such as "ei" or
            // "io".
            if (w.size() != 1 || k == std::string::npos) return l.fail("unknown vowel '" + w + "' (a, e, i, o, u)");
            v = static_cast<double>(k);
        } else if (!l.value(i, lo, hi, v)) {
            return false;
        }
        c.times.push_back(t);
        c.values.push_back(v);
    }
    return true;
}

constexpr double MAX_HZ = 22050;       // noise may change every sample
constexpr double FILTER_MIN = 20, FILTER_MAX = 10000;

bool parseVoiceLine(const Line& l, Voice& v) {
    const std::string& k = l.words[0];
    // Here and below, && makes the count check run before any word is read.
    if (k == "at") return l.count(1, 1) && l.value(1, 0, MAX_SECONDS, v.at);
    if (k == "hold") return l.count(1, 1) && l.value(1, 0, MAX_SECONDS, v.hold);
    if (k == "level") return l.count(1, 1) && l.value(1, 0.001, 4, v.level);
    if (k == "duty") return l.count(1, 1) && l.value(1, 0.01, 0.99, v.duty);
    if (k == "adsr")
        return l.count(4, 4) && l.value(1, 0, MAX_SECONDS, v.attack) && l.value(2, 0, MAX_SECONDS, v.decay) &&
               l.value(3, 0, 1, v.sustain) && l.value(4, 0, MAX_SECONDS, v.release);
    if (k == "vibrato") return l.count(2, 2) && l.value(1, 0, 100, v.vibratoRate) && l.value(2, 0, 24, v.vibratoDepth);
    if (k == "tremolo") return l.count(2, 2) && l.value(1, 0, 200, v.tremoloRate) && l.value(2, 0, 1, v.tremoloDepth);
    if (k == "repeat") {
        double n = 0;
        if (!l.count(2, 2) || !l.value(1, 1, 64, n) || !l.value(2, 0.001, MAX_SECONDS, v.every)) return false;
        // A count such as 2.5 is refused rather than cut to 2 by the cast below.
        if (n != std::floor(n)) return l.fail("'repeat' needs a whole count");
        v.repeats = static_cast<int>(n);
        return true;
    }
    if (k == "pitch") return parseCurve(l, 1, 1, MAX_HZ, false, v.pitch);
    if (k == "lowpass") return parseCurve(l, 1, FILTER_MIN, FILTER_MAX, false, v.lowpass);
    if (k == "highpass") return parseCurve(l, 1, FILTER_MIN, FILTER_MAX, false, v.highpass);
    if (k == "bandpass") {
        // Checked first because Q is read from words[1] before parseCurve sees the line, and its
        // curve starts at words[2].
        if (l.words.size() < 3) return l.fail("'bandpass' needs a Q, then a curve of Hz");
        return l.value(1, 0.5, 50, v.bandQ) && parseCurve(l, 2, FILTER_MIN, FILTER_MAX, false, v.bandpass);
    }
    if (k == "vowel") return parseCurve(l, 1, 0, 0, true, v.vowel);
    return l.fail("unknown word '" + k + "'");
}

// Checks the voice begun on line `number` once all its lines are read.
bool finishVoice(const std::string& origin, int number, const Voice& v, std::string& error) {
    // The voice's other lines have been read by now, so a Line is rebuilt with the number of its
    // "voice" statement for the message to point at.
    Line l{origin, number, {"voice"}, error};
    // Only hold and release count towards the length; attack and decay alone don't make a voice
    // last.
    if (v.length() <= 0) return l.fail("this voice lasts no time: give it 'hold' or a release");
    // The end of the last repeat counts: at 1, four plays 2 s apart and a length of 0.5 end at 1 +
    // 2 * 3 + 0.5 = 7.5 s.
    if (v.at + v.every * (v.repeats - 1) + v.length() > MAX_SECONDS) return l.fail("this voice lasts past 10 s");
    return true;
}

}  // namespace

// Once the file opens, out is reset and filled as lines are read, so after a failure it may hold
// part of a recipe.
bool loadRecipe(const std::string& path, Recipe& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    out = Recipe{};
    std::string text;
    int number = 0, voiceLine = 0;
    while (std::getline(in, text)) {
        number++;
        // Without a '#', find returns npos and substr keeps the whole line.
        text = text.substr(0, text.find('#'));
        std::istringstream split(text);
        Line l{path, number, {}, error};
        for (std::string w; split >> w;) l.words.push_back(w);
        if (l.words.empty()) continue;
        if (l.words[0] == "seed") {
            double s = 0;
            if (!l.count(1, 1) || !l.value(1, 0, 4294967295.0, s)) return false;
            out.seed = static_cast<unsigned>(s);
        } else if (l.words[0] == "voice") {
            if (!l.count(1, 1)) return false;
            // A voice is complete only when the next one begins, so it is checked here, before
            // voiceLine moves on; the last voice is checked after the loop.
            if (!out.voices.empty() && !finishVoice(path, voiceLine, out.voices.back(), error)) return false;
            voiceLine = number;
            out.voices.emplace_back();
            if (!parseWave(l, out.voices.back().wave)) return false;
        } else if (out.voices.empty()) {
            return l.fail("'" + l.words[0] + "' before the first 'voice'");
        } else if (!parseVoiceLine(l, out.voices.back())) {
            return false;
        }
    }
    // The loop ends on a read error as well as at the end of the file; without this test a recipe
    // cut short could pass as complete.
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    // Must come before the last finishVoice call, since back() needs a voice to exist.
    if (out.voices.empty()) {
        error = path + ": no 'voice' in the recipe";
        return false;
    }
    return finishVoice(path, voiceLine, out.voices.back(), error);
}
