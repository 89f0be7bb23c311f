// The score language, line by line (a word starting with '#' starts a comment):
//   title TEXT                 song name stored in the module
//   speed N / tempo N          ticks per row (1..31), beats per minute (33..255)
//   gain N                     every volume of the song at N percent (1..100)
//   sample NAME WAVE KEY VALUE...   sine tri saw square pulse organ choir fm bell | kick snare hat clap metal
//   def NAME TOKENS            a phrase; $NAME plays it, $NAME^5 / $NAME^-2 transposed
//   pattern NAME [rows N]      then channel lines "1 TOKENS" .. "4 TOKENS"
//   order NAME...              patterns in playing order; the song ends after the last
// Channel tokens: c4 f#3 bb2 (pitch, c4 is middle C), r (silence), ~ (hold),
// a sample name (a drum hit), @NAME (instrument for the pitches that follow),
// lN (default length in rows), %N (the events that follow at N percent
// of their volume, 0..100, for builds and drops), [ ... ]N (repeat). An event may carry :LEN and
// effects: vN volume 0..64, aXY arpeggio (+X, +Y semitones), ~XY vibrato
// from the second row, /N slide into the pitch, >N fade per tick from the
// second row. A hit takes effects only after its colon (s:v20, s:2v20).
#include "score.h"

#include <cctype>
#include <map>
#include <sstream>

namespace {

// One word of a channel line after phrases are opened up. transpose is the sum of the shifts of
// the phrases around it, in semitones; event() adds it to pitches alone, so a drum hit inside a
// transposed phrase sounds the same.
struct Token {
    std::string text;
    int transpose;
};

// Errors leave by exception, so code after a failed check can rely on it: intArg() reaches its
// return only when parseInt() has filled v.
[[noreturn]] void fail(int line, const std::string& message) { throw ScoreError{line, message}; }

// At most six characters keeps std::stoi from overflowing. A minus sign may lead but needs a digit
// after it, a plus sign is refused, and out keeps its value on failure.
bool parseInt(const std::string& s, int& out) {
    if (s.empty() || s.size() > 6) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (size_t k = i; k < s.size(); k++)
        if (!isdigit((unsigned char)s[k])) return false;
    out = std::stoi(s);
    return true;
}

// The whole word must be the number: the stream has to be at its end after the read, so 0.5 passes
// and 0.5x does not.
bool parseNumber(const std::string& s, double& out) {
    std::istringstream in(s);
    in >> out;
    return !s.empty() && in && in.peek() == EOF;
}

int intArg(int line, const std::string& what, const std::string& s, int lo, int hi) {
    int v;
    if (!parseInt(s, v) || v < lo || v > hi)
        fail(line, what + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", not '" + s + "'");
    return v;
}

double numberArg(int line, const std::string& what, const std::string& s, double lo, double hi) {
    double v;
    if (!parseNumber(s, v) || v < lo || v > hi)
        fail(line, what + " must be a number from " + std::to_string(lo).substr(0, 5) + " to " + std::to_string(hi).substr(0, 6) + ", not '" + s + "'");
    return v;
}

// The words of a line up to a comment; a comment's '#' starts a word, so
// sharps inside a word (f#4) are pitches.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    // Splitting at white space also drops the carriage return of a line with Windows endings.
    for (std::string w; in >> w && w[0] != '#';) out.push_back(w);
    return out;
}

// Pitch "c#4" at s[pos]: semitones from C0 (c4 = 48), or -1. pos moves past it.
int readPitch(const std::string& s, size_t& pos) {
    // Indexed by letter from a, while octaves start at c, so a and b hold the highest values.
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};   // a b c d e f g
    size_t p = pos;
    if (p >= s.size() || s[p] < 'a' || s[p] > 'g') return -1;
    int n = base[s[p++] - 'a'];
    // A b is a flat only when a digit follows it. For bb2, b gives 11, the flat makes it 10 and
    // octave 2 adds 24, so 34; plain b2 gives 35.
    if (p < s.size() && s[p] == '#') n++, p++;
    else if (p + 1 < s.size() && s[p] == 'b' && isdigit((unsigned char)s[p + 1])) n--, p++;
    if (p >= s.size() || !isdigit((unsigned char)s[p])) return -1;
    n += 12 * (s[p++] - '0');
    // Octaves have one digit, so c10 is no pitch. pos has not moved yet, which lets event() read
    // the word again from its start as a sample name.
    if (p < s.size() && isdigit((unsigned char)s[p])) return -1;
    pos = p;
    return n;
}

