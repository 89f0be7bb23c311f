// The icon: block 1, the figure facing right, scaled by whole pixels; the
// key colour becomes transparent. PNG is written by hand (zlib for the
// image data and the chunk checksums), 8-bit RGBA, no filtering.
#include "icon.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

#include "canvas.h"
#include "res/safefile.h"
#include "sheet.h"

namespace {

// Cuts one cell out of the block sheet, enlarges it and encodes it as a PNG held in memory until
// it is complete. writeIcon checks the size, reads the sheet and passes the scaled cell to
// writePNG, which builds the raw rows, compresses them and wraps the parts with chunk. Numbers in
// the file go through be32, since PNG stores them high byte first, unlike BMP.
constexpr int FIGURE = 1;

void be32(std::vector<unsigned char>& f, unsigned long v) {
    for (int shift = 24; shift >= 0; shift -= 8) f.push_back((unsigned char)(v >> shift));
}

void chunk(std::vector<unsigned char>& f, const char* type, const std::vector<unsigned char>& body) {
    be32(f, body.size());
    // The length counts the body alone, but the checksum covers type and body, so start is taken
    // after the length is written. An empty body, as in IEND, still gets a checksum over its four
    // type letters.
    const size_t start = f.size();
    f.insert(f.end(), type, type + 4);
    f.insert(f.end(), body.begin(), body.end());
    be32(f, crc32(0, f.data() + start, (uInt)(f.size() - start)));
}

bool writePNG(const std::string& path, const Image& img) {
    std::vector<unsigned char> raw;
    for (int y = 0; y < img.h; y++) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < img.w; x++) {
            const Rgb c = img.get(x, y);
            const bool see = c == KEY;
            // See-through pixels get zero colour as well as zero alpha, so no magenta is left in
            // the file.
            raw.insert(raw.end(), {see ? (unsigned char)0 : c.r, see ? (unsigned char)0 : c.g,
                                   see ? (unsigned char)0 : c.b, see ? (unsigned char)0 : (unsigned char)255});
        }
    }
    // compress2 reads packedSize as the room available and overwrites it with the length used,
    // hence the resize afterwards. compressBound gives enough room for the worst case.
    uLongf packedSize = compressBound(raw.size());
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), raw.size(), 9) != Z_OK) return false;
    packed.resize(packedSize);

    std::vector<unsigned char> f = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    be32(header, img.w);
    be32(header, img.h);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    chunk(f, "IHDR", header);
    chunk(f, "IDAT", packed);
    chunk(f, "IEND", {});
    return writeFileSafely(path.c_str(), f.data(), (long)f.size()) == 0;
}

}  // namespace

int writeIcon(const std::string& blocksPath, int size, const std::string& out) {
    Image blocks;
    std::string err;
    // Whole multiples of 16 keep the scale an integer: 48 gives 3, so each pixel becomes a 3x3
    // square. A size argument that is not a number arrives from atoi as 0 and is refused here too.
    if (size < 16 || size > 1024 || size % 16) {
        fprintf(stderr, "gfxgen: an icon is a multiple of 16 pixels from 16 to 1024, not %d\n", size);
        return 1;
    }
    if (!readBMP(blocksPath, blocks, err)) {
        fprintf(stderr, "gfxgen: %s\n", err.c_str());
        return 1;
    }
    const Image figure = crop(blocks, FIGURE % SHEET_COLUMNS * 16, FIGURE / SHEET_COLUMNS * 16, 16, 16);
    if (!writePNG(out, scaled(figure, size / 16))) {
        fprintf(stderr, "gfxgen: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
