// Frames made from the blocks they animate: the bump, the crumbling floor,
// the breaking block, the mine's light, the figure's deaths, the bubbles and
// the explosion. Each death starts from the figure's own picture.
#include "art.h"
#include "paint.h"
#include "sheet.h"
#include "tile_ids.h"

namespace {

const char* SRC = "the effect drawing";

// Positive offsets move the picture right and down. The result is again one 16x16 cell, so
// whatever crosses an edge is lost.
Image shifted(const Image& img, int dx, int dy) {
    Image out(16, 16);
    blit(out, img, dx, dy);
    return out;
}

// Integer weighting per channel: 0 gives a and 16 gives b. With 100 in a, 200 in b and amount 4
// the result is (1200 + 800) / 16 = 125. An amount outside 0..16 makes one weight negative, and
// the cast to uint8_t would then wrap.
Rgb mix(Rgb a, Rgb b, int amount) {  // amount of b in 0..16
    return Rgb{(uint8_t)((a.r * (16 - amount) + b.r * amount) / 16), (uint8_t)((a.g * (16 - amount) + b.g * amount) / 16),
               (uint8_t)((a.b * (16 - amount) + b.b * amount) / 16)};
}

// The palette colour nearest to c, so mixed shades stay in the palette.
Rgb nearest(Rgb c) {
    static const char* names[] = {"ink",  "night", "slate", "silver", "pale",  "white", "wine",   "red",
                                  "orange", "yellow", "cream", "umber", "brown", "tan",   "skin",   "forest",
                                  "green", "lime",  "navy",  "blue",   "sky",   "ice",   "plum",   "violet",
                                  "pink",  "deepsea", "teal", "dusk",  "haze",  "mist",  "fog"};
    Rgb best = col("ink");
    // Larger than any possible distance (3 * 255 * 255 = 195075), so the first name is accepted at
    // once.
    long bestD = 1L << 30;
    for (const char* n : names) {
        Rgb p = col(n);
        long d = (long)(p.r - c.r) * (p.r - c.r) + (long)(p.g - c.g) * (p.g - c.g) + (long)(p.b - c.b) * (p.b - c.b);
        // The strict comparison leaves a tie with the colour listed earlier, so the order of the
        // names can affect the result.
        if (d < bestD) bestD = d, best = p;
    }
    return best;
}

// One step lighter along each material's ramp: a flash that keeps the hue.
Image lighter(const Image& img) {
    // Pairs of from and to. A colour that is not on the left of a pair, such as white or fog,
    // stays as it is.
    static const char* ramp[][2] = {
        {"ink", "night"},   {"night", "slate"},  {"slate", "silver"}, {"silver", "pale"},  {"pale", "white"},
        {"wine", "red"},    {"red", "orange"},   {"orange", "yellow"}, {"yellow", "cream"}, {"cream", "white"},
        {"umber", "brown"}, {"brown", "tan"},    {"tan", "cream"},    {"skin", "cream"},   {"forest", "green"},
        {"green", "lime"},  {"lime", "cream"},   {"navy", "blue"},    {"blue", "sky"},     {"sky", "ice"},
        {"ice", "white"},   {"plum", "violet"},  {"violet", "pink"},  {"pink", "white"},   {"deepsea", "teal"},
        {"teal", "sky"}};
    Image out = img;
    for (Rgb& p : out.px)
        for (auto& step : ramp)
            if (p == col(step[0])) {
                p = col(step[1]);
                // Without this the loop would go on comparing the new colour with the later pairs,
                // and ink would climb through night and slate all the way to white.
                break;
            }
    return out;
}

Image tinted(const Image& img, Rgb to, int amount) {
    Image out = img;
    // Key pixels are skipped, so the see-through surroundings keep the figure's outline. A small
    // amount may leave a pixel unchanged, because its own colour can still be the nearest one.
    for (Rgb& p : out.px)
        if (!(p == KEY)) p = nearest(mix(p, to, amount));
    return out;
}

// Scales the picture's rows into its bottom `height` rows: squashed flat.
Image squashed(const Image& img, int height) {
    Image out(16, 16);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < 16; x++) {
            // Rows are picked, not blended. For height 5 the source rows are 0, 3, 6, 9 and 12,
            // written to rows 11 to 15.
            out.set(x, 16 - height + y, img.get(x, y * 16 / height));
        }
    return out;
}

// Rotated about (cx, cy) by quarter turns, so the figure keels over.
Image rotated(const Image& img, double angle, double cx, double cy) {
    // The angle is in radians. Each target pixel looks up its source, turned back by the angle, so
    // the turned picture gets no holes as it would if source pixels were pushed forward.
    Image out(16, 16);
    double c = std::cos(angle), s = std::sin(angle);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            // The half pixel measures from pixel centres. The floor below matters left of and
            // above the picture: a source of -0.3 must become -1, whereas a plain cast would give
            // 0 and smear the edge.
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            int sx = (int)std::floor(cx + dx * c + dy * s), sy = (int)std::floor(cy - dx * s + dy * c);
            out.set(x, y, img.get(sx, sy));
        }
    return out;
}

