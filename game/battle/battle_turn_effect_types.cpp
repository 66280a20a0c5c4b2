// What one effect type does to one target: damage, restoration, revival, cure, stat changes,
// cancellation, ailments, self-destruction and sacrifice.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/platform/random.h"
#include "engine/scene/layer_gradient.h"
#include "engine/scene/sprite.h"
#include "game/battle/battle_turn_effect.h"
#include "game/battle/battle_turn_parts.h"
#include "game/core/game_config.h"
#include "game/core/gauge.h"

namespace game::battle_turn {

namespace {

using Character = Battle::CHARACTER_DATA;

const engine::Color3B kDamageColor{177, 85, 88};
const engine::Color3B kHpColor{0, 255, 0};
const engine::Color3B kSpColor{96, 192, 255};
const engine::Color3B kMissColor{166, 166, 166};
const engine::Color3B kStatEffectColor{255, 127, 0};
const engine::Color3B kCureColor{255, 255, 0};
// Indexed by the stat numbers that changeStats() works with, 0 for attack to 4 for agility, so the
// order must match them.
const char* const kStatNames[] = {"攻击", "防御", "特攻", "特防", "敏捷"};

// Ends on white, which means untinted, so the picture keeps no trace of the colour. The whole
// effect lasts there + back seconds.
void tintBack(engine::Node* picture, const engine::Color3B& color, float there, float back) {
    picture->runAction(
        engine::Sequence::create(engine::TintTo::create(there, color),
                                 engine::TintTo::create(back, engine::Color3B::WHITE)));
}

void redraw(Battle& battle, const Character& c) {
    if (c.is_enemy) {
        battle.updateStatusEnemy(c.position);
    } else {
        battle.updateStatusParty(c.position);
    }
}

// Replaces all ailments with the dead status and clears their turn counters. HP is not touched
// here; attack() has already brought it to 0.
void fall(const OneEffect& e) {
    Character& t = e.t();
    t.current_status = {kStatusDead};
    t.status_turn.fill(0);
    redraw(e.battle, t);
    if (t.is_enemy) {
        e.battle.cancelGuardEnemy(t.position);
        engine::Node* picture = e.picture;
        // The delay equals the 0.3 s blink in attack(), so the enemy vanishes after it. The
        // callback captures the battle and the picture, not the effect, because the effect object
        // may be gone by then.
        runAfter(picture, 0.3f, [battle = &e.battle, picture] { battle->disableEnemy(picture); });
    } else {
        e.picture->removeChildByTag(Battle::kTagPanelGuard);
        e.picture->removeChildByTag(Battle::kTagPanelActed);
    }
}

// Null for an enemy, whose picture has no gauges, so callers must test the result.
Gauge* gaugeOf(const OneEffect& e, int tag) {
    return e.t().is_enemy ? nullptr : e.picture->getChildByTag<Gauge>(tag);
}

// Call this after current_hp has been changed: the colour is worked out from the new HP, while the
// signed change drives the movement.
void runHpGauge(const OneEffect& e, int change) {
    if (Gauge* gauge = gaugeOf(e, Battle::kTagPanelHpGauge)) {
        gauge->effectPlusCurrentValue(0.8f, change);
        gauge->setGaugeColor(GameConfig::HP_GAUGE_COLOR(e.t().current_hp, e.t().battle_max_hp));
    }
}

// Healing scales with the user's defence or special defence, where attack() takes the attack
// values. Kind 3 uses a flat 1, so the user's stats play no part.
int restorationStat(const OneEffect& e) {
    return e.kind == 3 ? 1 : e.physical() ? e.u().battle_def : e.u().battle_mdef;
}

// A hit wakes a sleeper, or brings a confused target to its senses, one time in three.
bool shakeOff(OneEffect& e, kStatus status) {
    Character& t = e.t();
    if (!hasStatus(t, status)) {
        return false;
    }
    // The counter goes up with each hit that tests the status, even when the target does not shake
    // it off, and returns to 0 when it does.
    t.status_turn[size_t(status)] += 1;
    if (engine::randomU32() % 3u != 0) {
        return false;
    }
    t.status_turn[size_t(status)] = 0;
    e.battle.removeStauts(e.target, status);
    e.battle.addMessage(e.battle.getRecoveryStatusMessage(e.target, status));
    return true;
}

// Resolves one hit in a fixed order: roll, damage, labels, HP, waking, gauge, fall. The shared
// result entry remembers what earlier hits of the command did to this target, so labels stack and
// one-time effects do not repeat.
float attack(OneEffect& e) {
    Character& u = e.u();
    Character& t = e.t();
    if (!t.isLiving()) {
        return 0.5f;
    }
    bool hit = GameConfig::IS_BATTILE_ATTACK_HIT(
        e.hit, u.battle_agi, t.battle_agi, hasStatus(u, kStatusPhantom),
        hasStatus(t, kStatusParalysis), hasStatus(t, kStatusSleep));
    bool critical = false;
    // Criticals are rolled for the first effect on the target; later effects of the command take
    // over that outcome.
    if (e.result().effect_count > 0) {
        critical = e.result().is_critical;
    } else {
        // The chance is the agility lead, at least 8, out of 255: 100 against 60 gives 40 in 255,
        // about 16 percent, and a slower user still has about 3 percent.
        const int chance = std::max(8, u.battle_agi - t.battle_agi);
        critical = int(engine::randomU32() % 255u) < chance;
    }
    // Guarding cancels the weakness but not the resistance below.
    bool weak = hit && GameConfig::IS_GOOD_ELEMENT(e.element, t.element) && !e.guarding();
    const bool strong = hit && GameConfig::IS_BAD_ELEMENT(e.element, t.element);
    critical = hit && critical;
    const int stat = e.kind == 3 ? 1 : e.physical() ? u.battle_atk : u.battle_matk;
    const int defence = e.physical() ? t.battle_def : t.battle_mdef;
    int damage = GameConfig::GET_BATTILE_POINT_ATTACK(e.value, stat, u.battle_lv, defence,
                                                      t.battle_lv, e.guarding(), e.sameElement,
                                                      critical, weak, strong, hit);
    // The user's own fall through giveSelf(), which sets is_destruct on the user's entry
    // beforehand. Damage equal to maximum HP that cannot miss makes sure the user goes down.
    if (e.target == e.user && e.result().is_destruct) {
        damage = t.battle_max_hp;
        hit = true;
        critical = weak = false;
    }
    if (e.isTick()) {
        // Poison takes an eighth of maximum HP, kept within 1 to 100: 400 gives 50, 5 gives 1 and
        // 2000 gives 100. The computed damage and the hit roll are overridden.
        damage = std::clamp(t.battle_max_hp / 8, 1, 100);
        hit = true;
        critical = weak = false;
    }
    // Each row ties a label to the result flag that tells whether the command has already shown it
    // for this target.
    const struct {
        bool on;
        bool Battle::CURRENT_RESULT_COMMAND_ONE::*shown;
        const char* text;
        engine::Color3B color;
    } marks[] = {
        {weak, &Battle::CURRENT_RESULT_COMMAND_ONE::is_weak, "WEAK", {255, 255, 0}},
        {strong, &Battle::CURRENT_RESULT_COMMAND_ONE::is_strong, "STRONG", {24, 117, 155}},
        {critical, &Battle::CURRENT_RESULT_COMMAND_ONE::is_critical, "CRITICAL", {255, 127, 0}},
    };
    int shownHere = 0;
    for (const auto& mark : marks) {
        // A multi-hit command shows each word once. This works because the flags are updated after
        // the loop; setting them earlier would suppress the first label too.
        if (mark.on && !(e.result().*mark.shown)) {
            showText(e, mark.text, mark.color, 0.75f * float(shownHere++), LabelMotion::Pop);
            e.result().is_label_shown = true;
        }
    }
    e.result().is_hit |= hit;
    e.result().is_critical |= critical;
    e.result().is_weak |= weak;
    e.result().is_strong |= strong;
    if (!hit) {
        // Misses are counted so that repeated labels stack upwards instead of covering each other.
        showText(e, "MISS", kMissColor, float(e.result().miss_label_count++), LabelMotion::Rise);
        e.result().is_label_shown = true;
        return 0.5f;
    }
    t.current_hp = std::max(0, t.current_hp - damage);
    const int earlier = e.result().damage_label_count++;
    showNumber(e, damage, kDamageColor, earlier, LabelMotion::Jump);
    // The blink or shake and the chance to shake off a status belong to the first damaging hit;
    // later hits of the command add just their number and damage.
    if (earlier == 0) {
        if (t.is_enemy) {
            e.picture->runAction(engine::Blink::create(0.3f, 3));
        } else {
            e.battle.effectPartyDamage(0.3f, critical || weak ? 14.0f : 3.0f, e.picture);
        }
        // Leaves out a target that has fallen, poison damage, and a target that this command has
        // just given an ailment, which the same blow could otherwise remove again.
        if (t.current_hp > 0 && !e.result().is_abnormal && !e.isTick()) {
            const bool woke = shakeOff(e, kStatusSleep);
            // Sleep is tested on its own line and `woke` comes last in the condition, so both
            // statuses get their roll. With `woke` first, waking up would skip the confusion test.
            if (shakeOff(e, kStatusConfusion) || woke) {
                redraw(e.battle, t);
            }
        }
    }
    if (!t.is_enemy) {
        runHpGauge(e, -damage);
    }
    if (t.current_hp < 1) {
        fall(e);
    }
    return 0.5f;
}

// One routine for HP and SP: `current` is a reference into the character, so the addition below
// changes the chosen value directly.
float restore(OneEffect& e, bool hp) {
    Character& t = e.t();
    e.result().is_recovery = true;
    const int earlier = e.result().recovery_label_count++;
    int& current = hp ? t.current_hp : t.current_mp;
    const int maximum = hp ? t.battle_max_hp : t.battle_max_mp;
    int amount =
        GameConfig::GET_BATTILE_POINT_RECOVERY(e.value, restorationStat(e), e.u().battle_lv,
                                               current, maximum, e.sameElement, !t.isLiving());
    if (e.isTick()) {
        // Regeneration gives a sixteenth of the maximum, at least 1 and never more than is
        // missing: a maximum of 160 gives 10, but 4 when only 4 are missing.
        amount = std::max(0, std::min(std::max(1, maximum / 16), maximum - current));
    }
    // The inner max keeps the upper bound from going negative, which std::clamp does not allow. It
    // matters when current exceeds the maximum, as can happen once cancelStats() has lowered
    // battle_max_hp; the amount is then 0.
    amount = std::clamp(amount, 0, std::max(0, maximum - current));
    current += amount;
    const engine::Color3B color = hp ? kHpColor : kSpColor;
    engine::Node* number = showNumber(e, amount, color, earlier, LabelMotion::Rise);
    if (t.is_enemy) {
        if (t.isLiving()) {
            tintBack(e.picture, color, 0.2f, 0.2f);
        } else if (number) {
            // A fallen enemy shows no healing, so the label just made is taken away again. It can
            // be null when no label could be made.
            number->removeFromParent();
        }
        return 0.5f;
    }
    e.battle.effectPartyRecovery(0.4f, e.picture->getContentSize(), e.picture->getPosition(),
                                 color);
    if (Gauge* gauge = gaugeOf(e, hp ? Battle::kTagPanelHpGauge : Battle::kTagPanelSpGauge)) {
        gauge->effectPlusCurrentValue(0.8f, amount);
        if (hp) {
            gauge->setGaugeColor(GameConfig::HP_GAUGE_COLOR(t.current_hp, t.battle_max_hp));
        }
    }
    return 0.5f;
}

// Works on standing and fallen targets alike. Both gain HP up to the maximum, but the status is
// reset just for the fallen, so a standing target keeps its ailments.
float revive(OneEffect& e) {
    Character& t = e.t();
    // Must be read before the status is set back to normal further down, because the later
    // branches still need to know that the target had fallen.
    const bool fallen = !t.isLiving();
    e.result().is_resuscitation = true;
    const int earlier = e.result().recovery_label_count++;
    const int amount = GameConfig::GET_BATTILE_POINT_RESUSCITATION(
        e.value, restorationStat(e), t.battle_max_hp, e.sameElement, fallen);
    t.current_hp = std::min(t.battle_max_hp, t.current_hp + amount);
    showNumber(e, amount, kHpColor, earlier, LabelMotion::Rise);
    if (t.is_enemy) {
        if (fallen) {
            e.picture->setOpacity(0);
            // The picture stays invisible for 0.5 s, the time the green column takes to rise and
            // hold, and fades in while the column shrinks.
            e.picture->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                          engine::FadeIn::create(0.2f)));
        }
        const float h = e.battle.enemyPictureHeight;
        const float w = e.picture->getBoundingBox().size.width + 10;
        auto* column = engine::LayerGradient::create(
            engine::Color4B(0, 255, 0, 255), engine::Color4B(255, 255, 255, 255), w, h * 1.5f);
        // Grows up from the picture's foot.
        column->setIgnoreAnchorPointForPosition(false);
        column->setAnchorPoint({0, 0});
        column->setPosition(e.picture->getPositionX() - w / 2.0f,
                            e.picture->getPositionY() - h / 2);
        // Height starts at 0 so that the first ScaleTo below makes the column grow.
        column->setScale(1, 0);
        e.battle.actionNode->addChild(column);
        column->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.3f, 1, 1), engine::DelayTime::create(0.2f),
            engine::ScaleTo::create(0.3f, 1, 0), engine::RemoveSelf::create()));
    } else {
        e.battle.effectPartyResuscitation(0, e.picture->getContentSize(), e.picture->getPosition(),
                                          kHpColor);
    }
    if (fallen) {
        if (t.is_enemy) {
            engine::Node* picture = e.picture;
            runAfter(e.battle.actionNode, 0.3f,
                     [battle = &e.battle, picture] { battle->enableEnemy(picture); });
        } else {
            runHpGauge(e, amount);
        }
        // The dead status has to go before the redraw and checkAlreadyParty(), so that both work
        // with a living character.
        t.current_status = {kStatusNormal};
        redraw(e.battle, t);
        if (!t.is_enemy) {
            e.battle.checkAlreadyParty(t.position);
        }
    }
    return 0.7f;
}

