#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "game/battle/battle.h"
#include "tests/battle/battle_fixture.h"

namespace battleturntest {

using game::Battle;

// A battle on the sample content frozen before its first turn, so that single steps of the
// turn flow can be driven with pinned random numbers.
class TurnTest : public battletest::BattleTest {
  protected:
    ~TurnTest() override { engine::setRandomSource(std::make_unique<engine::SeededRandom>(1)); }

    // Group 3 holds four enemies at positions 1 to 4; the party is the hero and 莉娜.
    Battle* frozenBattle(int group = 3, bool eventBattle = false) {
        addMember(1);
        Battle* b = startBattle(group, 3, eventBattle);
        b->unscheduleAllCallbacks();
        b->stopAllActions();
        for (Battle::CHARACTER_DATA& c : b->characters) {
            c.current_status = {game::kStatusNormal};
            setStats(c, 20, 20, 10, 10, 10, 100);
            c.element = "3";
        }
        return b;
    }

    // Every following random draw takes the next of these numbers (cycling).
    static void rolls(std::vector<uint32_t> values) {
        engine::setRandomSource(std::make_unique<engine::SequenceRandom>(std::move(values)));
    }

    Battle::CHARACTER_DATA& at(bool enemy, int position) {
        return battle()->characters[size_t(indexOf(enemy, position))];
    }

    static void setStats(Battle::CHARACTER_DATA& c, int atk, int def, int matk, int mdef, int agi,
                         int hp) {
        c.atk = c.battle_atk = atk;
        c.def = c.battle_def = def;
        c.matk = c.battle_matk = matk;
        c.mdef = c.battle_mdef = mdef;
        c.agi = c.battle_agi = agi;
        c.max_hp = c.battle_max_hp = c.current_hp = hp;
        c.max_mp = c.battle_max_mp = c.current_mp = 50;
    }

    static Battle::SKILL_DATA skill(std::vector<game::kSkillType> types, std::vector<int> values,
                                    int hit = 100, int mp = 0, const std::string& element = "0") {
        Battle::SKILL_DATA s;
        s.is_complete = true;
        s.element = element;
        s.top_name = "试";
        s.bottom_name = "技";
        s.mp = mp;
        s.category = "物理";
        s.type = std::move(types);
        s.value = std::move(values);
        s.hit = hit;
        return s;
    }

    // Resolves slot 0 of the actor on the target code at once.
    void useSkill(int actor, const Battle::SKILL_DATA& s, int target) {
        Battle* b = battle();
        b->characters[size_t(actor)].skill[0] = s;
        b->currentCharacterIndex = actor;
        b->commandKind = 1;
        b->commandSkillSlot = 0;
        b->commandTarget = target;
        b->popUpMessageWindow(false);
        b->resultCommand();
    }

    bool played(const std::string& sound) const {
        for (const std::string& path : host.audio().effectPaths()) {
            if (path.find(sound) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace battleturntest
