/*
 * Applies one use of the chosen skill or item to the tapped member or to the whole party. useSkill
 * gathers types, values and strength into a UseParameters, spends the MP or the item, and then
 * works through revival, MP, HP and ailments in that order, writing straight into the current game
 * set. The steps share the party data, so a member revived first counts as living in the later
 * ones. At the end the parent window is told whether anything changed, and the panel is rebuilt.
 */
#include <algorithm>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/ui/menu_item.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/status/status_use_skill_single_window.h"
#include "game/status/status_use_skill_window.h"
#include "game/status/status_window.h"

namespace game {

namespace {

constexpr int kDead = 1;

// Death is an entry in the status list, not zero HP, and may stand at any position in it.
bool isDead(const STRUCT_STATUS_DATA& member) {
    return std::find(member.current_status.begin(), member.current_status.end(), kDead) !=
           member.current_status.end();
}

// What one use works with, taken from the skill's halves or from the item.
struct UseParameters {
    // types and values run in parallel: values[k] is the strength of types[k]. useSkill checks
    // that their lengths match before totalOf relies on it.
    std::vector<kSkillType> types;
    std::vector<int> values;
    int cost = 0;
    // Items keep these defaults for element and power; only their level is worked out.
    bool sameElement = true;
    int power = 1;
    int level = 1;
};

// Adds up repeated types: types {1, 4, 1} with values {50, 0, 20} give 70 for type 1. A type that
// is absent gives 0, which useSkill takes as nothing to do.
int totalOf(const UseParameters& use, int type) {
    int total = 0;
    for (size_t k = 0; k < use.types.size(); ++k) {
        if (use.types[k] == type) {
            total += use.values[k];
        }
    }
    return total;
}

}  // namespace

// The sender's tag names the target. All checks that can refuse the use come before the first
// change, so a refused use costs nothing and leaves the party as it was.
void StatusUseSkillWindow::useSkill(engine::MenuItem* sender) {
    Window* window = getWindow();
    if (!sender || sender->getTag() == -1 || !window) {
        return;
    }
    STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    UseParameters use;
    if (skillMode()) {
        if (setSkillData() != 1) {
            return;
        }
        const STRUCT_SKILL_DATA_BOTTOM& bottom = game.skill_bottom_list[size_t(bottomIndex)];
        const STRUCT_SKILL_DATA_TOP& top = game.skill_top_list[size_t(topIndex)];
        const STRUCT_STATUS_DATA& member = game.party[size_t(user)];
        use.types = bottom.type;
        use.values = bottom.value;
        use.cost = bottom.mp;
        // Compared with the top half in the user's first equipment slot only; the other slots
        // don't count.
        use.sameElement = top.element == member.equip_skill_top[0].element;
        use.power = bottom.category == "物理" ? member.def : member.mdef;
        use.level = member.lv;
    } else {
        if (setItemData() != 1) {
            return;
        }
        const STRUCT_ITEM_DATA& item = game.item_list[size_t(itemIndex)];
        use.types = item.type;
        use.values = item.value;
        use.level = 0;
        // An item has no user, so the highest level in the party stands in: levels 12, 30 and 7
        // give 30. Empty slots are left out.
        for (const STRUCT_STATUS_DATA& member : game.party) {
            if (member.no != -1) {
                use.level = std::max(use.level, member.lv);
            }
        }
    }
    if (use.types.size() != use.values.size()) {
        return;
    }
    // The parent may drop the panel while it is told.
    engine::RefPtr<StatusUseSkillWindow> keep(this);

    // The cost comes off before any recovery is worked out, so a user who restores their own MP
    // starts from the reduced value. Whether it can be paid is not checked here; the buttons are
    // enabled only when it can, and the result stops at 0.
    if (skillMode()) {
        int& mp = game.party[size_t(user)].current_mp;
        mp = std::max(0, mp - use.cost);
    } else {
        STRUCT_ITEM_DATA& item = game.item_list[size_t(itemIndex)];
        // Items whose property belongs to this group are not used up.
        if (!GameConfig::IS_PROPERTY_NOT_LOST_GROUP(item.property)) {
            item.qty = std::max(0, item.qty - 1);
        }
    }

    const int revival = totalOf(use, 3);
    const int sp = totalOf(use, 2);
    const int hp = totalOf(use, 1);
    std::vector<int> targets;
    const int tag = sender->getTag();
    for (int j = 0; j < 4; ++j) {
        if ((tag == kTagAllTargets || tag == j) && game.party[size_t(j)].no != -1) {
            targets.push_back(j);
        }
    }
    // Positions are in the parent's coordinates, as effectRecovery expects. With a panel 320 wide,
    // slot 2 lands at 80 * 2.5 = 200, the middle of its column.
    const float rowY = getPositionY() + window->getPositionY() + panelSize.height / 2 + 24;
    auto positionOf = [&](int j) {
        return engine::Vec2(panelSize.width / 4 * (float(j) + 0.5f), rowY);
    };

    // A skill that costs MP counts as a change even if no target gains anything.
    bool changed = use.cost != 0;
    int row = 0;
    if (revival >= 1) {
        for (int j : targets) {
            STRUCT_STATUS_DATA& member = game.party[size_t(j)];
            const int hpMax = member.lv + member.def + member.mdef;
            const bool dead = isDead(member);
            const int amount = GameConfig::GET_BATTILE_POINT_RESUSCITATION(
                revival, use.power, hpMax, use.sameElement, dead);
            if (dead) {
                changed = true;
                // Replaces the whole status list, so isDead is false for this member in the MP and
                // HP steps below, and one use can both revive and heal.
                member.current_status = {0};
                member.current_hp = std::min(amount, hpMax);
            }
            effectResuscitation(j, amount, positionOf(j), 0);
        }
        CommonFunction::playEffect("resuscitation.m4a");
        // The next kind of number starts one row higher, so it does not cover the revival amounts.
        row = 1;
    }
    if (sp > 0) {
        for (int j : targets) {
            STRUCT_STATUS_DATA& member = game.party[size_t(j)];
            const int amount = GameConfig::GET_BATTILE_POINT_RECOVERY(
                sp, use.power, use.level, member.current_mp, member.lv + member.atk + member.matk,
                use.sameElement, isDead(member));
            changed = changed || amount > 0;
            // Added without a clamp here; the current value and the maximum are passed to the
            // calculation, so any limit has to come from there.
            member.current_mp += amount;
            effectMpRecovery(j, amount, positionOf(j), row);
        }
        CommonFunction::playEffect("recovery.m4a");
        ++row;
    }
    if (hp > 0) {
        for (int j : targets) {
            STRUCT_STATUS_DATA& member = game.party[size_t(j)];
            const int amount = GameConfig::GET_BATTILE_POINT_RECOVERY(
                hp, use.power, use.level, member.current_hp, member.lv + member.def + member.mdef,
                use.sameElement, isDead(member));
            changed = changed || amount > 0;
            member.current_hp += amount;
            effectHpRecovery(j, amount, positionOf(j), row);
        }
        CommonFunction::playEffect("recovery.m4a");
    }
    // Looks only for the presence of type 4, because a cure has no amount. The dead are skipped:
    // clearing their list would revive them without HP.
    if (std::find(use.types.begin(), use.types.end(), 4) != use.types.end()) {
        for (int j : targets) {
            STRUCT_STATUS_DATA& member = game.party[size_t(j)];
            if (isDead(member)) {
                continue;
            }
            // Must come before the rebuild at the end, as it takes its positions from the icons
            // still on show.
            effectStatusRecovery(j);
            member.current_status = {0};
            changed = true;
        }
        CommonFunction::playEffect("status_recovery.m4a");
    }

    // The parent can be either kind of window; any other parent is simply not told. The rebuild
    // comes last so that it shows the party after the parent has reacted.
    if (auto* list = dynamic_cast<StatusUseSkillSingleWindow*>(parentNode)) {
        list->feedBackStatusUseSkillWindow(changed);
    } else if (auto* status = dynamic_cast<StatusWindow*>(parentNode)) {
        status->feedBackStatusUseSkillWindow(changed);
    }
    popUpUseSkillWindow();
}

}  // namespace game