// Moved down so its lowest drawn row is the cell's bottom row.
Image onFloor(const Image& img) {
    // Rows are scanned downwards, so the last assignment is the lowest drawn row. If that is 11,
    // the picture moves down by 4; -1 means nothing is drawn and the picture is returned as it is.
    int bottom = -1;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if (img.solid(x, y)) bottom = y;
    return bottom < 0 ? img : shifted(img, 0, 15 - bottom);
}

// The picture broken into 4x4 pieces thrown out from its centre.
Image burst(const Image& img, double spread, double drop, int seed, int charred) {
    Image out(16, 16);
    for (int by = 0; by < 4; by++)
        for (int bx = 0; bx < 4; bx++) {
            // The piece's centre relative to the cell's centre: -6, -2, 2 or 6. Outer pieces
            // therefore fly further than inner ones.
            double vx = bx * 4 + 2 - 8, vy = by * 4 + 2 - 8;
            // The jitter depends on the piece and the seed, not on spread or drop. Callers pass
            // one seed for all frames of a sequence, so a piece keeps its jitter from frame to
            // frame.
            int ox = (int)std::lround(vx * spread) + (int)(noise(bx, by, seed) % 3) - 1;
            // Lower rows of pieces get more of the drop: the factor runs from 1 for the top row to
            // 1.9 for the bottom one.
            int oy = (int)std::lround(vy * spread + drop * (1 + by * 0.3));
            for (int y = 0; y < 4; y++)
                for (int x = 0; x < 4; x++) {
                    Rgb p = img.get(bx * 4 + x, by * 4 + y);
                    if (p == KEY) continue;
                    if (chance(bx * 4 + x, by * 4 + y, seed, charred)) p = col("slate");
                    // Targets can lie outside the cell once the spread grows. Where pieces
                    // overlap, the one handled later covers the earlier.
                    out.set(bx * 4 + x + ox, by * 4 + y + oy, p);
                }
        }
    return out;
}

void sparkle(Image& img, int x, int y, bool big) {
    img.set(x, y, col("white"));
    img.set(x - 1, y, col("yellow"));
    img.set(x + 1, y, col("yellow"));
    img.set(x, y - 1, col("yellow"));
    img.set(x, y + 1, col("yellow"));
    if (big) {
        img.set(x - 2, y, col("orange"));
        img.set(x + 2, y, col("orange"));
        img.set(x, y - 2, col("orange"));
        img.set(x, y + 2, col("orange"));
    }
}

// Radius 1 or less is a single pixel. A larger bubble is an ice disc whose inside is covered by a
// smaller teal one, leaving a rim; the highlight comes last so that neither disc hides it.
void bubble(Image& img, int x, int y, int r) {
    if (r <= 1) {
        img.set(x, y, col("ice"));
        return;
    }
    disc(img, x, y, r, col("ice"));
    disc(img, x, y, r - 1, col("teal"));
    img.set(x - 1, y - 1, col("white"));
}

// Rising bubbles; four frames of 4 pixels each make one 16-pixel loop.
Image bubbles(int frame) {
    Image img(16, 16);
    for (auto [x, y0, r] : {std::tuple{4, 14, 2}, std::tuple{10, 9, 2}, std::tuple{7, 3, 1}, std::tuple{12, 1, 1}}) {
        // The remainder of a negative number is negative in C++, hence the added 16. A bubble
        // starting at 3 is at -1 in frame 1, which wraps to 15.
        int y = ((y0 - frame * 4) % 16 + 16) % 16;
        int wobble = (frame + x) % 2;
        bubble(img, x + wobble, y, r);
    }
    return img;
}

