// What a player hears at the default volumes (music 100 %, effects 15 %),
// taken from the game's own mix through SDL's disk driver: every effect's
// loudest 50 ms stands at least level with the average of the loudest
// tune, and the effects lie within 3 dB of each other. Prints the table.
#include "audio/music.h"
#include "audio/sound.h"
#include "res/zda.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string rawFile = std::string(G3_BUILD_DIR) + "/audio-loudness-test.raw";
constexpr int RATE = 22050;
constexpr int WINDOW = RATE / 20;   // 50 ms

// Runs in a process of its own: the audio driver is chosen at SDL_Init.
// Plays one pass of music id, or effect id when music is -1, the way the
// game does after start-up has applied the default volumes.
[[noreturn]] void playToDisk(int music, int effect) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", rawFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || MP_OpenAudio(22050, AUDIO_S16LSB, 2, 1024) != 0) exit(2);
    Mix_AllocateChannels(16);
    openArchives();
    _mus_volume_100_ = DEFAULT_MUS_VOLUME_100;
    _sfx_volume_100_ = DEFAULT_SFX_VOLUME_100;
    applyVolumes();
    useSound = 1;
    loadSFX();
    ModPlugFile* module = music >= 0 ? loadMusic(music) : nullptr;
    if (music >= 0 && !module) exit(3);
    SDL_LockAudio();
    if (module) MP_PlayMusic(module, 1);
    else playSFX(effect);
    SDL_UnlockAudio();
    for (int ms = 0; (MP_PlayingMusic() || Mix_Playing(-1)) && ms < 60000; ms++) SDL_Delay(1);
    int stillPlaying = MP_PlayingMusic() || Mix_Playing(-1);
    stopMusic(module);
    Mix_CloseAudio();
    SDL_Quit();
    exit(stillPlaying ? 4 : 0);
}

struct Level {
    double average = -200;   // dBFS over the stretch that sounds
    double loudest = -200;   // dBFS of the loudest 50 ms
};

double dB(double sumOfSquares, double count) {
    return count > 0 && sumOfSquares > 0 ? 10.0 * std::log10(sumOfSquares / count / (32768.0 * 32768.0)) : -200;
}

// Both channels of the output file count alike.
Level measure() {
    std::ifstream in(rawFile, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int16_t* s = (const int16_t*)bytes.data();
    long frames = (long)(bytes.size() / 4), first = -1, last = -1;
    std::vector<double> power(frames + 1, 0.0);
    for (long f = 0; f < frames; f++) {
        double l = s[2 * f], r = s[2 * f + 1];
        power[f + 1] = power[f] + l * l + r * r;
        if (std::max(std::abs(l), std::abs(r)) > 64) {
            if (first < 0) first = f;
            last = f;
        }
    }
    Level m;
    if (first < 0) return m;
    m.average = dB(power[last + 1] - power[first], 2.0 * (last + 1 - first));
    double most = 0;
    for (long f = WINDOW; f <= frames; f++) most = std::max(most, power[f] - power[f - WINDOW]);
    m.loudest = dB(most, 2.0 * WINDOW);
    return m;
}

Level play(int music, int effect, const char* what) {
    std::remove(rawFile.c_str());
    EXPECT_EXIT(playToDisk(music, effect), ::testing::ExitedWithCode(0), "") << what;
    Level m = measure();
    std::remove(rawFile.c_str());
    return m;
}

void row(std::string& table, const char* name, const Level& m) {
    char line[80];
    snprintf(line, sizeof line, "%-16s %9.1f %9.1f\n", name, m.average, m.loudest);
    table += line;
}

TEST(Loudness, EffectsStandLevelWithTheMusicAtTheDefaultVolumes) {
    GTEST_FLAG_SET(death_test_style, G3_DEATH_TEST_STYLE);
    // Each death test's child runs this body up to its own case, so the
    // table is printed once, by the parent, at the end.
    std::string table = "music              average     50 ms (dBFS)\n";
    double loudestTune = -200;
    for (int id = 0; id < MUSIC_COUNT; id++) {
        Level m = play(id, -1, musix[id]);
        row(table, musix[id], m);
        EXPECT_GT(m.average, -40) << musix[id] << " is all but silent";
        loudestTune = std::max(loudestTune, m.average);
    }
    table += "effect\n";
    double lo = 0, hi = -200;
    for (int id = 0; id < SFX_COUNT; id++) {
        Level m = play(-1, id, snd_name[id]);
        row(table, snd_name[id], m);
        EXPECT_GE(m.loudest, loudestTune) << snd_name[id] << " drowns under the music";
        lo = std::min(lo, m.loudest);
        hi = std::max(hi, m.loudest);
    }
    printf("%sloudest tune %.1f dB; effects %.1f to %.1f dB\n", table.c_str(), loudestTune, lo, hi);
    EXPECT_LE(hi - lo, 3.0) << "the effects are uneven";
}

}  // namespace
