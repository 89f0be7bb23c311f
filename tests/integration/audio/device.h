// The audio device as start-up opens it, and everything the audio tests
// load, released again so the next test starts from nothing.
#pragma once
#include <gtest/gtest.h>

#include "audio/music.h"
#include "audio/sound.h"
#include "res/zda.h"

inline void openDevice() {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(MP_OpenAudio(22050, AUDIO_S16LSB, 2, 1024), 0);
    Mix_AllocateChannels(16);
}

inline void closeDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

inline void closeAll() {
    for (int id = 0; id < SFX_COUNT; id++) freeSFX(id);
    sfxSink = nullptr;
    useSound = 0;
    closeArchives();
    closeDevice();
}
