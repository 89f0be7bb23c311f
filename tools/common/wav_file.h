// The RIFF "WAVE" header of 16-bit PCM, the format the game's mixer
// decodes and sox reads: one "fmt " chunk and one "data" chunk, all fields
// little-endian (header only, shared by the tools that write sound).
#pragma once
#include <cstdint>
#include <vector>

inline void putLE(std::vector<unsigned char>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) out.push_back((unsigned char)(v >> (8 * i)));
}

// The 44 bytes before dataBytes of samples, channels interleaved.
inline std::vector<unsigned char> wavHeader(int channels, int rate, uint32_t dataBytes) {
    const uint32_t frameBytes = 2u * (uint32_t)channels;
    std::vector<unsigned char> out = {'R', 'I', 'F', 'F'};
    putLE(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLE(out, 16, 4);
    putLE(out, 1, 2);   // PCM
    putLE(out, (uint32_t)channels, 2);
    putLE(out, (uint32_t)rate, 4);
    putLE(out, (uint32_t)rate * frameBytes, 4);
    putLE(out, frameBytes, 2);
    putLE(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    putLE(out, dataBytes, 4);
    return out;
}
