/*
 * Pins down the pure text steps behind a message: cutting a body into pages, splitting a string
 * into characters to type, and taking the command's header off. No game is started; plain strings
 * go in and results are compared.
 */
#include "game/field/message_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace mt = game::message_text;
using Pages = std::vector<std::string>;

TEST(MessageText, PagesHoldThreeLinesAndDropEmptyOnes) {
    struct Case {
        const char* body;
        Pages pages;
    };
    // In the fourth case six empty lines lie between 三 and 四. They fill two whole pages, which are
    // dropped, so 四 opens the second page.
    const Case cases[] = {
        {"一\n二\n三\n四", {"一\n二\n三", "四"}},
        {"一\n二\n三", {"一\n二\n三"}},
        {"一\n二\n三\n", {"一\n二\n三"}},
        {"一\n二\n三\n\n\n\n\n\n\n四\n五", {"一\n二\n三", "四\n五"}},
        {"\n\n\n\n\n\n", {}},
        {"", {}},
        {"一\n\n二", {"一\n\n二"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mt::cutPages(c.body), c.pages) << c.body;
    }
    // The explicit length carries the zero byte into the string; the text ends there, so nothing
    // after 二 reaches a page.
    EXPECT_EQ(mt::cutPages(std::string("一\n二\0三\n四", 14)), Pages{"一\n二"});
}

TEST(MessageText, CharactersAreAsciiControlOrThreeBytes) {
    EXPECT_EQ(mt::splitCharacters("a 勇者\n!\r"),
              (std::vector<std::string>{"a", " ", "勇", "者", "\n", "!", "\r"}));
    // A cut multi-byte character at the end is clamped, never read past.
    EXPECT_EQ(mt::splitCharacters(std::string("x\xe5\x8b", 3)),
              (std::vector<std::string>{"x", "\xe5\x8b"}));
    EXPECT_TRUE(mt::splitCharacters("").empty());
}

TEST(MessageText, TheHeaderIsDroppedByItsLength) {
    const std::string keyword = "#メッセージ:";
    EXPECT_EQ(mt::removeHeader(keyword + "\n你好", keyword, ""), "你好");
    EXPECT_EQ(mt::removeHeader(keyword + "2\n你好", keyword, "2"), "你好");
    // Blanks before the value count against the length: what they cover stays.
    EXPECT_EQ(mt::removeHeader(keyword + "  2\n你好", keyword, "2"), "2\n你好");
    EXPECT_EQ(mt::removeHeader(keyword, keyword, ""), "");
    // The header's length runs past the end of the text here, which must give an empty result.
    EXPECT_EQ(mt::removeHeader(keyword, keyword, "123"), "");
}

}  // namespace
