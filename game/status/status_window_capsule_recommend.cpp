/*
 * Fills the four skill slots of the member on the current tab: it first strips what may be
 * replaced, then picks a top and a bottom half for each slot through the capsule rules. Each equip
 * or release is made twice, once through CommonFunction and once in the window's own member
 * record, so the two must stay in step. The windows are refreshed last, when all slots are
 * settled.
 */
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/game_state_access.h"
#include "game/status/status_window.h"
#include "game/status/status_window_capsule_halves.h"
#include "game/status/status_window_capsule_rules.h"

namespace game {

void StatusWindow::recommendSkill() {
    const int member = currentTab;
    if (member < 0 || member > 3) {
        return;
    }
    STATUS_DATA& copy = members[member];
    const std::string element = copy.tops[0].element;
    const bool hero = copy.no == 0;
    // Level 20 with attack 30 gives 20 + 2 * 30 = 80 SP as the dearest bottom half allowed.
    const int spLimit = capsule_rules::recommendSpLimit(copy.lv, copy.atk);
    const auto profiles =
        capsule_rules::recommendProfiles(copy.atk, copy.def, copy.matk, copy.mdef);
    auto& game = app->current_game_set;

    // Stripping has its own loop so that a half worn in slot 3 is already free when slot 0
    // chooses.
    for (int slot = 0; slot < 4; ++slot) {
        CommonFunction::setReleaseEquipSkill(member, slot, false);
        capsule_halves::resetBottom(copy.bottoms[slot]);
        if (slot > 0) {
            CommonFunction::setReleaseEquipSkill(member, slot, true);
            capsule_halves::resetTop(copy.tops[slot]);
        }
    }
    for (int slot = 0; slot < 4; ++slot) {
        const auto& profile = profiles[static_cast<size_t>(slot)];
        // Slot 0 keeps its top unless a hero's has no element; the element was read before the
        // loops, so in that case it stays empty for slots 1 to 3 too.
        if (slot > 0 || (hero && element.empty())) {
            if (const int no = capsule_rules::pickRecommendTop(game.skill_top_list, element);
                no != 0) {
                CommonFunction::setEquipSkill(member, slot, no, true);
                capsule_halves::copyTop(*findOwned(game.skill_top_list, no), copy.tops[slot]);
            }
        }
        if (const int no =
                capsule_rules::pickRecommendBottom(game.skill_bottom_list, profile, spLimit);
            no != 0) {
            CommonFunction::setEquipSkill(member, slot, no, false);
            capsule_halves::copyBottom(*findOwned(game.skill_bottom_list, no), copy.bottoms[slot]);
        }
        // Only whole skills stay; a lone half goes back for the following slots. A recruit's
        // main top is fixed and nothing would put it back, so it stays.
        if (copy.tops[slot].name.empty() || copy.bottoms[slot].name.empty()) {
            if (slot > 0 || hero) {
                CommonFunction::setReleaseEquipSkill(member, slot, true);
                capsule_halves::resetTop(copy.tops[slot]);
            }
            CommonFunction::setReleaseEquipSkill(member, slot, false);
            capsule_halves::resetBottom(copy.bottoms[slot]);
        }
    }
    updateMySetCurrentSkillWindow();
    updateMySetList(mySetCursor);
}

}  // namespace game