float cure(OneEffect& e) {
    Character& t = e.t();
    e.result().is_status_recovery = true;
    if (t.is_enemy) {
        if (t.isLiving()) {
            tintBack(e.picture, kCureColor, 0.2f, 0.2f);
        }
    } else {
        e.battle.effectPartyRecovery(0.4f, e.picture->getContentSize(), e.picture->getPosition(),
                                     kCureColor);
    }
    // A fallen target gets the visual effect but no change of status. Going on would overwrite the
    // dead status with normal and so raise it without any HP.
    if (!t.isLiving()) {
        return 0.5f;
    }
    // Enemy icons hang in enemyLayer under a tag made from the position, party icons inside the
    // character's panel.
    engine::Node* holder =
        t.is_enemy ? e.battle.enemyLayer->getChildByTag(t.position + Battle::kEnemyIconTagOffset)
                   : e.picture->getChildByTag(Battle::kTagPanelIcons);
    // The sparkles copy the icons' places, so this has to come before the status is cleared and
    // redrawn.
    if (holder && e.battle.effectLabelLayer) {
        for (engine::Node* icon : holder->getChildren()) {
            auto* sparkle = engine::Sprite::createWithSpriteFrameName("menu_status/recovery.png");
            if (!sparkle) {
                continue;
            }
            sparkle->setColor(kCureColor);
            // The sparkle goes into another layer than the icon, so the position is converted out
            // of the holder's coordinates first.
            sparkle->setPosition(holder->convertToWorldSpace(icon->getPosition()));
            e.battle.effectLabelLayer->addChild(sparkle, 100);
            sparkle->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::MoveBy::create(0.4f, engine::Vec2(0, 10)),
                                      engine::TintTo::create(0.4f, kHpColor),
                                      engine::Sequence::create(engine::DelayTime::create(0.2f),
                                                               engine::FadeOut::create(0.2f))),
                engine::RemoveSelf::create()));
        }
    }
    t.current_status = {kStatusNormal};
    t.status_turn.fill(0);
    redraw(e.battle, t);
    return 0.5f;
}