bool looksLikePitch(const std::string& s) {
    size_t pos = 0;
    return readPitch(s, pos) >= 0 && pos == s.size();
}

bool validName(const std::string& s) {
    if (s.empty() || !islower((unsigned char)s[0])) return false;
    for (char c : s)
        if (!islower((unsigned char)c) && !isdigit((unsigned char)c) && c != '-' && c != '_') return false;
    int dummy;
    // In a channel line a bare r, a pitch such as bb2 and a length such as l8 already have a
    // meaning, so they cannot be names; lead passes because no number follows its l.
    return s != "r" && !looksLikePitch(s) && !(s[0] == 'l' && parseInt(s.substr(1), dummy));
}

// Amiga periods of three octaves, twelve notes to a row, indexed by Cell::note. A smaller period
// sounds higher, and an octave up halves it: 856, 428, 214.
constexpr int periods[MOD_NOTES] = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,
};

Wave waveNamed(int line, const std::string& s) {
    static const std::map<std::string, Wave> waves = {
        {"sine", Wave::Sine}, {"tri", Wave::Triangle}, {"saw", Wave::Saw}, {"square", Wave::Square},
        {"pulse", Wave::Pulse}, {"organ", Wave::Organ}, {"choir", Wave::Choir}, {"fm", Wave::Fm}, {"bell", Wave::Bell},
        {"kick", Wave::Kick}, {"snare", Wave::Snare}, {"hat", Wave::Hat}, {"clap", Wave::Clap}, {"metal", Wave::Metal},
    };
    auto it = waves.find(s);
    if (it == waves.end()) fail(line, "unknown wave '" + s + "'");
    return it->second;
}

// The wave is read before the settings because the defaults and the check on ratio and index
// depend on it.
SampleDef parseSample(int line, const std::vector<std::string>& w) {
    if (w.size() < 3) fail(line, "a sample needs a name and a wave");
    SampleDef s;
    s.name = w[1];
    s.line = line;
    if (!validName(s.name)) fail(line, "'" + s.name + "' cannot name a sample (lower case, not a pitch, r or lN)");
    s.wave = waveNamed(line, w[2]);
    // Defaults that depend on the wave go in before the settings are read, so a decay or pitch in
    // the score replaces them.
    if (isDrum(s)) s.decay = s.wave == Wave::Hat ? 0.05 : s.wave == Wave::Snare || s.wave == Wave::Clap ? 0.18 : 0.3;
    if (s.wave == Wave::Clap) s.pitchStart = s.pitchEnd = 1200;
    if (s.wave == Wave::Metal) s.pitchStart = s.pitchEnd = 400;
    // i stands on a key at the start of each pass; the words before index 3 are the statement, the
    // name and the wave.
    for (size_t i = 3; i < w.size(); i += 2) {
        const std::string& key = w[i];
        if (i + 1 >= w.size()) fail(line, "'" + key + "' needs a value");
        const std::string& v = w[i + 1];
        if (key == "range") s.range = intArg(line, key, v, 1, 4);
        else if (key == "vol") s.volume = intArg(line, key, v, 0, 64);
        else if (key == "duty") s.duty = numberArg(line, key, v, 0.05, 0.5);
        else if (key == "attack") s.attack = numberArg(line, key, v, 0, 2);
        else if (key == "decay") s.decay = numberArg(line, key, v, 0.01, 4);
        else if (key == "sustain") s.sustain = numberArg(line, key, v, 0, 1);
        else if (key == "detune") s.detune = intArg(line, key, v, 8, 256);
        else if ((key == "ratio" || key == "index") && s.wave != Wave::Fm) fail(line, "'" + key + "' is for fm samples");
        else if (key == "ratio") s.ratio = intArg(line, key, v, 1, 12);
        else if (key == "bright" || key == "pitch" || key == "index") {
            // The three settings with a start and an end share one path: a and b refer to the
            // fields of s that the key selects, so writing them changes the sample.
            double& a = key == "bright" ? s.brightStart : key == "pitch" ? s.pitchStart : s.indexStart;
            double& b = key == "bright" ? s.brightEnd : key == "pitch" ? s.pitchEnd : s.indexEnd;
            double lo = key == "index" ? 0 : 0.5, hi = key == "index" ? 12 : 8000;
            a = b = numberArg(line, key, v, lo, hi);
            if (i + 2 < w.size() && parseNumber(w[i + 2], b)) b = numberArg(line, key, w[++i + 1], lo, hi);
        } else fail(line, "unknown sample setting '" + key + "'");
    }
    return s;
}

