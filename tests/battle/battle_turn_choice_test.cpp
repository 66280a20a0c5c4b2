/*
 * Checks how a turn's command, skill slot and target are chosen, for enemies by script or by
 * chance and for party members by the auto modes, and how an escape is decided. Each test takes a
 * frozenBattle, overwrites the fields the choice depends on, points currentCharacterIndex at the
 * actor and calls one choosing method. The answer comes back through commandKind, commandSkillSlot
 * and commandTarget or as a return value. Random decisions are fixed by handing rolls() the
 * numbers before the call.
 */
#include <string>
#include <vector>

#include "game/battle/battle.h"
#include "tests/battle/battle_turn_fixture.h"

namespace battleturntest {
namespace {

using game::kSkillType;
using game::kStatusDead;

// A positive script entry n uses skill slot n - 1 with command kind 1; -1 guards (kind 2) and -4
// escapes (kind 4). An entry whose cost exceeds the SP is passed over for the next one. If the
// whole script offers nothing, the enemy attacks with slot 4, the one outside the four skill
// slots.
TEST_F(TurnTest, AnEnemyFollowsItsScriptAndSearchesOnWhenItCannotAffordASkill) {
    const struct {
        const char* name;
        std::vector<int> ai;
        int slot1Cost;
        std::vector<std::pair<int, int>> turns;  // (command kind, skill slot) per turn
    } cases[] = {
        {"skill, skill, guard", {1, 1, -1}, 0, {{1, 0}, {1, 0}, {2, 4}, {1, 0}}},
        {"an unaffordable skill moves on to the escape", {2, -4}, 99, {{4, 4}}},
        {"only unaffordable skills: the desperate attack", {2}, 99, {{1, 4}, {1, 4}}},
        {"an affordable skill later in the script", {2, 1}, 99, {{1, 0}, {1, 0}}},
        {"SP that just covers the cost", {2}, 10, {{1, 1}, {1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle* b = frozenBattle();
        // The turns of a case run on one battle, so the script position carries over: after "1, 1,
        // -1" the fourth turn wraps round to the first entry.
        for (const auto& turn : c.turns) {
            Battle::CHARACTER_DATA& enemy = at(true, 1);
            enemy.ai = c.ai;
            // Status, escape flag, skills and SP are set anew, so that what one turn did cannot
            // sway the next choice. The script position is left alone.
            enemy.current_status = {game::kStatusNormal};
            enemy.is_ran_away = false;
            enemy.skill[0] = skill({game::kSkillTypeAttack}, {30});
            enemy.skill[1] = skill({game::kSkillTypeAttack}, {30}, 100, c.slot1Cost);
            // With 10 SP a cost of 99 is out of reach and a cost of 10 is just payable, which
            // shows that the comparison includes equality.
            enemy.current_mp = 10;
            b->currentCharacterIndex = indexOf(true, 1);
            rolls({0});
            b->choiceEnemyCommand();
            EXPECT_EQ(b->commandKind, turn.first);
            EXPECT_EQ(b->commandSkillSlot, turn.second);
            // The choice may have started actions on the battle and on its action node. Both are
            // stopped so that they do not run into the next turn.
            b->stopAllActions();
            b->actionNode->stopAllActions();
        }
    }
    // After the escape of "2,-4" the next turn reads the script from its start again.
    Battle* b = frozenBattle();
    Battle::CHARACTER_DATA& bat = at(true, 2);
    bat.ai = {2, -4};
    // Index 2 lies one past the end of the two-entry script. The choice wraps to entry 0, which
    // names slot 1, and leaves the index at 1.
    bat.ai_index = 2;
    bat.skill[1] = skill({game::kSkillTypeAttack}, {30});
    b->currentCharacterIndex = indexOf(true, 2);
    b->choiceEnemyCommand();
    EXPECT_EQ(b->commandSkillSlot, 1);
    EXPECT_EQ(at(true, 2).ai_index, 1);
}

TEST_F(TurnTest, AnEnemyWithoutScriptDrawsAmongItsUsableSlots) {
    Battle* b = frozenBattle();
    Battle::CHARACTER_DATA& enemy = at(true, 1);
    enemy.ai.clear();
    enemy.current_mp = 5;
    enemy.skill[0] = skill({game::kSkillTypeAttack}, {30}, 100, 9);  // too dear
    enemy.skill[1] = skill({game::kSkillTypeAttack}, {30});
    // Costs exactly the 5 SP at hand, so it counts as usable along with the free slot 1.
    enemy.skill[3] = skill({game::kSkillTypeAttack}, {30}, 100, 5);
    b->currentCharacterIndex = indexOf(true, 1);
    // The rolls fit an index taken modulo the two usable slots: 0 gives slot 1, 1 gives slot 3,
    // and 4 mod 2 = 0 gives slot 1 again.
    for (const auto& [roll, slot] : std::vector<std::pair<uint32_t, int>>{{0, 1}, {1, 3}, {4, 1}}) {
        rolls({roll});
        b->choiceEnemyCommandRandom();
        EXPECT_EQ(b->commandSkillSlot, slot) << roll;
    }
    // Without SP the slots that cost something drop out, and the free slot 1 is made incomplete.
    // Nothing is left to draw from, so the choice falls back to slot 4.
    enemy.current_mp = 0;
    enemy.skill[1].is_complete = false;
    b->choiceEnemyCommandRandom();
    EXPECT_EQ(b->commandSkillSlot, 4);
}

TEST_F(TurnTest, EnemyTargetsFollowTheKindOfSkill) {
    Battle* b = frozenBattle();
    // Targets below n are indexes into the character list. The values n, n + 1 and n + 2 lie past
    // its end and stand for a whole side: attack, support and cancel. Code must tell them apart
    // before indexing with a target.
    const int n = b->combatantCount();
    const int actor = indexOf(true, 1);
    at(true, 2).current_hp = 30;
    // Position 3 has the fewest hit points but is dead, so healing must pass it over for position
    // 2, while sacrifice and revival must find it.
    at(true, 3).current_hp = 0;
    at(true, 3).current_status = {kStatusDead};
    at(true, 4).current_hp = 60;
    const struct {
        const char* name;
        std::vector<kSkillType> types;
        int expected;
    } cases[] = {
        {"whole side attack", {game::kSkillTypeAll, game::kSkillTypeAttack}, n},
        {"whole side support", {game::kSkillTypeAll, game::kSkillTypeHpRecovery}, n + 1},
        {"whole side cancel", {game::kSkillTypeAll, game::kSkillTypeCancel}, n + 2},
        {"heal: the most wounded living ally", {game::kSkillTypeHpRecovery}, indexOf(true, 2)},
        {"sacrifice: a fallen ally first", {game::kSkillTypeSacrifice}, indexOf(true, 3)},
        {"revival: the first fallen ally", {game::kSkillTypeResuscitation}, indexOf(true, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        b->characters[size_t(actor)].skill[0] = skill(c.types, {30});
        b->currentCharacterIndex = actor;
        b->commandSkillSlot = 0;
        // Cleared before the call, so an answer left from the previous case cannot pass for a new
        // one.
        b->commandTarget = -1;
        b->choiceEnemyTargetRandom();
        EXPECT_EQ(b->commandTarget, c.expected);
    }
    // A plain attack takes a random living party member.
    at(false, 1).current_status = {kStatusDead};
    b->commandSkillSlot = 4;
    rolls({0});
    b->choiceEnemyTargetRandom();
    EXPECT_EQ(b->commandTarget, indexOf(false, 2));
}

// Mode 1 prefers slot 0 but heals a badly wounded member first and revives a fallen one next. Mode
// 2 takes the cheapest affordable attack. Slot 4 means that none of the skill slots was chosen,
// and the command kind then tells a plain attack (1) from a guard (2).
TEST_F(TurnTest, AutoModesChooseTheFavouriteOrTheCheapestSkill) {
    const struct {
        const char* name;
        int mode;
        std::vector<std::vector<kSkillType>> slots;
        // Runs parallel to slots, one cost for each skill.
        std::vector<int> costs;
        bool allyLow, allyDead;
        int slot, kind;
    } cases[] = {
        {"main skill",
         1,
         {{game::kSkillTypeAttack}, {game::kSkillTypeHpRecovery}},
         {5, 0},
         false,
         false,
         0,
         1},
        {"heal a member under 30 %",
         1,
         {{game::kSkillTypeAttack}, {game::kSkillTypeHpRecovery}},
         {5, 0},
         true,
         false,
         1,
         1},
        {"revive the fallen",
         1,
         {{game::kSkillTypeAttack}, {game::kSkillTypeHpRecovery}, {game::kSkillTypeResuscitation}},
         {0, 0, 0},
         false,
         true,
         2,
         1},
        {"healing wins over reviving",
         1,
         {{game::kSkillTypeAttack}, {game::kSkillTypeHpRecovery}, {game::kSkillTypeResuscitation}},
         {0, 0, 0},
         true,
         true,
         1,
         1},
        {"cheapest attack",
         2,
         {{game::kSkillTypeAttack}, {game::kSkillTypeAttack}},
         {5, 2},
         false,
         false,
         1,
         1},
        {"equal costs keep the earlier",
         2,
         {{game::kSkillTypeAttack}, {game::kSkillTypeAttack}},
         {2, 2},
         false,
         false,
         0,
         1},
        {"only a raise: guard", 2, {{game::kSkillTypeAtkUp}}, {0}, false, false, 4, 2},
        {"nothing affordable", 2, {{game::kSkillTypeAttack}}, {99}, false, false, 4, 1},
        {"auto off", 0, {{game::kSkillTypeAttack}}, {0}, false, false, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle* b = frozenBattle();
        Battle::CHARACTER_DATA& hero = at(false, 1);
        for (size_t k = 0; k < c.slots.size(); ++k) {
            hero.skill[k] = skill(c.slots[k], {30}, 100, c.costs[k]);
        }
        hero.current_mp = 10;
        if (c.allyLow) {
            // Just under the limit: 29 of a maximum of 100 is 29 %.
            at(false, 2).current_hp = 29;
        }
        if (c.allyDead) {
            at(false, 2).current_status = {kStatusDead};
            // When both conditions hold, the second member is already dead and cannot be the
            // wounded one. The hero takes that part with 20 HP, so healing and reviving really
            // compete.
            if (c.allyLow) {
                hero.current_hp = 20;
            }
        }
        b->autoMode = c.mode;
        b->currentCharacterIndex = indexOf(false, 1);
        // Preset to the attack kind, so the guard case proves that the method changes it and the
        // others that it leaves it alone.
        b->commandKind = 1;
        // The call has to come before the check of commandKind, which it may rewrite.
        EXPECT_EQ(b->autoChoiceSkill(), c.slot);
        EXPECT_EQ(b->commandKind, c.kind);
    }
}

TEST_F(TurnTest, AutoTargetsPickTheMostWoundedAllyAndTheMostRaisedEnemy) {
    Battle* b = frozenBattle();
    const int hero = indexOf(false, 1);
    const int lina = indexOf(false, 2);
    b->currentCharacterIndex = hero;
    b->commandSkillSlot = 0;
    b->characters[size_t(hero)].skill[0] = skill({game::kSkillTypeHpRecovery}, {30});
    at(false, 1).current_hp = 50;
    at(false, 2).current_hp = 40;
    // 50 of 100 and 40 of 80 are the same share, so the tie is settled by the absolute number.
    at(false, 2).battle_max_hp = 80;  // both at half: the fewer HP
    EXPECT_EQ(b->autoChoiceSkillTarget(), lina);
    at(false, 1).current_hp = 10;
    at(false, 2).current_hp = 5;
    // The second member now has fewer hit points but the larger share, which shows that the share
    // is compared first.
    at(false, 2).battle_max_hp = 10;  // 10 % against 50 %
    EXPECT_EQ(b->autoChoiceSkillTarget(), hero);

    b->characters[size_t(hero)].skill[0] = skill({game::kSkillTypeAtkDown}, {30});
    EXPECT_EQ(b->autoChoiceSkillTarget(), indexOf(true, 1));  // all at base: the first
    // Only the battle value is changed. The raise is judged against the character's own base, so
    // one enemy now stands out from the rest.
    at(true, 3).battle_atk = 30;
    EXPECT_EQ(b->autoChoiceSkillTarget(), indexOf(true, 3));

    b->characters[size_t(hero)].skill[0] = skill({game::kSkillTypeAttack}, {30});
    at(true, 2).current_hp = 90;
    at(true, 4).current_hp = 80;
    // Position 4 has fewer hit points than position 2 but is at its full 80 of 80, so it must not
    // win.
    at(true, 4).battle_max_hp = 80;
    EXPECT_EQ(b->autoChoiceSkillTarget(), indexOf(true, 2));  // the lowest HP share
    const int unhurt[] = {100, 90, 60, 80};
    for (int p = 1; p <= 4; ++p) {
        // Current and maximum are set together, which puts all four at the same share and leaves
        // the hit points to decide: 60 at position 3.
        at(true, p).current_hp = at(true, p).battle_max_hp = unhurt[p - 1];
    }
    EXPECT_EQ(b->autoChoiceSkillAttackTarget(), indexOf(true, 3));  // all unhurt: the fewest HP
    for (int p = 1; p <= 4; ++p) {
        at(true, p).current_status = {kStatusDead};
    }
    // With no living enemy the answer is -1, which is not a valid index and has to be tested
    // before use.
    EXPECT_EQ(b->autoChoiceSkillAttackTarget(), -1);
}

// The cases fit a chance of agility * 50 / mean enemy agility: 12 * 50 / 30 = 20, while 3 * 50 /
// 30 = 5 is lifted to 10. A roll equal to the chance still succeeds. The mean is cut to a whole
// number, so 121 / 4 counts as 30. A mean of 0 cannot be divided by and lets the party escape.
TEST_F(TurnTest, EscapeChanceComesFromAgilityWithAFloorOfTenAndTheFirstStrike) {
    const struct {
        const char* name;
        int agi;
        std::vector<int> enemyAgi;
        uint32_t roll;
        bool firstStrike, escapes;
    } cases[] = {
        {"chance 20 met", 12, {30, 30, 30, 30}, 20, false, true},
        {"chance 20 missed", 12, {30, 30, 30, 30}, 21, false, false},
        {"integer mean 30", 12, {30, 31, 30, 30}, 20, false, true},
        {"floor of 10", 3, {30, 30, 30, 30}, 10, false, true},
        {"floor of 10 missed", 3, {30, 30, 30, 30}, 11, false, false},
        {"first strike always escapes", 3, {30, 30, 30, 30}, 99, true, true},
        {"enemies of agility 0", 3, {0, 0, 0, 0}, 99, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle* b = frozenBattle();
        at(false, 1).battle_agi = c.agi;
        for (int p = 1; p <= 4; ++p) {
            at(true, p).battle_agi = c.enemyAgi[size_t(p - 1)];
        }
        b->currentCharacterIndex = indexOf(false, 1);
        b->commandKind = 4;
        // A first strike overrides the chance: even roll 99 succeeds at agility 3.
        b->isFirstStrike = c.firstStrike;
        rolls({c.roll});
        b->runCommand();
        // The outcome is known as soon as runCommand returns; the message of a failed attempt
        // appears later and needs the time step below.
        EXPECT_EQ(b->isEscape, c.escapes);
        if (!c.escapes) {
            host.stepSeconds(0.55);
            EXPECT_NE(b->getMessageWindowMessage().find("不行！被包围了！"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace battleturntest
