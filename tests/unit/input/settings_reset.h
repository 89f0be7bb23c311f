// Every setting at its start value, before a test or a fuzz input loads
// a settings file over them.
#pragma once
#include "audio/music.h"
#include "audio/sound.h"
#include "input/input.h"

inline void resetSettings() {
    resetDefaultControls();
    _mus_volume_100_ = DEFAULT_MUS_VOLUME_100;
    _sfx_volume_100_ = DEFAULT_SFX_VOLUME_100;
    mpFlags = MODPLUG_ENABLE_OVERSAMPLING | MODPLUG_ENABLE_NOISE_REDUCTION;
    mpResamplingMode = MODPLUG_RESAMPLE_LINEAR;
    mpReverbDepth = mpReverbDelay = mpBassAmount = mpBassRange = mpSurroundDepth = mpSurroundDelay = 0;
}

// Every control has a key a keyboard has, a button or single hat direction,
// and none shares one with another control of its kind.
inline bool controlsUsable() {
    const int keys[] = {JUMP_KEY, PAUSE_KEY, START_KEY, UP_KEY, DOWN_KEY, LEFT_KEY, RIGHT_KEY};
    const int buttons[] = {JUMP_BUTTON, PAUSE_BUTTON, START_BUTTON};
    const int hat[] = {UP_BUTTON, DOWN_BUTTON, LEFT_BUTTON, RIGHT_BUTTON};
    for (int k : keys)
        if (k < 1 || k >= SDLK_LAST) return false;
    for (int b : buttons)
        if (b < 0 || b > 255) return false;
    for (int h : hat)
        if (h != SDL_HAT_UP && h != SDL_HAT_DOWN && h != SDL_HAT_LEFT && h != SDL_HAT_RIGHT) return false;
    auto distinct = [](const int* v, int n) {
        for (int i = 0; i < n; i++)
            for (int j = i + 1; j < n; j++)
                if (v[i] == v[j]) return false;
        return true;
    };
    return distinct(keys, 7) && distinct(buttons, 3) && distinct(hat, 4);
}
