// Reading one enemy's drop text: each entry rolls once against its rate.
#include <cstdlib>
#include <string>

#include "game/battle/battle.h"
#include "game/battle/battle_win_rules.h"
#include "game/core/common_function.h"

namespace game {

namespace {

// A rate is looked up after its value text, from the start of the whole drop text.
bool rollAfter(const std::string& dropText, const std::string& value) {
    return battle_win::rollDropRate(CommonFunction::getTagValue(dropText, value + "]:"));
}

}  // namespace

int Battle::getDropItemNo(const std::string& dropText) {
    const std::string value = CommonFunction::getTagValue(dropText, "道具:[", "]:");
    if (value.empty() || !rollAfter(dropText, value)) {
        return -1;
    }
    return std::atoi(value.c_str());
}

void Battle::getDropSkillNo(const std::string& dropText, int* pair, int size) {
    if (size != 2 || !pair) {
        return;
    }
    const std::string top = CommonFunction::getTagValue(dropText, "技能:[", ",");
    const std::string bottom = CommonFunction::getTagValue(dropText, top + ",", "]:");
    if (!rollAfter(dropText, bottom)) {
        return;
    }
    if (!top.empty()) {
        pair[0] = std::atoi(top.c_str());
    }
    if (!bottom.empty()) {
        pair[1] = std::atoi(bottom.c_str());
    }
}

int Battle::getDropRareMoney(const std::string& dropText) {
    const std::string value = CommonFunction::getTagValue(dropText, "稀有货币:[", "]:");
    if (value.empty() || !rollAfter(dropText, value)) {
        return 0;
    }
    return std::atoi(value.c_str());
}

}  // namespace game
