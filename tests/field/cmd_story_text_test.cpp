/*
 * Feeds tables of script text to the parsing functions and compares the pieces they return,
 * without booting a map. A telop body is first cut into pages of three lines, and a page is then
 * read line by line. Choices, jump targets and the timed telop's header are read by functions of
 * their own, whose defaults for absent or unreadable parts are fixed here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/story_text.h"

namespace {

using game::story_text::Choice;
using Pages = std::vector<std::string>;

TEST(StoryText, TelopPagesKeepTheirLastPieceEvenWhenEmpty) {
    // Every third line break ends a page and is dropped, while the other breaks stay in the text.
    // In "a\n\n\n\nb" the third break is the cut, so the first page keeps two breaks and the
    // second starts with the fourth.
    const struct {
        std::string body;
        Pages pages;
    } cases[] = {
        {"a\nb\nc\nd", {"a\nb\nc", "d"}},
        {"a\nb\nc\n", {"a\nb\nc", ""}},
        {"a\nb\nc", {"a\nb\nc"}},
        {"a\n\n\n\nb", {"a\n\n", "\nb"}},
        {"", {""}},
        {"1\n2\n3\n4\n5\n6\n7", {"1\n2\n3", "4\n5\n6", "7"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::story_text::telopPages(c.body), c.pages) << c.body;
    }
}

TEST(StoryText, TelopLinesAreTrimmedAndBlankLinesShowAFullWidthSpace) {
    const struct {
        std::string page;
        std::vector<std::string> lines;
    } cases[] = {
        {"  甲 \n乙\n丙", {"甲", "乙", "丙"}},
        {"同\n同\n别", {"同", "同", "别"}},  // equal lines are still two lines
        {"只有一行", {"只有一行", "　", "　"}},
        {"\n \n", {"　", "　", "　"}},
        {"", {"　", "　", "　"}},
    };
    for (const auto& c : cases) {
        // All three lines are asked for even when the page has fewer, so an index past the last
        // line must give the full-width space too.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(game::story_text::telopLine(c.page, i), c.lines[size_t(i)])
                << c.page << " line " << i;
        }
    }
}

TEST(StoryText, ChoicesStopAtTheFirstLineWithoutALabelAndTakeTheFirstMatchingKey) {
    const auto read = [](const std::string& text) {
        std::vector<std::string> flat;
        for (const Choice& c : game::story_text::readChoices(text)) {
            flat.push_back(c.label + "=" + c.target);
        }
        return flat;
    };
    using Flat = std::vector<std::string>;
    EXPECT_EQ(read("#選択肢:\n攻击型:14\n防御型:16\n均衡型:18"),
              (Flat{"攻击型=14", "防御型=16", "均衡型=18"}));
    EXPECT_EQ(read("#選択肢:\n 是: 3,NEXT \n否:"), (Flat{"是=3,NEXT", "否="}));
    // The key is the trimmed label with ":": a blank before the colon leaves no target.
    EXPECT_EQ(read("#選択肢:\n是 :3"), (Flat{"是="}));
    // "愿意:" also occurs inside "不愿意:": written first it keeps its own target.
    EXPECT_EQ(read("#選択肢:\n愿意:10\n不愿意:8"), (Flat{"愿意=10", "不愿意=8"}));
    // The search for "愿意:" first meets it inside "不愿意:8", so the second choice takes 8 and its own
    // 10 is not read.
    EXPECT_EQ(read("#選択肢:\n不愿意:8\n愿意:10"), (Flat{"不愿意=8", "愿意=8"}));
    EXPECT_EQ(read("#選択肢:\n甲:1\n\n乙:2"), (Flat{"甲=1"}));
    EXPECT_EQ(read("#選択肢:\n甲:1\n:2\n乙:3"), (Flat{"甲=1"}));
    EXPECT_EQ(read("#選択肢:\n没有冒号\n乙:3"), Flat{});
    EXPECT_EQ(read("#選択肢:"), Flat{});
}

TEST(StoryText, JumpTargetsSplitAtTheFirstComma) {
    const struct {
        std::string target;
        int number;
        std::string selector;
    } cases[] = {
        {"3,NEXT", 3, "NEXT"}, {"3, PREV ", 3, "PREV"}, {"12,9002", 12, "9002"}, {"0", 0, ""},
        {"", 0, ""},           {"x,1,2", 0, "1,2"},
    };
    for (const auto& c : cases) {
        // A part that is not a number reads as 0, and commas after the first belong to the
        // selector: "x,1,2" gives 0 and "1,2".
        const auto jump = game::story_text::readJumpTarget(c.target);
        EXPECT_EQ(jump.commandNumber, c.number) << c.target;
        EXPECT_EQ(jump.selector, c.selector) << c.target;
    }
}

TEST(StoryText, AutoTelopHeaderReadsDurationAndOpacity) {
    const std::string keyword = "#自動テロップ:";
    const struct {
        std::string line;
        double duration;
        int opacity;
    } cases[] = {
        {"0:128", 0, 128}, {"7.5:0", 7.5, 0}, {"3:", 3, 255}, {"abc:40", 0, 40}, {"4", 4, 255},
    };
    for (const auto& c : cases) {
        // An unreadable duration becomes 0 and an absent opacity 255, with or without the colon.
        // The header length covers the keyword and the line break, so cutting there leaves just
        // the body.
        const std::string text = keyword + c.line + "\n第一行";
        const auto header = game::story_text::readAutoTelopHeader(text, keyword);
        EXPECT_DOUBLE_EQ(header.duration, c.duration) << c.line;
        EXPECT_EQ(header.opacity, c.opacity) << c.line;
        EXPECT_EQ(text.substr(header.headerLength), "第一行") << c.line;
    }
    // With no line break after it, the header reaches to the end of the text.
    EXPECT_EQ(game::story_text::readAutoTelopHeader(keyword + "0:1", keyword).headerLength,
              (keyword + "0:1").size());
}

}  // namespace
