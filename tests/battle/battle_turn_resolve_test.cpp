/*
 * Resolves single commands and checks what they leave behind: damage, healing, stat changes,
 * ailments, revival, costs, sounds and message lines. Most tests build a skill from types and
 * values and hand it to useSkill, which puts it in slot 0 of the actor, opens a message window and
 * runs resultCommand at once. Outcomes are read from the characters and from
 * currentResultCommand.results, whose entries name their target. Frozen combatants start with
 * attack and defence 20, agility 10, 100 HP and element 3, and many expected numbers rest on that.
 * Pinned draws cycle, so a short list serves several targets or uses.
 */
#include <string>
#include <vector>

#include "game/app/game_application.h"
#include "game/battle/battle.h"
#include "tests/battle/battle_turn_fixture.h"

namespace battleturntest {
namespace {

using game::kSkillType;
using game::kStatusDead;
using game::kStatusNormal;

// One attack by the hero on enemy 1. The draws are used in the listed order: a hit chance of 100
// lands with a draw of 0, while 60 misses at 50; a second draw of 0 is critical, 100 is not.
struct AttackCase {
    const char* name;
    std::string targetElement;
    bool guarding;
    int hit;
    std::vector<uint32_t> rolls;  // hit, critical, two damage draws
    int damage;
    const char* sound;  // "" when nothing may play
};

// Attack 100 with power 30 against defence 20 makes 25 before the multipliers.
TEST_F(TurnTest, AnAttackHitsOrMissesAndFollowsTheElementWheelAndTheGuard) {
    // From the base of 25 a weak target takes 51 and a strong one 12. A guard brings even the weak
    // target down to 12, with the plain sound. A critical hit makes 51 whether the target is
    // neutral or strong.
    const AttackCase cases[] = {
        {"neutral", "3", false, 100, {0, 100, 0, 0}, 25, "damage_enemy.m4a"},
        {"weak", "1", false, 100, {0, 100, 0, 0}, 51, "damage_enemy_weak.m4a"},
        {"strong", "2", false, 100, {0, 100, 0, 0}, 12, "damage_enemy_bad.m4a"},
        {"guard hides the weakness", "1", true, 100, {0, 100, 0, 0}, 12, "damage_enemy.m4a"},
        {"critical", "3", false, 100, {0, 0, 0, 0}, 51, "damage_enemy_critical.m4a"},
        {"critical ignores strong", "2", false, 100, {0, 0, 0, 0}, 51, "damage_enemy_critical.m4a"},
        {"miss", "3", false, 50, {60, 100, 0, 0}, 0, ""},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(c.name);
        Battle* b = frozenBattle();
        host.audio().clear();
        Battle::CHARACTER_DATA& hero = at(false, 1);
        setStats(hero, 100, 20, 10, 10, 10, 100);
        Battle::CHARACTER_DATA& enemy = at(true, 1);
        enemy.element = c.targetElement;
        // The guard is nothing more than command 2 on the target, so it can be set without playing
        // a turn.
        enemy.command = c.guarding ? 2 : 0;
        rolls(c.rolls);
        useSkill(indexOf(false, 1), skill({game::kSkillTypeAttack}, {30}, c.hit), indexOf(true, 1));
        EXPECT_EQ(at(true, 1).current_hp, 100 - c.damage);
        ASSERT_EQ(b->currentResultCommand.results.size(), 1u);
        const Battle::CURRENT_RESULT_COMMAND_ONE& r = b->currentResultCommand.results[0];
        EXPECT_EQ(r.is_hit, c.damage > 0);
        EXPECT_TRUE(r.is_hit || r.is_label_shown);  // a miss shows "MISS"
        if (*c.sound) {
            EXPECT_TRUE(played(c.sound));
        } else {
            EXPECT_TRUE(host.audio().effectPaths().empty());
        }
        // Neither a hit nor a miss may add the line for a command without effect; the miss has its
        // own label.
        EXPECT_EQ(b->getMessageWindowMessage().find("然而并没有效果！"), std::string::npos);
    }
}

TEST_F(TurnTest, ASecondAttackOfTheSameSkillReusesTheCriticalDecision) {
    Battle* b = frozenBattle();
    setStats(at(false, 1), 100, 20, 10, 10, 10, 100);
    // Two critical hits would take 51 + 51 = 102, so at 100 HP a wrong decision could end in a
    // fall; 200 keeps the result readable as a number.
    at(true, 1).battle_max_hp = at(true, 1).current_hp = 200;
    // No critical the first time; a new roll of 0 would make the second one critical.
    rolls({0, 100, 0, 0, 0, 0, 0});
    useSkill(indexOf(false, 1), skill({game::kSkillTypeAttack, game::kSkillTypeAttack}, {30, 30}),
             indexOf(true, 1));
    // Two hits of 25. Had the second been critical, it would have taken 51 and left 124.
    EXPECT_EQ(at(true, 1).current_hp, 150);
    const auto& r = b->currentResultCommand.results[0];
    EXPECT_FALSE(r.is_critical);
    // Both attacks are counted in the one entry of their target.
    EXPECT_EQ(r.damage_label_count, 2);
    EXPECT_EQ(r.effect_count, 2);
}

TEST_F(TurnTest, AHitWakesASleeperUnlessTheSameCommandPutItToSleep) {
    Battle* b = frozenBattle();
    const struct {
        int status;
        const char* message;
    } cases[] = {{game::kStatusSleep, "醒来了！"}, {game::kStatusConfusion, "恢复了理智！"}};
    for (const auto& c : cases) {
        at(true, 1).current_status = {c.status};
        rolls({0, 100, 0, 0, 0});  // hit, no critical, damage, shaken off
        useSkill(indexOf(false, 1), skill({game::kSkillTypeAttack}, {30}), indexOf(true, 1));
        // Shaking an ailment off leaves an empty list, not one holding kStatusNormal.
        EXPECT_TRUE(at(true, 1).current_status.empty()) << c.message;
        ASSERT_FALSE(b->messages.empty());
        EXPECT_EQ(b->messages.back(), at(true, 1).name + c.message);
    }

    // Every draw is 0, the value that shook the ailments off above, so it is not the draw that
    // keeps this enemy asleep after the hit.
    rolls({0});
    useSkill(indexOf(false, 1), skill({game::kSkillTypeSleep, game::kSkillTypeAttack}, {100, 30}),
             indexOf(true, 3));
    EXPECT_EQ(at(true, 3).current_status, std::vector<int>{game::kStatusSleep});
    EXPECT_LT(at(true, 3).current_hp, 100);
}

TEST_F(TurnTest, TheLastBattlesNegativeFeelingTakesTheElementOfEachSkill) {
    Battle* b = frozenBattle();
    b->isLastBattle = true;
    Battle::CHARACTER_DATA& boss = at(true, 1);
    boss.name = "负面感情";
    boss.element = "4";
    // Cancel on a boss whose stats are at their base changes no numbers, so the element is what
    // this use can alter.
    useSkill(indexOf(true, 1), skill({game::kSkillTypeCancel}, {0}, 100, 0, "0"), indexOf(true, 1));
    EXPECT_EQ(at(true, 1).element, "0");
    // Actor and name are the same, but without the flag the skill's element 2 leaves the 0 from
    // the first use in place.
    b->isLastBattle = false;
    useSkill(indexOf(true, 1), skill({game::kSkillTypeCancel}, {0}, 100, 0, "2"), indexOf(true, 1));
    EXPECT_EQ(at(true, 1).element, "0");
}

TEST_F(TurnTest, AnAttackOnAFallenEnemyPlaysNothingAndSaysItHadNoEffect) {
    Battle* b = frozenBattle();
    at(true, 2).current_status = {kStatusDead};
    at(true, 2).current_hp = 0;
    host.audio().clear();
    // useSkill would open a window of its own, so the command is set up by hand: a page of two
    // lines is shown first, and the result has to add its line below them.
    b->popUpMessageWindow(false);
    b->addMessage("勇者的技能！\n试技！");
    b->updateMessageWindow();
    b->characters[size_t(indexOf(false, 1))].skill[0] = skill({game::kSkillTypeAttack}, {30});
    b->currentCharacterIndex = indexOf(false, 1);
    b->commandKind = 1;
    b->commandSkillSlot = 0;
    b->commandTarget = indexOf(true, 2);
    b->resultCommand();
    EXPECT_TRUE(host.audio().effectPaths().empty());
    EXPECT_EQ(b->getMessageWindowMessage(), "勇者的技能！\n试技！\n然而并没有效果！\n");
}

TEST_F(TurnTest, TargetCodesExpandToOneThePartyTheEnemiesEveryoneOrNobody) {
    Battle* b = frozenBattle();
    const int n = b->combatantCount();
    ASSERT_EQ(n, 6);
    std::vector<int> party;
    std::vector<int> enemies;
    std::vector<int> everyone;
    // The indexes are collected from the array as it stands, which takes no order of the two sides
    // for granted.
    for (int i = 0; i < n; ++i) {
        (b->characters[size_t(i)].is_enemy ? enemies : party).push_back(i);
        everyone.push_back(i);
    }
    // With six combatants the codes 0 to 5 name a single one, 6 is the party, 7 the enemies and 8
    // everyone; -1 reaches nobody. The entries are expected in ascending index order.
    const struct {
        int code;
        std::vector<int> touched;
    } cases[] = {{3, {3}}, {n, party}, {n + 1, enemies}, {n + 2, everyone}, {-1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Cancel records an entry even for a target with nothing to change, which turns the
        // results into a plain list of who was reached.
        useSkill(0, skill({game::kSkillTypeCancel}, {0}), c.code);
        std::vector<int> touched;
        for (const auto& r : b->currentResultCommand.results) {
            touched.push_back(r.target);
        }
        EXPECT_EQ(touched, c.touched);
    }
}

TEST_F(TurnTest, RevivalComesBeforeTheAttackOfTheSameSkill) {
    Battle* b = frozenBattle();
    Battle::CHARACTER_DATA& lina = at(false, 2);
    lina.current_status = {kStatusDead};
    lina.current_hp = 0;
    rolls({0});
    // The attack is listed first, yet it finds 莉娜 already on her feet, because the revival is
    // applied before it. The code is the party although an enemy acts, so its meaning does not
    // depend on the actor's side.
    useSkill(indexOf(true, 1),
             skill({game::kSkillTypeAttack, game::kSkillTypeResuscitation}, {1, 50}),
             b->combatantCount());
    EXPECT_TRUE(at(false, 2).isLiving());
    EXPECT_GT(at(false, 2).current_hp, 0);
    for (const auto& r : b->currentResultCommand.results) {
        EXPECT_TRUE(r.is_hit) << r.target;
        // One damage label comes from the attack and two effects from the two types. The hero, who
        // never fell, gets the same counts.
        EXPECT_EQ(r.damage_label_count, 1) << r.target;
        EXPECT_EQ(r.effect_count, 2) << r.target;
    }
    EXPECT_TRUE(played("resuscitation.m4a"));
}

TEST_F(TurnTest, HealingAddsTheRecoveryWithinTheMaximumAndSkipsTheFallen) {
    Battle* b = frozenBattle();
    at(false, 2).current_hp = 50;
    rolls({0});
    // Power 20 with defence 20: 20 + 20 x 20 %.
    useSkill(indexOf(false, 1), skill({game::kSkillTypeHpRecovery}, {20}), indexOf(false, 2));
    EXPECT_EQ(at(false, 2).current_hp, 74);
    // 90 + 24 would be 114 and is held at the maximum of 100.
    at(false, 2).current_hp = 90;
    useSkill(indexOf(false, 1), skill({game::kSkillTypeHpRecovery}, {20}), indexOf(false, 2));
    EXPECT_EQ(at(false, 2).current_hp, 100);
    at(false, 2).current_status = {kStatusDead};
    at(false, 2).current_hp = 0;
    useSkill(indexOf(false, 1), skill({game::kSkillTypeHpRecovery}, {20}), indexOf(false, 2));
    // Healing does not revive: the HP stay at 0 while the dead status stands.
    EXPECT_EQ(at(false, 2).current_hp, 0);
    EXPECT_FALSE(at(false, 2).isLiving());
    (void)b;
}

TEST_F(TurnTest, StatRaisesAndDropsStopAtTwiceAndHalfTheBaseThenMiss) {
    Battle* b = frozenBattle();
    const struct {
        kSkillType type;
        std::vector<int> steps;
        std::vector<bool> changed;
    } cases[] = {
        {game::kSkillTypeAtkUp, {65, 80, 95, 100, 100}, {true, true, true, true, false}},
        {game::kSkillTypeAtkDown, {35, 25, 25}, {true, true, false}},
    };
    // A step is 30 % of the base 50, not of the current value, so 15 each time. Raising gives 65,
    // 80, 95 and then stops at 100 instead of 110; lowering gives 35 and then stops at 25 instead
    // of 20.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        Battle::CHARACTER_DATA& enemy = at(true, 1);
        // Base and battle value are both set again, so the lowering series does not start from the
        // raised 100.
        enemy.atk = enemy.battle_atk = 50;
        for (size_t k = 0; k < c.steps.size(); ++k) {
            host.audio().clear();
            useSkill(indexOf(false, 1), skill({c.type}, {30}), indexOf(true, 1));
            EXPECT_EQ(at(true, 1).battle_atk, c.steps[k]) << k;
            const auto& r = b->currentResultCommand.results[0];
            // At the limit neither flag is set, which is how an unchanged stat is told from a
            // changed one.
            EXPECT_EQ(r.is_status_up || r.is_status_down, c.changed[k]) << k;
            // An unchanged stat says so below the message.
            EXPECT_EQ(b->getMessageWindowMessage().find("然而并没有效果！") != std::string::npos,
                      !c.changed[k])
                << k;
        }
    }
}

TEST_F(TurnTest, CancelReturnsRaisedAndLoweredStatsToTheirBaseOnlyForTheLiving) {
    frozenBattle();
    Battle::CHARACTER_DATA& enemy = at(true, 1);
    // One stat far above its base, one below and one just short of twice. The bases are 20, 20 and
    // 10, and each stat returns to its own from either direction.
    enemy.battle_atk = 40;
    enemy.battle_def = 5;
    enemy.battle_agi = 19;
    useSkill(indexOf(false, 1), skill({game::kSkillTypeCancel}, {0}), indexOf(true, 1));
    EXPECT_EQ(at(true, 1).battle_atk, 20);
    EXPECT_EQ(at(true, 1).battle_def, 20);
    EXPECT_EQ(at(true, 1).battle_agi, 10);
    Battle::CHARACTER_DATA& fallen = at(true, 2);
    fallen.current_status = {kStatusDead};
    fallen.battle_atk = 40;
    host.audio().clear();
    // The fallen enemy keeps its raised attack, but the command still plays its sound.
    useSkill(indexOf(false, 1), skill({game::kSkillTypeCancel}, {0}), indexOf(true, 2));
    EXPECT_EQ(at(true, 2).battle_atk, 40);
    EXPECT_TRUE(played("status_reset.m4a"));
}

TEST_F(TurnTest, AilmentsTakeHoldBreakAGuardOrMissOnAResist) {
    frozenBattle();
    Battle::CHARACTER_DATA& enemy = at(true, 1);
    enemy.command = 2;
    rolls({0});
    useSkill(indexOf(false, 1), skill({game::kSkillTypeSleep}, {30}), indexOf(true, 1));
    // The ailment takes the place of kStatusNormal; the two do not stand in the list together.
    EXPECT_EQ(at(true, 1).current_status, std::vector<int>{game::kStatusSleep});
    EXPECT_EQ(at(true, 1).command, 0);  // sleep breaks the guard
    EXPECT_TRUE(played("status_abnormal.m4a"));

    at(true, 2).resists = {game::kStatusParalysis};
    // Even a value of 100 with a draw of 0 does not get past an entry in resists: the status stays
    // normal and the target gets a label.
    useSkill(indexOf(false, 1), skill({game::kSkillTypeParalysis}, {100}), indexOf(true, 2));
    EXPECT_EQ(at(true, 2).current_status, std::vector<int>{kStatusNormal});
    EXPECT_TRUE(battle()->currentResultCommand.results[0].is_label_shown);

    // Poison does not stop action: the guard stays.
    at(true, 3).command = 2;
    useSkill(indexOf(false, 1), skill({game::kSkillTypePoison}, {30}), indexOf(true, 3));
    EXPECT_EQ(at(true, 3).current_status, std::vector<int>{game::kStatusPoison});
    EXPECT_EQ(at(true, 3).command, 2);
}

TEST_F(TurnTest, CureClearsEveryAilmentOfTheLivingButNotTheFall) {
    frozenBattle();
    at(true, 1).current_status = {game::kStatusPoison, game::kStatusSleep};
    at(true, 1).status_turn[game::kStatusSleep] = 2;
    useSkill(indexOf(false, 1), skill({game::kSkillTypeStatusRecovery}, {0}), indexOf(true, 1));
    EXPECT_EQ(at(true, 1).current_status, std::vector<int>{kStatusNormal});
    // The counter goes back to 0 with the ailment, so a later sleep does not inherit the chance to
    // wear off that this one had built up.
    EXPECT_EQ(at(true, 1).status_turn[game::kStatusSleep], 0);
    at(true, 2).current_status = {kStatusDead};
    useSkill(indexOf(false, 1), skill({game::kSkillTypeStatusRecovery}, {0}), indexOf(true, 2));
    EXPECT_FALSE(at(true, 2).isLiving());
}

TEST_F(TurnTest, SelfDestructionFellsTheUserOnceAndStillReachesEveryEnemy) {
    Battle* b = frozenBattle();
    rolls({0, 100, 0, 0});
    // The code for the enemies does not include the hero, who falls all the same as the price of
    // the skill. His fall does not cut the command short: all four enemies still lose HP.
    useSkill(indexOf(false, 1), skill({game::kSkillTypeSelfDestruct}, {30}),
             b->combatantCount() + 1);
    EXPECT_FALSE(at(false, 1).isLiving());
    EXPECT_EQ(at(false, 1).current_hp, 0);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_LT(at(true, p).current_hp, 100) << p;
    }
    EXPECT_TRUE(played("destruct.m4a"));
}

TEST_F(TurnTest, SacrificeRevivesAFallenAllyToFullWithoutFurtherHealing) {
    frozenBattle();
    Battle::CHARACTER_DATA& lina = at(false, 2);
    lina.current_status = {kStatusDead};
    lina.current_hp = 0;
    rolls({0});
    useSkill(indexOf(false, 1), skill({game::kSkillTypeSacrifice}, {100}), indexOf(false, 2));
    EXPECT_FALSE(at(false, 1).isLiving());
    EXPECT_EQ(at(false, 2).current_hp, 100);
    EXPECT_EQ(at(false, 2).current_status, std::vector<int>{kStatusNormal});
    // The entry is picked by its target, not by its place in the list. It counts as a revival
    // alone, since the HP are already full and no healing comes on top.
    for (const auto& r : battle()->currentResultCommand.results) {
        if (r.target == indexOf(false, 2)) {
            EXPECT_TRUE(r.is_resuscitation);
            EXPECT_FALSE(r.is_recovery);
        }
    }
}

TEST_F(TurnTest, TheDesperateAttackRecoilsOnTheActorAndAnItemIsUsedUp) {
    Battle* b = frozenBattle();
    // This attack is taken from slot 4 as the battle holds it. useSkill would write to slot 0 and
    // select that, so the command fields are set directly.
    b->currentCharacterIndex = indexOf(false, 1);
    b->commandKind = 1;
    b->commandSkillSlot = 4;
    b->commandTarget = indexOf(true, 1);
    // Attack 100 on no defence, every roll 32 (a hit, no critical hit, no spread). Power 30:
    // 100 x 0.6 is 59 in single precision, 59 / 2 + 1 = 30; the recoil of power 15 on the actor:
    // 29 / 2 + 1 = 15. The actor's own element counts as the same element both times (x 1.5):
    // 45 dealt and 22 taken back, half of it.
    setStats(at(false, 1), 100, 0, 10, 10, 10, 100);
    setStats(at(true, 1), 20, 0, 10, 10, 10, 100);
    rolls({32});
    b->resultCommand();
    EXPECT_EQ(at(true, 1).current_hp, 100 - 45);
    EXPECT_EQ(at(false, 1).current_hp, 100 - 45 / 2);

    // A reference to the live list, so the quantities changed by resultCommand show up here and
    // the edits below reach the battle.
    auto& items = app().current_game_set.item_list;
    game::STRUCT_ITEM_DATA herb;
    herb.no = 1;
    herb.qty = 1;
    herb.name = "药草";
    herb.type = {game::kSkillTypeHpRecovery};
    herb.value = {20};
    items = {herb};
    // Kind 3 uses the item at commandItemIndex. Index and target stay set, so the later calls of
    // resultCommand repeat the same command.
    b->commandKind = 3;
    b->commandItemIndex = 0;
    b->commandTarget = indexOf(false, 1);
    b->resultCommand();
    EXPECT_EQ(items[0].qty, 0);
    b->resultCommand();
    EXPECT_EQ(items[0].qty, 0);  // never below zero, and the entry stays
    items[0].qty = 3;
    // With this property the item is not used up: the quantity stays at 3 where it would otherwise
    // fall to 2.
    items[0].property = "使い放題";
    b->resultCommand();
    EXPECT_EQ(items[0].qty, 3);
}

TEST_F(TurnTest, ASkillCostingMoreThanTheSpLeftStillResolvesAndEndsAtZero) {
    Battle* b = frozenBattle();
    // 3 SP against a cost of 5 would leave -2, which is held at 0, and the attack lands as if it
    // had been paid in full.
    at(false, 1).current_mp = 3;
    rolls({0, 100, 0, 0});
    useSkill(indexOf(false, 1), skill({game::kSkillTypeAttack}, {30}, 100, 5), indexOf(true, 1));
    EXPECT_EQ(at(false, 1).current_mp, 0);
    EXPECT_LT(at(true, 1).current_hp, 100);
    (void)b;
}

}  // namespace
}  // namespace battleturntest