// Raises or lowers one stat or all five, keeping each battle value between half and twice its
// base. A step cut down to nothing by these limits shows as a miss.
float changeStats(OneEffect& e, kSkillType type) {
    Character& t = e.t();
    if (!t.isLiving()) {
        return 0.5f;
    }
    // Relies on the numbering of the types: raising types are even, lowering types odd.
    const bool raise = type % 2 == 0;
    std::vector<int> stats;
    if (type == kSkillTypeAllStatusUp || type == kSkillTypeAllStatusDown) {
        stats = {0, 1, 2, 3, 4};
    } else {
        // Each stat owns two neighbouring types, up then down, so offsets 0 and 1 both give stat 0
        // and offsets 4 and 5 give stat 2. Reordering the enum would change the wrong stat.
        stats = {(type - kSkillTypeAtkUp) / 2};
    }
    if (t.is_enemy) {
        e.picture->setColor(kStatEffectColor);
        if (raise) {
            e.picture->runAction(engine::TintTo::create(0.4f, engine::Color3B::WHITE));
        } else {
            tintBack(e.picture, {64, 64, 64}, 0.4f, 0.1f);
        }
    } else if (raise) {
        e.battle.effectPartyStatusUp(0.4f, e.picture->getContentSize(), e.picture->getPosition(),
                                     kStatEffectColor);
    } else {
        e.battle.effectPartyStatusDown(0.4f, e.picture->getContentSize(), e.picture->getPosition(),
                                       kStatEffectColor);
    }
    for (int stat : stats) {
        const int base = baseStat(t, stat);
        int& current = battleStat(t, stat);
        int step = 0;
        if (raise) {
            // The step is a percentage of the base, not of the current value, and at least 1
            // before the cap. Base 50 and value 20 give 10, but from 95 only 5 are left up to the
            // limit of 100.
            step = std::max(1, int(float(e.value * base) * 0.01f));
            step = std::min(step, int(2.0f * float(base)) - current);
        } else {
            // Lowering has no minimum of 1, so a small stat can round to 0 and miss: base 4 and
            // value 20 give 0. With base 50 and a current value of 30, the step of 10 is cut to 5
            // by the floor of 25.
            step = int(float(e.value * base) * 0.01f);
            step = std::min(step, current - int(float(base) * 0.5f));
            step = step > current ? 0 : step;
        }
        // Ups and downs are counted apart, because their labels move in opposite directions and
        // stack separately.
        const int earlier = raise ? e.result().up_label_count++ : e.result().down_label_count++;
        const LabelMotion motion = raise ? LabelMotion::Rise : LabelMotion::Fall;
        if (step < 1) {
            showText(e, "MISS", kMissColor, float(earlier), motion, 0.75f);
            continue;
        }
        current += raise ? step : -step;
        (raise ? e.result().is_status_up : e.result().is_status_down) = true;
        showText(e, kStatNames[stat],
                 raise ? engine::Color3B{255, 206, 16} : engine::Color3B{95, 135, 175},
                 float(earlier), motion, 0.75f);
    }
    return 0.5f;
}

