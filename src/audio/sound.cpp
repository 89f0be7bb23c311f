// The music list, the effects and the volumes. Effects are decoded once
// into mixer chunks; modules are loaded on demand and owned by the caller.
#include "audio/sound.h"

#include <cstdlib>

#include "audio/music.h"
#include "audio/wavcheck.h"
#include "res/zda.h"
#include "sys/error.h"

const std::array<const char*, MUSIC_COUNT> musix = {
    "0.glimb3-title", "1.labyrinth",    "2.anctemple",     "3.happytimes",   "4.almostthere",
    "5.risingsun",    "6.deepwildness", "7.thechallenge",  "8.twinrainbow",  "9.yist",
    "10.tastyflowers", "x.levelcomplete", "y.jingle",
};

const std::array<const char*, SFX_COUNT> snd_name = {
    "klonk", "krack", "aj",   "blubb", "jipie", "chew",  "knirk",
    "tada",  "trdoor", "boink", "bat",  "klack", "splash",
};

std::array<Mix_Chunk*, SFX_COUNT> snd_data = {};

int useSound = 0;
int _mus_volume_100_ = DEFAULT_MUS_VOLUME_100;
int _sfx_volume_100_ = DEFAULT_SFX_VOLUME_100;
int _mus_volume_ = DEFAULT_MUS_VOLUME_100 * MIX_MAX_VOLUME / 100;
int _sfx_volume_ = DEFAULT_SFX_VOLUME_100 * MIX_MAX_VOLUME / 100;

int volumeFromPercent(int percent) {
    if (percent < 0)
        percent = 0;
    if (percent > 100)
        percent = 100;
    return percent * MIX_MAX_VOLUME / 100;
}

void applyVolumes() {
    _mus_volume_ = volumeFromPercent(_mus_volume_100_);
    _sfx_volume_ = volumeFromPercent(_sfx_volume_100_);
    Mix_Volume(-1, _sfx_volume_);
    MP_VolumeMusic(_mus_volume_);
}

// The world's sound sink once the effects are loaded: first free channel,
// no repeats; a full set of channels drops the effect.
static int mixSFX(int id) {
    if (id < 0 || id >= SFX_COUNT)
        return -1;
    return Mix_PlayChannel(-1, snd_data[id], 0);
}

static Mix_Chunk* loadEffect(int id) {
    long size = 0;
    unsigned char* block = loadZDAFile(ZDA_SOUND, snd_name[id], "wav", &size);
    if (!block)
        error("Can't load sound file", snd_name[id]);
    // The mixer's decoders crash or hang on some damaged headers.
    if (!isEffectWav(block, size)) {
        free(block);
        error("Unable to load sound", snd_name[id]);
    }
    SDL_RWops* stream = SDL_RWFromMem(block, static_cast<int>(size));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
    SDL_FreeRW(stream);
    free(block);
    if (!chunk)
        error("Unable to load sound", Mix_GetError());
    return chunk;
}

void loadSFX() {
    if (!useSound)
        return;
    for (int id = 0; id < SFX_COUNT; id++) {
        freeSFX(id);
        snd_data[id] = loadEffect(id);
    }
    sfxSink = mixSFX;
}

void freeSFX(int id) {
    if (id < 0 || id >= SFX_COUNT)
        return;
    Mix_FreeChunk(snd_data[id]);
    snd_data[id] = nullptr;
}

ModPlugFile* loadMusic(int id) {
    if (id < 0 || id >= MUSIC_COUNT)
        return nullptr;
    long size = 0;
    unsigned char* block = loadZDAFile(ZDA_MUSIC, musix[id], "mod", &size);
    if (!block)
        return nullptr;
    ModPlugFile* module = MP_LoadMusic(block, static_cast<int>(size));
    free(block);
    return module;
}

void stopMusic(ModPlugFile* module) {
    if (!module)
        return;
    MP_HaltMusic();
    MP_FreeMusic(module);
}
