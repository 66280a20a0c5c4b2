/*
 * Checks how a won battle hands out what its beaten enemies drop. The shared helper writes chosen
 * drop texts into the enemies, runs the win to the end of the experience count and sets the phase
 * to 3, the one in which enemyDrops() pays. That call changes currency and inventory at once,
 * while the pages telling of it wait for taps. The last test lets the battle leave without a page
 * and then reads the character table of the working save.
 */
#include <string>

#include "tests/battle/battle_win_fixture.h"
#include "tests/support/picture_checks.h"

namespace battletest {
namespace {

using game::Battle;

class BattleWinDropsTest : public BattleWinTest {
  protected:
    // Group 3 (four enemies) won and counted, with the level-up step done.
    Battle* wonWithDrops(const std::vector<std::string>& drops) {
        Battle* b = beginBattle(3);
        if (!b) {
            return nullptr;
        }
        // k counts enemies alone, so drops[0] belongs to the first enemy whatever the party size.
        // Enemies past the end of the list get an empty text in place of their own drop.
        size_t k = 0;
        for (auto& c : b->characters) {
            if (c.is_enemy) {
                c.drop_detail = k < drops.size() ? drops[k] : "";
                ++k;
            }
        }
        winAndCount(b);
        b->resultPhase = 3;  // as after the level-up windows
        return b;
    }
};

TEST_F(BattleWinDropsTest, CurrencyOfSeveralEnemiesMakesOnePageWithTheSumInFullWidth) {
    game().rare_money = 5;
    Battle* b = wonWithDrops({"稀有货币:[3]:100", "稀有货币:[4]:100"});
    ASSERT_NE(b, nullptr);
    b->enemyDrops();
    EXPECT_EQ(b->resultPhase, 4);
    // 5 owned plus 3 and 4 from the two enemies; the page names only the gain of 7.
    EXPECT_EQ(game().rare_money, 12);
    EXPECT_EQ(messageLines(b).rfind("这是！dure！\n７个\n入手！", 0), 0u) << messageLines(b);
    EXPECT_TRUE(b->messages.empty());
    EXPECT_TRUE(b->isInputWaitMessageWindow);
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "battle_win_dure_page.png",
                                                    {"这是！dure！", "７个", "入手！"}));
    tapScreen();  // the last page read: the battle leaves
    EXPECT_EQ(b->resultPhase, 101);
}

TEST_F(BattleWinDropsTest, ItemsAndCapsulesComeInEnemyOrderAndARunawayGivesNothing) {
    Battle* b = wonWithDrops({"道具:[12]:100", "技能:[2,5]:100", "道具:[6]:100", "道具:[4]:100"});
    ASSERT_NE(b, nullptr);
    for (auto& c : b->characters) {
        if (c.is_enemy && c.position == 3) {
            c.is_ran_away = true;  // its item 6 stays behind
        }
    }
    const auto qty = [&](int no) {
        for (const auto& item : game().item_list) {
            if (item.no == no) {
                return item.qty;
            }
        }
        return 0;
    };
    // Taken before the drops, so the checks hold whatever the new game's inventory already
    // contains.
    const int item12 = qty(12);
    const int item6 = qty(6);
    const int item4 = qty(4);
    b->enemyDrops();
    EXPECT_EQ(qty(12), item12 + 1);
    EXPECT_EQ(qty(6), item6);
    EXPECT_EQ(qty(4), item4 + 1);
    // Three pages in all: the one shown and two waiting. Both items come first, and the capsule
    // follows them although the second enemy dropped it.
    ASSERT_EQ(b->messages.size(), 2u);  // item 12 is on screen
    EXPECT_EQ(messageLines(b).rfind("找到了道具！\n", 0), 0u);
    EXPECT_EQ(b->messages[0].rfind("找到了道具！\n", 0), 0u);
    EXPECT_EQ(b->messages[1].rfind("地上有技能扭蛋！\n", 0), 0u);
    EXPECT_EQ(b->messages[1].substr(b->messages[1].rfind('\n')), "\n入手！");
}

TEST_F(BattleWinDropsTest, CurrencyAtItsCapStaysThereAndThePageIsStillShown) {
    game().rare_money = 999999999;
    Battle* b = wonWithDrops({"稀有货币:[10]:100"});
    ASSERT_NE(b, nullptr);
    b->enemyDrops();
    // The 10 units are lost at the cap, yet the page still names the full amount.
    EXPECT_EQ(game().rare_money, 999999999);
    EXPECT_EQ(messageLines(b).rfind("这是！dure！\n１０个\n入手！", 0), 0u);
}

TEST_F(BattleWinDropsTest, DropsAreHandedOutOnlyOnceAndOnlyAfterTheLevelUpStep) {
    Battle* b = wonWithDrops({"稀有货币:[3]:100"});
    ASSERT_NE(b, nullptr);
    const int before = game().rare_money;
    b->resultPhase = 2;
    b->enemyDrops();
    EXPECT_EQ(game().rare_money, before);
    b->resultPhase = 3;
    // The first call pays and moves the phase on from 3, so the second finds nothing to do: the
    // gain is 3, not 6.
    b->enemyDrops();
    b->enemyDrops();
    EXPECT_EQ(game().rare_money, before + 3);
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

// After the results the beaten enemies are known; a recruitable one is offered again however its
// row was marked, and one that ran away stays unknown.
TEST_F(BattleWinDropsTest, BeatenEnemiesAreRegisteredWhenTheResultsLeave) {
    const auto row = [&](int no) {
        const auto rows = host.queryWorkingSave(
            "SELECT is_possible_party FROM table_character WHERE no = " + std::to_string(no));
        return rows.empty() ? std::string("none") : rows[0][0];
    };
    for (int round = 0; round < 2; ++round) {
        // With every drop text empty no page waits for a tap, so stepping frames is enough for the
        // battle to leave.
        Battle* b = wonWithDrops({});
        ASSERT_NE(b, nullptr);
        for (auto& c : b->characters) {
            if (c.is_enemy && c.no == 13) {
                c.is_ran_away = true;
            }
        }
        b->enemyDrops();
        ASSERT_TRUE(host.stepUntil([&] { return leftForField(); }, 600));
        EXPECT_EQ(row(10), "0") << round;
        EXPECT_EQ(row(12), "1") << round;
        EXPECT_EQ(row(13), "none") << round;
        game::CommonFunction::setIsPossibleParty(12, false);  // taken, then let go
        newGame();
    }
}

}  // namespace
}  // namespace battletest
