// Local paths and whole-file reading.
#include "res/files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

char fname_buf[FNAME_BUF_SIZE];

char* filename(const char* dir, const char* name, const char* ext) {
    int n = dir ? snprintf(fname_buf, sizeof fname_buf, "%s%s%c%s.%s", "./", dir, '/', name, ext)
                : snprintf(fname_buf, sizeof fname_buf, "%s%s.%s", "./", name, ext);
    if (n < 0 || n >= FNAME_BUF_SIZE) fname_buf[0] = 0;   // never open a cut-off path
    return fname_buf;
}

long binfilesize(FILE* file) {
    rewind(file);
    if (fseek(file, 0, SEEK_END) != 0) return 0;
    long size = ftell(file);
    if (size < 0 || fseek(file, 0, SEEK_SET) != 0) return 0;
    return size;
}

int pathKind(const char* path) {
    struct stat st;
    if (stat(path, &st) != 0) return errno == ENOENT ? PATH_NONE : PATH_OTHER;
    return S_ISREG(st.st_mode) ? PATH_REGULAR : PATH_OTHER;
}

unsigned char* loadBINFile(const char* path, long* sizeOut, long maxSize) {
    // A directory opens as well and claims a size near LONG_MAX; a FIFO
    // would block the open. Only a regular file is read.
    if (pathKind(path) != PATH_REGULAR) return nullptr;
    struct stat st;
    FILE* f = fopen(path, "rb");
    if (!f) return nullptr;
    long size = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) ? binfilesize(f) : 0;
    unsigned char* block = size > 0 && size <= maxSize ? (unsigned char*)malloc(size) : nullptr;
    if (block && fread(block, 1, size, f) != (size_t)size) {
        // A short read would hand out unspecified bytes; treat it as unreadable.
        free(block);
        block = nullptr;
    }
    fclose(f);
    if (block && sizeOut) *sizeOut = size;
    return block;
}