float cancelStats(OneEffect& e) {
    Character& t = e.t();
    e.result().is_status_reset = true;
    if (!t.isLiving()) {
        return 0.8f;
    }
    showText(e, "打消", engine::Color3B::WHITE, 0, LabelMotion::PopLong);
    if (t.is_enemy) {
        // Two rounds of 0.4 s fill the 0.8 s that the method returns as its display time.
        e.picture->runAction(engine::Repeat::create(
            engine::Sequence::create(engine::TintTo::create(0.2f, kStatEffectColor),
                                     engine::TintTo::create(0.2f, engine::Color3B::WHITE)),
            2));
    } else {
        e.battle.effectPartyStatusReset(1.0f, e.picture->getContentSize(), e.picture->getPosition(),
                                        kStatEffectColor);
    }
    // Copies the base values over the battle values, undoing raises and reductions alike. Current
    // HP, current SP and ailments stay as they are.
    t.battle_lv = t.lv;
    t.battle_atk = t.atk;
    t.battle_def = t.def;
    t.battle_matk = t.matk;
    t.battle_mdef = t.mdef;
    t.battle_agi = t.agi;
    t.battle_max_hp = t.max_hp;
    t.battle_max_mp = t.max_mp;
    return 0.8f;
}

// One row of the ailment table. stopsAction marks ailments that also break a guard, and
// partyEffect is the animation for a party panel; enemies get the tint instead.
struct Ailment {
    kStatus status;
    bool stopsAction;
    engine::Color3B tint;
    void (Battle::*partyEffect)(const engine::Size&, const engine::Vec2&);
};

