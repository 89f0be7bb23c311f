// What a player hears at the default volumes (music 100 %, effects 15 %),
// taken from the game's own mix through SDL's disk driver. Each effect has
// a main band, the octave that holds most of its energy; its loudest 46 ms
// there must stand at least 6 dB above the music's loud moments in the same
// band (the 90th percentile of the tune's 46 ms frames), in every tune. The
// effects also lie within 3 dB of each other overall. Prints the table of
// margins, effect by tune.
#include "audio/music.h"
#include "audio/sound.h"
#include "res/zda.h"

#include "../../../tools/common/spectrum.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string rawFile = std::string(G3_BUILD_DIR) + "/audio-loudness-test.raw";
// A rate every SDL keeps: sdl12-compat takes the game's 22050 Hz and
// resamples it to 44100 Hz on its way to the device, so a file at the
// game's rate would be read at half its frequencies there. The margins at
// either rate agree within half a decibel.
constexpr int RATE = 44100;
constexpr int WINDOW = RATE / 20;   // 50 ms

// Runs in a process of its own: the audio driver is chosen at SDL_Init.
// Plays one pass of music id, or effect id when music is -1, the way the
// game does after start-up has applied the default volumes.
[[noreturn]] void playToDisk(int music, int effect) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", rawFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || MP_OpenAudio(RATE, AUDIO_S16LSB, 2, 1024) != 0) exit(2);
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

constexpr size_t FRAME = 1024;                          // 46 ms
constexpr int BANDS = 7;
constexpr double BAND_CENTRE[BANDS] = {125, 250, 500, 1000, 2000, 4000, 8000};   // octaves, Hz
constexpr double MARGIN_DB = 6;
constexpr double P90 = 0.9;

// What one play through the mixer sounded like, frame by frame.
struct Heard {
    std::vector<std::array<double, BANDS>> bands;   // power per octave band of each frame
    double loudest = -200;                          // dBFS of the loudest 50 ms, both channels
};

double dB(double power) { return power > 0 ? 10.0 * std::log10(power) : -200; }

// Frames from the first to the last sample above the noise floor, hop
// samples apart, of the left and right channels mixed.
Heard measure(size_t hop) {
    std::ifstream in(rawFile, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int16_t* s = (const int16_t*)bytes.data();
    long frames = (long)(bytes.size() / 4), first = -1, last = -1;
    std::vector<float> mono(frames);
    std::vector<double> power(frames + 1, 0.0);
    for (long f = 0; f < frames; f++) {
        double l = s[2 * f], r = s[2 * f + 1];
        mono[f] = (float)((l + r) / 65536.0);
        power[f + 1] = power[f] + l * l + r * r;
        if (std::max(std::abs(l), std::abs(r)) > 64) {
            if (first < 0) first = f;
            last = f;
        }
    }
    Heard h;
    if (first < 0) return h;
    double most = 0;
    for (long f = WINDOW; f <= frames; f++) most = std::max(most, power[f] - power[f - WINDOW]);
    h.loudest = dB(most / (2.0 * WINDOW) / (32768.0 * 32768.0));
    // Full scale sine: n*n/16 in its bin under the window, and its power is 1/2.
    const double scale = 8.0 / ((double)FRAME * FRAME);
    for (long f = first; f + (long)FRAME <= last + 1; f += (long)hop) {
        std::vector<double> p = powerSpectrum(&mono[f], FRAME);
        std::array<double, BANDS> b{};
        for (int k = 0; k < BANDS; k++) {
            size_t lo = binOf(BAND_CENTRE[k] / std::sqrt(2.0), FRAME, RATE), hi = binOf(BAND_CENTRE[k] * std::sqrt(2.0), FRAME, RATE);
            for (size_t i = std::max<size_t>(lo, 1); i < hi && i < p.size(); i++) b[k] += p[i] * scale;
        }
        h.bands.push_back(b);
    }
    return h;
}

// A tune's loud moments are a statistic of thousands of frames, side by
// side; an effect's loudest moment needs frames that overlap.
Heard play(int music, int effect, const char* what) {
    std::remove(rawFile.c_str());
    EXPECT_EXIT(playToDisk(music, effect), ::testing::ExitedWithCode(0), "") << what;
    Heard h = measure(music >= 0 ? FRAME : FRAME / 4);
    std::remove(rawFile.c_str());
    return h;
}

// The band that holds most of the effect's energy, and its loudest frame there (dB).
int mainBand(const Heard& h, double& loudest) {
    std::array<double, BANDS> sum{};
    for (const auto& b : h.bands)
        for (int k = 0; k < BANDS; k++) sum[k] += b[k];
    int main = (int)(std::max_element(sum.begin(), sum.end()) - sum.begin());
    double most = 0;
    for (const auto& b : h.bands) most = std::max(most, b[main]);
    loudest = dB(most);
    return main;
}

// The tune's loud moments in band k: the 90th percentile of its frames (dB).
double loudMoments(const Heard& h, int k) {
    std::vector<double> v;
    for (const auto& b : h.bands) v.push_back(b[k]);
    if (v.empty()) return -200;
    std::sort(v.begin(), v.end());
    return dB(v[(size_t)(P90 * (double)(v.size() - 1))]);
}

TEST(Loudness, EffectsCutThroughEveryTuneInTheirOwnBand) {
    GTEST_FLAG_SET(death_test_style, G3_DEATH_TEST_STYLE);
    // Each death test's child runs this body up to its own case, so the
    // table is printed once, by the parent, at the end.
    std::vector<Heard> tunes;
    for (int id = 0; id < MUSIC_COUNT; id++) {
        tunes.push_back(play(id, -1, musix[id]));
        EXPECT_FALSE(tunes.back().bands.empty()) << musix[id] << " is silent";
    }
    std::string table = "margin (dB) of each effect's loudest 46 ms over each tune's 90th percentile, in the effect's main band\n";
    table += "effect     band  dBFS ";
    for (int id = 0; id < MUSIC_COUNT; id++) table += " " + std::string(musix[id]).substr(0, 4);
    table += "  worst\n";
    double lo = 0, hi = -200;
    for (int id = 0; id < SFX_COUNT; id++) {
        Heard e = play(-1, id, snd_name[id]);
        lo = std::min(lo, e.loudest);
        hi = std::max(hi, e.loudest);
        double level = -200;
        int k = mainBand(e, level);
        char cell[64];
        snprintf(cell, sizeof cell, "%-8s %5.0f %6.1f", snd_name[id], BAND_CENTRE[k], level);
        table += cell;
        double worst = 200;
        for (int t = 0; t < MUSIC_COUNT; t++) {
            double margin = level - loudMoments(tunes[t], k);
            worst = std::min(worst, margin);
            snprintf(cell, sizeof cell, " %4.1f", margin);
            table += cell;
            EXPECT_GE(margin, MARGIN_DB) << snd_name[id] << " drowns under " << musix[t] << " around " << BAND_CENTRE[k] << " Hz";
        }
        snprintf(cell, sizeof cell, "  %5.1f\n", worst);
        table += cell;
    }
    printf("%seffects' loudest 50 ms %.1f to %.1f dBFS\n", table.c_str(), lo, hi);
    EXPECT_LE(hi - lo, 3.0) << "the effects are uneven";
}

}  // namespace
