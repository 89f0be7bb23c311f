// Program-drawn blocks: the solid materials the levels are built of, the
// darker passable backdrop pieces, the foliage and bars drawn in front of the
// sprites, water, doors, traps and the level's furniture. Solid blocks are
// bright and lit from the top left; passable backdrop is dim and flat.
#include "art.h"
#include "paint.h"
#include "sheet.h"
#include "tile_ids.h"

namespace {

// A grass cap over the top rows: a bright blade line and a ragged fringe.
void grassTop(Image& img, int depth, int seed) {
    // Each column gets its own depth: with depth 3 the fringe ends on row 2, 3 or 4. Since the
    // loop paints over whatever is there, the cell must already hold its earth when this runs.
    for (int x = 0; x < 16; x++) {
        int fringe = depth + (int)(noise(x, 0, seed) % 3) - 1;
        for (int y = 0; y <= fringe; y++) img.set(x, y, y == 0 ? col("lime") : y < 2 ? col("green") : col("forest"));
        if (chance(x, 1, seed, 30)) img.set(x, 1, col("lime"));
        // One shadow row right under the blades, so with depth 3 the cap reaches down to row 5 at
        // most.
        img.set(x, fringe + 1, col("umber"));
    }
}

// Callers pass the tile id as seed, so two earth tiles get different speckles while each stays the
// same from run to run. About 14 in 100 pixels turn umber, and about 7 in 100 of the rest turn
// tan.
Image earth(int seed) {
    Image img = filled(col("brown"));
    speckle(img, 0, 15, col("umber"), col("tan"), seed, 14);
    return img;
}

// Two boards of eight rows each, lit on their first row and shaded on their last, so the cell also
// stacks on itself.
Image planks() {
    Image img = filled(col("brown"));
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            int by = y % 8;
            if (by == 0) img.set(x, y, col("tan"));
            else if (by == 7) img.set(x, y, col("umber"));
            else if (chance(x / 3, y, 7, 20)) img.set(x, y, col("umber"));
        }
    // The butt joints are staggered, column 11 on the upper board and column 4 on the lower, so
    // they don't line up into one seam.
    for (int y : {0, 8}) vline(img, y == 0 ? 11 : 4, y, y + 7, col("umber"));
    // One dark dot per board, two columns from its joint: 13 beside 11, and 2 beside 4.
    for (int y : {3, 11}) img.set(y == 3 ? 13 : 2, y, col("ink"));
    return img;
}

// Both ice tiles share this body; the snow cap is painted last, over the finished block.
Image ice(bool snow) {
    Image img = filled(col("sky"));
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if ((x + y) % 11 == 0 || (x + 2 * y) % 17 == 3) img.set(x, y, col("ice"));
    // The frame goes on after the streaks, which would otherwise break through the lit and shaded
    // edges.
    bevel(img, 0, 0, 16, 16, col("white"), col("blue"));
    img.set(2, 2, col("white"));
    img.set(3, 2, col("white"));
    img.set(2, 3, col("white"));
    if (snow)
        for (int x = 0; x < 16; x++) {
            // Snow is 3 or 4 rows deep with a pale row below it. It hides the white top edge and
            // the corner glint, which lies on rows 2 and 3, so the glint shows on the bare ice
            // only.
            int d = 3 + (int)(noise(x, 5, 9) % 2);
            for (int y = 0; y < d; y++) img.set(x, y, y == 0 ? col("white") : col("ice"));
            img.set(x, d, col("pale"));
        }
    return img;
}

// Two nested bevels make a stepped rim: the outer one takes the cell's border, the inner one the
// ring inside it. The hatching then keeps to columns and rows 2 to 13 so that it leaves both
// alone.
Image metalPlate() {
    Image img = filled(col("slate"));
    bevel(img, 0, 0, 16, 16, col("pale"), col("night"));
    // The second bevel fills the ring inside the first and makes a stepped rim. The hatching keeps
    // to rows and columns 2 to 13 to leave both alone.
    bevel(img, 1, 1, 14, 14, col("silver"), col("ink"));
    for (int y = 2; y < 14; y++)
        for (int x = 2; x < 14; x++)
            if ((x + y) % 5 == 0) img.set(x, y, col("silver"));
    // Each rivet is a white pixel with a dark one diagonally below it, as if lit from the top
    // left. They come after the hatching, which would otherwise run over them.
    for (int p : {3, 12})
        for (int q : {3, 12}) {
            img.set(p, q, col("white"));
            img.set(p + 1, q + 1, col("ink"));
        }
    return img;
}

// Two flanges of three rows each, light, plain and dark from top to bottom, joined by a diagonal
// cross and two side posts. Pixels between them are never set and keep what a new Image starts
// with.
Image girder() {
    Image img(16, 16);
    fillRect(img, 0, 0, 16, 3, col("blue"));
    fillRect(img, 0, 13, 16, 3, col("blue"));
    hline(img, 0, 15, 0, col("sky"));
    hline(img, 0, 15, 13, col("sky"));
    hline(img, 0, 15, 2, col("navy"));
    hline(img, 0, 15, 15, col("navy"));
    // Ten steps cover exactly rows 3 to 12, the space between the flanges. One brace runs from
    // column 3 to 12, the other from 12 back to 3, each with a navy pixel on its right. Where they
    // meet, the second brace lies over the first.
    for (int i = 0; i < 10; i++) {
        img.set(i + 3, 3 + i, col("blue"));
        img.set(i + 4, 3 + i, col("navy"));
        img.set(12 - i, 3 + i, col("blue"));
        img.set(13 - i, 3 + i, col("navy"));
    }
    vline(img, 0, 3, 12, col("blue"));
    vline(img, 15, 3, 12, col("navy"));
    // Rows 1 and 14 are the middle rows of the two flanges, so these dots sit between the light
    // and dark lines.
    for (int x : {2, 13}) {
        img.set(x, 1, col("white"));
        img.set(x, 14, col("white"));
    }
    return img;
}

// The raised lines zigzag: they step one column left per row for four rows, then one right per row
// for four. From column 8 on row 0 the line reaches 5 on row 3, 4 on row 4, 7 on row 7 and is back
// at 8 on row 8, so the pattern repeats every eight pixels both ways.
Image tread() {
    Image img = filled(col("silver"));
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            // Adding 16 keeps the difference positive, since x - y can be as low as -15 and the
            // remainder of a negative number is negative in C++, which would never match the 1
            // tested below.
            int u = (x + y) % 8, v = (x - y + 16) % 8;
            if ((y % 8 < 4 && u == 0) || (y % 8 >= 4 && v == 0)) img.set(x, y, col("pale"));
            if ((y % 8 < 4 && u == 1) || (y % 8 >= 4 && v == 1)) img.set(x, y, col("slate"));
        }
    bevel(img, 0, 0, 16, 16, col("white"), col("slate"));
    return img;
}

Image teal() {
    Image img = filled(col("teal"));
    bevel(img, 0, 0, 16, 16, col("ice"), col("deepsea"));
    // Swapping the light and dark colours of a bevel makes the panel look sunk into the plate
    // instead of raised on it.
    bevel(img, 3, 3, 10, 10, col("deepsea"), col("sky"));
    fillRect(img, 4, 4, 8, 8, col("teal"));
    for (int p : {1, 14})
        for (int q : {1, 14}) img.set(p, q, col("white"));
    hline(img, 5, 10, 5, col("sky"));
    return img;
}

