/*
 * Effect requests go through one replaceable function pointer, null until installed.
 */
#include "world/sfx.h"

int (*sfxSink)(int id) = nullptr;

int playSFX(int id) { return sfxSink ? sfxSink(id) : -1; }
