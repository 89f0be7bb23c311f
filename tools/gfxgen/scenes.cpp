// Whole pictures, drawn by program from the palette with ordered dithering
// for the gradients; the figure and the monsters are the block cells
// enlarged, so the story shows the same characters the levels do.
#include "scenes.h"

#include "fonts.h"
#include "paint.h"
#include "tile_ids.h"

#include <initializer_list>
#include <vector>

namespace {

// A vertical gradient through the named colours, dithered between neighbours.
void gradient(Image& img, int x0, int y0, int w, int h, std::initializer_list<const char*> names) {
    // t runs from 0 to steps * 16, so each pair of neighbouring colours gets 16 levels. With five
    // names over 192 rows, row 96 gives t = 32, which is segment 2 at level 0. The last row gives
    // t = 64, and the min keeps it in segment 3 at level 16 instead of reading past the end. At
    // least two names are needed, because cs[seg + 1] is read for every row.
    std::vector<Rgb> cs;
    for (const char* n : names) cs.push_back(col(n));
    int steps = (int)cs.size() - 1;
    for (int y = 0; y < h; y++) {
        int t = steps * 16 * y / std::max(1, h - 1), seg = std::min(steps - 1, t / 16);
        for (int x = 0; x < w; x++) img.set(x0 + x, y0 + y, dither(cs[seg], cs[seg + 1], t - seg * 16, x0 + x, y0 + y));
    }
}

// The sheet holds 20 cells to a row, each 16 pixels square: id 171 is column 11, row 8, so the
// crop starts at (176, 128).
Image block(const SceneKit& kit, int id) { return crop(*kit.blocks, id % 20 * 16, id / 20 * 16, 16, 16); }

void putBlock(Image& dst, const SceneKit& kit, int id, int k, int x, int y) { blit(dst, scaled(block(kit, id), k), x, y); }

void putArt(Image& dst, const SceneKit& kit, const char* name, int k, int x, int y, bool flip = false) {
    Image a = kit.art->pictures.at(name);
    blit(dst, scaled(flip ? mirror(a) : a, k), x, y);
}

// A skyline of period 320 (whole cycles only), so the background repeats.
int ridge(int x, double base, double a1, int c1, double a2, int c2, double phase) {
    // t covers one full turn in 320 pixels, so c1 and c2 must stay whole numbers for column 320 to
    // meet column 0. The result stays within a1 + a2 of base, and a larger value is lower on the
    // picture.
    double t = x * 6.2832 / 320;
    return (int)std::lround(base + a1 * std::sin(c1 * t + phase) + a2 * std::sin(c2 * t + 2 * phase));
}

// Row bottom itself is not painted, a negative top is clamped to 0, and a top at or below bottom
// paints nothing.
void fillBelow(Image& img, int x, int top, int bottom, Rgb c) {
    for (int y = std::max(0, top); y < bottom; y++) img.set(x, y, c);
}

void stars(Image& img, int y1, int seed, const char* colour, int perMille) {
    // A pixel is lit when its noise, reduced to 0..999, falls below perMille, so 6 lights roughly
    // six pixels in a thousand. Taking x modulo 320 repeats the pattern at the same period as
    // ridge.
    for (int y = 0; y < y1; y++)
        for (int x = 0; x < img.w; x++)
            if ((int)(noise(x % 320, y, seed) % 1000) < perMille) img.set(x, y, col(colour));
}

// A row of enlarged ground blocks along the bottom of a story picture.
void ground(Image& img, const SceneKit& kit, int top, int surface, int fill) {
    // Cells are doubled to 32 pixels, so ten span the width. With top = 168 the surface row covers
    // 168 to 199 and fill rows start at 200 and 232; the last one runs beyond row 239 and counts
    // on blit to drop the excess.
    for (int x = 0; x < 320; x += 32) {
        putBlock(img, kit, surface, 2, x, top);
        for (int y = top + 32; y < 240; y += 32) putBlock(img, kit, fill, 2, x, y);
    }
}

Image darkened(const Image& img) {
    Image out = img;
    // KEY pixels are skipped, since halving their channels could turn them into an ordinary colour
    // that no longer compares equal to KEY.
    for (Rgb& p : out.px)
        if (!(p == KEY)) p = Rgb{(uint8_t)(p.r / 2), (uint8_t)(p.g / 2), (uint8_t)(p.b / 2)};
    return out;
}

// Big lettering from the glyph shapes: doubled with rounded corners, scaled,
// filled with a gradient, given depth towards the bottom right and inked.
Image lettering(const SceneKit& kit, const std::string& text, int scale, std::initializer_list<const char*> fill,
                const char* depthColour, int depth) {
    // Widths are those of a 7-pixel glyph after doubling and scaling. At scale 3 a letter takes 42
    // pixels, an I 36 and a space 21, each followed by a gap of 6. The advance in the drawing loop
    // below repeats this expression and must change with it, or the mask will have the wrong
    // width.
    int glyphW = 7 * 2 * scale, gap = 2 * scale;
    int w = 0;
    for (char c : text) w += (c == ' ' ? glyphW / 2 : c == 'I' ? 6 * 2 * scale : glyphW) + gap;
    // The lettering starts 3 pixels in from the left and top, which leaves room for the ink there;
    // the extra depth leaves room for the shifted copies at the right and bottom.
    Image mask(w + depth + 6, 14 * scale + depth + 6);
    int x = 3;
    for (char c : text) {
        auto it = kit.glyphs->find(c);
        // A character without a glyph draws nothing but still advances x, so it leaves a gap as
        // wide as a letter.
        if (c != ' ' && it != kit.glyphs->end()) blit(mask, scaled(smoothDouble(it->second), scale), x, 3);
        x += (c == ' ' ? glyphW / 2 : c == 'I' ? 6 * 2 * scale : glyphW) + gap;
    }
    Image out(mask.w, mask.h);
    // The depth is the whole mask stamped again at every offset from depth down to 1 along the
    // diagonal. It has to come before the face, which then covers all but the lower right sides.
    for (int d = depth; d >= 1; d--)
        for (int y = 0; y < mask.h; y++)
            for (int x2 = 0; x2 < mask.w; x2++)
                if (mask.solid(x2, y)) out.set(x2 + d, y + d, col(depthColour));
    Image face(mask.w, mask.h);
    // The gradient starts at row 3 and is 14 * scale rows high, matching where the glyphs lie, so
    // the first and last colours land on the top and bottom of the letters.
    gradient(face, 0, 3, mask.w, 14 * scale, fill);
    for (int y = 0; y < mask.h; y++)
        for (int x2 = 0; x2 < mask.w; x2++)
            if (mask.solid(x2, y)) {
                // The highlight falls on pixels with nothing to the left or above. The test reads
                // mask and not out, because out already holds the depth copies.
                bool edge = !mask.solid(x2 - 1, y) || !mask.solid(x2, y - 1);
                out.set(x2, y, edge ? col("white") : face.get(x2, y));
            }
    outline(out, col("ink"));
    outline(out, col("ink"));
    return out;
}

// The first and last rows holding a drawn pixel.
std::pair<int, int> drawnRows(const Image& img) {
    // An image with nothing drawn gives {h, -1}, so first is greater than last.
    int first = img.h, last = -1;
    for (int y = 0; y < img.h; y++)
        for (int x = 0; x < img.w; x++)
            if (img.solid(x, y)) first = std::min(first, y), last = y;
    return {first, last};
}

// "GLIMB 3" with the figure standing on the 3, looking at the title. The title
// screen centres it 56 rows above the middle; at 81 rows or fewer it ends
// above the menu's first line at y = 104.
Image logo(const SceneKit& kit) {
    Image word = lettering(kit, "GLIMB", 3, {"ice", "sky", "blue", "navy"}, "night", 4);
    Image three = lettering(kit, "3", 3, {"cream", "yellow", "orange", "red"}, "wine", 4);
    Image figure = scaled(block(kit, FIGURE_STAND_LEFT), 2);
    auto [figTop, figBottom] = drawnRows(figure);
    int threeTop = drawnRows(three).first, lift = figBottom - figTop + 1 - threeTop;
    Image out(word.w + three.w + 4, three.h + lift);
    blit(out, word, 0, out.h - word.h);
    blit(out, three, word.w + 4, lift);
    blit(out, figure, word.w + 4 + three.w / 2 - 16, -figTop);
    return out;
}

// First light behind dark ridges: it suits the lake's and the summit's dawn
// outside and stays dim where an indoor level's wall lets it through.
Image background() {
    Image img(320, 192);
    gradient(img, 0, 0, 320, 192, {"dusk", "dusk", "haze", "plum", "mauve", "rose"});
    stars(img, 60, 7, "mist", 5);
    stars(img, 40, 8, "fog", 2);
    // the moon, fading as the day comes
    disc(img, 250, 30, 11, col("haze"));
    disc(img, 246, 27, 10, col("mist"));
    disc(img, 251, 32, 2, col("haze"));
    for (int x = 0; x < 320; x++) {
        int far = ridge(x, 108, 14, 3, 7, 7, 0.5);
        fillBelow(img, x, far, 192, col("haze"));
        if (noise(x, 0, 3) % 4 == 0) img.set(x, far, col("mauve"));
        int mid = ridge(x, 138, 10, 2, 5, 9, 1.7);
        fillBelow(img, x, mid, 192, col("night"));
        img.set(x, mid, col("haze"));
        int near = ridge(x, 162, 6, 4, 3, 11, 2.9);
        fillBelow(img, x, near, 192, col("dusk"));
    }
    // distant pines on the middle ridge
    for (int k = 0; k < 20; k++) {
        int x0 = (int)(k * 16 + noise(k, 1, 5) % 9), h = 10 + (int)(noise(k, 2, 5) % 10);
        int base = ridge(x0, 138, 10, 2, 5, 9, 1.7) + 2;
        for (int y = 0; y < h; y++)
            for (int dx = -y / 3; dx <= y / 3; dx++) img.set((x0 + dx + 320) % 320, base - h + y, col("dusk"));
    }
    return img;
}

// The maker's emblem: a lantern glowing in a round night badge.
Image makerPicture() {
    Image img(100, 100);
    // Each smaller disc covers the middle of the one before, leaving rings 2 pixels wide.
    disc(img, 50, 50, 49, col("ink"));
    disc(img, 50, 50, 47, col("orange"));
    disc(img, 50, 50, 45, col("yellow"));
    disc(img, 50, 50, 43, col("ink"));
    Image inside(100, 100);
    gradient(inside, 0, 7, 100, 86, {"navy", "night", "plum"});
    for (int y = 0; y < 100; y++)
        for (int x = 0; x < 100; x++) {
            // The half pixel measures from pixel centres, which makes the circle symmetric in a
            // picture of even width.
            double dx = x + 0.5 - 50, dy = y + 0.5 - 50;
            if (dx * dx + dy * dy < 42 * 42) {
                double glow = std::sqrt(dx * dx + (dy - 8) * (dy - 8));
                Rgb c = inside.get(x, y);
                // The glow is centred 8 rows below the middle of the badge. This outer zone mixes
                // wine into the night gradient; inside 24 pixels the next line replaces the result
                // outright with a blend from wine to orange.
                if (glow < 34) c = dither(c, col("wine"), (int)((34 - glow) * 0.8), x, y);
                if (glow < 24) c = dither(col("wine"), col("orange"), (int)((24 - glow) * 0.9), x, y);
                img.set(x, y, c);
            }
        }
    // fireflies
    for (auto [x, y] : {std::pair{24, 30}, std::pair{74, 26}, std::pair{30, 70}, std::pair{72, 68}, std::pair{60, 20}}) {
        img.set(x, y, col("cream"));
        img.set(x + 1, y, col("yellow"));
        img.set(x, y + 1, col("yellow"));
    }
    // the lantern: hook, cap, glass, base
    fillRect(img, 47, 16, 6, 3, col("silver"));
    disc(img, 50, 18, 4, col("slate"));
    disc(img, 50, 18, 2, KEY);
    disc(img, 50, 18, 2, col("night"));
    for (int y = 24; y < 32; y++) hline(img, 50 - (y - 20), 50 + (y - 20), y, y == 24 ? col("pale") : col("slate"));
    hline(img, 38, 62, 32, col("ink"));
    for (int y = 33; y < 66; y++) {
        // The glass bulges: half is 10 at row 33, grows to 14 at row 49 and returns to 10 at row
        // 65.
        int half = 10 + (y < 49 ? (y - 33) / 4 : (65 - y) / 4);
        for (int x = 50 - half; x <= 50 + half; x++) {
            // Weighting the vertical distance by 0.6 stretches the flame upwards: the yellow zone
            // reaches 12 pixels sideways but about 15 up and down.
            double d = std::sqrt((x - 50) * (x - 50) + (y - 49) * (y - 49) * 0.6);
            img.set(x, y, d < 4 ? col("white") : d < 8 ? col("cream") : d < 12 ? col("yellow") : col("orange"));
        }
        // The ink goes just outside the glass, while the umber replaces its outermost pixel on
        // each side.
        img.set(50 - half - 1, y, col("ink"));
        img.set(50 + half + 1, y, col("ink"));
        img.set(50 - half, y, col("umber"));
        img.set(50 + half, y, col("umber"));
    }
    for (int x : {43, 57}) vline(img, x, 34, 64, col("umber"));
    hline(img, 36, 64, 66, col("ink"));
    fillRect(img, 38, 67, 25, 5, col("slate"));
    hline(img, 38, 62, 67, col("pale"));
    hline(img, 38, 62, 72, col("ink"));
    fillRect(img, 44, 73, 13, 3, col("slate"));
    hline(img, 44, 56, 76, col("ink"));
    return img;
}

Image makerName(const SceneKit& kit) {
    Image img(168, 30);
    drawTextCentred(img, *kit.big, 16, "LANTERNFLY", 84, 0);
    // Columns 20 to 147 leave 20 free on either side, so the rule is centred on 84 like the text.
    hline(img, 20, 147, 19, col("orange"));
    hline(img, 20, 147, 20, col("wine"));
    drawTextCentred(img, *kit.small, 8, "G A M E S", 84, 22);
    return img;
}

// The villain: a horned, hooded shape with burning eyes and a raised claw,
// rim-lit from the top left like everything else.
void villain(Image& img, int cx, int top, int height) {
    // The figure is built on a layer of its own, so the rim light and the outline follow its
    // silhouette and not whatever is already painted in img.
    Image v(img.w, img.h);
    Rgb body = col("night");
    // robe from the shoulders down, ragged at the hem
    for (int y = 40; y < height; y++) {
        // The robe widens downwards: at height 144, half goes from 34 at row 40 to 55 at row 143.
        int half = 34 + (y - 40) * 22 / (height - 40);
        for (int x = -half; x <= half; x++) {
            // Gaps open towards the hem: with height 144 nothing is cut at row 135, but 6 of every
            // 10 columns are at row 143. Adding 90 keeps the left operand of % positive, as a
            // negative remainder would pass the comparison and cut the left side away.
            bool jag = y > height - 10 && ((x + 90) % 10) < (y - (height - 10)) * 2 / 3;
            if (!jag) v.set(cx + x, top + y, body);
        }
    }
    // hood with a peak
    for (int y = 0; y < 56; y++)
        for (int x = -24; x <= 24; x++) {
            double dy = (y - 30) / 26.0, dx = x / 22.0;
            if (dx * dx + dy * dy < 1 || (y < 12 && std::abs(x) < (y + 2) / 2)) v.set(cx + x, top + y, body);
        }
    // the raised arm and its claw
    for (int k = 0; k <= 40; k++) disc(v, cx - 30 - k * 0.7, top + 58 - k * 1.1, 9 - k * 0.08, body);
    // light from the top left along the silhouette
    Image lit = v;
    for (int y = 0; y < v.h; y++)
        for (int x = 0; x < v.w; x++) {
            if (!v.solid(x, y)) continue;
            // The order of the tests sets the priority: a pixel on both a lit and a shaded edge
            // takes the light. Solidity is read from v while colours go to lit, so earlier results
            // don't affect later ones.
            if (!v.solid(x - 1, y) || !v.solid(x, y - 1)) lit.set(x, y, col("violet"));
            else if (!v.solid(x - 2, y) || !v.solid(x, y - 2) || !v.solid(x - 3, y)) lit.set(x, y, col("plum"));
            else if (!v.solid(x + 1, y) || !v.solid(x + 2, y)) lit.set(x, y, col("ink"));
        }
    // the folds of the robe
    for (int k = -2; k <= 2; k++)
        line(lit, cx + k * 12, top + 70, cx + k * 19, top + height - 12, col("ink"));
    // the dark face and the eyes
    for (int y = 0; y < 30; y++)
        for (int x = -14; x <= 14; x++)
            if (x * x / 196.0 + (y - 15) * (y - 15) / 225.0 < 1) lit.set(cx + x, top + 18 + y, col("ink"));
    for (int side : {-1, 1}) {
        int ex = cx + side * 6, ey = top + 32;
        for (int y = -6; y <= 6; y++)
            for (int x = -7; x <= 7; x++)
                if (x * x + y * y * 2 < 40 && lit.get(ex + x, ey + y) == col("ink") && (x + y) % 2 == 0)
                    lit.set(ex + x, ey + y, col("wine"));
        disc(lit, ex, ey, 3, col("red"));
        disc(lit, ex - 0.5, ey - 0.5, 1.5, col("yellow"));
        // horns, curling up and out
        for (int k = 0; k < 22; k++) {
            // The squared term gradually cancels the climb, so the horn levels off around k = 18,
            // about 12 rows above its root, while its radius shrinks from 3.4 to under 1.
            double hx = cx + side * (16 + k * 0.9), hy = top + 14 - k * 1.3 + k * k / 28.0;
            disc(lit, hx, hy, 3.4 - k * 0.13, k < 6 ? col("slate") : k < 15 ? col("silver") : col("pale"));
        }
    }
    // claws at the end of the arm
    int hx = cx - 58, hy = top + 14;
    // The point hx, hy is where the arm loop ends at k = 40: 30 + 28 to the left and 58 - 44 = 14
    // below top. Changing the arm means moving the claws too. Tips are spaced 5 apart against 4 at
    // the base, so they fan out.
    for (int f = -1; f <= 2; f++) {
        line(lit, hx + f * 4, hy, hx + f * 5 - 2, hy - 10, col("pale"));
        line(lit, hx + f * 4 + 1, hy, hx + f * 5 - 1, hy - 10, col("silver"));
    }
    // Inking comes last so that the horns and claws, which reach beyond the silhouette, are
    // outlined as well.
    outline(lit, col("ink"));
    blit(img, lit, 0, 0);
}

void cage(Image& img, int x, int y, int w, int h, bool open) {
    line(img, x + w / 2, 0, x + w / 2, y - 6, col("slate"));
    for (int a = 0; a <= 40; a++) {
        // Angles from pi to two pi have a negative sine, so the arc bends upwards from row y and
        // peaks 12 rows above it.
        double t = 3.1416 + a * 3.1416 / 40;
        img.set(x + w / 2 + (int)(w / 2 * std::cos(t)), y + (int)(12 * std::sin(t)), col("silver"));
    }
    // A bar lands on the right edge only if w is a multiple of 8, as the 64 and 56 used here are.
    for (int bx = x; bx <= x + w; bx += 8) {
        // An open cage keeps just the bars up to its middle; the door drawn below stands in for
        // the others.
        if (open && bx > x + w / 2) continue;
        vline(img, bx, y, y + h, col("silver"));
        vline(img, bx + 1, y, y + h, col("slate"));
    }
    hline(img, x, x + w + 1, y + h, col("silver"));
    hline(img, x, x + w + 1, y + h + 1, col("slate"));
    if (open) {
        // the door hangs open on its hinge
        int hx = x + w / 2 + 8, hy = y;
        for (int k = 0; k < 4; k++) {
            line(img, hx + k * 10, hy + k * 2, hx + k * 10, hy + h + k * 2, col("silver"));
            line(img, hx + k * 10 + 1, hy + k * 2, hx + k * 10 + 1, hy + h + k * 2, col("slate"));
        }
        // The fourth door bar is 30 pixels along and 6 rows lower, so this rail runs under all
        // four, including the second pixel of the last.
        line(img, hx, hy + h, hx + 31, hy + h + 6, col("silver"));
    }
}

// The two of them side by side at scale k, feet on row bottom, a heart above.
void couple(Image& img, const SceneKit& kit, int k, int x, int bottom, int heartScale) {
    putBlock(img, kit, FIGURE_STAND_RIGHT, k, x, bottom - 16 * k);
    putArt(img, kit, "companion", k, x + 14 * k, bottom - 16 * k);
    putBlock(img, kit, EXTRA_LIFE, heartScale, x + 15 * k - 8 * heartScale, bottom - 16 * k - 12 * heartScale);
}

Image storyA(const SceneKit& kit) {
    Image img(320, 240);
    gradient(img, 0, 0, 320, 170, {"sky", "sky", "ice"});
    disc(img, 52, 40, 20, col("cream"));
    disc(img, 52, 40, 17, col("yellow"));
    for (auto [cx, cy] : {std::pair{170, 34}, std::pair{260, 56}}) {
        putBlock(img, kit, CLOUD_LEFT, 2, cx - 32, cy);
        putBlock(img, kit, CLOUD_RIGHT, 2, cx, cy);
    }
    for (int x = 0; x < 320; x++) fillBelow(img, x, ridge(x, 140, 10, 2, 4, 5, 0.3), 240, col("green"));
    // the cottage
    fillRect(img, 218, 100, 64, 48, col("tan"));
    bevel(img, 218, 100, 64, 48, col("cream"), col("brown"));
    for (int y = 0; y < 30; y++) hline(img, 250 - y - 6, 250 + y + 6, 70 + y, y < 2 ? col("orange") : col("red"));
    fillRect(img, 242, 120, 16, 28, col("brown"));
    fillRect(img, 226, 110, 12, 12, col("yellow"));
    fillRect(img, 264, 110, 12, 12, col("yellow"));
    ground(img, kit, 168, SOLID, EARTH);
    for (int x = 8; x < 320; x += 46) putBlock(img, kit, FLOWERS, 2, x, 136);
    couple(img, kit, 4, 92, 168, 3);
    return img;
}

Image storyB(const SceneKit& kit) {
    Image img(320, 240);
    gradient(img, 0, 0, 320, 170, {"ink", "plum", "violet", "haze"});
    stars(img, 80, 11, "mist", 5);
    // lightning
    int lx = 40, ly = 0;
    while (ly < 120) {
        int nx = lx + (int)(noise(ly, 0, 2) % 21) - 8, ny = ly + 14;
        line(img, lx, ly, nx, ny, col("white"));
        line(img, lx + 1, ly, nx + 1, ny, col("cream"));
        lx = nx, ly = ny;
    }
    for (int x = 0; x < 320; x++) fillBelow(img, x, ridge(x, 146, 8, 2, 4, 5, 0.3), 240, col("forest"));
    ground(img, kit, 168, SOLID, EARTH);
    // the winged eye carries her off
    putBlock(img, kit, WINGEDEYE_MARKER, 5, 190, 8);
    for (int side : {0, 1}) {
        line(img, 222 + side * 18, 60, 214 + side * 34, 92, col("ink"));
        line(img, 223 + side * 18, 60, 215 + side * 34, 92, col("slate"));
    }
    putArt(img, kit, "companion", 3, 206, 80);
    for (int k = 0; k < 4; k++) line(img, 180 - k * 14, 40 + k * 12, 150 - k * 14, 54 + k * 12, col("pale"));
    // he sees it happen
    putBlock(img, kit, FIGURE_STAND_RIGHT, 4, 40, 104);
    blit(img, scaled(crop(*kit.big, 16, 0, 16, 16), 2), 52, 62);
    blit(img, scaled(crop(*kit.big, 16, 0, 16, 16), 2), 76, 54);
    return img;
}

Image storyC(const SceneKit& kit) {
    Image img(320, 240);
    Image wall = darkened(scaled(block(kit, LAIR_BRICK), 2));
    for (int y = 0; y < 200; y += 32)
        for (int x = 0; x < 320; x += 32) blit(img, wall, x, y);
    // a red glow behind the villain
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 320; x++) {
            double d = std::sqrt((x - 200) * (x - 200) + (y - 90) * (y - 90) * 1.4);
            if (d < 90) img.set(x, y, dither(img.get(x, y), col("wine"), (int)((90 - d) / 4), x, y));
        }
    fillRect(img, 0, 200, 320, 40, col("ink"));
    for (int x = 0; x < 320; x += 32) putBlock(img, kit, BASALT, 2, x, 176);
    villain(img, 210, 36, 144);
    // the rings he wants, circling his claw
    for (int k = 0; k < 6; k++) {
        double a = k * 1.0472;
        putBlock(img, kit, RING, 2, 148 + (int)(36 * std::cos(a)) - 16, 42 + (int)(24 * std::sin(a)) - 16);
    }
    // she hangs in a cage
    cage(img, 26, 70, 64, 76, false);
    putArt(img, kit, "companion", 3, 34, 98);
    return img;
}

