// Laying out a ProTracker "M.K." module: title, 31 sample headers, the
// order list, 64-row patterns of 4 channels, then the sample data.
#pragma once
#include "song.h"
#include "synth.h"

#include <vector>

// The bytes of the module; samples[i] is the data of song.samples[i].
std::vector<unsigned char> moduleBytes(const Song& song, const std::vector<SampleData>& samples);