// The explosion: a bright core swelling to a fireball, then smoke drifting up.
Image explosion(int frame) {
    // Indexed by frame, so frame must stay within 0..7.
    static constexpr double radius[8] = {3, 5, 7, 8, 8, 7.5, 7, 6};
    Image img(16, 16);
    double r = radius[frame];
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            // From frame 5 on the centre moves up one row per frame, three rows by frame 7.
            double dx = x + 0.5 - 8, dy = y + 0.5 - 8 + (frame > 4 ? frame - 4 : 0);
            // The noise adds up to almost 2 pixels to the distance, which makes the edge and the
            // colour bands ragged.
            double d = std::sqrt(dx * dx + dy * dy) + (noise(x, y, frame) % 100) / 50.0;
            if (d > r) continue;
            double k = d / r;
            const char* c;
            if (frame < 2) c = k < 0.5 ? "white" : k < 0.8 ? "cream" : "yellow";
            else if (frame < 4) c = k < 0.3 ? "white" : k < 0.55 ? "yellow" : k < 0.8 ? "orange" : "red";
            else if (frame < 6) c = k < 0.3 ? "yellow" : k < 0.55 ? "orange" : k < 0.8 ? "red" : "slate";
            else c = k < 0.4 ? (frame == 6 ? "orange" : "pale") : k < 0.75 ? "silver" : "slate";
            // The last two frames get holes, more of them in frame 7, so the smoke thins out.
            if (frame >= 6 && chance(x, y, 230 + frame, frame == 6 ? 20 : 45)) continue;
            img.set(x, y, col(c));
        }
    return img;
}

// Frame 0 is the plain block, frame 1 only cracks and loses pixels, and frames 2 and 3 let the
// sixteen 4x4 pieces fall.
void crumbleFrames(Sheet& s) {
    const Image base = cell(s, CRUMBLING);
    for (int f = 0; f < 4; f++) {
        Image img(16, 16);
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) {
                int piece = (x / 4) + (y / 4) * 4;
                // The noise is taken per piece, so the pixels of a piece fall together. Frame 2
                // drops pieces by 3 to 6 rows and frame 3 by 6 to 9, each keeping its lead over
                // the others.
                int fall = f < 2 ? 0 : (int)(noise(piece, 0, CRUMBLE_FRAMES) % 4) + (f - 1) * 3;
                if (f >= 1 && chance(x, y, 181 + f, f * 12)) continue;
                // Keyed by the piece instead of the pixel, so whole pieces vanish in the last
                // frame.
                if (f == 3 && chance(piece, 1, 183, 50)) continue;
                Rgb p = base.get(x, y);
                // The seed does not contain the frame, so the cracks along the piece edges stay in
                // the same places.
                if (f >= 1 && (x % 4 == 0 || y % 4 == 0) && chance(x, y, 7, 50)) p = col("umber");
                img.set(x, y + fall, p);
            }
        put(s, CRUMBLE_FRAMES + f, img, SRC);
    }
}

void breakFrames(Sheet& s) {
    const Image base = cell(s, BREAKABLE);
    // The spread grows 0.25, 0.6, 0.95, 1.3 while the drop runs -1, -0.2, 2.2, 6.2: the pieces
    // lift slightly before they fall.
    for (int f = 0; f < 4; f++) put(s, BREAK_FRAMES + f, burst(base, 0.25 + f * 0.35, f * f * 0.8 - 1, BREAK_FRAMES, f * 8), SRC);
}

