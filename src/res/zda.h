// ZDA resource archives: four read-only archives in ./data, their headers
// kept in memory for the whole run, entries zlib-compressed and scrambled
// with a chained XOR. Every loader of the game gets its bytes from here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int ZDA_ARCHIVES = 4;
constexpr int ZDA_GFX = 0;
constexpr int ZDA_MUSIC = 1;
constexpr int ZDA_MAPS = 2;
constexpr int ZDA_SOUND = 3;

constexpr int ZDA_PREFIX_SIZE = 12;            // magic, count, headerSize
constexpr int ZDA_RECORD_SIZE = 52;            // name[40], usize, csize, offset
constexpr int ZDA_NAME_SIZE = 40;              // includes the terminating NUL
constexpr unsigned char ZDA_SEED = 0x5a;       // first key of the chained XOR
constexpr long ZDA_MAX_USIZE = 64L << 20;      // bytes; larger entries are refused

extern const char* const archives[ZDA_ARCHIVES];   // "gfx", "music", "maps", "sound"
extern FILE* zda_file[ZDA_ARCHIVES];               // open handle or null
extern unsigned char* zda_full_header[ZDA_ARCHIVES]; // prefix + table, or null
// Every block taken for what a file claims (header, stored and decoded
// entries) comes from here, freed with free: malloc unless a test counts them.
extern void* (*zdaAlloc)(size_t bytes);

// Opens all four archives and loads their headers, closing any opened
// before; a missing or broken archive stays unloaded and finds nothing later.
void openArchives();
// Closes every archive and frees its header.
void closeArchives();
// Opens the archive's file if its slot is empty and it is a regular file;
// anything else (missing, a FIFO, a directory) leaves null.
void openID(int index);
// Closes the archive's file and clears the slot; the header stays.
void closeID(int index);
// Loads one header; 0 when just loaded, 1 when already loaded or on failure.
int loadZDAHeader(int index);
// Closes the file and frees the header of one archive.
void closeZDA(int index);

// The decoded entry "name.ext" in a new heap block (caller frees), or null.
// sizeOut, if given, receives the decoded length.
unsigned char* loadZDAFile(int index, const char* name, const char* ext, long* sizeOut);
// The decoded entry entryName, or null; see loadZDAFile.
unsigned char* uncompressZDA(int index, const char* entryName, long* sizeOut);

// Header accessors; each returns 0 for a null block, a wrong magic or an
// entry that is not in the table.
int64_t gp_zda_headersize(const unsigned char* prefix);
int64_t gp_zda_usize(const unsigned char* header, const char* entryName);
int64_t gp_zda_csize(const unsigned char* header, const char* entryName);
int64_t gp_zda_offset(const unsigned char* header, const char* entryName);
// zlib's uncompress with the same arguments and result.
int gp_uncompressZDA(unsigned char* dst, unsigned long* dstLen, const unsigned char* src, unsigned long srcLen);

// One entry to pack: its name in the archive and its plain bytes.
struct ZdaEntry {
    const char* name;
    const unsigned char* data;
    long size;
};
// A whole archive of the entries in order, each scrambled and compressed
// at zlib's best level, in a new heap block (caller frees); *sizeOut gets
// its length. Null when a name is empty or longer than ZDA_NAME_SIZE - 1,
// an entry holds no byte or more than ZDA_MAX_USIZE, the archive could
// outgrow its 32-bit positions, or memory runs out.
unsigned char* packZDA(const ZdaEntry* entries, int count, long* sizeOut);

// The chained XOR: scramble before compressing, descramble after.
void zdaScramble(unsigned char* buf, long len);
void zdaDescramble(unsigned char* buf, long len);
