/*
 * Pins down the small text helpers that pick tagged values out of strings, cut, replace and split
 * them, read integers and format dates. They are static functions from text to text, so these
 * tests need no running game; the date test alone fixes a clock first. Most cases are there for
 * the edges: missing tags, empty delimiters, blanks, repeated separators and numbers too large for
 * an int.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/common_function.h"
#include "tests/core/pinned_sources.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

TEST(TagValue, FirstOccurrenceTrimmedOfAsciiSpacesOnly) {
    struct Case {
        const char* text;
        const char* start;
        const char* end;
        const char* expected;
    };
    // The value runs from the end of the first start tag to the next end mark, then loses its
    // outer spaces: in "値: 12 \n次: 3" that is " 12 ", so "12". A missing end mark means the rest
    // of the text, but an empty one matches at once and gives "". In the bracketed list the start
    // tag takes in the first comma, so the search for the end finds the second one.
    const Case cases[] = {
        {"値: 12", "値:", "\n", "12"},
        {"値: 12 \n次: 3", "値:", "\n", "12"},
        {"値:1\n値:2\n", "値:", "\n", "1"},  // only the first occurrence counts
        {"#メッセージ: こんにちは\n#待機:", "#メッセージ:", "\n", "こんにちは"},
        {"abc", "値:", "\n", ""},                // missing tag
        {"a", "abc", "\n", ""},                  // text shorter than the tag
        {"a: b c", "a:", "\n", "b c"},           // no end mark: to the end of the text
        {"a:b", "a:", "", ""},                   // empty end mark
        {"  x  \ny", "", "\n", "x"},             // empty start matches at the beginning
        {"値:\t12\t\n", "値:", "\n", "\t12\t"},  // tabs are not blanks
        {"値:　12　\n", "値:", "\n", "　12　"},  // nor is the full-width space
        {"値:   \n", "値:", "\n", ""},
        {"[ 10 , 20 , 30 ]", "[ 10 ,", ",", "20"},  // a longer start reaches the next value
        {"k:a]b]", "k:", "]", "a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonFunction::getTagValue(c.text, c.start, c.end), c.expected)
            << "text '" << c.text << "' start '" << c.start << "'";
    }
    // With the third argument left out, the value ends at the line break.
    EXPECT_EQ(CommonFunction::getTagValue("値: 1 \n値: 2", "値:"), "1");
}

TEST(TextCuts, DelimiterCutAndErasingAroundATag) {
    EXPECT_EQ(CommonFunction::getDelimiterCutValue("bgm.m4a", "."), "bgm");
    EXPECT_EQ(CommonFunction::getDelimiterCutValue("bgm", "."), "bgm");
    // Cut first, then trimmed: " a b " is what stands before the first dot, and the space inside
    // it stays.
    EXPECT_EQ(CommonFunction::getDelimiterCutValue(" a b .x.y", "."), "a b");
    EXPECT_EQ(CommonFunction::getDelimiterCutValue("a,b.c", ".,"), "a");  // any one character
    EXPECT_EQ(CommonFunction::getDelimiterCutValue(" x ", ""), "x");
    EXPECT_EQ(CommonFunction::getDelimiterCutValue("", "."), "");

    // Both work from the first match: one keeps what stands before the tag, the other what follows
    // it, so "b:c" still holds a colon. Unlike the delimiters above, the tag is matched as a
    // whole, and nothing is trimmed, as the kept line break in the last case shows.
    EXPECT_EQ(CommonFunction::eraseTagRight("a:b:c", ":"), "a");
    EXPECT_EQ(CommonFunction::eraseTagLeft("a:b:c", ":"), "b:c");
    EXPECT_EQ(CommonFunction::eraseTagRight("a:b", "#"), "a:b");
    EXPECT_EQ(CommonFunction::eraseTagLeft("a:b", "#"), "a:b");
    EXPECT_EQ(CommonFunction::eraseTagLeft("ab", "abc"), "ab");  // tag longer than text
    EXPECT_EQ(CommonFunction::eraseTagLeft("負け:3\n", "負け:"), "3\n");
}

TEST(TextCuts, ReplaceEveryOccurrenceOnce) {
    EXPECT_EQ(CommonFunction::replaceString("a*b*c", "*", "%"), "a%b%c");
    // The search goes on behind the inserted text. Starting again inside it would find a new "a"
    // each time and never end.
    EXPECT_EQ(CommonFunction::replaceString("aa", "a", "aa"), "aaaa");  // not replaced again
    EXPECT_EQ(CommonFunction::replaceString("一\n二\n", "\n", " "), "一 二 ");
    EXPECT_EQ(CommonFunction::replaceString("abc", "x", "y"), "abc");
    // An empty search text would match at every position, so the input comes back unchanged.
    EXPECT_EQ(CommonFunction::replaceString("abc", "", "y"), "abc");
}

TEST(Splitting, DropsEmptyPiecesAndKeepsBlanks) {
    // The text splits into "1", "", "2" and "", and the two empty pieces are dropped. A caller
    // therefore cannot count on a piece's index when fields may be empty.
    EXPECT_EQ(CommonFunction::convertStringToVectorString("1,,2,", ","), (Strings{"1", "2"}));
    EXPECT_EQ(CommonFunction::convertStringToVectorString("", ","), Strings{});
    EXPECT_EQ(CommonFunction::convertStringToVectorString(",,,", ","), Strings{});
    EXPECT_EQ(CommonFunction::convertStringToVectorString("a, b", ","), (Strings{"a", " b"}));
    EXPECT_EQ(CommonFunction::convertStringToVectorString("abc", ","), Strings{"abc"});
    // An empty delimiter splits nothing: the whole text is the single piece.
    EXPECT_EQ(CommonFunction::convertStringToVectorString("abc", ""), Strings{"abc"});
    EXPECT_EQ(CommonFunction::convertStringToVectorStringFromNewLine("一行\n\n二行\n"),
              (Strings{"一行", "二行"}));
    // The separator here is "##:##". It stands twice in a row, and the empty piece between the two
    // is dropped.
    EXPECT_EQ(CommonFunction::convertStringToVectorStringFromOrgFormat("rare:1##:####:##no:0"),
              (Strings{"rare:1", "no:0"}));
}

TEST(Splitting, IntegersReadAsAtoi) {
    using Ints = std::vector<int>;
    // Text that is no number still takes its place as 0, while an empty piece, as in ",," below,
    // disappears.
    EXPECT_EQ(CommonFunction::convertStringToVectorInt("3,x,5"), (Ints{3, 0, 5}));
    EXPECT_EQ(CommonFunction::convertStringToVectorInt(" 7,8abc,,-4"), (Ints{7, 8, -4}));
    EXPECT_EQ(CommonFunction::convertStringToVectorInt(""), Ints{});
    // Past either end of int a number is held at that end.
    EXPECT_EQ(CommonFunction::convertStringToVectorInt("99999999999,-99999999999,2147483647"),
              (Ints{2147483647, -2147483647 - 1, 2147483647}));
    EXPECT_EQ(CommonFunction::convertStringToInt(" -12x"), -12);
}

TEST(ShareText, KeepsOneLineEndAndFlattensTheDescription) {
    // The line break after the title is the one that stays. Those in the description become
    // spaces, including the last, which leaves a space at the end.
    EXPECT_EQ(CommonFunction::convertSnsMessageFormat("勇者", "火球", "第一行\n第二行\n"),
              "勇者的 技能！【火球】\n第一行 第二行 ");
}

TEST(Dates, LocalDateFollowsTheClockZone) {
    constexpr int64_t kNewYearsEveUtc20h = 1514750400;  // 2017-12-31 20:00:00 UTC
    struct Case {
        int64_t epoch;
        int offset;
        const char* date;
        const char* dateTime;
    };
    // Offsets are in seconds. 20:00 UTC plus 9 hours is 05:00 the next day, here also the next
    // month and year, and minus 5 hours is 15:00 the same day. The last case adds 3 days, 9
    // minutes and 7 seconds to show that single digits are padded with a zero.
    const Case cases[] = {
        {kNewYearsEveUtc20h, 9 * 3600, "2018-01-01", "2018-01-01 05:00:00"},
        {kNewYearsEveUtc20h, -5 * 3600, "2017-12-31", "2017-12-31 15:00:00"},
        {kNewYearsEveUtc20h + 3 * 86400 + 9 * 60 + 7, 0, "2018-01-03", "2018-01-03 20:09:07"},
    };
    for (const auto& c : cases) {
        // Made inside the loop, so each case has its own clock, which is gone before the next one
        // is set.
        PinnedClock clock(c.epoch, c.offset);
        EXPECT_EQ(CommonFunction::convertTimeToLoginFormatStr(), c.date);
        EXPECT_EQ(CommonFunction::convertTimeToDateTimeFormatStr(), c.dateTime);
    }
}

}  // namespace
}  // namespace game
