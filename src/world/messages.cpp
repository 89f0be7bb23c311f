// The game's texts. Language 0 holds every text at its index; the other
// three languages are empty. Indices without a text of their own hold "".
#include "world/messages.h"

#include <string_view>

namespace {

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

constexpr std::array<const char*, MESSAGES> ENGLISH = {
    "IMPALED TO DEATH",                         // 0
    "FELL TO DEATH",
    "SMASHED",
    "BLOWN UP",
    "STABBED BY MASKY",
    "STOPPED BY BEETLE",                        // 5
    "HIT BY WINGEDEYE",
    "EATEN BY ACIDFISH",
    "KILLED BY SKULL",
    " HURRY:",
    "OXYGEN:",                                  // 10
    "-PAUSE-",
    "SUICIDE",
    "GO ON",
    "EXIT",
    "GLIMB, RUN!",                              // 15
    "YOU FORGOT RINGS!",
    "GO TO PAUSE MODE AND SUICIDE",
    "PRESS START",
    "NEW GAME",
    "CONTINUE",                                 // 20
    "HISCORES",
    "OPTIONS",
    "PRESS START",
    "NOT AVAILABLE",
    "CONFIGURE KEYS",                           // 25
    "PRESS START KEY",
    "PRESS LEFT KEY",
    "PRESS RIGHT KEY",
    "PRESS UP KEY",
    "PRESS DOWN KEY",                           // 30
    "PRESS JUMP KEY",
    "PRESS PAUSE KEY",
    "CONFIGURE PAD",
    "PRESS START BUTTON",
    "PRESS JUMP BUTTON",                        // 35
    "PRESS PAUSE BUTTON",
    "MUSIC VOLUME",
    "SFX VOLUME",
    "", "", "", "", "", "", "", "", "",         // 39 to 47
    "RESET TO DEFAULT",                         // 48
    "BACK TO MENU",
    "ALREADY USED, CHOOSE ANOTHER ONE",         // 50
    "ENTER YOUR NAME:",
    "TIME UP",
    "DROWNED",
    "SURE TO QUIT?",
    "PRESS LEFT FOR YES, PRESS RIGHT FOR NO",   // 55
    "ANY POSSIBLE HISCORE ENTRY WILL BE LOST",
    "TIME BONUS",
    "LIFE BONUS",
    "CONGRATULATIONS",
    "NEXT STAGE",                               // 60
    "COMING UP",
    "YOU ARE SAFE!",
    "THE END!",
    "HAPPILY TOGETHER",
    "SUDDENLY...",                              // 65
    "RINGS OR SHE DIES",
    "SCORE",
    "GAME OVER!",
    "CONTINUE?",
    "CREDITS",                                  // 70
    "THIS PROJECT USES CODE OF",
    "THE FOLLOWING OPEN-SOURCE",
    "PROJECTS IN UNMODDED FORM:",
    "SDL, SDL MIXER, LIBMODPLUG",
    "AND ZLIB",                                 // 75
    "YOU CAN GET THE SOURCE CODE",
    "OF THE MENTIONED LIBRARIES",
    "BY VISITING THE RESPECTIVE",
    "HOMEPAGES.",
    "PRESS UP TO GO ON",                        // 80
    "ATTENTION",
    "",
    "THIS GAME IS SERIOUSLY HARD",
    "AND REQUIRES A FAST BRAIN",
    "ALONG WITH FAST FINGERS.",                 // 85
    "TAKE CARE OF YOURSELF AND",
    "YOUR PRECIOUS HARDWARE.",
    "YOU HAVE BEEN WARNED!",
    CREDITS,                                    // 89
};

constexpr std::array<const char*, LANGUAGES * MESSAGES> allLanguages() {
    std::array<const char*, LANGUAGES * MESSAGES> table{};
    for (int i = 0; i < LANGUAGES * MESSAGES; i++) table[i] = i < MESSAGES ? ENGLISH[i] : "";
    return table;
}

// Every entry is a text, and every text is upper case, as the fonts draw it.
constexpr bool allUpperCase(const std::array<const char*, MESSAGES>& texts) {
    for (const char* text : texts) {
        if (text == nullptr) return false;
        for (const char* c = text; *c; c++)
            if (*c >= 'a' && *c <= 'z') return false;
    }
    return true;
}
static_assert(allUpperCase(ENGLISH));

}  // namespace

constexpr std::array<const char*, LANGUAGES * MESSAGES> translation = allLanguages();
int lang_id = 0;

const char* messageText(int index) {
    if (index < 0 || index >= MESSAGES || lang_id < 0 || lang_id >= LANGUAGES) return "";
    return translation[lang_id * MESSAGES + index];
}
