// The experience count-up on the result panel and the level-ups it leads to.
#include <algorithm>
#include <array>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/battle/battle.h"
#include "game/battle/battle_win_rules.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/gauge.h"
#include "game/core/window.h"

namespace game {

namespace {

using battle_win::kMaxExp;
using battle_win::kMaxLevel;
using battle_win::levelExp;

const engine::Color3B kYellow{255, 255, 0};
const engine::Color3B kGaugeBack{96, 96, 96};
constexpr float kGaugeY = 170.0f;
constexpr float kGaugeHeight = 6.0f;

// The experience still needed, drawn at the gauge's top-right corner.
void setNeedNumber(engine::Node* panel, Gauge* gauge, int position, int need, bool top) {
    // The old number is removed first, as the new one takes the same tag. updateEffectExp looks
    // for that tag as well.
    panel->removeChildByTag(Battle::kResultNumberTagOffset + position);
    engine::Sprite* digits = CommonFunction::createNumberLabel(std::to_string(need), "font_075");
    if (!digits) {
        return;
    }
    if (top) {
        digits->setColor(kYellow);
    }
    digits->setAnchorPoint({1, 0});
    digits->setPosition(gauge->getPositionX() + gauge->getContentSize().width,
                        gauge->getPositionY() + kGaugeHeight);
    panel->addChild(digits, 1, Battle::kResultNumberTagOffset + position);
}

void showLevelUpLabel(engine::Node* panel, Gauge* gauge) {
    engine::Label* label = CommonFunction::createAlphabetLabel("LEVEL UP", 16);
    label->setColor(kYellow);
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
    label->setAnchorPoint({0.5f, 0});
    label->setPosition(gauge->getPositionX() + gauge->getContentSize().width / 2,
                       gauge->getPositionY() + kGaugeHeight);
    panel->addChild(label, 2);
    // Two actions run side by side on the label. The first lifts it for 0.8 seconds and fades it
    // from 0.5 to 0.8; the second removes it at 0.8, when it has become invisible.
    label->runAction(engine::Spawn::create(
        engine::MoveBy::create(0.8f, {0, 30}),
        engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeOut::create(0.3f))));
    label->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.8f), engine::RemoveSelf::create()));
}

}  // namespace

void Battle::effectExp() {
    engine::Node* panel = getChildByTag(kTagResultPanel);
    if (!panel) {
        return;
    }
    for (CHARACTER_DATA& member : characters) {
        engine::Node* status = member.is_enemy ? nullptr : getCombatantNode(member);
        // Positions 1 to 4 map to party records 0 to 3; anything else would index outside the
        // party, so it gets no gauge.
        if (!status || member.position < 1 || member.position > 4) {
            continue;
        }
        STRUCT_STATUS_DATA& record = app->current_game_set.party[member.position - 1];
        int current = record.exp;
        int maximum = levelExp(member.lv + 1);
        // At the experience cap there is no next threshold to show, so the gauge is drawn full as
        // 1 of 1.
        if (record.exp >= kMaxExp) {
            member.exp = record.exp = kMaxExp;
            current = maximum = 1;
        }
        const float width = status->getContentSize().width - 24;
        Gauge* gauge =
            Gauge::create(kYellow, kGaugeBack, width, kGaugeHeight, current, maximum, "");
        gauge->setValueVisible(false);
        // Centres the gauge on the status panel: a panel 144 wide gives a gauge of 120, which
        // starts 60 left of the panel's x.
        gauge->setPosition(status->getPositionX() - width / 2, kGaugeY);
        panel->addChild(gauge, 1, kResultGaugeTagOffset + member.position);
        const bool top = member.lv >= kMaxLevel;
        setNeedNumber(panel, gauge, member.position, top ? 0 : levelExp(member.lv + 1) - record.exp,
                      top);
    }
    panel->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.2f, {0, 0}), engine::DelayTime::create(0.1f),
        engine::CallFunc::create([this] { tickStartEffectExp(); })));
}

void Battle::tickStartEffectExp() {
    // The count-up starts only from phase 0. If skipEffectExp has set phase 2 while the panel was
    // still sliding in, this late call must not start the ticking again.
    if (resultPhase != 0) {
        return;
    }
    resultPhase = 1;
    schedule(&Battle::tickEffectExp);
}

void Battle::tickEffectExp(float) {
    CommonFunction::playEffect("exp_get.m4a");
    // The timer stops itself once all members have reached their target; phase 2 tells the rest of
    // the results that the count-up is over.
    if (updateEffectExp() && resultPhase == 1) {
        resultPhase = 2;
        unschedule(&Battle::tickEffectExp);
    }
}

// Moves every living member one step towards member.exp and redraws gauge and number. Returns true
// when nobody has anything left to count.
bool Battle::updateEffectExp() {
    engine::Node* panel = getChildByTag(kTagResultPanel);
    if (!panel) {
        return false;
    }
    bool done = true;
    for (CHARACTER_DATA& member : characters) {
        if (member.is_enemy || !member.isLiving() || member.position < 1 || member.position > 4) {
            continue;
        }
        auto* gauge =
            static_cast<Gauge*>(panel->getChildByTag(kResultGaugeTagOffset + member.position));
        // A member without a gauge or a number is passed over and does not hold back the end of
        // the count.
        if (!gauge || !panel->getChildByTag(kResultNumberTagOffset + member.position)) {
            continue;
        }
        // A reference into the party record, so the animation itself writes the new experience
        // there. The min stops at the target: 95 with a step of 10 and a target of 100 gives 100,
        // not 105.
        int& shown = app->current_game_set.party[member.position - 1].exp;
        shown = std::min(shown + battle_win::expCountStep(member.lv), member.exp);
        if (shown >= kMaxExp) {
            // Both values are set to the cap, so that they are equal and the member counts as
            // done.
            shown = member.exp = kMaxExp;
        }
        bool gained = false;
        // A loop, because one step can pass several thresholds. If levels 2 and 3 needed 100 and
        // 250, a member of level 1 at 300 would rise to 3 here, with a single sound and label.
        while (shown >= levelExp(member.lv + 1) && member.lv <= kMaxLevel - 1) {
            ++member.lv;
            gained = true;
        }
        if (gained) {
            CommonFunction::playEffect("level_up.m4a");
            showLevelUpLabel(panel, gauge);
        }
        const bool top = member.lv >= kMaxLevel;
        if (top) {
            gauge->setValue(1, 1);
        } else {
            // The gauge covers the current level only. With thresholds of 100 and 250, an
            // experience of 130 shows 30 of 150, and the number beside it says 120.
            gauge->setValue(shown - levelExp(member.lv),
                            levelExp(member.lv + 1) - levelExp(member.lv));
        }
        gauge->updateAll();
        setNeedNumber(panel, gauge, member.position, top ? 0 : levelExp(member.lv + 1) - shown,
                      top);
        done = done && shown >= member.exp;
    }
    return done;
}

void Battle::skipEffectExp() {
    for (const CHARACTER_DATA& member : characters) {
        if (!member.is_enemy && member.isLiving() && member.position >= 1 && member.position <= 4) {
            // Puts the records at their target first. The single updateEffectExp below then has no
            // distance left to count, but still makes up all outstanding level-ups and redraws the
            // gauges.
            app->current_game_set.party[member.position - 1].exp = member.exp;
        }
    }
    updateEffectExp();
    resultPhase = 2;
    // Stops the timer too, as a further tick would go on playing the counting sound.
    unschedule(&Battle::tickEffectExp);
}

}  // namespace game