// Holds all state of one parse. statement() takes the lines in order; a channel line goes through
// expand(), which opens phrases and splits brackets, then run(), which handles groups and channel
// settings, then event(), which writes cells. finishSong() runs once after the last line and turns
// the named patterns into the numbered ones of the song.
struct Parser {
    Song song;
    // Phrases are kept as raw words and opened at each use, so a phrase may name another that is
    // defined later, as long as both exist before the channel line that plays them.
    std::map<std::string, std::vector<Token>> defs;
    // Numbers start at 1, as in Cell::sample, where 0 means no sample; song.samples is therefore
    // indexed with the number less one.
    std::map<std::string, int> sampleIndex;
    std::map<std::string, Pattern> patterns;
    std::vector<std::string> orderNames;
    // Runs parallel to orderNames, so that finishSong() can report a bad name at the line where it
    // was written.
    std::vector<int> orderLines;

    // Per channel line of the pattern being read.
    Pattern* pattern = nullptr;
    // Rows written so far, which is also the row where the channel's next event starts. It lasts
    // across lines, so a second line for the same channel carries on where the first stopped.
    std::array<int, MOD_CHANNELS> filled{};
    std::array<int, MOD_CHANNELS> length{};
    // Sample number that pitches play with; 0 until an @NAME is read, and again at each new
    // pattern.
    std::array<int, MOD_CHANNELS> instrument{};
    std::array<int, MOD_CHANNELS> percent{};
    int gain = 100;
    int line = 0;

    // Appends to out, so nested phrases end up in one flat list. Depth is 0 for the channel line
    // itself and may reach 16, which also stops a phrase that plays itself.
    void expand(const std::vector<std::string>& raw, int transpose, int depth, std::vector<Token>& out) {
        if (depth > 16) fail(line, "phrases nest too deep (a phrase that plays itself?)");
        for (std::string t : raw) {
            // Each leading bracket becomes its own token, since run() knows a group by a token
            // that is exactly "[": "[[c4" gives "[", "[" and "c4".
            while (t.size() > 1 && t[0] == '[') {
                out.push_back({"[", 0});
                t = t.substr(1);
            }
            size_t close = t.find(']');
            std::string tail;
            // Splits a closing bracket and its count from the word before it: "$riff^5]2" becomes
            // "$riff^5" and "]2". A word that starts with the bracket is already in that form.
            if (close != std::string::npos && close > 0) {
                tail = t.substr(close);
                t = t.substr(0, close);
            }
            if (!t.empty() && t[0] == '$') {
                size_t caret = t.find('^');
                // The name lies between the $ and the caret: in "$riff^5" the caret is at index 5,
                // so four characters are taken from index 1.
                std::string name = t.substr(1, caret == std::string::npos ? std::string::npos : caret - 1);
                int shift = 0;
                if (caret != std::string::npos) shift = intArg(line, "a transposition", t.substr(caret + 1), -36, 36);
                auto it = defs.find(name);
                if (it == defs.end()) fail(line, "unknown phrase '$" + name + "'");
                std::vector<std::string> inner;
                for (const Token& k : it->second) inner.push_back(k.text);
                // Shifts add up through the nesting: a phrase played at ^5 that plays another at
                // ^-2 sounds the inner one 3 semitones up.
                expand(inner, transpose + shift, depth + 1, out);
            } else if (!t.empty()) {
                out.push_back({t, transpose});
            }
            if (!tail.empty()) out.push_back({tail, 0});
        }
    }

