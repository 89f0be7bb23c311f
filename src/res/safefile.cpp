// Whole-file writes through a temporary file and a rename, which replaces
// the old file in one step.
#include "res/safefile.h"

#include <unistd.h>

#include <climits>
#include <cstdio>

int writeFileSafely(const char* path, const void* bytes, long size) {
    char temp[PATH_MAX + 4];   // any path and ".tmp"
    if (!path[0] || snprintf(temp, sizeof temp, "%s.tmp", path) >= (int)sizeof temp) return -1;
    FILE* file = fopen(temp, "wb");
    if (!file) return -1;
    bool written = size <= 0 || fwrite(bytes, 1, (size_t)size, file) == (size_t)size;
    // Only bytes that reached the disk may replace the old file.
    written = written && fflush(file) == 0 && fsync(fileno(file)) == 0;
    if (fclose(file) != 0) written = false;
    if (written && rename(temp, path) == 0) return 0;
    remove(temp);
    return -1;
}
