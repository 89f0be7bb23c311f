// Parsers of the palette, pixel-art and glyph files. Every mistake in a
// source is reported with its file and line, and nothing is half-loaded.
#include "art.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

// Turns line-based text into colour tables, pictures and glyphs. Each loader reads all lines,
// builds its result in a local object and assigns it to the caller's only at the end, so a false
// return leaves that object as it was and puts the reason in err. A palette has to be loaded
// before art, because every pixel character is looked up in it. Colours asked for by name go
// through the pointer here instead, and a missing one ends the program.
static const Palette* current = nullptr;

// Keeps the address, not a copy, so the palette must outlive every later call of col.
void usePalette(const Palette& pal) { current = &pal; }

Rgb col(const char* name) {
    // Without a palette the iterator is an empty one that must not be compared; the next line
    // tests current first for that reason.
    auto it = current ? current->byName.find(name) : std::map<std::string, Rgb>::const_iterator{};
    if (!current || it == current->byName.end()) {
        fprintf(stderr, "gfxgen: no colour named %s in the palette\n", name);
        exit(1);
    }
    return it->second;
}

static bool readLines(const std::string& path, std::vector<std::string>& lines, std::string& err) {
    std::ifstream in(path);
    if (!in) {
        err = "cannot read " + path;
        return false;
    }
    for (std::string l; std::getline(in, l);) {
        // Without this, a file with CRLF line ends would fail the exact width checks on pixel
        // rows.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return true;
}

static std::string where(const std::string& path, size_t line) { return path + ":" + std::to_string(line + 1) + ": "; }

// Asked only where a header may stand. Pixel rows are read by position, so a glyph row starting
// with '#' is not taken for a comment.
static bool skippable(const std::string& l) { return l.empty() || l[0] == '#'; }

bool loadPalette(const std::string& path, Palette& pal, std::string& err) {
    std::vector<std::string> lines;
    if (!readLines(path, lines, err)) return false;
    Palette out;
    // Entered before the file is read, so the check for duplicates also refuses a line that
    // redefines '.' or "key".
    out.byChar['.'] = KEY;
    out.byName["key"] = KEY;
    for (size_t i = 0; i < lines.size(); i++) {
        if (skippable(lines[i])) continue;
        std::istringstream s(lines[i]);
        std::string c, name;
        int r = -1, g = -1, b = -1;
        // The range is checked on int, before the casts to uint8_t below, where 256 would turn
        // into 0.
        if (!(s >> c >> name >> r >> g >> b) || c.size() != 1 || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 ||
            b > 255) {
            err = where(path, i) + "expected CHAR NAME R G B with components 0 to 255";
            return false;
        }
        if (out.byChar.count(c[0]) || out.byName.count(name)) {
            err = where(path, i) + "colour " + c + " " + name + " defined twice";
            return false;
        }
        if (Rgb{(uint8_t)r, (uint8_t)g, (uint8_t)b} == KEY) {
            err = where(path, i) + "magenta is the see-through colour '.'";
            return false;
        }
        out.byChar[c[0]] = Rgb{(uint8_t)r, (uint8_t)g, (uint8_t)b};
        out.byName[name] = out.byChar[c[0]];
    }
    pal = out;
    return true;
}

bool loadArt(const std::string& path, const Palette& pal, ArtSet& art, std::string& err) {
    std::vector<std::string> lines;
    if (!readLines(path, lines, err)) return false;
    // Starts from what is already loaded, so art files add up: a name used in an earlier file
    // counts as a duplicate, and a mirror may refer to it.
    ArtSet out = art;
    for (size_t i = 0; i < lines.size(); i++) {
        if (skippable(lines[i])) continue;
        std::istringstream s(lines[i]);
        std::string kind, name, size;
        s >> kind >> name;
        int w = 16, h = 16;
        if (kind == "tile") {
            char* end = nullptr;
            long id = strtol(name.c_str(), &end, 10);
            // An empty name needs its own test, since strtol gives 0 for it and leaves no rest;
            // *end catches text such as "12a".
            if (name.empty() || *end || id < 0 || id > 239) {
                err = where(path, i) + "tile id must be 0 to 239";
                return false;
            }
        } else if (kind == "art") {
            s >> size;
            if (sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 1 || h < 1 || w > 320 || h > 240 || name.empty()) {
                err = where(path, i) + "expected art NAME WxH";
                return false;
            }
        } else {
            err = where(path, i) + "expected a 'tile' or 'art' header";
            return false;
        }
        if (out.pictures.count(name)) {
            err = where(path, i) + name + " defined twice";
            return false;
        }
        std::string eq, op, other;
        s >> eq;
        // A mirrored picture takes its size from its source, so the size in an art header is
        // checked but not used here. No pixel rows follow, and the loop goes on with the next
        // line.
        if (eq == "=") {
            s >> op >> other;
            auto it = out.pictures.find(other);
            if (op != "mirror" || it == out.pictures.end()) {
                err = where(path, i) + "expected '= mirror NAME' of a picture defined above";
                return false;
            }
            out.pictures[name] = mirror(it->second);
            out.lines[name] = (int)i + 1;
            continue;
        }
        Image img(w, h);
        for (int y = 0; y < h; y++) {
            size_t at = i + 1 + y;
            // The first test keeps a picture cut off by the end of the file from reading past the
            // last line.
            if (at >= lines.size() || (int)lines[at].size() != w) {
                err = where(path, at) + name + " needs " + std::to_string(h) + " rows of " + std::to_string(w) +
                      " characters";
                return false;
            }
            for (int x = 0; x < w; x++) {
                auto c = pal.byChar.find(lines[at][x]);
                if (c == pal.byChar.end()) {
                    err = where(path, at) + "character '" + lines[at][x] + "' is not in the palette";
                    return false;
                }
                img.set(x, y, c->second);
            }
        }
        out.pictures[name] = img;
        out.lines[name] = (int)i + 1;
        // Skips the rows just read: a header at index 4 with 16 rows ends at 20, and the loop's
        // own step moves on to 21.
        i += h;
    }
    art = out;
    return true;
}

bool loadGlyphs(const std::string& path, GlyphSet& glyphs, std::string& err) {
    std::vector<std::string> lines;
    if (!readLines(path, lines, err)) return false;
    // Starts empty, unlike loadArt, so a second file replaces the glyphs of the first.
    GlyphSet out;
    for (size_t i = 0; i < lines.size(); i++) {
        if (skippable(lines[i])) continue;
        const std::string& l = lines[i];
        // "char " plus one character makes 6; the spelled-out space is the only longer form.
        if (l.rfind("char ", 0) != 0 || (l.size() != 6 && l != "char space")) {
            err = where(path, i) + "expected 'char C' or 'char space'";
            return false;
        }
        char c = l == "char space" ? ' ' : l[5];
        // Where char is signed, bytes above 127 are negative and fail the first test; where it is
        // not, they fail the second.
        if (c < 32 || c > 126 || out.count(c)) {
            err = where(path, i) + "glyph '" + std::string(1, c) + "' is not printable or defined twice";
            return false;
        }
        Image g(8, 8);
        for (int y = 0; y < 8; y++) {
            size_t at = i + 1 + y;
            if (at >= lines.size() || lines[at].size() != 8 || lines[at].find_first_not_of(".#") != std::string::npos) {
                err = where(path, at) + "a glyph needs 8 rows of 8 characters '.' or '#'";
                return false;
            }
            for (int x = 0; x < 8; x++)
                if (lines[at][x] == '#') g.set(x, y, Rgb{255, 255, 255});
        }
        out[c] = g;
        i += 8;
    }
    glyphs = out;
    return true;
}
