// Local files of the game in the working directory (settings, hiscores,
// savegame, the test level): path composition and whole-file reading.
#pragma once
#include <cstdio>

constexpr int FNAME_BUF_SIZE = 1024;
extern char fname_buf[FNAME_BUF_SIZE];   // every composed path; overwritten by each call

// "./dir/name.ext" (or "./name.ext" when dir is null) in fname_buf.
// A path that would not fit comes back as the empty string, which opens nothing.
char* filename(const char* dir, const char* name, const char* ext);
constexpr int PATH_NONE = 0;      // nothing there
constexpr int PATH_REGULAR = 1;   // a regular file, or a link to one
constexpr int PATH_OTHER = 2;     // a directory, a FIFO (whose open would block), a device, or no access

// What stands at path: PATH_NONE, PATH_REGULAR or PATH_OTHER.
int pathKind(const char* path);
// The whole file in a new heap block of exactly its size (caller frees),
// or null when missing, unreadable, empty, larger than maxSize bytes or
// not a regular file. sizeOut is written on success only.
unsigned char* loadBINFile(const char* path, long* sizeOut, long maxSize);
// Size of an open file, left positioned at its start; 0 when a seek fails.
long binfilesize(FILE* file);
