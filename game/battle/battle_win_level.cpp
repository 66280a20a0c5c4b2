// Levels gained after the count-up: stat growth, the level-up windows and the level-up capsules.
#include <array>
#include <cstdio>
#include <string>

#include "engine/scene/label.h"
#include "game/battle/battle.h"
#include "game/battle/battle_win_rules.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/gauge.h"
#include "game/core/window.h"

namespace game {

namespace {

template <class List>
std::string ownedName(const List& list, int no) {
    // The first match wins; a number that is not in the list gives an empty name, not an error.
    for (const auto& entry : list) {
        if (entry.no == no) {
            return entry.name;
        }
    }
    return "";
}

// The member's panel gauges follow its new HP and SP.
void updatePanelGauges(engine::Node* status, const Battle::CHARACTER_DATA& member) {
    const std::array<std::pair<int, std::array<int, 2>>, 2> gauges = {{
        {Battle::kTagPanelHpGauge, {member.current_hp, member.battle_max_hp}},
        {Battle::kTagPanelSpGauge, {member.current_mp, member.battle_max_mp}},
    }};
    for (const auto& [tag, values] : gauges) {
        if (auto* gauge = dynamic_cast<Gauge*>(status->getChildByTag(tag))) {
            gauge->setValue(values[0], values[1]);
            // A maximum of four digits needs more room, so the value is moved to 8 past the
            // gauge's width.
            if (values[1] > 999) {
                gauge->setValuePositionX(gauge->getContentSize().width + 8);
            }
            gauge->updateAll();
        }
    }
}

engine::Label* windowText(const std::string& text) {
    engine::Label* label = CommonFunction::createLabel(text, 16);
    label->setScale(0.75f);
    return label;
}

// "Lv. n" and the five summed increments, a quarter of the screen wide.
Window* levelUpWindow(float width, int level, const std::array<int, 5>& sums) {
    Window* window = Window::create(engine::Color3B::BLACK, 255, width, 114);
    engine::Node* content = window->getContentNode();
    char text[32];
    std::snprintf(text, sizeof text, "Lv. %d", level);
    engine::Label* title = windowText(text);
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(width / 2, 114 - 6);
    content->addChild(title);
    // The order has to match the sums from applyLevelUps: attack, defence, special attack, special
    // defence, agility.
    static const char* const kNames[] = {"攻击", "防御", "特攻", "特防", "敏捷"};
    // The title hangs at 108, so the rows hang at 90, 74, 58, 42 and 26 in the window of 114.
    float y = title->getPositionY() - 18;
    for (size_t i = 0; i < sums.size(); ++i, y -= 16) {
        std::snprintf(text, sizeof text, ": +%d", sums[i]);
        engine::Label* row = windowText(std::string(kNames[i]) + text);
        row->setAnchorPoint({0, 1});
        row->setPosition(12, y);
        content->addChild(row);
    }
    return window;
}

}  // namespace

void Battle::viewLevelUpStatus() {
    resultPhase = 3;
    engine::Node* panel = getChildByTag(kTagResultPanel);
    if (!panel) {
        resultBattleEnd();
        return;
    }
    bool shown = false;
    for (CHARACTER_DATA& member : characters) {
        // Only living party members whose gauge and number are on the result panel take part.
        // `position` runs from 1 to 4, one more than the index into the party.
        if (member.is_enemy || !member.isLiving() || member.position < 1 || member.position > 4 ||
            !panel->getChildByTag(kResultGaugeTagOffset + member.position) ||
            !panel->getChildByTag(kResultNumberTagOffset + member.position)) {
            continue;
        }
        STRUCT_STATUS_DATA& record = app->current_game_set.party[member.position - 1];
        // True when the record is already at the member's level, so nothing was gained. Such a
        // member goes on only from level 100, with capsules still due: a record at 100 with
        // lv_up_bonus 95 still gets the entries for 96 to 100.
        const bool recall = record.lv >= member.lv;
        if (recall && !(member.lv > battle_win::kMaxLevel - 1 && record.lv_up_bonus < member.lv)) {
            continue;
        }
        if (!recall) {
            // A record at 40 and a member at 42 give two rounds of growth. The gauges are updated
            // afterwards because this call sets the new HP and SP.
            const std::array<int, 5> sums =
                battle_win::applyLevelUps(member, record.growth_type, record.lv);
            if (engine::Node* status = getCombatantNode(member)) {
                updatePanelGauges(status, member);
            }
            const float width = winSize.width / 4;
            Window* window = levelUpWindow(width, member.lv, sums);
            window->setPosition((member.position - 1) * width, 50);
            panel->addChild(window, 3, kResultLevelWindowTagOffset + member.position);
            shown = true;
        }
        for (const auto& entry : battle_win::dueLevelUpCapsules(record.lv_up_bonus_list,
                                                                record.lv_up_bonus, member.lv)) {
            // Both halves are added before the message is built, so that a capsule owned for the
            // first time can be found by name in the lists below.
            CommonFunction::setSkillQty(entry[1], 1, true);
            CommonFunction::setSkillQty(entry[2], 1, false);
            if (recall) {
                addMessage(member.name + "想起", "之前曾经", "升过级！");
            }
            addMessage(member.name + "は", "得到了升级扭蛋！", "");
            const STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
            addMessage("得到了",
                       ownedName(game.skill_top_list, entry[1]) +
                           ownedName(game.skill_bottom_list, entry[2]),
                       "作为给自己的奖励！");
        }
        // Set only after the loop has used the old value. From now on the entries up to this level
        // count as given, so a later call does not repeat them.
        record.lv_up_bonus = member.lv;
    }
    // Capsules alone do not set `shown`, so a recall without any new window goes straight on to
    // the drops.
    if (!shown) {
        enemyDrops();
    }
}

}  // namespace game
