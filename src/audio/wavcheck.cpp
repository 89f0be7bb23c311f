// The effect header check: a walk over the RIFF chunks, every size taken
// as untrusted and measured against the bytes actually there.
#include "audio/wavcheck.h"

#include <cstdint>
#include <cstring>

static constexpr long RIFF_HEADER = 12;   // "RIFF", size, "WAVE"
static constexpr long CHUNK_HEADER = 8;   // id, size
static constexpr long FMT_BYTES = 16;     // the PCM part of "fmt "
static constexpr int PCM = 1;

static uint32_t le32(const unsigned char* p) {
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

static unsigned le16(const unsigned char* p) { return (unsigned)p[0] | ((unsigned)p[1] << 8); }

static bool isId(const unsigned char* p, const char* id) { return memcmp(p, id, 4) == 0; }

// The chunk at *at, whose body must lie inside the bytes: its body offset
// and length, and *at moved past it. The mixer's reader ignores the pad
// byte after an odd body, so an odd chunk before the samples is refused
// rather than read two ways; it also fails on a chunk with no body.
static bool nextChunk(const unsigned char* bytes, long size, long* at, long* body, long* length) {
    if (*at > size - CHUNK_HEADER) return false;
    long long n = le32(bytes + *at + 4);
    long long start = *at + CHUNK_HEADER;
    if (n == 0 || n > size - start) return false;
    *body = (long)start;
    *length = (long)n;
    *at = (long)(start + n);
    return (n & 1) == 0 || isId(bytes + start - CHUNK_HEADER, "data");
}

// Frame bytes of a usable PCM format chunk, or 0. SDL 1.2 ignores the
// block alignment, SDL 2's reader (under sdl12-compat) refuses one that is
// not the frame's size.
static int frameBytes(const unsigned char* fmt, long length) {
    if (length < FMT_BYTES || le16(fmt) != PCM) return 0;
    unsigned channels = le16(fmt + 2), bits = le16(fmt + 14), blockAlign = le16(fmt + 12);
    uint32_t rate = le32(fmt + 4);
    if (channels < 1 || channels > 2 || (bits != 8 && bits != 16)) return 0;
    if (rate < WAV_MIN_RATE || rate > WAV_MAX_RATE) return 0;
    if (blockAlign != channels * bits / 8) return 0;
    return (int)blockAlign;
}

int isEffectWav(const unsigned char* bytes, long size) {
    if (!bytes || size < RIFF_HEADER || !isId(bytes, "RIFF") || !isId(bytes + 8, "WAVE")) return 0;
    // The RIFF size must fit the bytes: the mixer's reader takes a size
    // field that spells "WAVE" for a file without one and reads it askew.
    if (le32(bytes + 4) < 4 || le32(bytes + 4) > (uint64_t)size - CHUNK_HEADER) return 0;
    long at = RIFF_HEADER, body = 0, length = 0;
    do {
        if (!nextChunk(bytes, size, &at, &body, &length)) return 0;
    } while (isId(bytes + body - CHUNK_HEADER, "LIST") || isId(bytes + body - CHUNK_HEADER, "fact"));
    if (!isId(bytes + body - CHUNK_HEADER, "fmt ")) return 0;
    int frame = frameBytes(bytes + body, length);
    if (frame == 0) return 0;
    do {
        if (!nextChunk(bytes, size, &at, &body, &length)) return 0;
    } while (!isId(bytes + body - CHUNK_HEADER, "data"));
    return length >= frame ? 1 : 0;
}
