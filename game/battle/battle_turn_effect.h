#pragma once

#include <cstddef>
#include <string>

#include "engine/base/color.h"
#include "game/battle/battle.h"

namespace game::battle_turn {

// One effect type applied to one target, as the one-target resolution hands it over.
struct OneEffect {
    Battle& battle;
    int user = 0;
    int target = 0;
    std::string element;
    std::string category;
    int value = 0;
    int hit = 0;
    int kind = 0;
    size_t entry = 0;  // index in the command's results; they can grow while it is applied
    engine::Node* picture = nullptr;
    bool sameElement = false;

    Battle::CHARACTER_DATA& u() const { return battle.characters[size_t(user)]; }
    Battle::CHARACTER_DATA& t() const { return battle.characters[size_t(target)]; }
    Battle::CURRENT_RESULT_COMMAND_ONE& result() const {
        return battle.currentResultCommand.results[entry];
    }
    // Poison damage and the sleeper's regeneration pass neither element nor category.
    bool isTick() const { return element.empty() && category.empty(); }
    bool physical() const { return category == "物理"; }
    bool guarding() const { return t().command == 2; }
};

// The index of the target's entry in the command's results, appended when absent.
size_t resultEntry(Battle& battle, int target);
// Applies the type and returns how long its result is shown.
float applyEffectType(OneEffect& effect, kSkillType type);

// Labels over a target (battle_turn_labels.cpp); `count` stacks them upwards.
enum class LabelMotion { Jump, Rise, Fall, Pop, PopLong };
// The number's label, or null when none could be made.
engine::Node* showNumber(const OneEffect& effect, int number, const engine::Color3B& color,
                         int count, LabelMotion motion);
void showText(const OneEffect& effect, const std::string& text, const engine::Color3B& color,
              float step, LabelMotion motion, float scale = 1.0f);
float pictureHeight(const OneEffect& effect);

}  // namespace game::battle_turn
