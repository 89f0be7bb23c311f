// The game's music list and sound effects, and the two user volumes kept
// as percentages for the settings file and the options menu and derived
// onto the mixers' 0..128 scale.
#pragma once
#include <SDL_mixer.h>
#include <array>
#include <libmodplug/modplug.h>

#include "world/sfx.h"

constexpr int MUSIC_COUNT = 13;
constexpr int MUSIC_TITLE = 0;           // title screen and game over
constexpr int MUSIC_LEVELCOMPLETE = 11;  // one pass after a level
constexpr int MUSIC_JINGLE = 12;         // maker logo screen

extern const std::array<const char*, MUSIC_COUNT> musix;   // entries of the music archive, ".mod"
extern const std::array<const char*, SFX_COUNT> snd_name;  // entries of the sound archive, ".wav"
extern std::array<Mix_Chunk*, SFX_COUNT> snd_data;         // loaded effects, null until loadSFX

extern int useSound;           // 0/1: the session loads the effects
extern int _mus_volume_100_;   // percent, 0..100
extern int _sfx_volume_100_;   // percent, 0..100
extern int _mus_volume_;       // 0..128, derived from _mus_volume_100_
extern int _sfx_volume_;       // 0..128, derived from _sfx_volume_100_

constexpr int DEFAULT_MUS_VOLUME_100 = 100;   // percent
constexpr int DEFAULT_SFX_VOLUME_100 = 15;    // percent

// The mixer volume 0..128 of a percentage: percent x 128 / 100, truncated.
int volumeFromPercent(int percent);
// Derives _mus_volume_ and _sfx_volume_ from the percentages and applies
// them: all effect channels first, then the music.
void applyVolumes();

// Loads the thirteen effects in id order and makes playSFX play them; a
// missing entry or an undecodable WAV ends the program. Needs open audio.
void loadSFX();
// Frees effect id's chunk and clears its slot.
void freeSFX(int id);
// Loads music id from the music archive; null when it is missing, broken
// or id is not on the list. The caller releases it with stopMusic.
ModPlugFile* loadMusic(int id);
// Detaches (if playing) and unloads a module; nothing for null.
void stopMusic(ModPlugFile* module);