const Ailment* ailmentOf(kSkillType type) {
    static const Ailment kAilments[] = {
        {kStatusPoison, false, {167, 87, 168}, &Battle::effectPartySTPoison},
        {kStatusParalysis, true, {255, 255, 0}, &Battle::effectPartySTParalysis},
        {kStatusSleep, true, {175, 223, 228}, &Battle::effectPartySTSleep},
        {kStatusConfusion, true, {255, 255, 0}, &Battle::effectPartySTConfusion},
        {kStatusPhantom, false, {128, 128, 128}, &Battle::effectPartySTPhantom},
        {kStatusCharm, true, {247, 71, 66}, &Battle::effectPartySTCharm},
    };
    // The rows must stay in the order of the skill types from kSkillTypePoison on. There is no
    // bounds check here; applyEffectType() lets through just the types up to kSkillTypeCharm.
    return &kAilments[type - kSkillTypePoison];
}

float inflict(OneEffect& e, kSkillType type) {
    Character& t = e.t();
    if (!t.isLiving()) {
        // Zero, so an ailment aimed at a fallen target adds no display time.
        return 0.0f;
    }
    const Ailment& ailment = *ailmentOf(type);
    // Plays before the outcome is known, so a miss shows the same tint or animation, followed by
    // its label.
    if (t.is_enemy) {
        tintBack(e.picture, ailment.tint, 0.3f, 0.1f);
    } else {
        (e.battle.*ailment.partyEffect)(e.picture->getContentSize(), e.picture->getPosition());
    }
    const bool success = GameConfig::IS_ABNORMAL_STATUS(
        e.u().battle_agi, e.element, t.battle_agi, t.element, e.guarding(), e.value, e.sameElement);
    const bool resisted =
        std::find(t.resists.begin(), t.resists.end(), int(ailment.status)) != t.resists.end();
    // A listed resistance blocks the ailment even when the roll succeeded.
    if (resisted || !success) {
        showText(e, "MISS", kMissColor, float(e.result().miss_label_count++), LabelMotion::Rise);
        e.result().is_label_shown = true;
        return 0.5f;
    }
    // Set even if the target already had the ailment. attack() reads it and then gives the target
    // no chance to shake off sleep or confusion during this command.
    e.result().is_abnormal = true;
    if (!hasStatus(t, ailment.status)) {
        // A 0 entry is removed before the ailment is added, so the list does not hold both. Other
        // ailments stay, so several can be active together.
        if (auto it = std::find(t.current_status.begin(), t.current_status.end(), 0);
            it != t.current_status.end()) {
            t.current_status.erase(it);
        }
        t.current_status.push_back(ailment.status);
        redraw(e.battle, t);
        if (ailment.stopsAction) {
            // An ailment that stops action breaks a guard.
            t.command = 0;
            if (t.is_enemy) {
                e.battle.cancelGuardEnemy(t.position);
            } else {
                e.picture->removeChildByTag(Battle::kTagPanelGuard);
            }
        }
    }
    return 0.5f;
}

