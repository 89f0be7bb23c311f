// The message table: every text the game shows, in four languages of
// MESSAGES entries each. Only language 0 holds texts; the others are empty.
#pragma once
#include <array>

constexpr int LANGUAGES = 4;
constexpr int MESSAGES = 90;
constexpr int MSG_CREDITS = 89;          // the title's scrolling credits line
constexpr int CREDITS_LENGTH = 1007;     // characters of the credits line

extern const std::array<const char*, LANGUAGES * MESSAGES> translation;  // lang_id * MESSAGES + index
extern int lang_id;  // current language, 0 to LANGUAGES - 1; stays 0

// Text index of the current language; "" for an index outside the table.
const char* messageText(int index);
