// The message table: texts at the indices the game shows them by, and the
// title's credits line.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "world/messages.h"

namespace {

TEST(Messages, TextsSitAtTheirIndices) {
    struct Case {
        int index;
        const char* text;
    };
    const Case cases[] = {
        {0, "IMPALED TO DEATH"}, {1, "FELL TO DEATH"},     {3, "BLOWN UP"},   {8, "KILLED BY SKULL"},
        {9, " HURRY:"},          {12, "SUICIDE"},          {17, "GO TO PAUSE MODE AND SUICIDE"},
        {24, "NOT AVAILABLE"},   {26, "PRESS START KEY"},  {32, "PRESS PAUSE KEY"}, {36, "PRESS PAUSE BUTTON"},
        {38, "SFX VOLUME"},      {39, ""},                 {48, "RESET TO DEFAULT"}, {52, "TIME UP"},
        {53, "DROWNED"},         {56, "ANY POSSIBLE HISCORE ENTRY WILL BE LOST"}, {61, "COMING UP"},
        {66, "RINGS OR SHE DIES"}, {69, "CONTINUE?"},      {79, "HOMEPAGES."}, {80, "PRESS UP TO GO ON"},
        {82, ""},                {88, "YOU HAVE BEEN WARNED!"},
    };
    ASSERT_EQ(lang_id, 0);
    for (const Case& k : cases) {
        EXPECT_STREQ(translation[k.index], k.text) << k.index;
        EXPECT_STREQ(messageText(k.index), k.text) << k.index;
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
