// The settings file ./glimb3.cfg: the two volumes, the joystick buttons and
// hat directions, the keyboard keys and the music mixer options, one
// "key=value" line each. Reading searches for the keys anywhere in the
// file and corrects values out of range; writing replaces the whole file
// at once, so it is never left half written.
#pragma once
#include <cstdio>

constexpr long CONFIG_MAX_BYTES = 64 * 1024;   // a larger ./glimb3.cfg is no settings file

extern int settingsLocked;   // 0/1: the file found at load could not be read nor moved aside; never written

// Reads ./glimb3.cfg and overrides the settings it holds; a missing or
// empty file changes nothing. A file that cannot be read (no permission, a
// directory, a FIFO) sets settingsLocked; a damaged one (larger than
// CONFIG_MAX_BYTES, or holding a NUL byte) is moved aside to
// ./glimb3.cfg.bak (the earlier ones to .bak.1, .bak.2), or when it cannot
// be moved sets settingsLocked.
void loadConfig();
// Overrides the settings found in the size bytes at data, which need no
// terminating NUL and are never read past. Every control the data lacks,
// or gives a value no key or button can have, takes its default, and so do
// controls that would share a key, a button or a hat direction with
// another. Nothing changes when size is 0.
void loadConfig(const unsigned char* data, long size);
// Writes every setting to a temporary file beside ./glimb3.cfg and renames
// it over the old one; 1 when written, 0 when the old file was left as it
// was (always while settingsLocked).
int dumpConfig();
// Writes the k_ line of one key: a letter a to z as itself, else in decimal.
void dumpKey(const char* name, int value, FILE* file);
