// A music entry of any bytes: the game's module loader, then the mixer's
// hook rendering it for a bounded number of audio callbacks, as the audio
// thread would, with the end of a pass seeking back once.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>

#include "audio/music.h"
#include "fuzz_dir.h"

static constexpr int CALLBACKS = 16;         // a quarter of a second or so per input
static constexpr int CALLBACK_BYTES = 4096;  // 1024 stereo 16-bit frames, the game's buffer

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    FUZZ_CHECK(SDL_Init(SDL_INIT_AUDIO) == 0);
    FUZZ_CHECK(MP_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) == 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > INT32_MAX) return 0;
    ModPlugFile* module = MP_LoadMusic(data, (int)size);
    if (!module) return 0;
    static Uint8 stream[CALLBACK_BYTES];
    mp_fade = mp_volume = 128;
    mpLoops = 2;
    for (int i = 0; i < CALLBACKS; i++) MP_HookMusic(module, stream, CALLBACK_BYTES);
    MP_HaltMusic();
    MP_FreeMusic(module);
    return 0;
}
