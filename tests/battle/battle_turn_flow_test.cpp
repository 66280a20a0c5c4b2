/*
 * Drives the turn flow of a battle one step at a time: who strikes first, who acts next, what
 * ailments do before and after a command, when the battle is over and how message pages pass. A
 * test takes a frozen battle, sets the combatants it cares about, pins the random draws where they
 * matter, calls a step and reads the state, running the host clock when the step leaves something
 * scheduled. Draws are pinned after the setup, so nothing in it can use up a listed number.
 * Combatants are found by side and position, because sorting the characters changes their indexes.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "game/app/game_application.h"
#include "game/battle/battle.h"
#include "tests/battle/battle_turn_fixture.h"

namespace battleturntest {
namespace {

using game::kStatusDead;
using game::kStatusNormal;

// Makes each side uniform, so no spread within a side blurs the comparison. Only battle_agi
// changes; the base agi stays at the fixture's 10.
void setSideAgility(Battle* b, int party, int enemies) {
    for (Battle::CHARACTER_DATA& c : b->characters) {
        c.battle_agi = c.is_enemy ? enemies : party;
    }
}

// A first draw divisible by 16 swaps the sides: 0, 16 and 32 do, 1 does not. With 50 against 30
// the lead is 20, so a strike draw of 19 succeeds and 20 fails; equal agility gives no lead, and
// even a draw of 0 fails. After a swap, 50 against 30 is still ambushed at 35 and no longer at 36.
TEST_F(TurnTest, TheFirstStrikeRollFavoursTheFasterSideAndNeverComesInAnEventBattle) {
    const struct {
        const char* name;
        int party, enemies;
        std::vector<uint32_t> rolls;  // the one-in-sixteen swap, then the strike
        bool eventBattle;
        const char* page;  // "" when nobody strikes first
    } cases[] = {
        {"faster party strikes", 50, 30, {1, 19}, false, "先制攻击！"},
        {"faster party misses its chance", 50, 30, {1, 20}, false, ""},
        {"swapped into an ambush", 50, 30, {16, 35}, false, "偷袭成功！"},
        {"swapped but no ambush", 50, 30, {16, 36}, false, ""},
        {"equal agility", 30, 30, {1, 0}, false, ""},
        {"equal agility swapped", 30, 30, {0, 0}, false, "偷袭成功！"},
        {"slower party swapped into a strike", 20, 30, {32, 0}, false, "先制攻击！"},
        {"event battle", 50, 30, {1, 0}, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle* b = frozenBattle(3, c.eventBattle);
        setSideAgility(b, c.party, c.enemies);
        rolls(c.rolls);
        b->preemptAttack();
        const std::string page = c.page;
        EXPECT_EQ(b->isFirstStrike, page == "先制攻击！");
        for (const Battle::CHARACTER_DATA& ch : b->characters) {
            const bool skips =
                (page == "先制攻击！" && ch.is_enemy) || (page == "偷袭成功！" && !ch.is_enemy);
            // The striking side gets its free round because the other side is marked as having
            // acted already; with no strike nobody is marked.
            EXPECT_EQ(ch.is_action_already, skips) << ch.name;
        }
        if (page.empty()) {
            EXPECT_FALSE(b->resumeTurnAfterMessage);
            EXPECT_EQ(b->getMessageWindowMessage(), "");
        } else {
            // The flag goes together with the page: the turn is resumed once the page has passed,
            // and without a page there is nothing to resume from.
            EXPECT_TRUE(b->resumeTurnAfterMessage);
            EXPECT_EQ(b->getMessageWindowMessage(), page + "\n");
        }
    }
}

TEST_F(TurnTest, TurnOrderPutsTheAbleFirstThenTheFasterThenTheLowerPosition) {
    Battle* b = frozenBattle();
    at(false, 1).battle_agi = 10;
    at(false, 2).battle_agi = 12;
    // The highest agility of all does not help a paralysed enemy: it sorts behind enemy 3 with
    // agility 1, and the fallen enemy 4 comes last in spite of its 50.
    at(true, 1).battle_agi = 99;
    at(true, 1).current_status = {game::kStatusParalysis};
    at(true, 2).battle_agi = 12;
    at(true, 3).battle_agi = 1;
    at(true, 4).battle_agi = 50;
    at(true, 4).current_status = {kStatusDead};
    std::sort(b->characters.begin(), b->characters.end());
    std::vector<std::pair<bool, int>> order;
    for (const auto& c : b->characters) {
        order.emplace_back(c.is_enemy, c.position);
    }
    const std::vector<std::pair<bool, int>> expected = {{false, 2}, {true, 2}, {false, 1},
                                                        {true, 3},  {true, 1}, {true, 4}};
    // 莉娜 and the second enemy tie on agility; the lower position (2 = 2) leaves them unordered.
    EXPECT_EQ(std::vector(order.begin() + 2, order.end()),
              std::vector(expected.begin() + 2, expected.end()));
    // std::sort is not stable, so both orders of the tied pair have to pass.
    EXPECT_TRUE((order[0] == expected[0] && order[1] == expected[1]) ||
                (order[0] == expected[1] && order[1] == expected[0]));
}

TEST_F(TurnTest, ANewCycleClearsTheMarksOfTheLivingOnlyAndCountsTheTurn) {
    Battle* b = frozenBattle();
    // Everyone has acted, which is the state at the end of a cycle.
    for (auto& c : b->characters) {
        c.is_action_already = true;
        c.action_count = 1;
    }
    // The fallen enemy keeps its mark from the old cycle, so it still counts as having acted.
    at(true, 4).current_status = {kStatusDead};
    b->preparationNext();
    EXPECT_EQ(b->turnCount, 2);
    for (const auto& c : b->characters) {
        EXPECT_EQ(c.is_action_already, !c.isLiving()) << c.name;
    }
    host.stepSeconds(0.7);  // the next actor comes 0.6 s later: the fastest, in the menu
    EXPECT_NE(window(Battle::kTagCommandMenu), nullptr);
    EXPECT_EQ(b->currentCharacterIndex, 0);
}

TEST_F(TurnTest, StartOfTurnAilmentsWearOffOrTakeTheTurn) {
    const struct {
        const char* name;
        std::vector<int> status;
        int turns;  // status_turn of every ailment
        std::vector<uint32_t> rolls;
        std::vector<int> after;
        const char* page;
        int commandKind;
        bool blocked;
    } cases[] = {
        // 15 x 3 = 45 %: a remainder of 44 wakes, 45 does not and sleep keeps the turn.
        {"sleep wears off", {game::kStatusSleep}, 3, {44}, {}, "%s醒来了！", 0, false},
        {"sleep holds", {game::kStatusSleep}, 3, {45}, {game::kStatusSleep}, "%s睡着了！", 0, true},
        // No roll for the paralysis while asleep; the sleep roll (0 < 0) fails.
        {"asleep and paralysed",
         {game::kStatusParalysis, game::kStatusSleep},
         0,
         {0},
         {game::kStatusParalysis, game::kStatusSleep},
         "%s睡着了！",
         0,
         true},
        // Paralysis acts one time in two: an odd draw lets the member act.
        {"paralysis idle",
         {game::kStatusParalysis},
         0,
         {1},
         {game::kStatusParalysis},
         "",
         0,
         false},
        {"paralysis holds",
         {game::kStatusParalysis},
         0,
         {0},
         {game::kStatusParalysis},
         "%s身体麻痹，动弹不得！",
         0,
         true},
        {"confusion attacks",
         {game::kStatusConfusion},
         0,
         {0},
         {game::kStatusConfusion},
         "%s陷入了混乱！",
         1,
         true},
        {"poison and phantom never block",
         {game::kStatusPoison, game::kStatusPhantom},
         0,
         {0},
         {game::kStatusPoison, game::kStatusPhantom},
         "",
         0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle* b = frozenBattle();
        Battle::CHARACTER_DATA& hero = at(false, 1);
        hero.current_status = c.status;
        hero.status_turn.fill(c.turns);
        b->currentCharacterIndex = indexOf(false, 1);
        // Starts from a cleared selection, so that a commandKind of 0 after the step means the
        // step chose no command itself.
        b->resetSelection();
        rolls(c.rolls);
        const bool took = b->runBeforeAbnormalProcess();
        EXPECT_EQ(took, std::string(c.page) != "");
        // Waking removes the ailment and leaves an empty list, not one holding kStatusNormal.
        EXPECT_EQ(at(false, 1).current_status, c.after);
        std::string page = c.page;
        if (!page.empty()) {
            page.replace(page.find("%s"), 2, at(false, 1).name);
            EXPECT_EQ(b->getMessageWindowMessage(), page + "\n");
        }
        EXPECT_EQ(b->commandKind, c.commandKind);
        // A blocked turn queues runCommand as the single next step, with the command already
        // settled: kind 0 for a lost turn, 1 for a confused strike. Waking up also returns true
        // because it shows a page, but it does not block the member.
        if (c.blocked) {
            EXPECT_EQ(b->nextFuncs, std::vector<Battle::NextFunc>{&Battle::runCommand});
        }
    }
}

TEST_F(TurnTest, InAutoModeAilmentPagesPassByThemselvesBeforeTheTurnGoesOn) {
    Battle* b = frozenBattle();
    b->autoMode = 1;
    Battle::CHARACTER_DATA& hero = at(false, 1);
    hero.current_status = {game::kStatusSleep};
    b->currentCharacterIndex = indexOf(false, 1);
    rolls({99});  // stays asleep
    ASSERT_TRUE(b->runBeforeAbnormalProcess());
    // Auto mode neither queues a step behind a tap nor asks for input; the page passes on a timer
    // instead.
    EXPECT_TRUE(b->nextFuncs.empty());
    EXPECT_FALSE(b->isInputWaitMessageWindow);
    host.stepFrames(2);
    EXPECT_EQ(b->getMessageWindowMessage(), hero.name + "睡着了！\n");
    // Still 0 after two frames: the command has not ended while the page is up.
    EXPECT_EQ(at(false, 1).action_count, 0);
    // 0.2 s later the lost turn ends without a tap; the sleeper regains its tick.
    host.stepSeconds(0.3);
    // The end-of-command tick raises the counter from 0 to 1, which makes the next chance to wake
    // 1 x 15 = 15 %.
    EXPECT_EQ(at(false, 1).status_turn[game::kStatusSleep], 1);
}

TEST_F(TurnTest, AConfusedMemberStrikesItsPartyAndACharmedEnemyTheWeakestEnemy) {
    Battle* b = frozenBattle();
    at(false, 1).current_status = {game::kStatusConfusion};
    b->currentCharacterIndex = indexOf(false, 1);
    rolls({0, 0, 1});  // no wearing off, confusion acts, the second party member
    ASSERT_TRUE(b->runBeforeAbnormalProcess());
    // The step fills in kind, slot and target by itself, so a confused member's strike needs no
    // choice from the player. The charmed enemy below gets the same slot.
    EXPECT_EQ(b->commandSkillSlot, 5);
    EXPECT_EQ(b->commandTarget, indexOf(false, 2));

    at(true, 1).current_status = {game::kStatusCharm};
    // The other enemies stand at 100 HP, so 40 makes this one the weakest on the charmed enemy's
    // own side.
    at(true, 3).current_hp = 40;
    b->currentCharacterIndex = indexOf(true, 1);
    // Drops the step queued by the confused turn above, so the second call starts with an empty
    // queue.
    b->nextFuncs.clear();
    rolls({99});
    ASSERT_TRUE(b->runBeforeAbnormalProcess());
    EXPECT_EQ(b->commandKind, 1);
    EXPECT_EQ(b->commandSkillSlot, 5);
    EXPECT_EQ(b->commandTarget, indexOf(true, 3));
}

TEST_F(TurnTest, AilmentTicksDamageThePoisonedAndRestoreTheSleeper) {
    // Poison takes 10 of 80 HP, an eighth. An eighth of 2000 would be 250 and is held to 100; an
    // eighth of 5 rounds down to 0 and is raised to 1. Sleep gives 40 / 16 = 2, so 30 becomes 32,
    // while 39 stops at 40.
    const struct {
        const char* name;
        bool enemy;
        int status, maxHp, hp, after;
        const char* sound;
    } cases[] = {
        {"poison is capped at 100", true, game::kStatusPoison, 2000, 2000, 1900,
         "damage_enemy.m4a"},
        {"poison takes at least 1", true, game::kStatusPoison, 5, 5, 4, "damage_enemy.m4a"},
        {"party poison", false, game::kStatusPoison, 80, 80, 70, "damage_party.m4a"},
        {"sleep restores a sixteenth", false, game::kStatusSleep, 40, 30, 32, ""},
        {"sleep never beyond the maximum", false, game::kStatusSleep, 40, 39, 40, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle* b = frozenBattle();
        Battle::CHARACTER_DATA& actor = at(c.enemy, 1);
        actor.current_status = {c.status};
        actor.battle_max_hp = c.maxHp;
        actor.current_hp = c.hp;
        b->currentCharacterIndex = indexOf(c.enemy, 1);
        // Forgets the sounds of the setup and of earlier cases, so that a match below belongs to
        // this tick.
        host.audio().clear();
        rolls({0});
        b->resultCommandEndAbnormalProcess();
        EXPECT_EQ(at(c.enemy, 1).current_hp, c.after);
        // The tick also advances the ailment's own counter, for poison as well as for sleep.
        EXPECT_EQ(at(c.enemy, 1).status_turn[size_t(c.status)], 1);
        if (*c.sound) {
            EXPECT_TRUE(played(c.sound));
        }
    }
}

TEST_F(TurnTest, TheEndOfACommandCountsActionsAndDecidesTheBattle) {
    const struct {
        const char* name;
        bool partyFallen, enemiesFallen, enemiesFled;
        bool over, win;
    } cases[] = {
        {"goes on", false, false, false, false, false},
        {"victory", false, true, false, true, true},
        {"fled enemies count as beaten", false, false, true, true, true},
        {"defeat also when both fall", true, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle* b = frozenBattle();
        for (auto& ch : b->characters) {
            const bool fallen = ch.is_enemy ? c.enemiesFallen || c.enemiesFled : c.partyFallen;
            if (fallen) {
                // In this setup a fled enemy carries the dead status as well as is_ran_away.
                ch.current_status = {kStatusDead};
            }
            ch.is_ran_away = ch.is_enemy && c.enemiesFled;
        }
        // Defeat outranks victory: with both sides down the battle is over and isWin is false.
        EXPECT_EQ(b->isEndBattle(), c.over);
        if (c.over) {
            EXPECT_EQ(b->isWin, c.win);
        }
    }

    Battle* b = frozenBattle();
    // With two actions the first end of a command only raises action_count to 1, and the second
    // marks the hero as done. The first-strike flag is already cleared by the first.
    at(false, 1).actions = 2;
    b->currentCharacterIndex = indexOf(false, 1);
    b->isFirstStrike = true;
    b->endCommand();
    EXPECT_FALSE(at(false, 1).is_action_already);
    EXPECT_EQ(at(false, 1).action_count, 1);
    EXPECT_FALSE(b->isFirstStrike);
    // Closes any menu left by the first call and looks the hero's index up again, so that the
    // second call ends a command of the same actor.
    b->popDownMenuWindow();
    b->currentCharacterIndex = indexOf(false, 1);
    b->endCommand();
    EXPECT_TRUE(at(false, 1).is_action_already);
}

TEST_F(TurnTest, ABeatenPhaseOfTheLastBattleLeadsOnAndADefeatShowsLose) {
    Battle* b = frozenBattle();
    for (int p = 1; p <= 4; ++p) {
        at(true, p).current_status = {kStatusDead};
    }
    // With an entry left in this list, felling all four enemies is no win yet. The wait of 0.8 s
    // is longer than the 0.75 s that bring up the defeat below, and isBattleEnd is still false
    // after it.
    b->lastBattleEnemyGroups = {920};
    b->currentCharacterIndex = indexOf(false, 1);
    b->endCommand();
    EXPECT_FALSE(b->isWin);
    host.stepSeconds(0.8);
    EXPECT_FALSE(b->isBattleEnd);

    b = frozenBattle();
    for (int p = 1; p <= 2; ++p) {
        at(false, p).current_status = {kStatusDead};
    }
    b->currentCharacterIndex = indexOf(true, 1);
    b->endCommand();
    // endCommand does not set the end itself; it arrives on the clock, hence a check on each side
    // of the wait.
    EXPECT_FALSE(b->isBattleEnd);
    host.stepSeconds(0.75);
    EXPECT_TRUE(b->isBattleEnd);
    EXPECT_FALSE(b->isWin);
    EXPECT_NE(host.findLabel("LOSE"), nullptr);
    EXPECT_EQ(app().current_game_set.current_bgm, "");
}

TEST_F(TurnTest, InManualModeQueuedMessagesAreDroppedAndInAutoModeShownInTurn) {
    Battle* b = frozenBattle();
    b->currentCharacterIndex = indexOf(false, 1);
    b->messages = {"一", "二", "三"};
    b->endCommand();
    EXPECT_TRUE(b->messages.empty());

    b = frozenBattle();
    b->autoMode = 1;
    b->currentCharacterIndex = indexOf(false, 1);
    b->messages = {"一", "二", "三"};
    b->endCommand();
    EXPECT_EQ(b->getMessageWindowMessage(), "一\n");
    // Each page stands for 0.2 s. The extra 0.01 s puts the checks just behind the page changes,
    // at 0.21, 0.41 and 0.61 s, the last of which ends the command.
    host.stepSeconds(0.21);
    EXPECT_EQ(b->getMessageWindowMessage(), "二\n");
    host.stepSeconds(0.2);
    EXPECT_EQ(b->getMessageWindowMessage(), "三\n");
    EXPECT_EQ(at(false, 1).action_count, 0);  // the actor's command is not over yet
    host.stepSeconds(0.2);
    EXPECT_EQ(b->characters[size_t(indexOf(false, 1))].action_count, 1);
}

TEST_F(TurnTest, AMessagePageShowsUpToThreeLinesAndStopsAtAnEmptyOne) {
    Battle* b = frozenBattle();
    b->popUpMessageWindow(false);
    // The spaces around 一 are trimmed before the page is shown.
    b->addMessage(" 一 \n二\n三");
    b->addMessage("甲\n\n丙");
    ASSERT_TRUE(b->updateMessageWindow());
    EXPECT_EQ(b->getMessageWindowMessage(), "一\n二\n三\n");
    ASSERT_TRUE(b->updateMessageWindow());
    EXPECT_EQ(b->getMessageWindowMessage(), "甲\n");
    // The empty line ends the second page for good: 丙 is dropped with it, so nothing is left for a
    // third.
    EXPECT_FALSE(b->updateMessageWindow());
    b->popDownMessageWindow();
    b->addMessage("x");
    EXPECT_FALSE(b->updateMessageWindow());  // no window: the page stays queued
    EXPECT_EQ(b->messages.size(), 1u);
}

}  // namespace
}  // namespace battleturntest
