// The defeated enemies' items, capsules and premium currency, rolled from their drop texts.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/battle.h"
#include "game/battle/battle_win_rules.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"

namespace game {

namespace {

template <class List>
std::string ownedName(const List& list, int no) {
    // Searches what the player holds. A number that is not in the list gives an empty name, so a
    // missing capsule half adds nothing to the message.
    for (const auto& entry : list) {
        if (entry.no == no) {
            return entry.name;
        }
    }
    return "";
}

}  // namespace

void Battle::enemyDrops() {
    // Drops are rolled in phase 3 only, and the phase moves on at once, so a repeated call cannot
    // roll or hand out a second time.
    if (resultPhase != 3) {
        return;
    }
    resultPhase = 4;
    std::vector<int> items;
    std::vector<std::pair<int, int>> capsules;
    long long rareSum = 0;
    for (const CHARACTER_DATA& enemy : characters) {
        if (!enemy.is_enemy || enemy.is_ran_away) {
            continue;
        }
        // -1 stands for no drop, and text that is not a number is read as 0; the test for above 0
        // keeps both out.
        if (const int item = getDropItemNo(enemy.drop_detail); item > 0) {
            items.push_back(item);
        }
        int pair[2] = {-1, -1};
        getDropSkillNo(enemy.drop_detail, pair, 2);
        // A half that was not dropped stays at -1. One half is enough for a capsule, so {12, -1}
        // is handed out as a top alone.
        if (pair[0] != -1 || pair[1] != -1) {
            capsules.emplace_back(pair[0], pair[1]);
        }
        rareSum += getDropRareMoney(enemy.drop_detail);
    }
    STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    for (int item : items) {
        // The quantity is changed before the name is looked up, because ownedName searches that
        // same list.
        CommonFunction::setItemQty(item, 1);
        addMessage("找到了道具！", ownedName(game.item_list, item), "入手！");
    }
    for (const auto& [top, bottom] : capsules) {
        if (top >= 1) {
            CommonFunction::setSkillQty(top, 1, true);
        }
        if (bottom >= 1) {
            CommonFunction::setSkillQty(bottom, 1, false);
        }
        addMessage("地上有技能扭蛋！",
                   ownedName(game.skill_top_list, top) + ownedName(game.skill_bottom_list, bottom),
                   "入手！");
    }
    if (rareSum > 0) {
        game.rare_money =
            int(std::min<long long>(game.rare_money + rareSum, battle_win::kMaxMoney));
        addMessage("这是！dure！", CommonFunction::convertItoEm(int(rareSum)) + "个", "入手！");
    }
    // Without a message there is nothing for the player to confirm, so the results close directly.
    // Otherwise resultBattleEnd is queued to follow the messages.
    if (messages.empty()) {
        resultBattleEnd();
        return;
    }
    nextFuncs.push_back(&Battle::resultBattleEnd);
    popUpMessageWindow(true);
    updateMessageWindow();
}

}  // namespace game