Image storyD(const SceneKit& kit) {
    Image img(320, 240);
    fillRect(img, 0, 200, 320, 40, col("ink"));
    // morning light where the lair's wall has fallen
    gradient(img, 0, 0, 320, 176, {"ice", "cream", "yellow"});
    for (int x = 0; x < 320; x++) fillBelow(img, x, ridge(x, 130, 8, 2, 4, 5, 0.9), 176, col("lime"));
    Image wall = darkened(scaled(block(kit, LAIR_BRICK), 2));
    for (int y = 0; y < 176; y += 32)
        for (int x = 0; x < 320; x += 32) {
            int broken = x < 160 ? 40 + y / 2 - x : x - 190 - (176 - y) / 3;
            if (broken < 0) continue;
            blit(img, wall, x, y);
        }
    for (int x = 0; x < 320; x += 32) putBlock(img, kit, BASALT, 2, x, 176);
    cage(img, 226, 60, 56, 70, true);
    // all he left behind: his cloak, his horns and the rings
    for (int y = 0; y < 10; y++) hline(img, 150 - y * 3, 214 + y * 2, 166 + y, y < 2 ? col("violet") : col("plum"));
    line(img, 140, 162, 132, 150, col("silver"));
    line(img, 216, 162, 226, 152, col("silver"));
    for (int k = 0; k < 5; k++) putBlock(img, kit, RING, 1, 160 + k * 10, 150);
    couple(img, kit, 4, 40, 176, 2);
    return img;
}

