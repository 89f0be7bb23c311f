// Synthesizing a score's samples as signed 8-bit ProTracker sample data.
#pragma once
#include "song.h"

#include <cstdint>
#include <vector>

struct SampleData {
    std::vector<int8_t> data;   // even length, first two bytes 0
    int loopStart = 0;          // bytes
    int loopLength = 0;         // bytes; 0 for a one-shot
};

// Tones: one cycle is 256 >> range bytes, so tracker C-2 sounds at
// C of octave range + 1, with an attack and decay ahead of a loop of whole
// cycles at the sustain level. Bells: one-shots of inharmonic partials
// rooted where a tone's C-2 is. Drums: one-shots synthesized at the rate
// they play at on C-3. Throws ScoreError when the sample would not fit.
SampleData synthesize(const SampleDef& def);
