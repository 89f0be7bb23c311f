// Writing a whole file so that a crash or a full disk never leaves half of
// it: the bytes go to a temporary file beside it, which replaces the old
// file only once it is flushed to disk and closed. The game's save files
// and every tool that makes content write through it.
#pragma once

// Writes size bytes to path; 0 on success, -1 with the old file untouched
// (and no temporary left) on any failure.
int writeFileSafely(const char* path, const void* bytes, long size);
