// zdatool: packs, lists and extracts the game's ZDA archives with the same
// scrambling the game reads, so a packed file reads back byte for byte.
//   zdatool pack OUT.zda FILE...    entries named by the files' base names
//   zdatool list ARCHIVE            one line per entry: name usize csize
//   zdatool extract ARCHIVE NAME OUTFILE
#include "res/zda.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <zlib.h>

#include "res/safefile.h"

namespace {

int usage() {
    fprintf(stderr,
            "usage: zdatool pack OUT.zda FILE...\n"
            "       zdatool list ARCHIVE\n"
            "       zdatool extract ARCHIVE NAME OUTFILE\n");
    return 1;
}

// An empty file counts as a success and leaves out empty, so callers check the size themselves.
bool readFile(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

uint32_t getLE32(const unsigned char* p) {
    // Each byte is widened before its shift, because a byte of 128 or more shifted by 24 would not
    // fit a signed int.
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

// The entries point into names and plains, so both are sized up front and must stay unchanged
// until packZDA returns. Each input is read and checked before the output is touched, so a bad one
// leaves an existing archive as it was.
int pack(const char* out, int nfiles, char** files) {
    std::vector<std::string> names(nfiles);
    std::vector<std::vector<unsigned char>> plains(nfiles);
    std::vector<ZdaEntry> entries(nfiles);
    for (int i = 0; i < nfiles; i++) {
        std::string path = files[i];
        // Without a slash, find_last_of returns npos, and adding 1 wraps to 0, which keeps the
        // whole path. A path ending in a slash gives an empty name, refused below.
        names[i] = path.substr(path.find_last_of('/') + 1);
        if (names[i].empty() || names[i].size() >= (size_t)ZDA_NAME_SIZE) {
            fprintf(stderr, "zdatool: entry name '%s' must be 1 to %d characters\n", names[i].c_str(), ZDA_NAME_SIZE - 1);
            return 1;
        }
        if (!readFile(path, plains[i])) {
            fprintf(stderr, "zdatool: cannot read %s\n", path.c_str());
            return 1;
        }
        // Empty files are refused here because extract takes a size below 1 to mean there is no
        // such entry.
        if (plains[i].empty() || (long)plains[i].size() > ZDA_MAX_USIZE) {
            fprintf(stderr, "zdatool: %s must hold 1 byte to %ld bytes\n", path.c_str(), ZDA_MAX_USIZE);
            return 1;
        }
        entries[i] = {names[i].c_str(), plains[i].data(), (long)plains[i].size()};
    }
    long size = 0;
    unsigned char* archive = packZDA(entries.data(), nfiles, &size);
    if (!archive) {
        fprintf(stderr, "zdatool: cannot compress the entries of %s\n", out);
        return 1;
    }
    // The status is kept so that the archive can be freed once, whether or not the write
    // succeeded.
    const int status = writeFileSafely(out, archive, size);
    free(archive);
    if (status != 0) {
        fprintf(stderr, "zdatool: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

// Reads the archive's header block the way the game checks it.
bool readHeader(const char* path, std::vector<unsigned char>& file) {
    if (!readFile(path, file)) {
        fprintf(stderr, "zdatool: cannot read %s\n", path);
        return false;
    }
    // A file shorter than the prefix gets a header size of 0, which the test below refuses, so
    // neither read goes past its end.
    int64_t hs = file.size() >= (size_t)ZDA_PREFIX_SIZE ? gp_zda_headersize(file.data()) : 0;
    int64_t count = file.size() >= (size_t)ZDA_PREFIX_SIZE ? (int32_t)getLE32(&file[4]) : 0;
    // The header must lie within the file and be long enough for its count of records. The list
    // command relies on this when it indexes records without further checks. The product is
    // computed in 64 bits, so a huge count can't overflow it.
    if (hs == 0 || hs > (int64_t)file.size() || hs < ZDA_PREFIX_SIZE + ZDA_RECORD_SIZE * (count < 0 ? 0 : count)) {
        fprintf(stderr, "zdatool: %s is not a ZDA archive\n", path);
        return false;
    }
    return true;
}

int list(const char* path) {
    std::vector<unsigned char> file;
    if (!readHeader(path, file)) return 1;
    int64_t count = (int32_t)getLE32(&file[4]);
    for (int64_t i = 0; i < count; i++) {
        const unsigned char* rec = &file[ZDA_PREFIX_SIZE + ZDA_RECORD_SIZE * i];
        // The precision stops printf at ZDA_NAME_SIZE - 1 characters even if the name has no
        // terminating null. The sizes at bytes 40 and 44 are the unpacked and the packed one.
        printf("%.*s %u %u\n", ZDA_NAME_SIZE - 1, (const char*)rec, getLE32(rec + 40), getLE32(rec + 44));
    }
    return 0;
}

int extract(const char* path, const char* name, const char* out) {
    std::vector<unsigned char> file;
    if (!readHeader(path, file)) return 1;
    const unsigned char* h = file.data();
    int64_t csize = gp_zda_csize(h, name), usize = gp_zda_usize(h, name), pos = gp_zda_offset(h, name);
    const int64_t size = (int64_t)file.size();
    // A size below 1 is reported as a missing entry, and the upper limit on usize bounds the
    // buffer allocated next.
    if (csize < 1 || usize < 1 || usize > ZDA_MAX_USIZE || pos > size || csize > size - pos) {
        fprintf(stderr, "zdatool: no entry %s in %s\n", name, path);
        return 1;
    }
    std::vector<unsigned char> plain((size_t)usize);
    // Goes in as the room in plain; afterwards it is the number of bytes to descramble and write.
    unsigned long len = (unsigned long)usize;
    if (gp_uncompressZDA(plain.data(), &len, h + pos, (unsigned long)csize) != Z_OK) {
        fprintf(stderr, "zdatool: entry %s of %s is damaged\n", name, path);
        return 1;
    }
    // The scrambling lies beneath the compression, so it can be undone only after unpacking.
    zdaDescramble(plain.data(), (long)len);
    FILE* f = fopen(out, "wb");
    bool ok = f && fwrite(plain.data(), 1, len, f) == len;
    // Buffered data may reach the disk only on closing, so a failed fclose counts as a failed
    // write. The file is closed even after a short fwrite.
    if (f && fclose(f) != 0) ok = false;
    if (!ok) {
        fprintf(stderr, "zdatool: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // At least four arguments means at least one input file; the files start at argv[3], hence
    // argc - 3 of them.
    if (argc >= 4 && strcmp(argv[1], "pack") == 0) return pack(argv[2], argc - 3, argv + 3);
    if (argc == 3 && strcmp(argv[1], "list") == 0) return list(argv[2]);
    if (argc == 5 && strcmp(argv[1], "extract") == 0) return extract(argv[2], argv[3], argv[4]);
    return usage();
}
