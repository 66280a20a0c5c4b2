/*
 * Redraws the ailment icons of one combatant from its status list. Both updates sort that list in
 * place, so the icons follow the status values and not the order in which ailments struck. A
 * missing combatant or node ends the update without a change.
 */
#include <algorithm>
#include <string>

#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "game/battle/battle.h"
#include "game/core/game_config.h"

namespace game {

namespace {

engine::Sprite* statusIcon(int status) {
    const std::string path = GameConfig::STATUS_PATH(status);
    return path.empty() ? nullptr : engine::Sprite::createWithSpriteFrameName(path);
}

}  // namespace

void Battle::updateStatusParty(int position) {
    CHARACTER_DATA* member = findCharacter(false, position);
    engine::Node* panel = partyLayer ? partyLayer->getChildByTag(position) : nullptr;
    if (!member || !panel) {
        return;
    }
    // This reorders the list in battle data, so indexes into current_status taken earlier no
    // longer hold.
    std::sort(member->current_status.begin(), member->current_status.end());
    if (engine::Node* holder = panel->getChildByTag(kTagPanelIcons)) {
        holder->removeAllChildren();
        // Counts drawn icons, not list entries, so a status without an icon leaves no gap. Icons
        // 20 wide stand at 10, 30 and 50.
        int j = 0;
        for (int status : member->current_status) {
            if (engine::Sprite* icon = statusIcon(status)) {
                const engine::Size size = icon->getContentSize();
                icon->setPosition(float(int((float(j) + 0.5f) * size.width)),
                                  float(int(size.height / 2.0f)));
                holder->addChild(icon);
                ++j;
            }
        }
    }
    auto* box = panel->getChildByTag<engine::LayerColor>(kTagPanelGaugeBox);
    if (!member->isLiving()) {
        if (box) {
            box->setColor({180, 141, 141});
        }
        // Raises and drops end with death.
        member->battle_atk = member->atk;
        member->battle_def = member->def;
        member->battle_matk = member->matk;
        member->battle_mdef = member->mdef;
        member->battle_agi = member->agi;
    } else if (box) {
        box->setColor({162, 162, 162});
    }
}

void Battle::updateStatusEnemy(int position) {
    CHARACTER_DATA* enemy = findCharacter(true, position);
    engine::Node* holder =
        enemyLayer ? enemyLayer->getChildByTag(position + kEnemyIconTagOffset) : nullptr;
    if (!enemy || !holder) {
        return;
    }
    std::sort(enemy->current_status.begin(), enemy->current_status.end());
    // Comes before the check for life, so that a fallen enemy loses the icons it had.
    holder->removeAllChildren();
    if (!enemy->isLiving()) {
        return;
    }
    // Offsets 0, +1, -1, +2, ... for an odd count and -0.5, +0.5, -1.5, ... for an even one
    // centre the row above the enemy; entries without an icon keep their place.
    const bool even = enemy->current_status.size() % 2 == 0;
    for (size_t k = 0; k < enemy->current_status.size(); ++k) {
        float offset = 0;
        if (even) {
            // The integer division pairs the entries: k = 0 and 1 give 0.5, k = 2 and 3 give 1.5.
            // Two icons 20 wide stand at -10 and 10, three at 0, 20 and -20.
            const float step = float(k / 2) + 0.5f;
            offset = k % 2 == 0 ? -step : step;
        } else {
            const float step = float((k + 1) / 2);
            offset = k % 2 == 1 ? step : -step;
        }
        if (engine::Sprite* icon = statusIcon(enemy->current_status[k])) {
            const engine::Size size = icon->getContentSize();
            icon->setPosition(float(int(offset * size.width)), float(int(size.height / 2.0f)));
            holder->addChild(icon);
        }
    }
}

}  // namespace game
