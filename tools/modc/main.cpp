// modc: compiles a text score into a 4-channel ProTracker module with the
// samples synthesized from the score's own recipes.
//   modc SCORE OUT.mod     prints the pass length in seconds
// A mistake stops with SCORE:LINE: and leaves OUT.mod as it was.
#include "modfile.h"
#include "score.h"
#include "res/files.h"
#include "res/safefile.h"
#include "synth.h"

#include <cstdio>
#include <cstdlib>
#include <string>

static constexpr long SCORE_MAX_BYTES = 1L << 20;   // a score is a page of text

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: modc SCORE OUT.mod\n");
        return 1;
    }
    long size = 0;
    unsigned char* score = loadBINFile(argv[1], &size, SCORE_MAX_BYTES);
    if (!score) {
        fprintf(stderr, "modc: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string text((const char*)score, (size_t)size);
    free(score);
    std::vector<unsigned char> bytes;
    double seconds = 0;
    try {
        Song song = parseScore(text);
        std::vector<SampleData> samples;
        for (const SampleDef& s : song.samples) samples.push_back(synthesize(s));
        bytes = moduleBytes(song, samples);
        seconds = songSeconds(song);
    } catch (const ScoreError& e) {
        fprintf(stderr, "%s:%d: %s\n", argv[1], e.line, e.message.c_str());
        return 1;
    }
    if (writeFileSafely(argv[2], bytes.data(), (long)bytes.size()) != 0) {
        fprintf(stderr, "modc: cannot write %s\n", argv[2]);
        return 1;
    }
    printf("%s: %.2f s\n", argv[2], seconds);
    return 0;
}