Image carved(Shades s, Rgb gap, int seed, bool glyph) {
    Image img(16, 16);
    // A block size of 16 makes the whole cell one block: gap on row and column 15, light on row
    // and column 0, shade on row and column 14.
    blocks(img, 16, s, gap, seed);
    if (glyph) {
        // A carved eye: the temple's mark.
        for (int x = 4; x <= 11; x++) {
            // The upper lid runs along row 5 and drops to row 6 at columns 4, 5, 10 and 11; the
            // lower lid mirrors it on rows 10 and 9. Dark above and light below makes the lines
            // read as cut into the stone.
            img.set(x, 5 + (x < 6 || x > 9 ? 1 : 0), s.dark);
            img.set(x, 10 - (x < 6 || x > 9 ? 1 : 0), s.light);
        }
        img.set(3, 7, s.dark);
        img.set(3, 8, s.dark);
        img.set(12, 7, s.light);
        img.set(12, 8, s.light);
        fillRect(img, 7, 7, 2, 2, s.dark);
    } else {
        // The plain variant gets a square recess instead, with the colours turned round in the
        // same way.
        bevel(img, 3, 3, 10, 10, s.dark, s.light);
    }
    return img;
}

Image marble() {
    Image img = filled(col("pale"));
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            // The inner sine bends the diagonal bands from row to row so that the veins waver. The
            // wave is above 0.93 for only about an eighth of its period, which keeps them thin; a
            // lower limit widens them.
            double v = std::sin((x + y * 0.6) * 0.7 + std::sin(y * 0.9) * 2.0);
            if (v > 0.93) img.set(x, y, col("silver"));
            else if (chance(x, y, 4, 6)) img.set(x, y, col("white"));
        }
    bevel(img, 0, 0, 16, 16, col("white"), col("silver"));
    // The bottom row is drawn again in a darker colour than the bevel gave it, to ground the
    // block.
    hline(img, 0, 15, 15, col("slate"));
    return img;
}

Image goldBlock() {
    Image img = filled(col("yellow"));
    bevel(img, 0, 0, 16, 16, col("cream"), col("brown"));
    bevel(img, 1, 1, 14, 14, col("cream"), col("orange"));
    // The first two bevels form a raised rim; this one has its dark colour first, so the middle
    // looks pressed in.
    bevel(img, 5, 5, 6, 6, col("orange"), col("cream"));
    fillRect(img, 6, 6, 4, 4, col("yellow"));
    return img;
}

// One function gives both views of a log: the sawn end with its rings, or the long side with its
// grooves. The sawn end returns early and never reaches the groove loop.
Image bark(bool end) {
    Image img = filled(col("brown"));
    if (end) {
        disc(img, 8, 8, 7.6, col("umber"));
        disc(img, 8, 8, 6.5, col("tan"));
        for (double r : {4.5, 2.5}) {
            // 64 steps are plenty: the larger ring is only about 28 pixels round, so neighbouring
            // steps land on the same or adjoining pixels and leave no gaps.
            for (int a = 0; a < 64; a++) {
                double t = a * 6.2832 / 64;
                img.set((int)(8 + r * std::cos(t)), (int)(8 + r * std::sin(t)), col("brown"));
            }
        }
        img.set(8, 8, col("umber"));
        // Only the four corner pixels take KEY; the rest of the area outside the disc stays brown.
        for (int p : {0, 15})
            for (int q : {0, 15}) img.set(p, q, KEY);
        return img;
    }
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            // The hash is taken once per patch of 4 by 5 pixels and moves the grooves there by 0
            // or 1 column. An unshifted patch has its dark line in its first column, a shifted one
            // in its last, which gives the broken run of bark.
            int groove = (x + (int)(noise(x / 4, y / 5, 3) % 2)) % 4;
            if (groove == 0) img.set(x, y, col("umber"));
            else if (groove == 1) img.set(x, y, col("tan"));
        }
    return img;
}

Image frozenStone() {
    Image img(16, 16);
    blocks(img, 8, shades("ice", "silver", "slate"), col("night"), 21);
    // Frost along the top edge replaces the light row that blocks() drew there.
    for (int x = 0; x < 16; x++) img.set(x, 0, col("white"));
    return img;
}

Image basalt() {
    Image img = filled(col("night"));
    speckle(img, 0, 15, col("slate"), col("ink"), 33, 18);
    // Cracks start on rows 0, 5, 10 and 15, each five columns wide and three rows deep. The
    // starting column is at most 9, so they stay inside the cell sideways, but the last one runs
    // down to row 18 and needs Image::set to accept positions outside the image.
    for (int y = 0; y < 16; y += 5) {
        int x0 = (int)(noise(y, 1, 4) % 10);
        line(img, x0, y, x0 + 5, y + 3, col("ink"));
    }
    // The lit top edge comes last so that neither speckles nor the first crack interrupt it.
    hline(img, 0, 15, 0, col("silver"));
    hline(img, 0, 15, 1, col("slate"));
    return img;
}

Image pillar() {
    Image img = filled(col("silver"));
    for (int x = 0; x < 16; x++) {
        // The bands go from white on the left to night on the right, which makes the flat cell
        // look round. The flutes are drawn over them afterwards.
        Rgb c = x < 2 ? col("white") : x < 5 ? col("pale") : x < 11 ? col("silver") : x < 14 ? col("slate") : col("night");
        vline(img, x, 0, 15, c);
    }
    for (int x : {4, 8, 12}) vline(img, x, 0, 15, col("slate"));
    hline(img, 0, 15, 0, col("white"));
    return img;
}

// Passable backdrop: the same materials, dim and unlit, so nobody takes them
// for a floor.
Image backdropBricks(int seed) {
    Image img(16, 16);
    // The mortar has the same colour as the shaded side of a brick, so the joints melt into the
    // shade and the wall stays flat.
    bricks(img, 4, 8, shades("mist", "haze", "dusk"), col("dusk"), seed);
    return img;
}

Image backdropStone() {
    Image img(16, 16);
    blocks(img, 8, shades("mist", "haze", "dusk"), col("dusk"), 41);
    return img;
}

Image backdropCave() {
    Image img = filled(col("dusk"));
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            // Two crossing waves add up to a value between -2 and 2; only the crests above 1.1 are
            // lightened, which leaves soft separate lumps rather than stripes.
            double v = std::sin(x * 0.9 + y * 0.4) + std::cos(y * 0.8 - x * 0.3);
            if (v > 1.1) img.set(x, y, col("haze"));
            else if (chance(x, y, 52, 5)) img.set(x, y, col("night"));
        }
    return img;
}

Image backdropPlanks() {
    Image img = filled(col("haze"));
    // Four upright boards of four columns: a lighter edge on the left, two plain columns and a
    // dark gap on the right.
    for (int x = 0; x < 16; x++)
        for (int y = 0; y < 16; y++) {
            if (x % 4 == 3) img.set(x, y, col("dusk"));
            else if (x % 4 == 0) img.set(x, y, col("mist"));
        }
    return img;
}

