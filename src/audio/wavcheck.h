// The header check of an effect before its bytes reach the mixer. Our
// effects are always RIFF "WAVE" PCM; the libraries behind the mixer crash
// or hang on some damaged headers, so nothing else is handed to them. Pure
// C++ over the bytes, no SDL.
#pragma once

constexpr int WAV_MIN_RATE = 8000;    // Hz
constexpr int WAV_MAX_RATE = 48000;   // Hz

// 1 when the size bytes at bytes are a RIFF "WAVE" file whose "fmt " chunk
// (after any "LIST" or "fact" chunks) says PCM, 1 or 2 channels, 8 or 16
// bits, WAV_MIN_RATE..WAV_MAX_RATE Hz and a block alignment of one sample
// frame, followed by a "data" chunk of at
// least one sample frame that lies wholly inside the bytes, every chunk
// before it of even size; else 0.
int isEffectWav(const unsigned char* bytes, long size);
