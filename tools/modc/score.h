// Reading a score: the text of one song, turned into a Song or stopped at
// the first mistake with its line.
#pragma once
#include "song.h"

#include <string>

struct ScoreError {
    int line;
    std::string message;
};

// Parses a whole score; throws ScoreError at the first mistake.
Song parseScore(const std::string& text);
