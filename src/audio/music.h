// The module music player: opens the audio device, renders one tracker
// module at a time through libmodplug straight into the mixer's music hook,
// loops it by seeking back to its start and fades it one volume step per
// audio callback. It knows nothing of the game's music list.
// The hook runs on SDL's audio thread and shares the atomics below with
// the game thread; the game thread attaches, detaches and changes the
// volume of a module only under SDL's audio lock (Mix_HookMusic takes it
// too), which the hook runs under.
#pragma once
#include <SDL.h>
#include <libmodplug/modplug.h>

#include <atomic>

extern std::atomic<ModPlugFile*> mp_music;   // module attached to the hook, or null: non-null means playing
extern std::atomic<int> mp_volume;           // target music volume, 0..128
extern std::atomic<int> mp_fade;             // volume applied to the module, 0..128; differs from mp_volume while fading
extern std::atomic<int> mp_delta;            // fade step per audio callback: +1 in, 0 none
extern std::atomic<int> mpLoops;             // passes still to play; -1 endless, 0 behaves like 1
extern int mpFrequency;         // Hz of the opened device
extern int mpChannels;          // output channels of the opened device
extern int mpSilent;            // 0/1: the device does not take 16-bit signed samples at mpChannels; music never starts

// libmodplug mixer settings, applied before every load and every start;
// the settings file reads and writes them.
extern int mpFlags;             // MODPLUG_ENABLE_* bits: 1 oversampling, 2 noise reduction, 4 reverb, 8 mega-bass, 16 surround
extern int mpResamplingMode;    // MODPLUG_RESAMPLE_*: 0 nearest, 1 linear, 2 spline, 3 FIR
extern int mpReverbDepth;       // 0..100
extern int mpReverbDelay;       // ms
extern int mpBassAmount;        // 0..100
extern int mpBassRange;         // Hz
extern int mpSurroundDepth;     // 0..100
extern int mpSurroundDelay;     // ms

// Opens the device with Mix_OpenAudio and records its rate and channels;
// returns the mixer's status, 0 on success, -1 on failure.
int MP_OpenAudio(int frequency, Uint16 format, int channels, int chunkSize);
// Hands the mixer settings above to libmodplug.
void MP_ApplySettings();
// Applies the settings and loads a module from memory (the block may be
// freed afterwards); null when libmodplug refuses the data.
ModPlugFile* MP_LoadMusic(const void* data, int size);
// Unloads a module; it must not be attached.
void MP_FreeMusic(ModPlugFile* module);
// Starts a non-null module from its beginning at volume mp_fade for loops passes.
void MP_PlayMusic(ModPlugFile* module, int loops);
// Starts a module fading in from 1 to mp_volume; does nothing when mp_volume < 1.
// ms is ignored: the fade takes one step per audio callback.
void MP_FadeInMusic(ModPlugFile* module, int loops, int ms);
// Detaches the hook and clears mp_music; does not unload.
void MP_HaltMusic();
// 1 while a module is attached, else 0.
int MP_PlayingMusic();
// Sets the playing module's volume and mp_volume = mp_fade = volume (ends a fade).
void MP_VolumeMusic(int volume);
// The mixer's music hook: one fade step, one render of len bytes into
// stream, then the end-of-pass rules. module is the attached ModPlugFile.
void MP_HookMusic(void* module, Uint8* stream, int len);