    // Overwrites whatever the slot holds, so callers that must not displace an effect test
    // hasEffect first. The flag is needed because arpeggio is effect 0, the same code as an empty
    // slot.
    static void setEffect(Cell& c, int effect, int param) {
        c.effect = effect;
        c.param = param;
        c.hasEffect = true;
    }

    // Reads one word in the order kind, length, effects, with pos moving along it, and then writes
    // len rows from filled[ch] on. A hold writes no note or sample, so the channel keeps sounding.
    void event(int ch, const Token& tok) {
        const std::string& t = tok.text;
        size_t pos = 0;
        int pitch = -1, hit = 0;
        bool rest = false;
        if (t[0] == '~') pos = 1;   // hold: the note rings on
        else if (t == "r" || t.rfind("r:", 0) == 0) rest = true, pos = 1;
        else if ((pitch = readPitch(t, pos)) >= 0) pitch += tok.transpose;
        else {
            pos = t.find(':');
            std::string name = t.substr(0, pos);
            auto it = sampleIndex.find(name);
            if (it == sampleIndex.end()) fail(line, "unknown note or sample '" + name + "'");
            if (!isDrum(song.samples[it->second - 1])) fail(line, "'" + name + "' is a tone: play it with @" + name + " and pitches");
            hit = it->second;
            if (pos == std::string::npos) pos = t.size();
        }
        int len = length[ch];
        if (pos < t.size() && t[pos] == ':') {
            size_t end = ++pos;
            while (end < t.size() && isdigit((unsigned char)t[end])) end++;
            // The colon may stand without digits, as in "s:v20"; the channel's default length then
            // stays.
            if (end > pos) len = intArg(line, "a length", t.substr(pos, end - pos), 1, MOD_ROWS);
            pos = end;
        }
        // -1 stands for not given, because volume 0 and effect 0, the arpeggio, are both real
        // values.
        int volume = -1, run = -1, runParam = 0;
        while (pos < t.size()) {
            char e = t[pos++];
            size_t end = pos;
            while (end < t.size() && isalnum((unsigned char)t[end])) end++;
            std::string arg = t.substr(pos, end - pos);
            pos = end;
            if (e == 'v') {
                if (volume >= 0) fail(line, "two volumes on '" + t + "'");
                volume = intArg(line, "a volume", arg, 0, 64);
                continue;
            }
            if (run >= 0) fail(line, "'" + t + "' has two running effects");
            if (e == 'a' && arg.size() == 2 && isxdigit((unsigned char)arg[0]) && isxdigit((unsigned char)arg[1]))
                run = 0x0, runParam = std::stoi(arg, nullptr, 16);
            else if (e == '~' && (arg.empty() || (arg.size() == 2 && isxdigit((unsigned char)arg[0]) && isxdigit((unsigned char)arg[1]))))
                run = 0x4, runParam = arg.empty() ? 0x62 : std::stoi(arg, nullptr, 16);
            else if (e == '/') run = 0x3, runParam = intArg(line, "a slide speed", arg, 1, 255);
            else if (e == '>') run = 0xA, runParam = intArg(line, "a fade", arg, 1, 15);
            else fail(line, "cannot read the effects of '" + t + "'");
        }
        if (rest && (volume >= 0 || run >= 0)) fail(line, "a rest takes no effects: '" + t + "'");
        if (percent[ch] < 100 && run != 0x3 && (pitch >= 0 || hit)) {
            if (volume < 0) volume = song.samples[(hit ? hit : instrument[ch]) - 1].volume;
            // Adding 50 rounds to the nearest whole volume: 45 at 33 percent is 1485, plus 50 is
            // 1535, which gives 15.
            volume = (volume * percent[ch] + 50) / 100;
        }
        if (run == 0x3 && pitch < 0) fail(line, "a slide needs a pitch to slide to: '" + t + "'");
        if (run == 0x3 && volume >= 0) fail(line, "a slide keeps the volume: '" + t + "'");
        int first = filled[ch];
        // Tested before a cell is touched, so the writes below stay inside the pattern's rows.
        if (first + len > pattern->rows)
            fail(line, "channel " + std::to_string(ch + 1) + " runs past the " + std::to_string(pattern->rows) + " rows of pattern " + pattern->name);
        Cell& c0 = pattern->cells[first][ch];
        if (pitch >= 0) {
            if (instrument[ch] == 0) fail(line, "no instrument for '" + t + "': start the channel with @NAME");
            const SampleDef& s = song.samples[instrument[ch] - 1];
            // Moves the pitch into the three octaves of the sample. c4 is 48, so it becomes note
            // 24 at range 2 and note 0 at range 4.
            int note = pitch - 12 * s.range;
            if (note < 0 || note >= MOD_NOTES)
                fail(line, "'" + t + "' is outside " + s.name + "'s range (octaves " + std::to_string(s.range) + " to " + std::to_string(s.range + 2) + ")");
            c0.note = note;
            // A slide carries on the sounding note: a sample number would
            // reset its volume.
            c0.sample = run == 0x3 ? 0 : instrument[ch];
        } else if (hit) {
            c0.note = DRUM_NOTE;
            c0.sample = hit;
        }
        // Silence is a volume of 0, not a stopped sample, so plain holds after a rest stay silent
        // until a volume or a new sample is set.
        if (rest) setEffect(c0, 0xC, 0);
        if (volume >= 0) setEffect(c0, 0xC, volume);
        for (int r = 0; r < len; r++) {
            Cell& c = pattern->cells[first + r][ch];
            // Vibrato and fade leave the first row alone, so a one-row event gets neither.
            // "c4:4v20>2" has its volume on the first row and the fade on the other three; an
            // arpeggio fills all the rows, or from the second when a volume holds the first.
            bool fromSecond = run == 0x4 || run == 0xA;
            if (run >= 0 && !c.hasEffect && (r > 0 || !fromSecond)) setEffect(c, run, runParam);
        }
        filled[ch] = first + len;
    }

