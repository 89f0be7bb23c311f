// sfxsynth: turns one sound recipe of assets/sfx into a 16-bit mono WAV
// at the game's rate, levelled to the loudness every effect shares.
//   sfxsynth RECIPE OUT.wav
#include <cstdio>
#include <string>

#include "recipe.h"
#include "synth.h"
#include "wav.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: sfxsynth RECIPE OUT.wav\n");
        return 1;
    }
    Recipe recipe;
    std::string error;
    if (!loadRecipe(argv[1], recipe, error)) {
        fprintf(stderr, "sfxsynth: %s\n", error.c_str());
        return 1;
    }
    std::vector<float> samples = render(recipe);
    if (loudness(samples) < 1e-6) {
        fprintf(stderr, "sfxsynth: %s renders silence\n", argv[1]);
        return 1;
    }
    double held = level(samples);
    // Loud peaks can keep an effect quieter than the rest; say so, since
    // the recipe (a slower attack, less resonance) is where to fix it.
    if (held > 1.0) fprintf(stderr, "sfxsynth: warning: %s is %.1f dB quieter than the others: its peaks are too high\n", argv[1], held);
    if (!writeWav(argv[2], samples, RATE)) {
        fprintf(stderr, "sfxsynth: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
