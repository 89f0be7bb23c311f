// The message table: every text the game shows, in four languages of
// MESSAGES entries each. Only language 0 holds texts; the others are empty.
#pragma once
#include <array>

constexpr int LANGUAGES = 4;
constexpr int MESSAGES = 90;
constexpr int CREDITS_LENGTH = 1007;     // characters of the credits line

// Every text by name, at its index in the table. The table in messages.cpp
// is written by these names and checked against them when it compiles.
enum Message : int {
    MSG_IMPALED = 0,
    MSG_FELL = 1,
    MSG_SMASHED = 2,
    MSG_BLOWN_UP = 3,
    MSG_BY_MASKY = 4,
    MSG_BY_BEETLE = 5,
    MSG_BY_WINGEDEYE = 6,
    MSG_BY_ACIDFISH = 7,
    MSG_BY_SKULL = 8,
    MSG_HURRY = 9,
    MSG_OXYGEN = 10,
    MSG_PAUSE = 11,
    MSG_SUICIDE = 12,
    MSG_GO_ON = 13,
    MSG_EXIT = 14,
    MSG_RUN = 15,
    MSG_FORGOT_RINGS = 16,
    MSG_SUICIDE_HINT = 17,
    MSG_PRESS_START = 18,
    MSG_NEW_GAME = 19,
    MSG_CONTINUE_GAME = 20,
    MSG_HISCORES = 21,
    MSG_OPTIONS = 22,
    MSG_PAD_PRESS_START = 23,
    MSG_NOT_AVAILABLE = 24,
    MSG_CONFIGURE_KEYS = 25,
    MSG_PRESS_START_KEY = 26,
    MSG_PRESS_LEFT_KEY = 27,
    MSG_PRESS_RIGHT_KEY = 28,
    MSG_PRESS_UP_KEY = 29,
    MSG_PRESS_DOWN_KEY = 30,
    MSG_PRESS_JUMP_KEY = 31,
    MSG_PRESS_PAUSE_KEY = 32,
    MSG_CONFIGURE_PAD = 33,
    MSG_PRESS_START_BUTTON = 34,
    MSG_PRESS_JUMP_BUTTON = 35,
    MSG_PRESS_PAUSE_BUTTON = 36,
    MSG_MUSIC_VOLUME = 37,
    MSG_SFX_VOLUME = 38,
    // 39 to 47: no texts
    MSG_RESET_TO_DEFAULT = 48,
    MSG_BACK_TO_MENU = 49,
    MSG_ALREADY_USED = 50,
    MSG_ENTER_NAME = 51,
    MSG_TIME_UP = 52,
    MSG_DROWNED = 53,
    MSG_SURE_TO_QUIT = 54,
    MSG_LEFT_OR_RIGHT = 55,
    MSG_HISCORE_LOST = 56,
    MSG_TIME_BONUS = 57,
    MSG_LIFE_BONUS = 58,
    MSG_CONGRATULATIONS = 59,
    MSG_NEXT_STAGE = 60,
    MSG_COMING_UP = 61,
    MSG_YOU_ARE_SAFE = 62,
    MSG_THE_END = 63,
    MSG_HAPPILY_TOGETHER = 64,
    MSG_SUDDENLY = 65,
    MSG_RINGS_OR_SHE_DIES = 66,
    MSG_SCORE = 67,
    MSG_GAME_OVER = 68,
    MSG_CONTINUE = 69,
    MSG_NOTICE_TITLE = 70,
    MSG_NOTICE_1 = 71,
    MSG_NOTICE_2 = 72,
    MSG_NOTICE_3 = 73,
    MSG_NOTICE_4 = 74,
    MSG_NOTICE_5 = 75,
    MSG_NOTICE_6 = 76,
    MSG_NOTICE_7 = 77,
    MSG_NOTICE_8 = 78,
    MSG_NOTICE_9 = 79,
    MSG_PRESS_UP = 80,
    MSG_WARNING_TITLE = 81,
    MSG_WARNING_1 = 82,
    MSG_WARNING_2 = 83,
    MSG_WARNING_3 = 84,
    MSG_WARNING_4 = 85,
    MSG_WARNING_5 = 86,
    MSG_WARNING_6 = 87,
    MSG_WARNING_7 = 88,
    MSG_CREDITS = 89,
};

extern const std::array<const char*, LANGUAGES * MESSAGES> translation;  // lang_id * MESSAGES + index
extern int lang_id;  // current language, 0 to LANGUAGES - 1; stays 0

// Text index of the current language; "" for an index outside the table.
const char* messageText(int index);
