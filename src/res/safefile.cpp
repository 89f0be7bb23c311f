// Whole-file writes through a temporary file and a rename, which replaces
// the old file in one step. The temporary has a name of its own for every
// write (process id and a count), so two games saving at once never write
// into each other's file; after the rename the directory is synced too, or
// a power loss could bring back the old name's old file. A temporary left
// by a write cut short keeps that name, which is how start-up finds it.
//
// A 32-bit build reads directories with 64-bit entry offsets: a 64-bit
// kernel running it under an emulator hands out offsets (ext4's hashes)
// that the 32-bit readdir cannot return, which ends the listing early.
#define _FILE_OFFSET_BITS 64
#include "res/safefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

static int createNew(const char* path) { return open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }

int (*saveCreate)(const char* path) = createNew;
ssize_t (*saveWrite)(int fd, const void* bytes, size_t n) = write;
int (*saveSync)(int fd) = fsync;

static constexpr int NAME_TRIES = 100;   // names taken by others before giving up

static unsigned tempCount = 0;

// A new temporary file beside path: its descriptor and its name in temp, or -1.
static int createTemp(const char* path, char* temp, size_t tempSize) {
    for (int i = 0; i < NAME_TRIES; i++) {
        int n = snprintf(temp, tempSize, "%s.%ld-%u.tmp", path, (long)getpid(), tempCount++);
        if (n < 0 || n >= (int)tempSize) return -1;
        int fd = saveCreate(temp);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// "%s.%ld-%u.tmp" at the end of name: the process id it holds, or -1.
static long temporaryWriter(const char* name) {
    const char* tail = strrchr(name, '.');
    if (!tail || strcmp(tail, ".tmp") != 0) return -1;
    const char* p = tail;
    while (p > name && p[-1] >= '0' && p[-1] <= '9') p--;   // the count
    if (p == tail || p == name || p[-1] != '-') return -1;
    const char* dash = --p;
    while (p > name && p[-1] >= '0' && p[-1] <= '9') p--;   // the process id
    if (p == dash || p == name || p[-1] != '.' || p - 1 == name) return -1;
    long pid = 0;
    for (; p < dash; p++) {
        pid = pid * 10 + (*p - '0');
        if (pid > INT_MAX) return -1;
    }
    return pid;
}

static bool writerGone(long pid) { return pid != (long)getpid() && kill((pid_t)pid, 0) != 0 && errno == ESRCH; }

static bool changedBefore(const struct stat& st, const timespec& since) {
    const timespec& t = st.st_mtim;
    return t.tv_sec < since.tv_sec || (t.tv_sec == since.tv_sec && t.tv_nsec < since.tv_nsec);
}

int removeStaleTemporaries(const char* dir, const timespec& since) {
    DIR* d = opendir(dir);
    if (!d) return 0;
    int removed = 0;
    while (const dirent* e = readdir(d)) {
        long pid = temporaryWriter(e->d_name);
        struct stat st;
        if (pid <= 0 || fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (changedBefore(st, since) && writerGone(pid) && unlinkat(dirfd(d), e->d_name, 0) == 0) removed++;
    }
    closedir(d);
    return removed;
}

int keepAside(const char* path) {
    char names[BAK_KEEP][PATH_MAX + 8];
    for (int i = 0; i < BAK_KEEP; i++) {
        int n = i == 0 ? snprintf(names[i], sizeof names[i], "%s.bak", path)
                       : snprintf(names[i], sizeof names[i], "%s.bak.%d", path, i);
        if (n < 0 || n >= (int)sizeof names[i]) return -1;
    }
    // Oldest first, so that no rename replaces a file still to be kept.
    for (int i = BAK_KEEP - 1; i > 0; i--)
        if (rename(names[i - 1], names[i]) != 0 && errno != ENOENT) return -1;
    return rename(path, names[0]) == 0 ? 0 : -1;
}

static bool writeAll(int fd, const unsigned char* bytes, long size) {
    while (size > 0) {
        ssize_t n = saveWrite(fd, bytes, (size_t)size);
        if (n <= 0) return false;
        bytes += n;
        size -= n;
    }
    return true;
}

// The new name reaches the disk only with its directory. The file is in
// place by now, so a directory that cannot be synced changes no result.
static void syncDirectoryOf(const char* path) {
    char dir[PATH_MAX] = ".";
    const char* slash = strrchr(path, '/');
    if (slash) {
        size_t n = slash == path ? 1 : (size_t)(slash - path);   // a file in "/" keeps its slash
        if (n >= sizeof dir) return;
        memcpy(dir, path, n);
        dir[n] = 0;
    }
    int fd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    saveSync(fd);
    close(fd);
}

int writeFileSafely(const char* path, const void* bytes, long size) {
    char temp[PATH_MAX + 32];   // any path, a process id, a count and ".tmp"
    if (!path[0]) return -1;
    int fd = createTemp(path, temp, sizeof temp);
    if (fd < 0) return -1;
    // Only bytes that reached the disk may replace the old file.
    bool written = writeAll(fd, (const unsigned char*)bytes, size) && saveSync(fd) == 0;
    if (close(fd) != 0) written = false;
    if (written && rename(temp, path) == 0) {
        syncDirectoryOf(path);
        return 0;
    }
    remove(temp);
    return -1;
}