Image window() {
    // The wall is drawn first and the window set into it, so brick shows all round the frame.
    Image img = backdropBricks(60);
    fillRect(img, 3, 2, 10, 12, col("dusk"));
    // This dark area shows through as the crossbars: the four panes leave columns 7 and 8 and rows
    // 7 and 8 uncovered.
    fillRect(img, 4, 3, 8, 10, col("night"));
    fillRect(img, 4, 3, 3, 4, col("mist"));
    fillRect(img, 9, 3, 3, 4, col("haze"));
    fillRect(img, 4, 9, 3, 4, col("haze"));
    fillRect(img, 9, 9, 3, 4, col("haze"));
    // The sill is one pixel wider than the frame on either side, columns 2 to 13 against 3 to 12.
    hline(img, 2, 13, 14, col("fog"));
    return img;
}

Image backdropPillar() {
    Image img(16, 16);
    for (int x = 3; x < 13; x++) vline(img, x, 0, 15, x < 5 ? col("fog") : x < 9 ? col("mist") : col("haze"));
    vline(img, 2, 0, 15, col("dusk"));
    vline(img, 13, 0, 15, col("dusk"));
    return img;
}

// Three flowers, five columns apart, moved and raised a little by the seed. The seed is the tile
// id, and its parity also picks the colour of the outer two: pink for odd, white for even.
// Renumbering a flower tile can therefore change how it looks.
Image flowers(int seed) {
    Image img(16, 16);
    for (int k = 0; k < 3; k++) {
        int x = 2 + k * 5 + (int)(noise(k, 0, seed) % 2), top = 9 + (int)(noise(k, 1, seed) % 3);
        vline(img, x, top + 1, 15, col("forest"));
        const char* petal = k == 1 ? "yellow" : (seed % 2 ? "pink" : "white");
        img.set(x - 1, top, col(petal));
        img.set(x + 1, top, col(petal));
        img.set(x, top - 1, col(petal));
        // The lower petal replaces the top pixel of the stem, so the stem has to be drawn before
        // it.
        img.set(x, top + 1, col(petal));
        img.set(x, top, col("orange"));
        img.set(x + 1, top + 3, col("green"));
    }
    return img;
}

Image mushrooms() {
    Image img(16, 16);
    // Each entry is the stem's left column, the cap's half width and the cap's lower row. The stem
    // is two pixels wide, so the cap reaches from -w to w + 1 to stay centred: the first one
    // covers columns 1 to 8, and 2 to 7 on the row above.
    for (auto [x, w, top] : {std::tuple{4, 3, 9}, std::tuple{11, 2, 11}}) {
        vline(img, x, top + 1, 15, col("pale"));
        vline(img, x + 1, top + 1, 15, col("silver"));
        for (int dx = -w; dx <= w + 1; dx++) img.set(x + dx, top, col("violet"));
        for (int dx = -w + 1; dx <= w; dx++) img.set(x + dx, top - 1, col("violet"));
        img.set(x - 1, top - 1, col("pink"));
        img.set(x + 1, top, col("pink"));
    }
    return img;
}

Image signpost() {
    Image img(16, 16);
    vline(img, 7, 6, 15, col("umber"));
    vline(img, 8, 6, 15, col("brown"));
    fillRect(img, 2, 3, 10, 5, col("tan"));
    for (int y = 3; y < 8; y++) {
        // This builds the arrow's point: one pixel on rows 3 and 7, two on rows 4 and 6, three on
        // row 5.
        int d = 2 - std::abs(y - 5);
        for (int x = 12; x <= 12 + d; x++) img.set(x, y, col("tan"));
    }
    hline(img, 2, 11, 3, col("cream"));
    hline(img, 2, 13, 7, col("brown"));
    hline(img, 4, 10, 5, col("umber"));
    return img;
}

// putFurniture draws the hidden trap with this same function, so a change here alters both tiles
// together and they stay alike.
Image pebbles() {
    Image img(16, 16);
    for (auto [x, y] : {std::pair{3, 14}, std::pair{9, 14}, std::pair{12, 15}}) {
        fillRect(img, x, y, 3, 2, col("slate"));
        img.set(x, y, col("silver"));
        img.set(x + 2, y + 1, col("night"));
    }
    img.set(7, 15, col("silver"));
    return img;
}

// Links seen face-on, three columns wide, alternate with links seen edge-on, one column wide. Each
// takes four rows and the cell ends on an edge-on link, so stacked cells carry on the alternation.
// The front flag changes only the colours, not the shape.
Image chain(bool front) {
    Image img(16, 16);
    Rgb a = front ? col("silver") : col("mist"), b = front ? col("slate") : col("haze");
    // Links seen face-on alternate with links seen edge-on, four rows each. The cell ends on an
    // edge-on link, so stacked cells carry on the alternation.
    for (int y = 0; y < 16; y += 4) {
        if ((y / 4) % 2 == 0) {
            vline(img, 7, y, y + 3, a);
            vline(img, 9, y, y + 3, b);
            img.set(8, y, a);
            img.set(8, y + 3, b);
        } else {
            vline(img, 8, y, y + 3, a);
        }
    }
    return img;
}

Image banner() {
    Image img(16, 16);
    hline(img, 2, 13, 0, col("haze"));
    for (int y = 1; y < 15; y++) {
        // The notch in the hem opens downwards: row 12 loses columns 7 and 8, row 13 loses 6 to 9
        // and row 14 loses 5 to 10, which leaves two tails.
        int inset = y > 11 ? y - 11 : 0;
        for (int x = 4; x <= 11; x++)
            if (!(y > 11 && std::abs(x - 7.5) < inset)) img.set(x, y, x < 6 ? col("plum") : col("night"));
    }
    fillRect(img, 6, 4, 4, 4, col("haze"));
    return img;
}

Image vent() {
    Image img = filled(col("haze"));
    for (int y = 2; y < 14; y += 3) hline(img, 2, 13, y, col("dusk"));
    bevel(img, 0, 0, 16, 16, col("mist"), col("dusk"));
    return img;
}

Image vinesOnWall() {
    Image img = backdropBricks(75);
    for (int y = 0; y < 16; y++) {
        // The cast drops the fraction, so the stem wanders between columns 4 and 8.
        int x = 6 + (int)(2.5 * std::sin(y * 0.6));
        img.set(x, y, col("forest"));
        // Leaves sprout on rows 1, 5, 9 and 13. Starting at row 1 keeps the pixel at y - 1 inside
        // the cell.
        if (y % 4 == 1) {
            img.set(x + 1, y, col("forest"));
            img.set(x + 2, y - 1, col("forest"));
        }
    }
    return img;
}

Image treeTrunkBack() {
    Image img(16, 16);
    for (int x = 4; x < 12; x++)
        vline(img, x, 0, 15, x < 6 ? col("mist") : x % 3 == 0 ? col("dusk") : col("haze"));
    return img;
}

Image leavesBack(int seed) {
    Image img(16, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            double dx = x - 7.5, dy = y - 8;
            // The limit varies per pixel from 60 to 79, a radius of about 7.7 to 8.9, so the edge
            // of the foliage is ragged rather than a clean circle.
            if (dx * dx + dy * dy < 60 + (int)(noise(x, y, seed) % 20))
                img.set(x, y, chance(x, y, seed, 25) ? col("fog") : col("mist"));
        }
    return img;
}