    // Reads tokens[i..] up to the matching ']' (or the end), repeating groups.
    size_t run(int ch, const std::vector<Token>& toks, size_t i, bool inGroup) {
        while (i < toks.size()) {
            const std::string& t = toks[i].text;
            if (t == "[") {
                // The first pass plays the group and finds its end at once, so the loop below
                // starts at 1: "[c4 e4]3" plays here and then twice more. Instrument, length and
                // percentage changed inside carry over into the next pass and past the group.
                size_t end = run(ch, toks, i + 1, true);
                int times = intArg(line, "a repeat count", toks[end].text.substr(1), 1, 64);
                for (int k = 1; k < times; k++) run(ch, toks, i + 1, true);
                i = end + 1;
            } else if (t[0] == ']') {
                if (!inGroup) fail(line, "']' without '['");
                // Leaves i on the closing token, so that the caller can read the repeat count from
                // it.
                return i;
            } else if (t[0] == '@') {
                auto it = sampleIndex.find(t.substr(1));
                if (it == sampleIndex.end()) fail(line, "unknown sample '" + t.substr(1) + "'");
                if (isDrum(song.samples[it->second - 1])) fail(line, "'" + t.substr(1) + "' is a drum: write its name to hit it");
                instrument[ch] = it->second;
                i++;
            } else if (t[0] == '%') {
                percent[ch] = intArg(line, "a percentage", t.substr(1), 0, 100);
                i++;
            } else if (t[0] == 'l' && t.size() > 1 && isdigit((unsigned char)t[1])) {
                length[ch] = intArg(line, "a default length", t.substr(1), 1, MOD_ROWS);
                i++;
            } else {
                event(ch, toks[i++]);
            }
        }
        if (inGroup) fail(line, "'[' without ']N'");
        return i;
    }

