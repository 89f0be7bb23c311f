// Settings at their start values, and loadConfig over a heap copy of
// exactly the given bytes, so that a read past them is a read past the
// allocation (the address sanitizer build reports it).
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "audio/music.h"
#include "audio/sound.h"
#include "input/input.h"
#include "input/settings.h"

inline void resetSettings() {
    resetDefaultControls();
    _mus_volume_100_ = DEFAULT_MUS_VOLUME_100;
    _sfx_volume_100_ = DEFAULT_SFX_VOLUME_100;
    mpFlags = MODPLUG_ENABLE_OVERSAMPLING | MODPLUG_ENABLE_NOISE_REDUCTION;
    mpResamplingMode = MODPLUG_RESAMPLE_LINEAR;
    mpReverbDepth = mpReverbDelay = mpBassAmount = mpBassRange = mpSurroundDepth = mpSurroundDelay = 0;
}

inline void loadText(const std::string& text) {
    std::unique_ptr<unsigned char[]> data(new unsigned char[text.size() ? text.size() : 1]);
    memcpy(data.get(), text.data(), text.size());
    loadConfig(data.get(), (long)text.size());
}

struct SettingsTest : testing::Test {
    void SetUp() override { resetSettings(); }
};
