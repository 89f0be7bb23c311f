// Writing 16-bit mono PCM WAV files, the format the game's mixer decodes.
#pragma once
#include <string>
#include <vector>

// Writes samples (-1..1, clamped) at rate to path through a temporary file,
// so a failed write leaves no half file; false on failure.
bool writeWav(const std::string& path, const std::vector<float>& samples, int rate);