// Self-destruction and sacrifice: the user falls once per command, then the target is reached.
float giveSelf(OneEffect& e, bool sacrifice) {
    Battle& battle = e.battle;
    // An index is kept instead of a reference because the nested calls below can append results,
    // and a growing vector moves its entries.
    const size_t own = resultEntry(battle, e.user);
    if (!battle.currentResultCommand.results[own].is_destruct) {
        // Set before the nested attack, for two reasons: attack() reads it to turn the blow into a
        // certain fall, and with several targets it keeps the user from falling again for each of
        // them.
        battle.currentResultCommand.results[own].is_destruct = true;
        if (engine::Node* picture = battle.getCombatantNode(e.u())) {
            const float scale = picture->getScale();
            // The picture jumps to one and a half times its size and shrinks back to the scale
            // read beforehand, so an unusual scale is preserved.
            picture->setScale(scale * 1.5f);
            picture->setColor(sacrifice ? engine::Color3B{0, 255, 0} : engine::Color3B{255, 0, 0});
            picture->runAction(
                engine::Spawn::create(engine::ScaleTo::create(0.4f, scale),
                                      engine::TintTo::create(0.4f, engine::Color3B::WHITE)));
        }
        battle.resultCommandOneProcess(e.user, e.user, e.element, e.category, kSkillTypeAttack,
                                       e.value, e.hit, e.kind);
    }
    if (!sacrifice) {
        battle.resultCommandOneProcess(e.user, e.target, e.element, e.category, kSkillTypeAttack,
                                       e.value, e.hit, e.kind);
        return 0.5f;
    }
    // The user has just fallen as the price, so a sacrifice that also covers its user must not
    // heal or revive it.
    if (e.target == e.user) {
        return 0.5f;
    }
    // A fallen target is revived first and then healed as well, unless the revival already filled
    // its HP. A standing target goes straight to the healing.
    if (!e.t().isLiving()) {
        battle.resultCommandOneProcess(e.user, e.target, e.element, e.category,
                                       kSkillTypeResuscitation, e.value, e.hit, e.kind);
        if (e.t().current_hp == e.t().battle_max_hp) {
            return 0.5f;
        }
    }
    battle.resultCommandOneProcess(e.user, e.target, e.element, e.category, kSkillTypeHpRecovery,
                                   e.value, e.hit, e.kind);
    return 0.5f;
}

}  // namespace

