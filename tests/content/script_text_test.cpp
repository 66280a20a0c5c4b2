// Reading and linting single script commands the way the field scene reads them.
#include "tools/dbtool/script_text.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "game/field/event_command_table.h"

namespace {

// Exercises the script helpers on short literal commands: keyword lookup, tag and choice reading,
// condition checking and the lint of a whole command. The first test ties the helper's keyword
// list to the game's command table, order included. Accepted and rejected inputs stand in separate
// tables, and each rejected one is paired with a fragment of the expected message, so the wording
// around it may vary.
TEST(ScriptKeywords, AreTheGamesOwnInItsOrderAndNoneShadowsAnother) {
    const auto& keywords = dbtool::scriptKeywords();
    std::vector<std::string_view> game;
    for (const auto& command : game::eventCommandTable()) {
        game.push_back(command.keyword);
    }
    EXPECT_EQ(keywords, game);
    for (const auto a : keywords) {
        // The closing colon keeps keywords apart: without it "#ジャンプ" would be a prefix of
        // "#ジャンプボタン".
        EXPECT_EQ(a.back(), ':') << a;
        for (const auto b : keywords) {
            if (a != b) {
                // substr stops at the end of b, so a longer keyword simply compares unequal.
                EXPECT_NE(b.substr(0, a.size()), a) << a << " is a prefix of " << b;
            }
        }
    }
    EXPECT_EQ(dbtool::keywordOf("#ジャンプボタン:\n跳过:6"), "#ジャンプボタン:");
    EXPECT_EQ(dbtool::keywordOf("#ジャンプ:99"), "#ジャンプ:");
    // A full-width ＃ or a missing colon gives an empty result, not a near match.
    EXPECT_EQ(dbtool::keywordOf("＃メッセージ:"), "");
    EXPECT_EQ(dbtool::keywordOf("#メッセージ"), "");
}

TEST(TagValue, TakesTheFirstOccurrenceUpToTheLineEndTrimmed) {
    // "x:" occurs twice: the earlier "x: -1 " wins and loses the blanks on both sides. An absent
    // tag reads as an empty string.
    const std::string text = "#移動:相対\n誰:PLAYER\nx: -1 \ny:0\nx:5";
    EXPECT_EQ(dbtool::tagValue(text, "#移動:"), "相対");
    EXPECT_EQ(dbtool::tagValue(text, "x:"), "-1");
    EXPECT_EQ(dbtool::tagValue(text, "y:"), "0");
    EXPECT_EQ(dbtool::tagValue(text, "時間:"), "");
}

TEST(ReadChoices, StopsAtTheFirstLineWithoutALabelAndKeepsEmptyTargets) {
    // The keyword line is not a choice. ":9" has no label and ends the reading, so the well-formed
    // "不读:3" after it is left out.
    const auto choices = dbtool::readChoices("#選択肢:\n我会小心的:\n再说一遍:2\n:9\n不读:3");
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].label, "我会小心的");
    EXPECT_EQ(choices[0].target, "");
    EXPECT_EQ(choices[1].label, "再说一遍");
    EXPECT_EQ(choices[1].target, "2");
}

TEST(ConditionProblem, AcceptsEveryKindOfTheSample) {
    for (const char* condition :
         {"フラグ:opening==1", "装備:2==はい", "スキル上:1>=1", "スキル下:弹>=1",
          "アイテム:古老的钥匙>=1", "パーティ:人数>=3", "パーティ:キャラクター!=1", "お金:お金<100",
          "お金:レアお金>0", "課金:金額<1", "周回:回数>=1", "クリア:回数>=1", "乱数:[1-100]<=30"}) {
        EXPECT_EQ(dbtool::conditionProblem(condition), std::nullopt) << condition;
    }
}

TEST(ConditionProblem, RejectsWhatTheGameReadsAsFalse) {
    // The two blank cases put the space on either side of the operator. "装備:5==はい" fails on its
    // number alone, as "装備:2==はい" is accepted above.
    const std::pair<const char*, const char*> cases[] = {
        {"フラグopening==1", "has no kind"},
        {"旗:opening==1", "unknown kind"},
        {"フラグ:opening", "has no operator"},
        {"フラグ:==1", "lacks an operand"},
        {"フラグ:opening==", "lacks an operand"},
        {"フラグ:opening ==1", "blank next to =="},
        {"お金:お金< 100", "blank next to <"},
        {"パーティ:人員>=3", "not something パーティ compares"},
        {"装備:5==はい", "not something 装備 compares"},
        {"乱数:1-100<=30", "the range must be [a-b]"},
    };
    for (const auto& [condition, reported] : cases) {
        const auto problem = dbtool::conditionProblem(condition);
        ASSERT_TRUE(problem.has_value()) << condition;
        EXPECT_NE(problem->find(reported), std::string::npos) << *problem;
    }
}

TEST(LintCommand, AcceptsWellFormedCommands) {
    // A second "#" line inside one text, as in the jump and gacha samples, passes the lint, and so
    // does a keyword with nothing after it.
    for (const char* command :
         {"#メッセージ:\n＊「你好。\n　再见。", "#メッセージ:1.5\n＊「愚蠢的人类！",
          "#選択肢:\n愿意:10\n不愿意:8", "#ジャンプ:13\n条件:乱数:[1-100]<=30\n#ジャンプ:15",
          "#ガチャ:100\n1:70\n#フラグ:\ngacha_used:1", "#引き継ぎ:", "#LINE:\n好听的歌！"}) {
        EXPECT_TRUE(dbtool::lintCommand(command).empty()) << command;
    }
}

TEST(LintCommand, ReportsFaultsTheGameWouldSilentlyAccept) {
    // In the choice sample "不愿意" comes before "愿意", so a search from the start for the shorter
    // label would meet it inside the longer one. The accepted sample above lists the two the other
    // way round.
    const std::pair<const char*, const char*> cases[] = {
        {"#メッセージ:\n你好\r", "CR byte"},
        {"#メッセージ:\n你好\n", "ends with a line break"},
        {"メッセージ:\n你好", "does not begin with a keyword"},
        {"#メッセージ: 1.5\n你好", "blank after the colon"},
        {"#お金増減:300 ", "trailing blank"},
        {"#Twitter:好听\n的歌", "#Twitter: must end its line"},
        {"#選択肢:\n不愿意:8\n愿意:10", "\"愿意\" is the tail of an earlier label"},
        {"#ジャンプ:3\n条件:", "empty condition line"},
        {"#ジャンプ:3\n条件:フラグ:a == 1", "blank next to =="},
    };
    for (const auto& [command, reported] : cases) {
        const auto problems = dbtool::lintCommand(command);
        // One command may yield several problems, so they are joined and the fragment may stand in
        // any of them. If nothing is reported, the text is empty and the search fails.
        std::string all;
        for (const auto& p : problems) {
            all += p + "\n";
        }
        EXPECT_NE(all.find(reported), std::string::npos) << command << "\n" << all;
    }
}

}  // namespace
