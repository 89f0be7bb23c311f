// The message table: texts at the indices the game shows them by, and the
// title's credits line.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "world/messages.h"

namespace {

// What a line of the 320-pixel screen holds: 40 characters of the small
// font, 20 of the big one, which the deaths, the menus, the prompts, the
// titles and the story captions use. A longer text would be cut.
TEST(Messages, EveryTextFitsTheScreenInItsFont) {
    for (int i = 0; i < MESSAGES; i++) {
        if (i == MSG_CREDITS) continue;
        EXPECT_LE(strlen(messageText(i)), 40u) << messageText(i);
    }
    const Message big[] = {
        MSG_IMPALED,      MSG_FELL,          MSG_SMASHED,        MSG_BLOWN_UP,     MSG_BY_MASKY,
        MSG_BY_BEETLE,    MSG_BY_WINGEDEYE,  MSG_BY_ACIDFISH,    MSG_BY_SKULL,     MSG_TIME_UP,
        MSG_DROWNED,      MSG_PAUSE,         MSG_SUICIDE,        MSG_GO_ON,        MSG_EXIT,
        MSG_RUN,          MSG_FORGOT_RINGS,  MSG_PRESS_START,    MSG_NEW_GAME,     MSG_CONTINUE_GAME,
        MSG_HISCORES,     MSG_OPTIONS,       MSG_ENTER_NAME,     MSG_SURE_TO_QUIT, MSG_CONGRATULATIONS,
        MSG_NEXT_STAGE,   MSG_COMING_UP,     MSG_GAME_OVER,      MSG_CONTINUE,     MSG_NOTICE_TITLE,
        MSG_WARNING_TITLE, MSG_YOU_ARE_SAFE, MSG_THE_END,        MSG_HAPPILY_TOGETHER, MSG_SUDDENLY,
        MSG_RINGS_OR_SHE_DIES,
    };
    for (Message m : big) {
        EXPECT_GT(strlen(messageText(m)), 0u) << m;
        EXPECT_LE(strlen(messageText(m)), 20u) << messageText(m);
    }
}

TEST(Messages, OnlyTheFirstLanguageHoldsTexts) {
    for (int i = MESSAGES; i < LANGUAGES * MESSAGES; i++) EXPECT_STREQ(translation[i], "") << i;
    EXPECT_STREQ(messageText(-1), "");
    EXPECT_STREQ(messageText(MESSAGES), "");
}

TEST(Messages, TheCreditsLineIsFramedBySpacesAndUpperCase) {
    const std::string credits = messageText(MSG_CREDITS);
    ASSERT_EQ(credits.size(), 1007u);
    EXPECT_EQ(credits.find_first_not_of(' '), 40u);
    EXPECT_EQ(credits.find_last_not_of(' '), 1007u - 41u);
    EXPECT_NE(credits.find("THE GLIMB 3 TEAM"), std::string::npos);
    for (char c : credits) EXPECT_FALSE(islower(static_cast<unsigned char>(c))) << c;
}

}  // namespace
