// The game's texts. Language 0 holds every text at its index; the other
// three languages are empty. Indices without a text of their own hold "".
#include "world/messages.h"

#include <iterator>
#include <string_view>

namespace {

// Builds the whole text table at compile time and hands out single texts at run time. The entries
// pair a message name with its text; english() places each at its index, and allLanguages() lays
// the four languages end to end in one flat array. The static_asserts between these steps stop the
// build on a misplaced, repeated, missing or lower-case text, so messageText only has to check its
// indices. The pieces of the credits are joined with nothing between them, so each sentence
// carries its own trailing space, and changing any of them means updating CREDITS_LENGTH.
constexpr const char* CREDITS =
    "                                        "
    "GLIMB 3 - A SERIOUSLY HARD LITTLE PLATFORM GAME FOR HANDHELDS AND DESKTOPS. "
    "MADE BY THE GLIMB 3 TEAM: CODE, PIXEL ART, MUSIC, SOUND EFFECTS, LEVELS AND TESTING, ALL OF IT OUR OWN WORK. "
    "EVERY PICTURE, TUNE AND NOISE IS GENERATED FROM TEXT WHEN THE GAME IS BUILT. "
    "THE GAME RUNS ON SDL FOR THE SCREEN, THE KEYS AND THE PAD, SDL MIXER FOR THE SOUND, "
    "LIBMODPLUG FOR THE MUSIC AND ZLIB FOR THE ARCHIVES. "
    "MANY THANKS TO THE PEOPLE WHO WRITE AND LOOK AFTER THESE LIBRARIES. "
    "HOW TO PLAY: WALK, JUMP, PUSH BLOCKS, BREAK AND BUMP BLOCKS FROM BELOW, RIDE THE LIFTS, TAKE THE FLAGS, "
    "AND COLLECT EVERY RING BEFORE THE EXIT DOOR OPENS. "
    "MIND THE SPIKES, THE TRAPS, THE SEA MINES, THE CLOCK AND YOUR AIR. "
    "A DEATH IS NO SHAME: EVERY LIFE STARTS AGAIN AT THE LAST FLAG YOU RAISED. "
    "TEN LEVELS WAIT FOR YOU, EACH WITH ONE IDEA TO LEARN, TEST AND TWIST. "
    "AND THANK YOU, PLAYER, FOR CLIMBING WITH US. GOOD LUCK, STAY CALM AND KEEP ON GLIMBING UPWARDS!"
    "                                        ";

// The title scrolls the credits one character every 16 frames; their length
// sets how long one pass takes.
static_assert(std::string_view(CREDITS).size() == CREDITS_LENGTH);

// The id decides where a text lands, so the order of the entries does not matter.
struct Entry {
    Message id;
    const char* text;
};

// The texts by name; the indices without a name hold "".
constexpr Entry ENGLISH_ENTRIES[] = {
    {MSG_IMPALED, "IMPALED TO DEATH"},
    {MSG_FELL, "FELL TO DEATH"},
    {MSG_SMASHED, "SMASHED"},
    {MSG_BLOWN_UP, "BLOWN UP"},
    {MSG_BY_MASKY, "STABBED BY MASKY"},
    {MSG_BY_BEETLE, "STOPPED BY BEETLE"},
    {MSG_BY_WINGEDEYE, "HIT BY WINGEDEYE"},
    {MSG_BY_ACIDFISH, "EATEN BY ACIDFISH"},
    {MSG_BY_SKULL, "KILLED BY SKULL"},
    {MSG_HURRY, " HURRY:"},
    {MSG_OXYGEN, "OXYGEN:"},
    {MSG_PAUSE, "-PAUSE-"},
    {MSG_SUICIDE, "SUICIDE"},
    {MSG_GO_ON, "GO ON"},
    {MSG_EXIT, "EXIT"},
    {MSG_RUN, "GLIMB, RUN!"},
    {MSG_FORGOT_RINGS, "YOU FORGOT RINGS!"},
    {MSG_SUICIDE_HINT, "GO TO PAUSE MODE AND SUICIDE"},
    {MSG_PRESS_START, "PRESS START"},
    {MSG_NEW_GAME, "NEW GAME"},
    {MSG_CONTINUE_GAME, "CONTINUE"},
    {MSG_HISCORES, "HISCORES"},
    {MSG_OPTIONS, "OPTIONS"},
    {MSG_PAD_PRESS_START, "PRESS START"},
    {MSG_NOT_AVAILABLE, "NOT AVAILABLE"},
    {MSG_CONFIGURE_KEYS, "CONFIGURE KEYS"},
    {MSG_PRESS_START_KEY, "PRESS START KEY"},
    {MSG_PRESS_LEFT_KEY, "PRESS LEFT KEY"},
    {MSG_PRESS_RIGHT_KEY, "PRESS RIGHT KEY"},
    {MSG_PRESS_UP_KEY, "PRESS UP KEY"},
    {MSG_PRESS_DOWN_KEY, "PRESS DOWN KEY"},
    {MSG_PRESS_JUMP_KEY, "PRESS JUMP KEY"},
    {MSG_PRESS_PAUSE_KEY, "PRESS PAUSE KEY"},
    {MSG_CONFIGURE_PAD, "CONFIGURE PAD"},
    {MSG_PRESS_START_BUTTON, "PRESS START BUTTON"},
    {MSG_PRESS_JUMP_BUTTON, "PRESS JUMP BUTTON"},
    {MSG_PRESS_PAUSE_BUTTON, "PRESS PAUSE BUTTON"},
    {MSG_MUSIC_VOLUME, "MUSIC VOLUME"},
    {MSG_SFX_VOLUME, "SFX VOLUME"},
    {MSG_RESET_TO_DEFAULT, "RESET TO DEFAULT"},
    {MSG_BACK_TO_MENU, "BACK TO MENU"},
    {MSG_ALREADY_USED, "ALREADY USED, CHOOSE ANOTHER ONE"},
    {MSG_ENTER_NAME, "ENTER YOUR NAME:"},
    {MSG_TIME_UP, "TIME UP"},
    {MSG_DROWNED, "DROWNED"},
    {MSG_SURE_TO_QUIT, "SURE TO QUIT?"},
    {MSG_LEFT_OR_RIGHT, "PRESS LEFT FOR YES, PRESS RIGHT FOR NO"},
    {MSG_HISCORE_LOST, "ANY POSSIBLE HISCORE ENTRY WILL BE LOST"},
    {MSG_TIME_BONUS, "TIME BONUS"},
    {MSG_LIFE_BONUS, "LIFE BONUS"},
    {MSG_CONGRATULATIONS, "CONGRATULATIONS"},
    {MSG_NEXT_STAGE, "NEXT STAGE"},
    {MSG_COMING_UP, "COMING UP"},
    {MSG_YOU_ARE_SAFE, "YOU ARE SAFE!"},
    {MSG_THE_END, "THE END!"},
    {MSG_HAPPILY_TOGETHER, "HAPPILY TOGETHER"},
    {MSG_SUDDENLY, "SUDDENLY..."},
    {MSG_RINGS_OR_SHE_DIES, "RINGS OR SHE DIES"},
    {MSG_SCORE, "SCORE"},
    {MSG_GAME_OVER, "GAME OVER!"},
    {MSG_CONTINUE, "CONTINUE?"},
    {MSG_NOTICE_TITLE, "CREDITS"},
    {MSG_NOTICE_1, "THIS PROJECT USES CODE OF"},
    {MSG_NOTICE_2, "THE FOLLOWING OPEN-SOURCE"},
    {MSG_NOTICE_3, "PROJECTS IN UNMODDED FORM:"},
    {MSG_NOTICE_4, "SDL, SDL MIXER, LIBMODPLUG"},
    {MSG_NOTICE_5, "AND ZLIB"},
    {MSG_NOTICE_6, "YOU CAN GET THE SOURCE CODE"},
    {MSG_NOTICE_7, "OF THE MENTIONED LIBRARIES"},
    {MSG_NOTICE_8, "BY VISITING THE RESPECTIVE"},
    {MSG_NOTICE_9, "HOMEPAGES."},
    {MSG_PRESS_UP, "PRESS UP TO GO ON"},
    {MSG_WARNING_TITLE, "ATTENTION"},
    {MSG_WARNING_1, ""},
    {MSG_WARNING_2, "THIS GAME IS SERIOUSLY HARD"},
    {MSG_WARNING_3, "AND REQUIRES A FAST BRAIN"},
    {MSG_WARNING_4, "ALONG WITH FAST FINGERS."},
    {MSG_WARNING_5, "TAKE CARE OF YOURSELF AND"},
    {MSG_WARNING_6, "YOUR PRECIOUS HARDWARE."},
    {MSG_WARNING_7, "YOU HAVE BEEN WARNED!"},
    {MSG_CREDITS, CREDITS},
};

// Every entry at its own index, each index at most once, none outside the table.
constexpr bool entriesApart() {
    // Starts all false; an index is marked once an entry has claimed it.
    bool seen[MESSAGES] = {};
    for (const Entry& e : ENGLISH_ENTRIES) {
        // The range is tested before seen is read, so a bad id cannot index outside it. A repeated
        // id has to be refused here because english() would silently let the later text replace
        // the earlier one.
        if (e.id < 0 || e.id >= MESSAGES || seen[e.id]) return false;
        seen[e.id] = true;
    }
    return true;
}
static_assert(entriesApart());
// 90 - 9 = 81 entries. As entriesApart has shown them distinct and in range, exactly nine indices
// are left without a text. A new message in one of those gaps lowers the 9; one added at the end
// raises MESSAGES instead.
static_assert(std::size(ENGLISH_ENTRIES) == MESSAGES - 9, "every index but 39 to 47 has a name");

constexpr std::array<const char*, MESSAGES> english() {
    std::array<const char*, MESSAGES> table{};
    // The array starts as null pointers, so the gaps are filled with "" before the entries are
    // placed. The loop variable is a reference because a copy would leave the table unchanged.
    for (const char*& text : table) text = "";
    for (const Entry& e : ENGLISH_ENTRIES) table[e.id] = e.text;
    return table;
}
constexpr std::array<const char*, MESSAGES> ENGLISH = english();

// Language n starts at element n * MESSAGES: 0, 90, 180 and 270 of 360.
constexpr std::array<const char*, LANGUAGES * MESSAGES> allLanguages() {
    std::array<const char*, LANGUAGES * MESSAGES> table{};
    // Only the first 90 elements take English texts. Element 90, the first text of language 1, is
    // already "", so choosing another language shows blanks and does not fall back to English.
    for (int i = 0; i < LANGUAGES * MESSAGES; i++) table[i] = i < MESSAGES ? ENGLISH[i] : "";
    return table;
}

// Every entry is a text, and every text is upper case, as the fonts draw it.
constexpr bool allUpperCase(const std::array<const char*, MESSAGES>& texts) {
    for (const char* text : texts) {
        // Must come before the character loop, which reads through the pointer.
        if (text == nullptr) return false;
        // Only a to z are refused; digits, spaces and punctuation pass, and an empty text passes
        // without entering the loop.
        for (const char* c = text; *c; c++)
            if (*c >= 'a' && *c <= 'z') return false;
    }
    return true;
}
// Checking ENGLISH alone is enough, since the other languages hold only empty strings.
static_assert(allUpperCase(ENGLISH));

}  // namespace

// The extern declaration in the header makes this table visible to other files despite constexpr.
constexpr std::array<const char*, LANGUAGES * MESSAGES> translation = allLanguages();
// Selects the block of the table that messageText reads; a value outside 0 to LANGUAGES - 1 makes
// every text "".
int lang_id = 0;

// Gives a pointer to a string literal, which is not null, lasts as long as the program and must
// not be freed or written to.
const char* messageText(int index) {
    // The index is held to one language's range, not just to the whole table: index 95 in language
    // 0 would otherwise read entry 5 of language 1.
    if (index < 0 || index >= MESSAGES || lang_id < 0 || lang_id >= LANGUAGES) return "";
    // MSG_TIME_UP in language 0 is element 0 * 90 + 52 = 52; the highest element reachable is 3 *
    // 90 + 89 = 359, the last one.
    return translation[lang_id * MESSAGES + index];
}