// Finds or creates the entry, so all effects of a command on one target share one record. It
// returns an index because emplace_back() can invalidate references to earlier entries.
size_t resultEntry(Battle& battle, int target) {
    auto& results = battle.currentResultCommand.results;
    for (size_t k = 0; k < results.size(); ++k) {
        if (results[k].target == target) {
            return k;
        }
    }
    results.emplace_back(target);
    return results.size() - 1;
}

// Sends the type to its handler and passes on the handler's display time in seconds. Stat changes
// and ailments are recognised by range, so their types must stay contiguous in the enum. A type
// that matches nothing changes nothing but still takes 0.5 s.
float applyEffectType(OneEffect& e, kSkillType type) {
    switch (type) {
        case kSkillTypeAttack:
            return attack(e);
        case kSkillTypeHpRecovery:
            return restore(e, true);
        case kSkillTypeSpRecovery:
            return restore(e, false);
        case kSkillTypeResuscitation:
            return revive(e);
        case kSkillTypeStatusRecovery:
            return cure(e);
        case kSkillTypeCancel:
            return cancelStats(e);
        case kSkillTypeSelfDestruct:
            return giveSelf(e, false);
        case kSkillTypeSacrifice:
            return giveSelf(e, true);
        default:
            break;
    }
    if (type >= kSkillTypeAtkUp && type <= kSkillTypeAllStatusDown) {
        return changeStats(e, type);
    }
    if (type >= kSkillTypePoison && type <= kSkillTypeCharm) {
        return inflict(e, type);
    }
    return 0.5f;
}

}  // namespace game::battle_turn
