/*
 * Small helpers shared by the battle's turn code: running a step after a delay, searching ailments
 * and skill types, reading or changing a stat by number, and making a label. The stat helpers use
 * the same numbering, so their tables must keep the same order.
 */
#include "game/battle/battle_turn_parts.h"

#include <algorithm>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "game/core/common_function.h"

namespace game::battle_turn {

// The delay runs as an action on the node. With a null node the step is dropped and never called.
void runAfter(engine::Node* node, float seconds, std::function<void()> step) {
    if (!node) {
        return;
    }
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create(std::move(step))));
}

bool hasStatus(const Battle::CHARACTER_DATA& character, int status) {
    return std::find(character.current_status.begin(), character.current_status.end(), status) !=
           character.current_status.end();
}

bool hasType(const std::vector<kSkillType>& types, int type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// `stat` must be 0 to 4. The result is a reference, so assigning to it changes the character.
int& battleStat(Battle::CHARACTER_DATA& c, int stat) {
    int* const stats[] = {&c.battle_atk, &c.battle_def, &c.battle_matk, &c.battle_mdef,
                          &c.battle_agi};
    return *stats[stat];
}

int baseStat(const Battle::CHARACTER_DATA& c, int stat) {
    const int stats[] = {c.atk, c.def, c.matk, c.mdef, c.agi};
    return stats[stat];
}

// The change relative to the base value: 120 on a base of 100 gives 0.2, and 80 gives -0.2. A base
// of 0 counts as unchanged, which avoids the division.
float statRatio(const Battle::CHARACTER_DATA& c, int stat) {
    const int base = baseStat(c, stat);
    if (base == 0) {
        return 0.0f;
    }
    const int current[] = {c.battle_atk, c.battle_def, c.battle_matk, c.battle_mdef, c.battle_agi};
    return float(current[stat]) / float(base) - 1.0f;
}

engine::Node* outlinedLabel(const std::string& text, const engine::Color3B& color) {
    engine::Label* label = CommonFunction::createLabel(text, 16);
    CommonFunction::updateShadow(label, text);
    label->setColor(color);
    return label;
}

}  // namespace game::battle_turn
