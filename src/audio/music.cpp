// The module music player. See music.h for the threading rules: the hook
// and the game thread share atomic ints; a module is attached, detached or
// changed by the game thread only under SDL's audio lock, so the hook
// never renders a module while the game thread touches it.
#include "audio/music.h"

#include <SDL_mixer.h>

std::atomic<ModPlugFile*> mp_music = nullptr;
std::atomic<int> mp_volume = 128;
std::atomic<int> mp_fade = 128;
std::atomic<int> mp_delta = 0;
std::atomic<int> mpLoops = 0;
int mpFrequency = 22050;
int mpChannels = 2;
int mpSilent = 0;

int mpFlags = MODPLUG_ENABLE_OVERSAMPLING | MODPLUG_ENABLE_NOISE_REDUCTION;
int mpResamplingMode = MODPLUG_RESAMPLE_LINEAR;
int mpReverbDepth = 0;
int mpReverbDelay = 0;
int mpBassAmount = 0;
int mpBassRange = 0;
int mpSurroundDepth = 0;
int mpSurroundDelay = 0;

static ModPlug_Settings settings;

int MP_OpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
    mpFrequency = frequency;
    mpChannels = channels;
    int status = Mix_OpenAudio(frequency, format, channels, chunkSize);
    if (status != 0)
        return status;
    // The hook renders straight into the mixer's buffer, so the device must
    // take exactly what libmodplug writes; a device that came up in another
    // sample format keeps the music silent rather than play noise.
    int rate = 0;
    Uint16 got = 0;
    int gotChannels = 0;
    if (Mix_QuerySpec(&rate, &got, &gotChannels) != 0) {
        mpFrequency = rate;
        mpSilent = got != AUDIO_S16SYS || gotChannels != channels;
    }
    return status;
}

void MP_ApplySettings() {
    ModPlug_GetSettings(&settings);
    settings.mFlags = mpFlags;
    settings.mChannels = mpChannels;
    settings.mBits = 16;
    settings.mFrequency = mpFrequency;
    settings.mResamplingMode = mpResamplingMode;
    settings.mReverbDepth = mpReverbDepth;
    settings.mReverbDelay = mpReverbDelay;
    settings.mBassAmount = mpBassAmount;
    settings.mBassRange = mpBassRange;
    settings.mSurroundDepth = mpSurroundDepth;
    settings.mSurroundDelay = mpSurroundDelay;
    ModPlug_SetSettings(&settings);
}

ModPlugFile* MP_LoadMusic(const void* data, int size) {
    MP_ApplySettings();
    return ModPlug_Load(data, size);
}

void MP_FreeMusic(ModPlugFile* module) { ModPlug_Unload(module); }

static void startModule(ModPlugFile* module, int loops) {
    SDL_LockAudio();
    mpLoops = loops;
    MP_ApplySettings();
    ModPlug_SetMasterVolume(module, mp_fade);
    ModPlug_Seek(module, 0);
    Mix_HookMusic(MP_HookMusic, module);
    mp_music = module;
    SDL_UnlockAudio();
}

void MP_PlayMusic(ModPlugFile* module, int loops) {
    if (mpSilent)
        return;
    startModule(module, loops);
}

void MP_FadeInMusic(ModPlugFile* module, int loops, int ms) {
    (void)ms;
    if (mpSilent || mp_volume < 1)
        return;
    SDL_LockAudio();
    mp_delta = 1;
    mp_fade = 1;
    startModule(module, loops);
    SDL_UnlockAudio();
}

void MP_HaltMusic() {
    SDL_LockAudio();
    Mix_HookMusic(nullptr, nullptr);
    mp_music = nullptr;
    SDL_UnlockAudio();
}

int MP_PlayingMusic() { return mp_music ? 1 : 0; }

void MP_VolumeMusic(int volume) {
    // The hook may be rendering this very module.
    SDL_LockAudio();
    if (ModPlugFile* module = mp_music)
        ModPlug_SetMasterVolume(module, volume);
    mp_volume = volume;
    mp_fade = volume;
    SDL_UnlockAudio();
}

void MP_HookMusic(void* udata, Uint8* stream, int len) {
    ModPlugFile* module = static_cast<ModPlugFile*>(udata);
    int fade = mp_fade;
    if (fade != mp_volume && fade > 0) {
        fade += mp_delta;
        mp_fade = fade;
        ModPlug_SetMasterVolume(module, fade);
    }
    // With mLoopCount 0 libmodplug ends a song with full buffers and then
    // reads of 0 bytes, so any short read, 0 included, ends the pass.
    int n = ModPlug_Read(module, stream, len);
    if (n == len)
        return;
    if (mpLoops > 0)
        mpLoops--;
    if (mpLoops != 0) {
        ModPlug_Seek(module, 0);
        return;
    }
    Mix_HookMusic(nullptr, nullptr);
    mp_music = nullptr;
}