Image storyE(const SceneKit& kit) {
    Image img(320, 240);
    gradient(img, 0, 0, 320, 200, {"plum", "violet", "pink", "orange", "yellow"});
    disc(img, 160, 150, 34, col("cream"));
    disc(img, 160, 150, 30, col("yellow"));
    stars(img, 50, 17, "pink", 4);
    for (int x = 0; x < 320; x++) {
        fillBelow(img, x, ridge(x, 150, 12, 2, 5, 7, 1.1), 240, col("plum"));
        fillBelow(img, x, ridge(x, 172, 6, 3, 3, 8, 2.2), 240, col("night"));
    }
    // the two of them on the hilltop, their shadows long behind them
    couple(img, kit, 3, 108, 174, 2);
    // The fill starts at the same row 174 that couple gets as bottom, giving the pair flat ground
    // to stand on; move both together.
    for (int x = 0; x < 320; x++) fillBelow(img, x, 174, 240, col("ink"));
    return img;
}

}  // namespace

// The keys are the names under which callers find the pictures. Every pointer in kit is
// dereferenced without a check, so all must be set before the call.
std::map<std::string, Image> drawScenes(const SceneKit& kit) {
    return {{"logo", logo(kit)},       {"back", background()},     {"tk-vesk", makerPicture()},
            {"tk-logo", makerName(kit)}, {"storya", storyA(kit)},   {"storyb", storyB(kit)},
            {"storyc", storyC(kit)},   {"storyd", storyD(kit)},    {"storye", storyE(kit)}};
}