Image cloud(bool left) {
    Image img(16, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            // Both halves work in one 32-column space, the right one starting at column 16, so the
            // outline continues across the join. Any change to the shape must apply to both.
            int gx = left ? x : x + 16;
            // A wide hump over all 32 columns with a smaller wave of period 16 on top gives the
            // uneven upper edge. At column 16 the small wave is zero and v is 5.5, so the cloud
            // starts on row 6 there. The underside is cut flat after row 13.
            double v = 9 - 3.5 * std::sin(gx * 3.1416 / 32) - 1.6 * std::sin(gx * 3.1416 / 8);
            if (y >= v && y < 14 && gx > 1 && gx < 30) img.set(x, y, y < v + 2 ? col("white") : y < 12 ? col("pale") : col("fog"));
        }
    return img;
}

Image crystal(bool glow) {
    Image img(16, 16);
    for (auto [x, h, w] : {std::tuple{5, 9, 2}, std::tuple{9, 12, 2}, std::tuple{12, 6, 1}}) {
        for (int y = 15 - h; y < 16; y++) {
            // The first two rows of a crystal are one pixel wide, because 0 / 2 and 1 / 2 are both
            // 0 in whole numbers; below them it has its full half width w. Later crystals overlap
            // the edge of earlier ones.
            int half = y < 15 - h + 2 ? (y - (15 - h)) / 2 : w;
            for (int dx = -half; dx <= half; dx++)
                img.set(x + dx, y, dx < 0 ? (glow ? col("pink") : col("mist")) : (glow ? col("violet") : col("haze")));
        }
    }
    return img;
}

Image fence(bool front) {
    Image img(16, 16);
    Rgb a = front ? col("tan") : col("mist"), b = front ? col("brown") : col("haze");
    // The posts stand eight columns apart, which is also the distance from the second post to the
    // first one of the next cell, so a row of fences is evenly spaced.
    for (int x : {2, 10}) {
        fillRect(img, x, 4, 4, 12, a);
        vline(img, x + 3, 4, 15, b);
        img.set(x + 1, 3, a);
        img.set(x + 2, 3, a);
    }
    // The rails are drawn after the posts so that they pass in front, and they span the full width
    // to join the neighbouring cells.
    fillRect(img, 0, 7, 16, 2, a);
    fillRect(img, 0, 12, 16, 2, a);
    hline(img, 0, 15, 8, b);
    hline(img, 0, 15, 13, b);
    return img;
}

// Layer-1 pieces: bright, in front of the figure, never covering much.
Image grassTips(int seed) {
    Image img(16, 16);
    for (int x = 0; x < 16; x++) {
        // Blades are 2 to 6 pixels high. The next line cuts nearly a third of them down to a
        // single pixel, which leaves low gaps between the tufts.
        int h = 2 + (int)(noise(x, 0, seed) % 5);
        // Cutting nearly a third of the blades down to one pixel leaves low gaps between the
        // tufts.
        if (chance(x, 3, seed, 30)) h = 1;
        for (int y = 16 - h; y < 16; y++) img.set(x, y, y == 16 - h ? col("lime") : col("green"));
    }
    return img;
}

