// Writing a whole file so that a crash, a power loss or a full disk never
// leaves half of it: the bytes go to a temporary file beside it, which
// replaces the old file only once it is flushed to disk and closed. The
// game's save files and every tool that makes content write through it.
#pragma once
#include <sys/types.h>

#include <ctime>

constexpr int BAK_KEEP = 3;   // damaged files kept: NAME.bak, NAME.bak.1, NAME.bak.2

// Writes size bytes to path; 0 on success, -1 with the old file untouched
// (and no temporary left) on any failure.
int writeFileSafely(const char* path, const void* bytes, long size);

// Moves the damaged file at path aside as path.bak, the earlier ones moving
// on to path.bak.1 and path.bak.2 and the oldest dropped; 0 when moved, -1
// with the file still at path (nothing else lost).
int keepAside(const char* path);
// Removes from dir the temporaries of writes cut short (a kill, a power
// loss): names of the form NAME.PID-COUNT.tmp, last changed before since,
// whose process is gone. Returns how many were removed.
int removeStaleTemporaries(const char* dir, const timespec& since);

// The system calls a write goes through (default: open, write, fsync), so
// tests can fill the disk or record the syncs.
extern int (*saveCreate)(const char* path);                     // a new file for writing: fd or -1
extern ssize_t (*saveWrite)(int fd, const void* bytes, size_t n);
extern int (*saveSync)(int fd);
