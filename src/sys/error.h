// The one fatal exit of the game.
#pragma once

// Writes message (no line break) to standard error and exits with status 1.
// detail names what failed; it is kept for debugging and not printed.
[[noreturn]] void error(const char* message, const char* detail);
