/*
 * Drives the results of a finished battle and compares the battle's own characters, the party
 * records and the screen after each step. The battle starts with its turns switched off, is
 * declared won, lost or escaped, and then advances by taps. On a win resultPhase goes from 0
 * (panel sliding in) through 1 (count stopped by a tap) or straight to 2 (totals reached), then 3
 * (level-up windows), 4 (drop and capsule pages) and 101 (leaving). Steps with nothing to show are
 * passed over. A defeat or an escape goes from 0 to 101 directly.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/label.h"
#include "tests/battle/battle_win_fixture.h"
#include "tests/support/engine_harness.h"
#include "tests/support/picture_checks.h"
#include "tests/support/test_host.h"

namespace battletest {
namespace {

using game::Battle;

// Returns a pointer into the list itself, or null when nothing with that number is owned, so
// callers assert on it before reading qty. Look it up again after a step that may add capsules,
// because a growing list can move its entries.
const game::STRUCT_SKILL_DATA_TOP* ownedTop(const game::STRUCT_CURRENT_GAME_SET& g, int no) {
    for (const auto& top : g.skill_top_list) {
        if (top.no == no) {
            return &top;
        }
    }
    return nullptr;
}

// Gives an empty string for an item not in the list, so ask for the name after the drop has been
// paid.
std::string itemName(const game::STRUCT_CURRENT_GAME_SET& g, int no) {
    for (const auto& item : g.item_list) {
        if (item.no == no) {
            return item.name;
        }
    }
    return "";
}

// An item without an entry counts as 0, which lets a test take a baseline before the first one is
// found.
int itemQty(const game::STRUCT_CURRENT_GAME_SET& g, int no) {
    for (const auto& item : g.item_list) {
        if (item.no == no) {
            return item.qty;
        }
    }
    return 0;
}

// Over the experience gauge stands only the experience still needed ("19"): the gauge's own
// number ("0/19") stays hidden through the count, so nothing is drawn left of the needed one.
::testing::AssertionResult showsOnlyTheNeededExperience(const engine::PixelImage& picture,
                                                        Battle* b, int position) {
    engine::Node* panel = b->getChildByTag(Battle::kTagResultPanel);
    // Positions start at 1, as in the formation, and are added to the tag offset.
    engine::Node* need =
        panel ? panel->getChildByTag(Battle::kResultNumberTagOffset + position) : nullptr;
    if (!need) {
        return ::testing::AssertionFailure() << "no needed-experience number";
    }
    const engine::Rect box = testing_support::EngineHarness::worldBoundingBox(need);
    // Two digit widths to the left, over the rows both numbers would share.
    const engine::Rect left(box.getMinX() - 12, box.getMinY(), 11, box.size.height);
    // The commonest colour in the strip is taken as its background; pixels that differ from it
    // count as ink of another number.
    const auto under = testing_support::mostCommonColour(picture, left);
    const int ink = testing_support::pixelsStandingOut(picture, left, under.colour);
    if (ink > 0) {
        return ::testing::AssertionFailure() << ink << " pixels of another number left of it";
    }
    // An empty strip alone would also pass if no number were drawn at all, so the needed one must
    // be visible too.
    return testing_support::drawnAtItsPlace(picture, need);
}

TEST_F(BattleWinTest, TheSlimeGivesSevenExperienceAndFourMoneyAndTheHeroReachesLevelTwo) {
    game().money = 10;
    Battle* b = beginBattle(1);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(game().party[0].exp, 1);
    winAndCount(b);
    EXPECT_EQ(game().money, 14);
    // 1 + 7 = 8, which is 2^3 and so exactly the threshold of level 2.
    EXPECT_EQ(game().party[0].exp, 8);  // the shown experience has counted up
    EXPECT_EQ(b->characters[0].exp, 8);
    EXPECT_EQ(b->characters[0].lv, 2);
    EXPECT_NE(host.findLabel("GET EXP"), nullptr);
    EXPECT_GE(effectCount("level_up.m4a"), 1);
    game::Gauge* gauge = expGauge(b, 1);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->getCurrentValue(), 0);  // 8 - 2^3 of 27 - 8
    EXPECT_EQ(gauge->getMaxValue(), 19);

    // A copy, because the tap changes the character in place; the reference taken below shows the
    // values after it.
    const Battle::CHARACTER_DATA before = b->characters[0];
    fixRandom(99999);  // every point goes to agility (99 of 100), no drop succeeds
    tapScreen();
    EXPECT_EQ(b->resultPhase, 3);
    const Battle::CHARACTER_DATA& hero = b->characters[0];
    // One level brings 8 points. With the fixed draw they all land on agility, so the sum of the
    // other four must stay as it was.
    EXPECT_EQ(hero.agi, before.agi + 8);
    EXPECT_EQ(hero.atk + hero.def + hero.matk + hero.mdef,
              before.atk + before.def + before.matk + before.mdef);
    EXPECT_EQ(hero.max_hp, 2 + hero.def + hero.mdef);
    EXPECT_EQ(hero.max_mp, 2 + hero.atk + hero.matk);
    EXPECT_EQ(hero.battle_agi, hero.agi);
    EXPECT_EQ(hero.current_mp, hero.max_mp);  // full SP stays full at the new maximum
    engine::Node* panel = b->getCombatantNode(hero);
    ASSERT_NE(panel, nullptr);
    // The gauge in the hero's battle panel has to follow the new maximum as well, not just the
    // character's numbers.
    auto* spGauge = panel->getChildByTag<game::Gauge>(Battle::kTagPanelSpGauge);
    ASSERT_NE(spGauge, nullptr);
    EXPECT_EQ(spGauge->getCurrentValue(), hero.max_mp);
    EXPECT_EQ(spGauge->getMaxValue(), hero.max_mp);
    EXPECT_NE(host.findLabel("Lv. 2"), nullptr);
    EXPECT_NE(host.findLabel("敏捷: +8"), nullptr);
    EXPECT_NE(host.findLabel("攻击: +0"), nullptr);
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "battle_win_level_up.png",
                                                    {"LEVEL UP", "Lv. 2", "敏捷: +8"}));

    tapScreen();  // nothing dropped and no capsule: the battle leaves at once
    EXPECT_EQ(b->resultPhase, 101);
    host.stepUntil([&] { return leftForField(); }, 600);
    EXPECT_EQ(game().party[0].lv, 2);
    EXPECT_EQ(game().party[0].exp, 8);
    // Read from the party record once the battle has gone: the points must outlive it.
    EXPECT_EQ(game().party[0].agi, before.agi + 8);
}

TEST_F(BattleWinTest, OverEachGaugeStandsOnlyTheExperienceStillNeeded) {
    addMember(1);
    for (int i : {0, 1}) {
        game().party[i].lv = 2;
        game().party[i].exp = 8;  // 8 + 7 of 27: no level-up label over the gauge
    }
    Battle* b = beginBattle(1);
    ASSERT_NE(b, nullptr);
    winAndCount(b);
    // 8 + 7 = 15, so the gauge stands at 15 - 8 = 7 of 19 and the number over it is 27 - 15 = 12.
    ASSERT_EQ(expGauge(b, 1)->getCurrentValue(), 7);
    const engine::PixelImage picture = host.screenshot();
    testing_support::TestHost::keepPicture(picture, "battle_win_exp_numbers.png");
    for (int position : {1, 2}) {
        EXPECT_TRUE(showsOnlyTheNeededExperience(picture, b, position)) << position;
    }
}

TEST_F(BattleWinTest, TheBossRaisesTheHeroToLevelFiveWithTheCapsulesOfLevelsThreeAndFive) {
    game::STRUCT_STATUS_DATA& record = game().party[0];
    record.lv = 2;
    record.exp = 8;
    // Capsules up to level 2 count as given, which leaves those of levels 3 and 5 due on the way
    // up.
    record.lv_up_bonus = 2;
    const int rare = game().rare_money;
    const int money = game().money;
    const int item5 = itemQty(game(), 5);
    Battle* b = beginBattle(10);
    ASSERT_NE(b, nullptr);
    winAndCount(b);
    // 8 + 120 = 128 lies between 5^3 = 125 and 6^3 = 216, so three levels are gained in one count.
    EXPECT_EQ(b->characters[0].exp, 128);
    EXPECT_EQ(b->characters[0].lv, 5);
    EXPECT_EQ(game().money, money + 300);

    tapScreen();  // the level-up window
    // The tap that opens the window also hands out the capsules and moves the mark to the new
    // level; the pages about them come with the drops.
    EXPECT_EQ(record.lv_up_bonus, 5);
    ASSERT_NE(ownedTop(game(), 6), nullptr);
    ASSERT_NE(ownedTop(game(), 7), nullptr);
    EXPECT_EQ(ownedTop(game(), 6)->qty, 1);
    EXPECT_NE(host.findLabel("Lv. 5"), nullptr);
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "battle_win_boss_level_up.png",
                                                    {"LEVEL UP", "Lv. 5", "特攻: +10"}));

    tapScreen();  // drops: item 5 and three units of premium currency, both at rate 100
    EXPECT_EQ(b->resultPhase, 4);
    EXPECT_EQ(itemQty(game(), 5), item5 + 1);
    EXPECT_EQ(game().rare_money, rare + 3);
    const std::string hero = b->characters[0].name;
    // The first page is on screen; the rest wait for taps.
    EXPECT_EQ(messageLines(b).rfind(hero + "は\n得到了升级扭蛋！\n", 0), 0u) << messageLines(b);
    // Six pages in all with the one on screen: two for each of the two capsules, then the item,
    // then the currency.
    ASSERT_EQ(b->messages.size(), 5u);
    EXPECT_EQ(b->messages[0].substr(0, b->messages[0].find('\n')), "得到了");
    EXPECT_EQ(b->messages[3], "找到了道具！\n" + itemName(game(), 5) + "\n入手！");
    EXPECT_EQ(b->messages[4], "这是！dure！\n３个\n入手！");
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "battle_win_capsule_page.png",
                                                    {"勇者は", "得到了升级扭蛋！"}));
    // Six pages need six taps, the last of which makes the battle leave; isGoBackDungeon ends the
    // loop once it does.
    for (int page = 0; page < 6 && !b->isGoBackDungeon; ++page) {
        tapScreen();
    }
    EXPECT_EQ(b->resultPhase, 101);
    host.stepUntil([&] { return leftForField(); }, 600);
    EXPECT_EQ(game().party[0].lv, 5);
}

TEST_F(BattleWinTest, EveryLivingMemberGetsTheWholeSumAndAFallenOneNothing) {
    addMember(1);
    addMember(2);
    game().party[2].lv = 1;  // far below the cap, so that a gain would show
    game().party[2].exp = 1;
    Battle* b = beginBattle(3);  // slime 7, goblin 9, mushroom 7, slime 7
    ASSERT_NE(b, nullptr);
    // Makes sure that the third member really is at index 2 before that entry is marked as fallen.
    ASSERT_EQ(indexOf(false, 3), 2);
    b->characters[2].current_status = {1};
    const int fallenExp = game().party[2].exp;
    ASSERT_EQ(fallenExp, 1);
    // Fetched before the list is reversed. The node stays the same, so it can be asked for its
    // marks after the count.
    engine::Node* panel = b->getCombatantNode(b->characters[0]);
    ASSERT_NE(panel, nullptr);
    for (int mark : {5, 6}) {  // acted and guard marks of the last cycle
        // Empty nodes are enough here, since the marks are looked up by their tags 5 and 6.
        panel->addChild(engine::Node::create(), 1, mark);
    }
    std::reverse(b->characters.begin(), b->characters.end());  // some turn order
    winAndCount(b);
    EXPECT_EQ(panel->getChildByTag(5), nullptr);
    EXPECT_EQ(panel->getChildByTag(6), nullptr);
    for (size_t i = 0; i < b->characters.size(); ++i) {  // formation order
        EXPECT_EQ(b->characters[i].is_enemy, i >= 3) << i;
        // Both sides count from 1: index 0 is party position 1, index 3 is enemy position 1 and
        // index 6 is enemy position 4.
        EXPECT_EQ(b->characters[i].position, i >= 3 ? int(i) - 2 : int(i) + 1) << i;
    }
    // 7 + 9 + 7 + 7 = 30 for each living member, not shared out between them.
    EXPECT_EQ(game().party[0].exp, 1 + 30);
    EXPECT_EQ(game().party[1].exp, 1 + 30);
    EXPECT_EQ(game().party[2].exp, fallenExp);
    EXPECT_EQ(b->characters[2].exp, fallenExp);
    for (int tap = 0; tap < 8 && !b->isGoBackDungeon; ++tap) {
        tapScreen();
    }
    host.stepUntil([&] { return leftForField(); }, 600);
    // Stops here if the battle is still running, because the checks below are about what it leaves
    // behind.
    ASSERT_TRUE(leftForField());
    // The records the battle wrote back.
    EXPECT_EQ(game().party[0].exp, 1 + 30);
    EXPECT_EQ(game().party[2].exp, fallenExp);
}

TEST_F(BattleWinTest, ATapWhileThePanelSlidesInStopsTheCountAndTheNextTapJumpsToTheTotals) {
    Battle* b = beginBattle(1);
    ASSERT_NE(b, nullptr);
    // Only marks the battle as won. winAndCount() would run through phases 0 and 1, which this
    // test needs to see.
    decide(b, true);
    tapScreen();  // the first tap starts the results
    ASSERT_TRUE(b->isResult);
    EXPECT_EQ(b->resultPhase, 0);
    tapScreen();
    EXPECT_EQ(b->resultPhase, 1);
    // Long enough for a count that was merely delayed to show itself.
    host.stepSeconds(1);
    EXPECT_EQ(game().party[0].exp, 1);  // the count never started
    EXPECT_EQ(b->resultPhase, 1);
    tapScreen();
    EXPECT_EQ(b->resultPhase, 2);
    // The jump must give the same totals as a count left to run: 1 + 7 = 8 and level 2.
    EXPECT_EQ(game().party[0].exp, 8);
    EXPECT_EQ(b->characters[0].lv, 2);
}

TEST_F(BattleWinTest, LevelNinetyNineStopsAtTheCapWithAFullGaugeAndNothingNeeded) {
    game::STRUCT_STATUS_DATA& record = game().party[0];
    record.lv = 99;
    record.exp = 999990;
    record.lv_up_bonus = 99;
    Battle* b = beginBattle(1);
    ASSERT_NE(b, nullptr);
    // With a party of one, index 1 is the enemy. Its 50 points would lead to 1000040, past the cap
    // of 1000000.
    b->characters[1].option_exp = 50;
    winAndCount(b);
    EXPECT_EQ(b->characters[0].lv, 100);
    EXPECT_EQ(b->characters[0].exp, 1000000);
    EXPECT_EQ(record.exp, 1000000);
    game::Gauge* gauge = expGauge(b, 1);
    ASSERT_NE(gauge, nullptr);
    // At the top level there is no next threshold to measure against, and the gauge shows 1 of 1
    // so that it looks full.
    EXPECT_EQ(gauge->getCurrentValue(), 1);
    EXPECT_EQ(gauge->getMaxValue(), 1);
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "battle_win_exp_cap.png",
                                                    {"GET EXP", "GET MONEY"}));
}

TEST_F(BattleWinTest, AMemberAtLevelHundredRecallsTheCapsulesItNeverGot) {
    game::STRUCT_STATUS_DATA& record = game().party[0];
    record.lv = 100;
    record.exp = 1000000;
    // Capsules count as given up to level 4 only, so the one of level 5 is still owed although no
    // level can be gained any more.
    record.lv_up_bonus = 4;
    Battle* b = beginBattle(1);
    ASSERT_NE(b, nullptr);
    winAndCount(b);
    // Set before the tap, since that tap already draws for the drops; a successful one would add a
    // page to those counted below.
    fixRandom(99999);
    tapScreen();  // no window: the drops follow at once with the recall pages
    EXPECT_EQ(b->resultPhase, 4);
    EXPECT_EQ(host.findLabel("Lv. 100"), nullptr);
    EXPECT_EQ(record.lv_up_bonus, 100);
    ASSERT_NE(ownedTop(game(), 7), nullptr);
    EXPECT_EQ(ownedTop(game(), 6), nullptr);  // level 3's capsule was given before
    const std::string hero = b->characters[0].name;
    EXPECT_EQ(messageLines(b).rfind(hero + "想起\n之前曾经\n升过级！\n", 0), 0u) << messageLines(b);
    // Three pages with the one on screen: the recollection, then the two pages of the single
    // capsule.
    ASSERT_EQ(b->messages.size(), 2u);
    EXPECT_EQ(b->messages[0], hero + "は\n得到了升级扭蛋！\n");
}

TEST_F(BattleWinTest, ADefeatRestoresOnlyTheHeroAndLeavesAfterItsWhiteFades) {
    addMember(1);
    // The second round puts a recruit in the first place, which shows that the hero is found by
    // its number 0 and not by its position.
    for (bool recruitInFront : {false, true}) {
        SCOPED_TRACE(recruitInFront ? "a recruit in front of the hero" : "the hero in front");
        if (recruitInFront) {
            std::swap(game().party[0], game().party[1]);
        }
        Battle* b = beginBattle(1);
        ASSERT_NE(b, nullptr);
        for (auto& c : b->characters) {
            if (!c.is_enemy) {
                c.current_hp = 0;
                c.current_mp = 1;
                // Everyone starts from the same fallen state with a second ailment, so whatever
                // differs afterwards was done by the defeat.
                c.current_status = {1, 2};
            }
        }
        decide(b, false);
        b->resultBattle();
        const Battle::CHARACTER_DATA& hero = b->characters[recruitInFront ? 1 : 0];
        const Battle::CHARACTER_DATA& lina = b->characters[recruitInFront ? 0 : 1];
        ASSERT_EQ(hero.no, 0);
        ASSERT_EQ(lina.no, 1);
        EXPECT_EQ(hero.current_hp, hero.max_hp);
        EXPECT_EQ(hero.current_mp, hero.max_mp);
        // The restored hero loses the other ailment too, not just the fallen state.
        EXPECT_TRUE(hero.current_status.empty());
        EXPECT_EQ(lina.current_hp, 0);
        EXPECT_EQ(lina.current_status, (std::vector<int>{1, 2}));
        EXPECT_NE(host.findLabel(hero.name + "输了！"), nullptr);
        tapScreen();  // taps do nothing after a defeat
        // The two waits bracket the delay of about 4 s: still phase 0 after 3.9 s, leaving 0.2 s
        // later.
        host.stepSeconds(3.9);
        EXPECT_EQ(b->resultPhase, 0);
        host.stepSeconds(0.2);
        EXPECT_EQ(b->resultPhase, 101);
        // The battle has to be gone before the next round starts another one.
        host.stepUntil([&] { return leftForField(); }, 600);
    }
}

TEST_F(BattleWinTest, AnEscapeLeavesAtTheFirstTapWithoutPayingAnything) {
    const int money = game().money;
    Battle* b = beginBattle(1);
    ASSERT_NE(b, nullptr);
    decide(b, false, true);
    // No panel, count or page comes in between: this one tap goes from phase 0 to 101.
    tapScreen();
    EXPECT_EQ(b->resultPhase, 101);
    EXPECT_EQ(game().money, money);
    EXPECT_EQ(b->getChildByTag(Battle::kTagResultPanel), nullptr);
    b->resultBattleEnd();  // a second call changes nothing
    host.stepUntil([&] { return leftForField(); }, 600);
    // The experience is still the starting 1, so the escape wrote no gain into the record.
    EXPECT_EQ(game().party[0].exp, 1);
}

}  // namespace
}  // namespace battletest