// Both figure cells must already be in the sheet, since the frames are derived from them.
void deathFrames(Sheet& s) {
    const Image front = cell(s, FIGURE_FRONT), side = cell(s, FIGURE_STAND_RIGHT);
    // suicide: a flash, then the figure comes apart into sparks
    put(s, SUICIDE_FRAMES, tinted(front, col("white"), 10), SRC);
    Image dissolve = tinted(front, col("white"), 6);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if (chance(x, y, 185, 45)) dissolve.set(x, y, KEY);
    // Drawn after the holes are cut, which would otherwise eat into the sparks.
    sparkle(dissolve, 4, 5, false);
    sparkle(dissolve, 11, 9, false);
    put(s, SUICIDE_FRAMES + 1, dissolve, SRC);
    for (int f = 0; f < 2; f++) {
        Image sparks(16, 16);
        for (int k = 0; k < 5; k++) {
            // 1.2566 is a fifth of a full turn in radians, so five sparks form a ring. The second
            // frame turns it, widens it from 3 to 6 pixels and raises it by 2.
            double a = k * 1.2566 + f * 0.6;
            double r = 3 + f * 3;
            sparkle(sparks, (int)(8 + r * std::cos(a)), (int)(9 + r * std::sin(a)) - f * 2, f == 0);
        }
        put(s, SUICIDE_FRAMES + 2 + f, sparks, SRC);
    }
    // crushed: flattened to the floor
    static constexpr int heights[4] = {12, 8, 5, 3};
    for (int f = 0; f < 4; f++) put(s, CRUSHED_FRAMES + f, squashed(front, heights[f]), SRC);
    // drowned: sinking, turning blue, giving up bubbles
    for (int f = 0; f < 4; f++) {
        // The figure sinks 4 rows a frame while the tint grows from 3 to 12 sixteenths; in the
        // last frame only its top four rows are left.
        Image img = shifted(tinted(front, col("deepsea"), 3 + f * 3), 0, f * 4);
        // The bubbles move down in the cell too, but by less than 4 rows a frame, so they rise
        // relative to the sinking figure.
        bubble(img, 10 + f % 2, 4 - f / 2 + f * 2, 2);
        bubble(img, 5, 1 + f * 3, 1);
        if (f >= 2) bubble(img, 12, 1, 1);
        put(s, DROWNING_FRAMES + f, img, SRC);
    }
    // blown apart: pieces flung out, blackened, and smoke
    for (int f = 0; f < 4; f++) {
        Image img = burst(front, 0.3 + f * 0.4, f * 1.2, 196, 10 + f * 10);
        // Only the first two frames carry the fireball, laid over the pieces.
        if (f < 2) blit(img, explosion(f + 2), 0, 0);
        put(s, BLOWN_FRAMES + f, img, SRC);
    }
    // killed: keels over backwards and lies still, then a little soul leaves
    put(s, KILLED_FRAMES, rotated(side, 0.5, 8, 15), SRC);
    // Turning about the cell's centre can leave the body above the ground, so it is set down
    // afterwards.
    Image lying = onFloor(rotated(side, -1.5708, 8, 8));
    put(s, KILLED_FRAMES + 1, lying, SRC);
    Image still = tinted(lying, col("slate"), 5);
    put(s, KILLED_FRAMES + 2, still, SRC);
    Image soul = still;
    for (auto [x, y] : {std::pair{7, 2}, std::pair{8, 2}, std::pair{6, 3}, std::pair{7, 3}, std::pair{8, 3},
                        std::pair{9, 3}, std::pair{6, 4}, std::pair{7, 4}, std::pair{8, 4}, std::pair{9, 4},
                        std::pair{6, 5}, std::pair{8, 5}})
        soul.set(x, y, col("white"));
    // The eyes replace two pixels of the white shape and so must follow it.
    soul.set(7, 3, col("ink"));
    soul.set(9, 3, col("ink"));
    put(s, KILLED_FRAMES + 3, soul, SRC);
    // cut: a slash, then the two halves slide apart and fall
    for (int f = 0; f < 4; f++) {
        Image img(16, 16);
        int gap = f == 0 ? 0 : f * 2;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) {
                Rgb p = front.get(x, y);
                if (p == KEY) continue;
                // The cut slopes from row 6 at the left edge to row 13 at the right.
                bool upper = y < 6 + x / 2;
                // The upper half moves left by 2, 4 and 6 pixels, first up by 1, then down by 2
                // and 3. The lower half moves right by half as much and drops one row in the last
                // frame.
                if (upper) img.set(x - gap, y + (f >= 2 ? f * 2 : 0) - gap / 2, p);
                else img.set(x + gap / 2, y + (f >= 3 ? 1 : 0), p);
            }
        if (f == 0) line(img, 0, 5, 15, 13, col("white"));
        if (f == 1) {
            line(img, 0, 4, 15, 12, col("pale"));
            line(img, 1, 6, 15, 13, col("white"));
        }
        put(s, CUT_FRAMES + f, img, SRC);
    }
    for (int f = 0; f < 4; f++) put(s, BUBBLE_FRAMES + f, bubbles(f), SRC);
}

}  // namespace

// Runs after the drawings of the bump, crumbling, breakable, mine and figure cells, because it
// takes them from the sheet.
void drawEffects(Sheet& s) {
    // the bump block jumps up and flashes
    const Image bump = cell(s, BUMP);
    put(s, BUMP_UP, shifted(lighter(bump), 0, -2), SRC);
    put(s, BUMP_TOP, shifted(lighter(bump), 0, -4), SRC);
    put(s, BUMP_DOWN, shifted(bump, 0, -2), SRC);
    crumbleFrames(s);
    breakFrames(s);
    // the mine's lamp blinks: red, a yellow flash that lights its rim, then dark
    Image mine = cell(s, MINE_FIRST_IMAGE);
    put(s, SEA_MINE, mine, SRC);
    Image m1 = mine, m2 = mine;
    // No colour written here is replaced by a later call on the same picture, so a pixel changes
    // at most once. Keep that in mind when adding a pair.
    recolour(m1, col("cream"), col("white"));
    recolour(m1, col("red"), col("yellow"));
    recolour(m1, col("wine"), col("orange"));
    recolour(m1, col("night"), col("orange"));
    recolour(m2, col("red"), col("night"));
    recolour(m2, col("wine"), col("ink"));
    recolour(m2, col("cream"), col("slate"));
    put(s, MINE_FIRST_IMAGE + 1, m1, SRC);
    put(s, MINE_FIRST_IMAGE + 2, m2, SRC);
    deathFrames(s);
    // EXPLOSION_LENGTH may not exceed the 8 radii in explosion().
    for (int f = 0; f < EXPLOSION_LENGTH; f++) put(s, EXPLOSION_FRAMES + f, explosion(f), SRC);
}
