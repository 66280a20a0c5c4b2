#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/title/name_input_window.h"

namespace game {
namespace {

struct NameCase {
    const char* typed;
    const char* kept;
};

// Test names show the typed text rather than the bytes of the case.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << '"' << c.typed << '"';
}

// What the filter makes of a typed name; "" is what the window then replaces by "修马".
class NameRules : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameRules, FilterKeepsOnlyWholeAllowedFullWidthCharacters) {
    EXPECT_EQ(NameInputWindow::getDecentNameString(GetParam().typed), GetParam().kept)
        << "typed: " << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NameRules,
    ::testing::Values(
        // Half width becomes full width, with the table's own exceptions.
        NameCase{"abc", "ａｂｃ"}, NameCase{"ABC-1", "ＡＢＣー１"}, NameCase{"[x]", "【ｘ】"},
        NameCase{"\"'", "”’"}, NameCase{"\\`{|}", "＼｀｛｜｝"}, NameCase{"¥•", "￥・"},
        // A voiced half-width kana becomes two characters.
        NameCase{"ｶﾞ", "カ゛"}, NameCase{"ﾊﾟﾝ", "ハ゜ン"},
        // Kana pass, Chinese characters and other symbols are dropped one by one.
        NameCase{"あ汉い", "あい"}, NameCase{"汉字", ""}, NameCase{"ゆうしゃ", "ゆうしゃ"},
        NameCase{"あ★い", "あ★い"}, NameCase{"あ♡い", "あい"},
        // A full-width space is a three-byte character that is not allowed.
        NameCase{"あ　い", "あい"},
        // One stray byte length rejects the whole name: a space, "~", an emoji (4 bytes),
        // a two-byte letter.
        NameCase{"a b", ""}, NameCase{" あい", ""}, NameCase{"あ~", ""}, NameCase{"あ😀", ""},
        NameCase{"é", ""},
        // At most eight characters survive, counted after widening.
        NameCase{"あいうえおかきくけ", "あいうえおかきく"},
        NameCase{"ｶﾞｷﾞｸﾞｹﾞｺﾞ", "カ゛キ゛ク゛ケ゛"}, NameCase{"", ""}));

TEST(NameRules, ReplaceResumesAfterEachInsertedReplacement) {
    // A replacement that contains what it replaces is not replaced again.
    EXPECT_EQ(NameInputWindow::replaceStr("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(NameInputWindow::replaceStr("abab", "ab", "b"), "bb");
    EXPECT_EQ(NameInputWindow::replaceStr("xyz", "", "q"), "xyz");
}

TEST(NameRules, ExclusionCutsInThreeBytePieces) {
    EXPECT_EQ(NameInputWindow::exclusionKanji("あい"), "あい");
    // "ab" + "c" is no allowed piece: ASCII never survives this step on its own.
    EXPECT_EQ(NameInputWindow::exclusionKanji("abc"), "");
    EXPECT_EQ(NameInputWindow::exclusionKanji("あa"), "");
}

}  // namespace
}  // namespace game