    // A channel with no events may stay empty, but one that was started must fill the pattern
    // exactly. Does nothing when no pattern is open, so it can be called before any statement.
    void finishPattern() {
        if (!pattern) return;
        for (int ch = 0; ch < MOD_CHANNELS; ch++)
            if (filled[ch] != 0 && filled[ch] != pattern->rows)
                fail(pattern->line, "pattern " + pattern->name + ": channel " + std::to_string(ch + 1) + " fills " +
                                        std::to_string(filled[ch]) + " of " + std::to_string(pattern->rows) + " rows");
        pattern = nullptr;
    }

    void statement(const std::vector<std::string>& w) {
        const std::string& key = w[0];
        // A channel line counts only while a pattern is open. Any other statement closes the
        // pattern first, so a channel line after it is refused.
        if (pattern && key.size() == 1 && key[0] >= '1' && key[0] <= '4') {
            int ch = key[0] - '1';
            std::vector<Token> toks;
            expand(std::vector<std::string>(w.begin() + 1, w.end()), 0, 0, toks);
            run(ch, toks, 0, false);
            return;
        }
        finishPattern();
        if (key == "title") {
            for (size_t i = 1; i < w.size(); i++) song.title += (i > 1 ? " " : "") + w[i];
        } else if (key == "speed" && w.size() == 2) {
            song.speed = intArg(line, "speed", w[1], 1, 31);
        } else if (key == "tempo" && w.size() == 2) {
            song.tempo = intArg(line, "tempo", w[1], 33, 255);
        } else if (key == "gain" && w.size() == 2) {
            gain = intArg(line, "gain", w[1], 1, 100);
        } else if (key == "sample") {
            SampleDef s = parseSample(line, w);
            if (sampleIndex.count(s.name)) fail(line, "sample " + s.name + " declared twice");
            if (song.samples.size() == MOD_SAMPLES) fail(line, "a module holds at most 31 samples");
            song.samples.push_back(s);
            // Taken after the push, so the size is the new sample's number, counted from 1.
            sampleIndex[s.name] = (int)song.samples.size();
        } else if (key == "def" && w.size() >= 3) {
            if (!validName(w[1]) || defs.count(w[1])) fail(line, "'" + w[1] + "' cannot name a new phrase");
            for (size_t i = 2; i < w.size(); i++) defs[w[1]].push_back({w[i], 0});
        } else if (key == "pattern" && (w.size() == 2 || (w.size() == 4 && w[2] == "rows"))) {
            if (!validName(w[1]) || patterns.count(w[1])) fail(line, "'" + w[1] + "' cannot name a new pattern");
            // Elements of a std::map stay in place when others are inserted, so the pointer kept
            // in pattern remains valid.
            Pattern& p = patterns[w[1]];
            p.name = w[1];
            p.line = line;
            if (w.size() == 4) p.rows = intArg(line, "rows", w[3], 1, MOD_ROWS);
            pattern = &p;
            // Channel settings do not carry over from the pattern before, so a pattern means the
            // same wherever it stands in the order.
            filled.fill(0);
            length.fill(1);
            instrument.fill(0);
            percent.fill(100);
        } else if (key == "order") {
            for (size_t i = 1; i < w.size(); i++) orderNames.push_back(w[i]), orderLines.push_back(line);
        } else {
            fail(line, "cannot read '" + key + "' here");
        }
    }

    // Speed, tempo and the early end of a short pattern ride in free effect
    // slots, the drum channel first.
    void placeGlobal(Pattern& p, int row, int effect, int param) {
        // Needs the notes and their effects in place, since it takes a slot that is still free.
        // Searching from channel 4 down leaves the lower channels alone while it can.
        for (int ch = MOD_CHANNELS - 1; ch >= 0; ch--) {
            Cell& c = p.cells[row][ch];
            if (!c.hasEffect) {
                setEffect(c, effect, param);
                return;
            }
        }
        fail(p.line, "pattern " + p.name + " has no free effect on row " + std::to_string(row) + " for its speed, tempo or end");
    }

