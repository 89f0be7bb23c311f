// ZDA reader. The header block is trusted only after it has been checked
// against the file: a table that does not fit the header, or a header that
// does not fit the file, makes the archive count as missing. An entry whose
// sizes or data position do not fit the file is not found, so nothing is
// ever allocated from an unchecked size.
#include "res/zda.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <zlib.h>

#include "res/files.h"

const char* const archives[ZDA_ARCHIVES] = {"gfx", "music", "maps", "sound"};
FILE* zda_file[ZDA_ARCHIVES];
unsigned char* zda_full_header[ZDA_ARCHIVES];
void* (*zdaAlloc)(size_t bytes) = malloc;

// The entry count and an entry's two sizes are signed 32-bit fields, and a
// count or size below 1 counts as none; the header size and the data
// offsets are unsigned 32-bit fields. Sums and products of them are taken
// in 64 bits, so a hostile table cannot wrap around on a machine whose long
// has 32 bits.
static int64_t zda_file_size[ZDA_ARCHIVES];   // bytes, measured when the header loads

static uint32_t readLE32(const unsigned char* p) {
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

static bool hasMagic(const unsigned char* block) {
    return block && block[0] == 'Z' && block[1] == 'D' && block[2] == 'A' && block[3] == 0;
}

static int64_t entryCount(const unsigned char* header) {
    int64_t count = (int32_t)readLE32(header + 4);
    return count < 1 ? 0 : count;
}

static const unsigned char* findRecord(const unsigned char* header, const char* entryName) {
    if (!hasMagic(header) || !entryName) return nullptr;
    int64_t count = entryCount(header);
    for (int64_t i = 0; i < count; i++) {
        const unsigned char* rec = header + ZDA_PREFIX_SIZE + i * ZDA_RECORD_SIZE;
        // The name field always holds its NUL; a record without one matches nothing.
        if (memchr(rec, 0, ZDA_NAME_SIZE) && strcmp((const char*)rec, entryName) == 0) return rec;
    }
    return nullptr;
}

int64_t gp_zda_headersize(const unsigned char* prefix) {
    if (!hasMagic(prefix)) return 0;
    return readLE32(prefix + 8);
}

int64_t gp_zda_usize(const unsigned char* header, const char* entryName) {
    const unsigned char* rec = findRecord(header, entryName);
    return rec ? (int32_t)readLE32(rec + 40) : 0;
}

int64_t gp_zda_csize(const unsigned char* header, const char* entryName) {
    const unsigned char* rec = findRecord(header, entryName);
    return rec ? (int32_t)readLE32(rec + 44) : 0;
}

int64_t gp_zda_offset(const unsigned char* header, const char* entryName) {
    const unsigned char* rec = findRecord(header, entryName);
    return rec ? gp_zda_headersize(header) + readLE32(rec + 48) : 0;
}

int gp_uncompressZDA(unsigned char* dst, unsigned long* dstLen, const unsigned char* src, unsigned long srcLen) {
    uLongf len = *dstLen;
    int status = uncompress(dst, &len, src, srcLen);
    *dstLen = len;
    return status;
}

void zdaScramble(unsigned char* buf, long len) {
    unsigned char key = ZDA_SEED;
    for (long i = 0; i < len; i++) {
        unsigned char plain = buf[i];
        buf[i] = plain ^ key;
        key = plain;
    }
}

void zdaDescramble(unsigned char* buf, long len) {
    unsigned char key = ZDA_SEED;
    for (long i = 0; i < len; i++) {
        buf[i] ^= key;
        key = buf[i];
    }
}

static char zda_path[1024];

void openID(int index) {
    if (index < 0 || index >= ZDA_ARCHIVES || zda_file[index]) return;
    snprintf(zda_path, sizeof zda_path, "%s%c%s.zda", "./data", '/', archives[index]);
    // A FIFO's open would wait for a writer for ever, a directory's read fails
    // later: only a regular file is an archive.
    if (pathKind(zda_path) != PATH_REGULAR) return;
    zda_file[index] = fopen(zda_path, "rb");
}

void closeID(int index) {
    if (index < 0 || index >= ZDA_ARCHIVES || !zda_file[index]) return;
    fclose(zda_file[index]);
    zda_file[index] = nullptr;
}

static int64_t fileSize(FILE* f) {
    if (fseek(f, 0, SEEK_END) != 0) return -1;
    int64_t size = ftell(f);
    if (fseek(f, 0, SEEK_SET) != 0) return -1;
    return size;
}

int loadZDAHeader(int index) {
    if (index < 0 || index >= ZDA_ARCHIVES || zda_full_header[index]) return 1;
    openID(index);
    FILE* f = zda_file[index];
    if (!f) return 1;
    int64_t size = fileSize(f);
    unsigned char prefix[ZDA_PREFIX_SIZE];
    if (size < ZDA_PREFIX_SIZE || fread(prefix, 1, ZDA_PREFIX_SIZE, f) != (size_t)ZDA_PREFIX_SIZE) return 1;
    int64_t headerSize = gp_zda_headersize(prefix);
    if (headerSize < ZDA_PREFIX_SIZE + ZDA_RECORD_SIZE * entryCount(prefix) || headerSize > size) return 1;
    unsigned char* block = (unsigned char*)zdaAlloc((size_t)headerSize);
    if (!block) return 1;
    if (fseek(f, 0, SEEK_SET) != 0 || fread(block, 1, (size_t)headerSize, f) != (size_t)headerSize) {
        free(block);
        return 1;
    }
    zda_full_header[index] = block;
    zda_file_size[index] = size;
    return 0;
}

void closeZDA(int index) {
    if (index < 0 || index >= ZDA_ARCHIVES) return;
    closeID(index);
    free(zda_full_header[index]);
    zda_full_header[index] = nullptr;
    zda_file_size[index] = 0;
}

void openArchives() {
    for (int i = 0; i < ZDA_ARCHIVES; i++) {
        closeZDA(i);   // opening again replaces what an earlier call opened
        loadZDAHeader(i);
    }
}

void closeArchives() {
    for (int i = 0; i < ZDA_ARCHIVES; i++) closeZDA(i);
}

unsigned char* loadZDAFile(int index, const char* name, const char* ext, long* sizeOut) {
    char entryName[1024];
    snprintf(entryName, sizeof entryName, "%s.%s", name, ext);
    return uncompressZDA(index, entryName, sizeOut);
}

unsigned char* uncompressZDA(int index, const char* entryName, long* sizeOut) {
    if (index < 0 || index >= ZDA_ARCHIVES) return nullptr;
    const unsigned char* header = zda_full_header[index];
    int64_t csize = gp_zda_csize(header, entryName);
    if (csize < 1) return nullptr;
    int64_t dataPos = gp_zda_offset(header, entryName);
    int64_t usize = gp_zda_usize(header, entryName);
    if (sizeOut) *sizeOut = (long)usize;   // a signed 32-bit field: fits a long everywhere
    int64_t fileSize = zda_file_size[index];
    if (usize < 1 || usize > ZDA_MAX_USIZE || dataPos > fileSize || csize > fileSize - dataPos) return nullptr;
    unsigned char* stored = (unsigned char*)zdaAlloc((size_t)csize);
    if (!stored) return nullptr;
    openID(index);
    FILE* f = zda_file[index];
    if (!f || fseek(f, (long)dataPos, SEEK_SET) != 0 || fread(stored, 1, (size_t)csize, f) != (size_t)csize) {
        free(stored);
        return nullptr;
    }
    unsigned char* result = (unsigned char*)zdaAlloc((size_t)usize);
    if (!result) {
        free(stored);
        return nullptr;
    }
    unsigned long len = (unsigned long)usize;
    int status = gp_uncompressZDA(result, &len, stored, (unsigned long)csize);
    free(stored);
    if (status != Z_OK) {
        free(result);
        return nullptr;
    }
    zdaDescramble(result, (long)len);
    if (sizeOut) *sizeOut = (long)len;   // what zlib produced, not what the table said
    return result;
}

static void putLE32(unsigned char* at, unsigned long x) {
    for (int i = 0; i < 4; i++) at[i] = (unsigned char)(x >> (8 * i));
}

// Scrambles and compresses one entry into dst; its packed length, 0 on failure.
static unsigned long packEntry(const ZdaEntry& entry, unsigned char* dst, unsigned long room) {
    unsigned char* plain = (unsigned char*)malloc((size_t)entry.size);
    if (!plain) return 0;
    memcpy(plain, entry.data, (size_t)entry.size);
    zdaScramble(plain, entry.size);
    uLongf clen = room;
    int status = compress2(dst, &clen, plain, (uLong)entry.size, Z_BEST_COMPRESSION);
    free(plain);
    return status == Z_OK ? clen : 0;
}

unsigned char* packZDA(const ZdaEntry* entries, int count, long* sizeOut) {
    if (count < 0) return nullptr;
    const uint64_t headerSize = ZDA_PREFIX_SIZE + (uint64_t)ZDA_RECORD_SIZE * count;
    uint64_t room = headerSize;
    for (int i = 0; i < count; i++) {
        size_t len = strlen(entries[i].name);
        if (len == 0 || len >= (size_t)ZDA_NAME_SIZE || entries[i].size < 1 || entries[i].size > ZDA_MAX_USIZE)
            return nullptr;
        room += compressBound((uLong)entries[i].size);
    }
    // Every position must fit the format's 32-bit fields and the length a long.
    if (room > UINT32_MAX || room > (uint64_t)LONG_MAX) return nullptr;
    unsigned char* out = (unsigned char*)calloc((size_t)room, 1);
    if (!out) return nullptr;
    memcpy(out, "ZDA", 4);
    putLE32(out + 4, (unsigned long)count);
    putLE32(out + 8, (unsigned long)headerSize);
    unsigned long used = (unsigned long)headerSize;
    for (int i = 0; i < count; i++) {
        unsigned long clen = packEntry(entries[i], out + used, (unsigned long)room - used);
        if (clen == 0) {
            free(out);
            return nullptr;
        }
        unsigned char* record = out + ZDA_PREFIX_SIZE + (size_t)ZDA_RECORD_SIZE * i;
        memcpy(record, entries[i].name, strlen(entries[i].name));
        putLE32(record + 40, (unsigned long)entries[i].size);
        putLE32(record + 44, clen);
        putLE32(record + 48, used - (unsigned long)headerSize);
        used += clen;
    }
    *sizeOut = (long)used;
    return out;
}