Image bush() {
    Image img(16, 16);
    for (int y = 4; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            double dx = x - 7.5, dy = y - 12;
            // The weight on dx flattens the circle into a mound centred on row 12. It fills
            // columns 1 to 14 and starts at row 7, leaving the outermost columns free.
            if (dx * dx * 0.55 + dy * dy < 30) img.set(x, y, col("green"));
        }
    // The shape must be complete before this pass, because light falls where the neighbour up and
    // to the left is not solid. Both shading passes recolour solid pixels only, so neither changes
    // the shape the other tests.
    for (int y = 4; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if (img.solid(x, y) && (!img.solid(x - 1, y - 1) || chance(x, y, 94, 10))) img.set(x, y, col("lime"));
    // The lower right edge gets the shade and wins over the lime where both apply. The last row is
    // left out, since its lower neighbour lies outside the cell and the bush should meet the
    // ground unshaded.
    for (int y = 4; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if (img.solid(x, y) && !img.solid(x + 1, y + 1) && y < 15) img.set(x, y, col("forest"));
    outline(img, col("forest"));
    return img;
}

Image tallGrass(int seed) {
    Image img(16, 16);
    for (int k = 0; k < 6; k++) {
        int x = 1 + k * 3 - (int)(noise(k, 1, seed) % 2), h = 7 + (int)(noise(k, 2, seed) % 7);
        int lean = (int)(noise(k, 3, seed) % 3) - 1;
        // The blade grows upwards from row 15 and shifts by one column for every five rows, to the
        // side given by lean. Whole-number division keeps the first five rows straight. The top
        // two pixels are the lime tip.
        for (int y = 0; y < h; y++) img.set(x + lean * y / 5, 15 - y, y > h - 3 ? col("lime") : col("green"));
    }
    // The seed is the tile id, so exactly one of the three consecutive TALL_GRASS tiles gets the
    // yellow flower.
    if (seed % 3 == 1) {
        img.set(6, 6, col("yellow"));
        img.set(5, 7, col("yellow"));
        img.set(7, 7, col("yellow"));
        img.set(6, 8, col("yellow"));
    }
    return img;
}

Image vines(int seed, bool leaves) {
    Image img(16, 16);
    for (int k = 0; k < 3; k++) {
        // Strands hang from the top edge and are 8 to 16 rows long, so some end inside the cell
        // and others reach its bottom.
        int x0 = 2 + k * 5 + (int)(noise(k, 0, seed) % 2), len = 8 + (int)(noise(k, 1, seed) % 9);
        for (int y = 0; y < len; y++) {
            int x = x0 + (int)(1.4 * std::sin(y * 0.7 + k));
            img.set(x, y, col("green"));
            // Leaves come on rows 2, 5, 8, 11 and 14, a light one to the right and a dark one to
            // the left a row lower. Row 14 is the last, so y + 1 stays inside the cell.
            if (leaves && y % 3 == 2) {
                img.set(x + 1, y, col("lime"));
                img.set(x - 1, y + 1, col("forest"));
            }
        }
    }
    return img;
}

Image bars(bool top, bool bottom) {
    Image img(16, 16);
    // All bar tiles use the same columns, so the top, plain and bottom pieces line up when
    // stacked. The rails are painted over the bars afterwards.
    for (int x : {1, 6, 11}) {
        vline(img, x, 0, 15, col("silver"));
        vline(img, x + 1, 0, 15, col("slate"));
        img.set(x, 0, col("white"));
    }
    if (top) {
        fillRect(img, 0, 0, 16, 3, col("slate"));
        hline(img, 0, 15, 0, col("pale"));
        hline(img, 0, 15, 2, col("night"));
    }
    if (bottom) {
        fillRect(img, 0, 13, 16, 3, col("slate"));
        hline(img, 0, 15, 13, col("pale"));
        hline(img, 0, 15, 15, col("night"));
    }
    return img;
}

Image crossBars() {
    Image img = bars(false, false);
    fillRect(img, 0, 7, 16, 2, col("silver"));
    hline(img, 0, 15, 8, col("slate"));
    return img;
}

Image reeds(int seed) {
    Image img(16, 16);
    for (int k = 0; k < 4; k++) {
        int x = 2 + k * 4, h = 9 + (int)(noise(k, 0, seed) % 6);
        vline(img, x, 16 - h, 15, col("green"));
        // Every other reed carries a head, three rows high and two columns wide, over the top of
        // its stalk.
        if (k % 2 == 0) {
            vline(img, x, 16 - h, 18 - h, col("brown"));
            vline(img, x + 1, 16 - h, 18 - h, col("umber"));
        }
    }
    return img;
}

Image canopy(int part) {
    Image img(16, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            // Counting columns through all three parts lets the wave along the lower edge run on
            // from one cell to the next instead of starting again.
            int gx = part * 16 + x;
            double lower = 9 + 3 * std::sin(gx * 0.45) + (part == 1 ? 2 : 0);
            // The outer corners are rounded: column 0 keeps rows 0 to 4, column 3 keeps rows 0 to
            // 7. The next line mirrors this for the right end.
            if (part == 0 && x < 4 && y > 4 + x) continue;
            if (part == 2 && x > 11 && y > 4 + (15 - x)) continue;
            if (y < lower) img.set(x, y, chance(x, y, 127 + part, 22) ? col("lime") : col("green"));
            else if (y < lower + 1.5) img.set(x, y, col("forest"));
        }
    return img;
}

Image snowDrift(int part) {
    Image img(16, 16);
    for (int x = 0; x < 16; x++) {
        int gx = part * 16 + x;
        // The drift is 2 to 4 rows high, since the cast cuts the wave to -1, 0 or 1. Columns count
        // on through the three parts, so the heights follow one wave.
        int h = 3 + (int)(2 * std::sin(gx * 3.1416 / 16));
        // The left end slopes up from one row, gaining a row every three columns; the right end
        // slopes down in the same way.
        if (part == 0) h = std::min(h, x / 3 + 1);
        if (part == 2) h = std::min(h, (15 - x) / 3 + 1);
        for (int y = 16 - h; y < 16; y++) img.set(x, y, y == 16 - h ? col("white") : col("ice"));
    }
    return img;
}

// A web in the top-left (or, flipped, top-right) corner.
Image cobweb(bool right) {
    Image img(16, 16);
    Rgb c = col("pale");
    for (int r : {4, 8, 12})
        for (int a = 0; a <= 16; a++) {
            // Rows count downwards, so a quarter turn from angle 0 sweeps around the top left
            // corner. The last angle is a hair over a right angle and its cosine just below zero;
            // the cast brings it back to column 0.
            double t = a * 1.5708 / 16;
            img.set((int)(r * std::cos(t)), (int)(r * std::sin(t)), c);
        }
    for (int i = 0; i < 16; i++) {
        img.set(i, i, c);
        img.set(0, i, c);
        img.set(i, 0, c);
    }
    return right ? mirror(img) : img;
}

// A torn web hanging from the ceiling on one thread.
Image hangingWeb() {
    Image img(16, 16);
    Rgb c = col("pale");
    vline(img, 8, 0, 12, c);
    // The cross threads sag: for r = 6 the centre is on row 12 and the ends, six columns away, on
    // row 9.
    for (int r : {2, 4, 6})
        for (int k = -r; k <= r; k++) img.set(8 + k, 6 + r - std::abs(k) / 2, c);
    line(img, 8, 4, 2, 10, c);
    line(img, 8, 4, 14, 10, c);
    return img;
}

Image hangingMoss(int seed) {
    Image img(16, 16);
    for (int x = 0; x < 16; x++) {
        int len = 3 + (int)(noise(x, 0, seed) % 9);
        // Halving the odd columns alternates long strands of 3 to 11 rows with short ones of 1 to
        // 5. The length never drops to 0, so each strand has its lime tip.
        if (x % 2) len /= 2;
        for (int y = 0; y < len; y++) img.set(x, y, y == len - 1 ? col("lime") : x % 3 ? col("green") : col("forest"));
    }
    return img;
}

Image rail() {
    Image img(16, 16);
    fillRect(img, 0, 6, 16, 2, col("silver"));
    hline(img, 0, 15, 6, col("white"));
    hline(img, 0, 15, 8, col("slate"));
    for (int x : {3, 12}) {
        vline(img, x, 9, 15, col("silver"));
        vline(img, x + 1, 9, 15, col("slate"));
    }
    return img;
}

Image rope() {
    Image img(16, 16);
    for (int y = 0; y < 16; y++) {
        img.set(7, y, y % 3 == 0 ? col("umber") : col("tan"));
        // The dark pixel on the right comes one row after the one on the left, which reads as a
        // slanting twist.
        img.set(8, y, y % 3 == 1 ? col("umber") : col("brown"));
    }
    return img;
}

// Water is opaque and dark under the surface; its light ripples repeat every
// 16 pixels so every water block joins its neighbours.
Rgb waterAt(int x, int y, int depthRows) {
    int d = depthRows + y;
    Rgb deep = d < 8 ? col("teal") : col("deepsea");
    // The ripple pattern moves five columns with each group of four rows, so the dashes don't
    // stack up. On row 1 the dash covers columns 0 to 3, on row 5 columns 11 to 14. The remainder
    // by 16 is what makes it wrap at the cell's edge.
    int u = (x + (y / 4) * 5) % 16;
    if (y % 4 == 1 && u < 4 && d >= 6) return col("teal");
    if (d < 8 && y % 4 == 2 && u < 3) return col("sky");
    return deep;
}

Image water(int depthRows) {
    Image img(16, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) img.set(x, y, waterAt(x, y, depthRows));
    return img;
}

// The surface strip of 160 and 161: one wave of period 32 whose column 31
// runs into column 0, because the game rotates the strip by random shifts.
Image waterSurface() {
    Image strip(32, 16);
    for (int x = 0; x < 32; x++) {
        double t = x * 6.2832 / 32;
        // Both waves complete whole cycles in 32 columns, one and three, so the strip closes on
        // itself; another multiplier of t must be whole too. Together they move the crest by at
        // most 2 rows, or it is rounded there, so the crest stays between rows 3 and 7.
        int crest = 5 + (int)std::lround(1.6 * std::sin(t) + 0.8 * std::sin(3 * t + 1.0));
        for (int y = crest; y < 16; y++) {
            // Taking x modulo 16 gives both halves the ripples of the plain water tile. The lines
            // below then recolour the top three rows, and on the third every fourth column stays
            // teal to break the line.
            Rgb c = waterAt(x % 16, y, 8);
            if (y < crest + 3) c = col("teal");
            if (y == crest) c = col("white");
            else if (y == crest + 1) c = col("ice");
            else if (y == crest + 2 && x % 4 != 0) c = col("sky");
            strip.set(x, y, c);
        }
        // A fleck of foam above the crest, on columns 3 to 7 only.
        if (std::sin(t + 0.6) > 0.85) strip.set(x, crest - 1, col("white"));
    }
    return strip;
}

Image waterWith(int kind) {
    // The kinds are painted over this plain water, so where they set nothing the cell still
    // matches its neighbours.
    Image img = water(8);
    if (kind == 0) {  // sandy bottom
        for (int x = 0; x < 16; x++) {
            // Dividing x by 3 gives three neighbouring columns the same height, so the sand lies
            // in small steps on row 12 or 13.
            int top = 12 + (int)(noise(x / 3, 0, 145) % 2);
            for (int y = top; y < 16; y++) img.set(x, y, y == top ? col("tan") : chance(x, y, 5, 20) ? col("brown") : col("tan"));
        }
    } else if (kind == 1) {  // weed on the bottom
        for (int k = 0; k < 3; k++) {
            int x0 = 3 + k * 5;
            // The three weeds start on rows 4, 6 and 8 and all reach the bottom row, swaying by
            // one column at most.
            for (int y = 4 + k * 2; y < 16; y++) img.set(x0 + (int)(1.5 * std::sin(y * 0.8 + k)), y, col("green"));
        }
    } else if (kind == 2) {  // bubbles
        // Each entry is a centre and a radius. A whole-number centre falls on the corner between
        // four pixels, so radii 1.0 and 1.2 both give a 2 by 2 bubble, while 1.6 adds two pixels
        // on each side. The highlight is the upper left of the middle four.
        for (auto [x, y, r] : {std::tuple{4, 11, 1.6}, std::tuple{10, 6, 1.2}, std::tuple{7, 2, 1.0}}) {
            disc(img, x, y, r, col("sky"));
            img.set(x - 1, y - 1, col("white"));
        }
    } else if (kind == 3) {  // deep
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                img.set(x, y, dither(col("deepsea"), col("navy"), 6, x, y));
    } else if (kind == 4) {  // rocky bottom
        for (int x = 0; x < 16; x++) {
            int top = 11 + (int)(2 * std::sin(x * 0.9));
            for (int y = top; y < 16; y++) img.set(x, y, y == top ? col("silver") : col("slate"));
        }
    } else if (kind == 5) {  // light shafts
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                if ((x + y / 2) % 8 < 2 && (x + y) % 2 == 0) img.set(x, y, col("teal"));
    } else {  // dark deep water
        img = water(16);
    }
    return img;
}

// The exit door, 2x2 blocks; open it glows, closed it is barred and locked.
Image door(bool open) {
    Image d(32, 32);
    fillRect(d, 0, 0, 32, 32, col("slate"));
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            // Courses are eight rows high and every second one is moved by half a stone, four
            // columns.
            int bx = (x + ((y / 8) % 2) * 4) % 8;
            if (y % 8 == 7 || bx == 7) d.set(x, y, col("night"));
            else if (y % 8 == 0 || bx == 0) d.set(x, y, col("silver"));
        }
    // arch opening
    for (int y = 4; y < 32; y++)
        for (int x = 5; x < 27; x++) {
            double dx = x + 0.5 - 16, dy = y + 0.5 - 14;
            // Below row 14 the opening is a plain rectangle, above it a half circle of radius 11.
            // The 22 columns from 5 to 26 are exactly twice that radius, so the arch meets the
            // sides without a step.
            if (y >= 14 || dx * dx + dy * dy < 11 * 11) {
                if (open) {
                    // The glow is a set of rings around a point on row 22, changing colour at
                    // distances 4, 7 and 10.
                    int r = (int)std::sqrt(dx * dx + (y - 22) * (y - 22));
                    d.set(x, y, r < 4 ? col("white") : r < 7 ? col("cream") : r < 10 ? col("yellow") : col("orange"));
                } else {
                    int plank = (x - 5) % 5;
                    d.set(x, y, plank == 0 ? col("umber") : plank == 1 ? col("tan") : col("brown"));
                }
            }
        }
    // the arch's keystones
    for (int a = 0; a <= 40; a++) {
        // Half a turn starting at the left and passing over the top, since rows count downwards.
        // Radius 12 puts the stones just outside the opening of radius 11.
        double t = 3.1416 + a * 3.1416 / 40;
        int x = (int)(16 + 12 * std::cos(t)), y = (int)(14 + 12 * std::sin(t));
        d.set(x, y, col("pale"));
        d.set(x, y + 1, col("ink"));
    }
    // These carry the ends of the arch down to the floor. The cast puts its last point on column
    // 27, which is why the right side stands there and not on 28.
    vline(d, 4, 14, 31, col("pale"));
    vline(d, 27, 14, 31, col("ink"));
    if (open) {
        // a star above the threshold says "go in"
        for (int i = -3; i <= 3; i++) {
            d.set(16 + i, 20, col("white"));
            d.set(16, 20 + i, col("white"));
        }
        for (int y = 28; y < 32; y++) hline(d, 5, 26, y, y == 28 ? col("cream") : col("tan"));
    } else {
        hline(d, 5, 26, 20, col("ink"));
        hline(d, 5, 26, 21, col("slate"));
        hline(d, 5, 26, 27, col("ink"));
        hline(d, 5, 26, 28, col("slate"));
        fillRect(d, 13, 17, 6, 7, col("yellow"));
        bevel(d, 13, 17, 6, 7, col("cream"), col("brown"));
        fillRect(d, 15, 19, 2, 3, col("ink"));
        for (int x = 14; x <= 17; x++) d.set(x, 15, col("silver"));
        d.set(13, 16, col("silver"));
        d.set(18, 16, col("silver"));
        vline(d, 16, 5, 31, col("umber"));
    }
    return d;
}

// The one-way gate: bars hang above while it is open and come down to close.
Image gate(int barsDown) {
    Image img(16, 16);
    fillRect(img, 0, 0, 16, 2, col("slate"));
    hline(img, 0, 15, 0, col("pale"));
    vline(img, 0, 0, 15, col("silver"));
    vline(img, 15, 0, 15, col("night"));
    for (int x : {3, 7, 11}) {
        // The bars hang from the lintel on rows 0 and 1. A barsDown of 3 fills rows 2 to 4, and 14
        // reaches row 15, the floor, so 14 is the largest useful value.
        for (int y = 2; y < 2 + barsDown; y++) {
            img.set(x, y, col("silver"));
            img.set(x + 1, y, col("slate"));
        }
        // The tip is the lowest row of the bar. Without this test a value of 0 would draw tips on
        // row 1, over the lintel.
        if (barsDown > 0) {
            img.set(x, 1 + barsDown, col("white"));
            img.set(x + 1, 1 + barsDown, col("silver"));
        }
    }
    // Only the fully lowered gate gets the crossbar, which sets it apart from the stages before.
    if (barsDown >= 14) {
        fillRect(img, 1, 7, 14, 2, col("silver"));
        hline(img, 1, 14, 8, col("slate"));
    }
    return img;
}

// Spikes of a given height on a warning-striped foot; trap and static spikes.
Image spikes(int height) {
    Image img(16, 16);
    for (int x = 0; x < 16; x++) {
        Rgb c = ((x / 2) % 2) ? col("ink") : col("yellow");
        img.set(x, 14, c);
        // The second row has the colours swapped, which turns the stripes into a checked band of
        // two-pixel squares.
        img.set(x, 15, ((x / 2) % 2) ? col("yellow") : col("ink"));
    }
    for (int k = 0; k < 4; k++) {
        int cx = k * 4;
        for (int y = 0; y < height; y++) {
            // y counts up from the foot. For height 6 the four lower rows have half = 2, four
            // pixels wide, and the top two have half = 1, two pixels wide. The height scales the
            // steps, so a spike of 12 has eight wide rows and four narrow ones.
            int yy = 13 - y, half = std::min(2, (height - 1 - y) * 3 / height + 1);
            for (int dx = -half + 1; dx <= half; dx++) {
                int x = cx + 1 + dx;
                img.set(x, yy, dx <= 0 ? col("white") : col("silver"));
            }
            // The rightmost pixel of each row is drawn over in slate as the shaded side.
            img.set(cx + 1 + half, yy, col("slate"));
        }
        // The red tip sits one row above the spike's top row and runs down its left side by a
        // pixel. For height 12 that is row 1, so height can't exceed 13 without the tip leaving
        // the cell.
        img.set(cx + 1, 13 - height, col("red"));
        img.set(cx + 2, 13 - height, col("red"));
        img.set(cx + 1, 14 - height, col("red"));
    }
    return img;
}

Image bumpBlock() {
    Image img = filled(col("violet"));
    bevel(img, 0, 0, 16, 16, col("ink"), col("ink"));
    bevel(img, 1, 1, 14, 14, col("pink"), col("plum"));
    // a star: hit it from below
    const char* star[7] = {"...#...", "..###..", "#######", ".#####.", "..###..", ".##.##.", "##...##"};
    for (int y = 0; y < 7; y++)
        for (int x = 0; x < 7; x++)
            if (star[y][x] == '#') img.set(4 + x, 4 + y, y < 3 ? col("cream") : col("yellow"));
    img.set(2, 2, col("white"));
    return img;
}

Image crumbly() {
    Image img = filled(col("tan"));
    speckle(img, 0, 15, col("brown"), col("cream"), 22, 12);
    bevel(img, 0, 0, 16, 16, col("cream"), col("umber"));
    // Segments that share an end point make the crack branch: two lead on from (6, 7), and two
    // others meet at (12, 10). They are drawn after the bevel so that they cut through the block's
    // edge.
    for (auto [x0, y0, x1, y1] : {std::tuple{3, 0, 6, 7}, std::tuple{6, 7, 4, 15}, std::tuple{6, 7, 12, 10},
                                  std::tuple{12, 10, 15, 9}, std::tuple{11, 0, 12, 10}})
        line(img, x0, y0, x1, y1, col("umber"));
    return img;
}

Image breakable() {
    Image img(16, 16);
    bricks(img, 8, 16, shades("orange", "brown", "umber"), col("ink"), 40);
    bevel(img, 0, 0, 16, 16, col("cream"), col("ink"));
    // One crack stays in the upper brick and one in the lower; neither crosses the mortar on row
    // 7.
    line(img, 4, 1, 7, 5, col("ink"));
    line(img, 7, 5, 5, 6, col("ink"));
    line(img, 10, 9, 13, 14, col("ink"));
    line(img, 10, 9, 8, 12, col("ink"));
    return img;
}

Image crate() {
    Image img = filled(col("tan"));
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if (y % 5 == 4) img.set(x, y, col("brown"));
    bevel(img, 0, 0, 16, 16, col("cream"), col("ink"));
    bevel(img, 1, 1, 14, 14, col("brown"), col("umber"));
    // The braces stay within columns and rows 2 to 13, inside the double frame, and the silver
    // corner pixels then cover their ends.
    for (int i = 2; i < 14; i++) {
        img.set(i, i, col("umber"));
        img.set(i, 15 - i, col("umber"));
    }
    for (int p : {2, 13})
        for (int q : {2, 13}) img.set(p, q, col("silver"));
    return img;
}

Image platform() {
    Image img = filled(col("silver"));
    bevel(img, 0, 0, 16, 16, col("white"), col("ink"));
    bevel(img, 1, 1, 14, 14, col("pale"), col("slate"));
    fillRect(img, 2, 6, 12, 4, col("teal"));
    hline(img, 2, 13, 6, col("sky"));
    hline(img, 2, 13, 9, col("deepsea"));
    // arrows up and down: it is a lift
    for (int i = 0; i < 2; i++) {
        // The row nearest the edge is two pixels wide and the next one four, so the upper shape
        // points up and the lower one down.
        hline(img, 7 - i, 8 + i, 2 + i, col("blue"));
        hline(img, 7 - i, 8 + i, 13 - i, col("blue"));
    }
    return img;
}

void putDoor(Sheet& s, bool open, const int ids[4]) {
    Image d = door(open);
    // k counts the quarters row by row, so ids must be given as top left, top right, bottom left,
    // bottom right. For k = 2 the crop starts at column 0, row 16.
    for (int k = 0; k < 4; k++) put(s, ids[k], crop(d, k % 2 * 16, k / 2 * 16, 16, 16), "the door drawing");
}

// The ground of the outdoor looks: grass, earth, rock, wood and snow.
void putGround(Sheet& s, const char* src) {
    // Tile ids serve as seeds here and in the groups below, so giving a tile another number also
    // changes its speckles and fringe.
    Image grass = earth(SOLID);
    grassTop(grass, 3, SOLID);
    put(s, SOLID, grass, src);
    put(s, EARTH, earth(EARTH), src);
    Image ledge = earth(GRASS_LEDGE);
    grassTop(ledge, 3, GRASS_LEDGE);
    // Two dark rows close off the underside, which tells the ledge from the full grass block.
    hline(ledge, 0, 15, 14, col("umber"));
    hline(ledge, 0, 15, 15, col("ink"));
    put(s, GRASS_LEDGE, ledge, src);
    put(s, PLANKS, planks(), src);
    put(s, BARK, bark(false), src);
    put(s, BARK_END, bark(true), src);
}

// Built walls and floors: brick, stone, sandstone, marble and gold.
void putMasonry(Sheet& s, const char* src) {
    Image brick(16, 16);
    bricks(brick, 4, 8, shades("orange", "red", "wine"), col("umber"), BRICK);
    put(s, BRICK, brick, src);
    // The capped tile starts from the finished brick, so its lower rows continue the wall beneath
    // it without a break.
    Image capped = brick;
    fillRect(capped, 0, 0, 16, 5, col("silver"));
    hline(capped, 0, 15, 0, col("white"));
    hline(capped, 0, 15, 4, col("slate"));
    hline(capped, 0, 15, 5, col("ink"));
    put(s, CAPPED_BRICK, capped, src);
    Image stone(16, 16);
    blocks(stone, 8, shades("pale", "silver", "slate"), col("night"), STONE);
    put(s, STONE, stone, src);
    // Moss grows on the same stone as the plain tile, 1 to 4 rows deep per column, so both can be
    // mixed in one wall.
    Image mossy = stone;
    for (int x = 0; x < 16; x++) {
        int d = 1 + (int)(noise(x, 0, MOSSY_STONE) % 4);
        for (int y = 0; y < d; y++) mossy.set(x, y, y == 0 ? col("lime") : col("green"));
    }
    put(s, MOSSY_STONE, mossy, src);
    put(s, CARVED_STONE, carved(shades("pale", "silver", "slate"), col("night"), CARVED_STONE, false), src);
    Image sand(16, 16);
    bricks(sand, 8, 16, shades("cream", "tan", "brown"), col("umber"), SANDSTONE);
    put(s, SANDSTONE, sand, src);
    put(s, CARVED_SANDSTONE, carved(shades("cream", "tan", "brown"), col("umber"), CARVED_SANDSTONE, true), src);
    put(s, MARBLE, marble(), src);
    put(s, GOLD, goldBlock(), src);
}

// Caves, ice, the works' metal, the volcano and the dark castle.
void putCavesAndWorks(Sheet& s, const char* src) {
    put(s, ICE, ice(false), src);
    put(s, SNOWY_ICE, ice(true), src);
    put(s, FROZEN_STONE, frozenStone(), src);
    Image iceBrick(16, 16);
    bricks(iceBrick, 8, 8, shades("white", "ice", "sky"), col("blue"), ICE_BRICK);
    put(s, ICE_BRICK, iceBrick, src);
    put(s, METAL_PLATE, metalPlate(), src);
    put(s, GIRDER, girder(), src);
    put(s, TREAD, tread(), src);
    put(s, TEAL_PLATE, teal(), src);
    Image rock = filled(col("slate"));
    speckle(rock, 0, 15, col("night"), col("silver"), ROCK, 16);
    put(s, ROCK, rock, src);
    // The top starts from the same rock, speckles included, and only its first 2 or 3 rows are
    // repainted.
    Image rockTop = rock;
    for (int x = 0; x < 16; x++) {
        int d = 2 + (int)(noise(x, 0, ROCK_TOP) % 2);
        for (int y = 0; y < d; y++) rockTop.set(x, y, y == 0 ? col("pale") : col("silver"));
    }
    put(s, ROCK_TOP, rockTop, src);
    put(s, BASALT, basalt(), src);
    Image lair(16, 16);
    bricks(lair, 4, 8, shades("pink", "violet", "plum"), col("ink"), LAIR_BRICK);
    put(s, LAIR_BRICK, lair, src);
    put(s, PILLAR, pillar(), src);
}

// Pairs a tile id with its finished picture, so that a group can be written as one table and
// stored in one loop.
struct Drawn {
    int id;
    Image img;
};

// The passable backdrop, behind the sprites.
void putBackdrop(Sheet& s, const char* src) {
    // The whole table is drawn before the first picture is stored. Pieces that take their id as
    // seed have variants or wear of their own; the others look the same whatever their number.
    const Drawn pieces[] = {
        {BACK_BRICKS, backdropBricks(BACK_BRICKS)}, {BACK_STONE, backdropStone()}, {BACK_CAVE, backdropCave()},
        {BACK_PLANKS, backdropPlanks()}, {WINDOW, window()}, {BACK_PILLAR, backdropPillar()},
        {FLOWERS, flowers(FLOWERS)}, {MUSHROOMS, mushrooms()}, {SIGNPOST, signpost()}, {PEBBLES, pebbles()},
        {CHAIN, chain(false)}, {BANNER, banner()}, {FLOWERS_2, flowers(FLOWERS_2)}, {VENT, vent()},
        {VINES_ON_WALL, vinesOnWall()}, {TRUNK, treeTrunkBack()}, {LEAVES, leavesBack(LEAVES)},
        {CLOUD_LEFT, cloud(true)}, {CLOUD_RIGHT, cloud(false)}, {FENCE, fence(false)},
        {CRYSTAL, crystal(false)}, {CRYSTAL_LIT, crystal(true)}};
    for (const Drawn& d : pieces) put(s, d.id, d.img, src);
}

// Foliage, bars and webs in front of the sprites.
void putFront(Sheet& s, const char* src) {
    const Drawn pieces[] = {
        {BUSH, bush()}, {VINES, vines(VINES, true)}, {VINES_2, vines(VINES_2, true)},
        {VINES_BARE, vines(VINES_BARE, false)}, {HANGING_MOSS, hangingMoss(HANGING_MOSS)},
        {BARS, bars(false, false)}, {BARS_TOP, bars(true, false)}, {BARS_BOTTOM, bars(false, true)},
        {CROSS_BARS, crossBars()}, {FENCE_FRONT, fence(true)}, {REEDS, reeds(REEDS)}, {REEDS_2, reeds(REEDS_2)},
        {TALL_GRASS_4, tallGrass(TALL_GRASS_4)}, {COBWEB_LEFT, cobweb(false)}, {COBWEB_RIGHT, cobweb(true)},
        {HANGING_WEB, hangingWeb()}, {HANGING_MOSS_2, hangingMoss(HANGING_MOSS_2)},
        {VINES_3, vines(VINES_3, true)}, {CHAIN_FRONT, chain(true)}, {ROPE, rope()}, {RAIL, rail()}};
    for (const Drawn& d : pieces) put(s, d.id, d.img, src);
    // These loops count on from a first id, so the ids of each set must be consecutive. For the
    // canopy and the drift, k is also the part: left end, middle, right end.
    for (int k = 0; k < 4; k++) put(s, GRASS_TIPS + k, grassTips(GRASS_TIPS + k), src);
    for (int k = 0; k < 3; k++) {
        put(s, TALL_GRASS + k, tallGrass(TALL_GRASS + k), src);
        put(s, CANOPY + k, canopy(k), src);
        put(s, SNOW_DRIFT + k, snowDrift(k), src);
    }
}

void putWater(Sheet& s, const char* src) {
    put(s, WATER, water(8), src);
    // Both surface tiles are cut from one strip, so the wave passes from the left tile into the
    // right one unbroken.
    Image surface = waterSurface();
    put(s, WATER_LEFT, crop(surface, 0, 0, 16, 16), src);
    put(s, WATER_RIGHT, crop(surface, 16, 0, 16, 16), src);
    put(s, DEEP_WATER_FIRST, waterWith(0), src);
    put(s, DEEP_WATER_LAST, waterWith(1), src);
    // Kinds 0 and 1 have ids of their own above; the remaining kinds 2 to 6 go to five consecutive
    // ids.
    for (int k = 0; k < 5; k++) put(s, WATER_WITH + k, waterWith(2 + k), src);
}

// What the figure works with: blocks, the lift, doors, gates and traps.
void putFurniture(Sheet& s, const char* src) {
    put(s, BUMP, bumpBlock(), src);
    put(s, CRUMBLING, crumbly(), src);
    put(s, PUSH_BLOCK, crate(), src);
    put(s, BREAKABLE, breakable(), src);
    put(s, PLATFORM, platform(), src);
    // The order of these entries must match the quarters putDoor cuts, or the door comes out
    // scrambled.
    static constexpr int openDoor[4] = {DOOR_OPEN_TL, DOOR_OPEN_TR, DOOR_OPEN_BL, DOOR_OPEN_BR};
    static constexpr int closedDoor[4] = {DOOR_CLOSED_TL, DOOR_CLOSED_TR, DOOR_CLOSED_BL, DOOR_CLOSED_BR};
    putDoor(s, true, openDoor);
    putDoor(s, false, closedDoor);
    // Three stages of one drawing: bars just showing, more than halfway down, and on the floor
    // with the crossbar.
    put(s, ONE_WAY_DOOR, gate(3), src);
    put(s, ONE_WAY_CLOSING, gate(9), src);
    put(s, ONE_WAY_SHUT, gate(14), src);
    put(s, HIDDEN_TRAP, pebbles(), src);  // the hidden trap passes for harmless pebbles
    put(s, TRAP, spikes(6), src);
    put(s, SPIKES, spikes(12), src);
}

}  // namespace

// Fills the sheet group by group. No group reads the sheet or another group's pictures, so their
// order doesn't affect what is drawn.
void drawScenery(Sheet& s) {
    const char* src = "the scenery drawing";
    put(s, EMPTY, Image(16, 16), src);
    putGround(s, src);
    putMasonry(s, src);
    putCavesAndWorks(s, src);
    putBackdrop(s, src);
    putFront(s, src);
    putWater(s, src);
    putFurniture(s, src);
}