    void finishSong() {
        finishPattern();
        if (orderNames.empty()) fail(line, "the score has no order");
        // Index MOD_ORDERS is the first entry over the limit, so the error points at its line.
        if (orderNames.size() > MOD_ORDERS) fail(orderLines[MOD_ORDERS], "at most 128 orders");
        std::map<std::string, int> number;
        for (size_t i = 0; i < orderNames.size(); i++) {
            auto it = patterns.find(orderNames[i]);
            if (it == patterns.end()) fail(orderLines[i], "unknown pattern '" + orderNames[i] + "' in the order");
            // Patterns are numbered by first appearance and stored once: an order of a b a stores
            // two patterns and plays 0, 1, 0. From here on changes must go to the copies in
            // song.patterns.
            if (!number.count(orderNames[i])) {
                if (song.patterns.size() == MOD_PATTERNS) fail(orderLines[i], "at most 64 patterns");
                number[orderNames[i]] = (int)song.patterns.size();
                song.patterns.push_back(it->second);
            }
            song.order.push_back(number[orderNames[i]]);
        }
        for (const auto& [name, p] : patterns)
            if (!number.count(name)) fail(p.line, "pattern " + name + " is never played");
        // Index 0 collects the cells without a sample, hence the extra element. A slide stores 0
        // too, so it does not count as playing its instrument.
        std::vector<bool> used(song.samples.size() + 1, false);
        for (const Pattern& p : song.patterns)
            for (const auto& row : p.cells)
                for (const Cell& c : row) used[c.sample] = true;
        for (size_t i = 0; i < song.samples.size(); i++)
            if (!used[i + 1]) fail(song.samples[i].line, "sample " + song.samples[i].name + " is never played");
        // Gain waits until the whole score is read, so its line may stand anywhere. It has to
        // scale both the samples' own volumes and the volumes set in cells; a rest stays at 0.
        for (SampleDef& s : song.samples) s.volume = (s.volume * gain + 50) / 100;
        for (Pattern& p : song.patterns)
            for (auto& row : p.cells)
                for (Cell& c : row)
                    if (c.effect == 0xC) c.param = (c.param * gain + 50) / 100;
        for (Pattern& p : song.patterns)
            if (p.rows < MOD_ROWS) placeGlobal(p, p.rows - 1, 0xD, 0);
        Pattern& first = song.patterns[song.order[0]];
        // 6 ticks and 125 beats are what a ProTracker player starts with, so they need no slot.
        // Speed and tempo share effect 0xF, where values below 32 set the ticks and higher ones
        // the tempo; the ranges in statement() keep the two apart.
        if (song.speed != 6) placeGlobal(first, 0, 0xF, song.speed);
        if (song.tempo != 125) placeGlobal(first, 0, 0xF, song.tempo);
    }
};

}  // namespace

// Depends on the order of the Wave values: drums must come from Kick on and tones before it.
bool isDrum(const SampleDef& s) { return s.wave >= Wave::Kick; }

// note must be from 0 to MOD_NOTES - 1, as event() ensures for pitches; it is not checked here.
int notePeriod(int note) { return periods[note]; }

// A tick lasts 2.5 / tempo seconds and a row lasts speed ticks. At speed 6 and tempo 125 a row
// takes 0.12 s, so 64 rows take 7.68 s. Short patterns count with their own rows.
double songSeconds(const Song& song) {
    int rows = 0;
    for (int p : song.order) rows += song.patterns[p].rows;
    return rows * song.speed * 2.5 / song.tempo;
}

Song parseScore(const std::string& text) {
    Parser p;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        // Counted before the line is read and for blank and comment lines too, so errors carry the
        // line number an editor shows.
        p.line++;
        std::vector<std::string> w = words(l);
        if (!w.empty()) p.statement(w);
    }
    p.finishSong();
    // A member of a local object is not moved on its own in a return, so std::move saves copying
    // all the patterns; p is not used again.
    return std::move(p.song);
}
