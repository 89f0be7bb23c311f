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
