// Writing a whole file so that a crash, a power loss or a full disk never
// leaves half of it: the bytes go to a temporary file beside it, which
// replaces the old file only once it is flushed to disk and closed. The
// game's save files and every tool that makes content write through it.
#pragma once
#include <sys/types.h>

// Writes size bytes to path; 0 on success, -1 with the old file untouched
// (and no temporary left) on any failure.
int writeFileSafely(const char* path, const void* bytes, long size);

// The system calls a write goes through (default: open, write, fsync), so
// tests can fill the disk or record the syncs.
extern int (*saveCreate)(const char* path);                     // a new file for writing: fd or -1
extern ssize_t (*saveWrite)(int fd, const void* bytes, size_t n);
extern int (*saveSync)(int fd);
