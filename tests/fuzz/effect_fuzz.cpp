// An effect entry of any bytes: the header check decides alone what
// reaches the mixer, and everything it lets through loads as a sample.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>

#include "audio/wavcheck.h"
#include "fuzz_dir.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    FUZZ_CHECK(SDL_Init(SDL_INIT_AUDIO) == 0);
    FUZZ_CHECK(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 1024) == 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!isEffectWav(data, (long)size)) return 0;
    SDL_RWops* rw = SDL_RWFromConstMem(data, (int)size);
    FUZZ_CHECK(rw);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    FUZZ_CHECK(chunk);
    Mix_FreeChunk(chunk);
    return 0;
}
