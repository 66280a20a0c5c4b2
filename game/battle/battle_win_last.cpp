// The last battle's change of phase: the curtain, the next enemy group with the party kept, the
// eye before the final group and the wave of negative emotions that afflicts the party.
#include <algorithm>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/render/texture.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "game/battle/battle.h"
#include "game/core/common_function.h"

namespace game {

namespace {

const engine::Color3B kCurtain{47, 0, 47};
constexpr int kGuardMark = 6;  // the turn flow's guard mark on a party panel

engine::LayerColor* screenLayer(const engine::Size& size, const engine::Color3B& c, int opacity) {
    auto* layer =
        engine::LayerColor::create(engine::Color4B(c.r, c.g, c.b, 255), size.width, size.height);
    layer->setOpacity(uint8_t(opacity));
    return layer;
}

// Five shakes of `seconds` each, then back to the origin.
engine::Action* shake(float seconds) {
    // The five offsets add up to (-2, 2), so the shake alone leaves the node slightly displaced.
    // Both callers therefore follow it with a MoveTo to {0, 0}.
    const engine::Vec2 moves[] = {{-2, 2}, {0, -2}, {4, 2}, {-4, -4}, {0, 4}};
    std::vector<engine::Action*> steps;
    for (const engine::Vec2& move : moves) {
        steps.push_back(engine::MoveBy::create(seconds, move));
    }
    return engine::Sequence::create(steps);
}

// The closed eye covers the open one until it fades: the eye opens.
void showEye(engine::Node* battle, const char* file, int z, float stay, engine::Vec2 at) {
    engine::Sprite* eye = engine::Sprite::create(file);
    if (!eye) {
        return;
    }
    if (eye->getTexture()) {
        // Nearest filtering keeps the pixels sharp at the double scale set below.
        eye->getTexture()->setFilter(engine::TextureFilter::Nearest);
    }
    eye->setPosition(at);
    eye->setScale(2);
    eye->setOpacity(0);
    battle->addChild(eye, z);
    // The eye stays hidden for 2.5 seconds and then appears at once, just when the curtain above
    // it is opaque. The closed eye starts to fade at 7.0, when the curtain has gone; the open one
    // below it stays until 9.0 and is gone at 11.0.
    eye->runAction(
        engine::Sequence::create(engine::DelayTime::create(2.5f), engine::FadeTo::create(0, 255),
                                 engine::DelayTime::create(stay), engine::FadeOut::create(2.0f),
                                 engine::RemoveSelf::create()));
}

}  // namespace

void Battle::effectNextEnemy(float) {
    if (autoMode != 0) {
        setModeAuto(0);
    }
    // Read now, because setNextEnemy takes the group off the list during the sequence. One group
    // left means the coming one is the last.
    const bool finalNext = lastBattleEnemyGroups.size() == 1;
    engine::LayerColor* curtain = screenLayer(winSize, kCurtain, 0);
    addChild(curtain, 100);
    popUpMessageWindow(false);
    addMessage("负面感情改变了模样！");
    updateMessageWindow();
    CommonFunction::playEffect("gogogogo.m4a");
    // Two rounds of five moves at 0.2 seconds take 2.0, and the return 0.2, so the party is at
    // rest before the curtain closes at 2.5.
    partyLayer->runAction(engine::Sequence::create(engine::Repeat::create(shake(0.2f), 2),
                                                   engine::MoveTo::create(0.2f, {0, 0})));
    if (finalNext) {
        const engine::Vec2 at{winSize.width / 2, enemyPositionY};
        showEye(this, "charas/last_battle/funonanika_eye_close.png", 99, 4.5f, at);
        showEye(this, "charas/last_battle/funonanika_eye_open.png", 98, 6.5f, at);
    }
    // The enemies are exchanged while the curtain is fully opaque. setNextEnemy must run before
    // plusLastBattleBackImage, which looks at the groups left after the removal. The curtain is
    // open again at 7.0; before the final group another 4.0 seconds let the eye finish, so the
    // event starts at 11.0.
    curtain->runAction(engine::Sequence::create(
        engine::FadeIn::create(2.5f), engine::CallFunc::create([this] { setNextEnemy(); }),
        engine::CallFunc::create([this] { plusLastBattleBackImage(); }),
        engine::DelayTime::create(2.0f), engine::FadeOut::create(2.5f),
        engine::CallFunc::create([this] { popDownMessageWindow(); }),
        engine::DelayTime::create(finalNext ? 4.0f : 0.0f),
        engine::CallFunc::create([this, finalNext] {
            if (finalNext) {
                runLastBattleEvent();
            } else {
                preparationNext();
            }
        }),
        engine::RemoveSelf::create()));
}

void Battle::setNextEnemy() {
    if (lastBattleEnemyGroups.empty()) {
        return;
    }
    // These are copies, since setBattleData sets up the characters anew. They are written back by
    // no afterwards, so HP, SP and status carry over into the next fight.
    std::vector<CHARACTER_DATA> party;
    for (const CHARACTER_DATA& c : characters) {
        if (!c.is_enemy) {
            party.push_back(c);
        }
    }
    // Groups are used from the back of the list, so the first entry is the final group.
    enemyGroupNo = lastBattleEnemyGroups.back();
    lastBattleEnemyGroups.pop_back();
    setBattleData();
    for (const CHARACTER_DATA& kept : party) {
        auto same = std::find_if(characters.begin(), characters.end(),
                                 [&](const auto& c) { return !c.is_enemy && c.no == kept.no; });
        // A kept member who has no counterpart in the new list is not added again.
        if (same != characters.end()) {
            *same = kept;
        }
    }
    if (enemyLayer) {
        // The old enemies' nodes have to go before initEnemy builds the new ones.
        enemyLayer->removeAllChildren();
    }
    initEnemy();
}

void Battle::plusLastBattleBackImage() {
    engine::Node* back = backgroundLayer->getChildByTag(kTagLastBattleBack);
    if (!back) {
        return;
    }
    // Once the final group has been taken, the picture is removed altogether. Before that it grows
    // more opaque by 24 with each change, capped at 255 so that the cast to uint8_t cannot wrap:
    // 240 becomes 255, not 8.
    if (lastBattleEnemyGroups.empty()) {
        backgroundLayer->removeChild(back, true);
        return;
    }
    back->setOpacity(uint8_t(std::min(255, back->getOpacity() + 24)));
}

void Battle::runLastBattleEvent() {
    // Queued before the message appears, so that the battle goes on with preparationNext once the
    // message is done with.
    nextFuncs.push_back(&Battle::preparationNext);
    popUpMessageWindow(false);
    addMessage("巨大的负面感情\n如浪涛般袭来！");
    updateMessageWindow();

    engine::LayerColor* wave = screenLayer(winSize, kCurtain, 255);
    wave->setPosition(0, -winSize.height);
    addChild(wave, 99);
    // The wave rises from below the screen in 0.3 seconds, covers it for 1.0 and leaves at the top
    // in 0.3. The shake and the flash both wait for that sum, 1.6.
    wave->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.3f, {0, 0}), engine::DelayTime::create(1.0f),
        engine::MoveTo::create(0.3f, {0, winSize.height}), engine::RemoveSelf::create()));

    partyLayer->runAction(engine::Sequence::create(engine::DelayTime::create(1.6f), shake(0.1f),
                                                   engine::MoveTo::create(0.1f, {0, 0})));

    // The flash is as high as one party panel and lies over that row, measured at the first party
    // member who has a panel. The panel's y is its middle: height 120 at y 100 gives a bottom of
    // 40. Without a panel the height stays 0, but the sequence still runs and reaches
    // runLastBattleEventEnd.
    float panelHeight = 0;
    float bottom = 0;
    for (const CHARACTER_DATA& c : characters) {
        if (engine::Node* panel = c.is_enemy ? nullptr : getCombatantNode(c)) {
            panelHeight = panel->getContentSize().height;
            bottom = panel->getPositionY() - panelHeight / 2;
            break;
        }
    }
    auto* flash =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), winSize.width, panelHeight);
    flash->setOpacity(0);
    flash->setPosition(0, bottom);
    partyLayer->addChild(flash, 50);
    // Sound and flash start at 1.6, and the flash has faded at 2.2, the moment the party's shake
    // also ends. Only then are the statuses given out.
    flash->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.6f), engine::CallFunc::create([] { runLastBattleEventSE(); }),
        engine::Spawn::create(engine::FadeIn::create(0.3f), engine::TintTo::create(0.3f, kCurtain)),
        engine::FadeOut::create(0.3f),
        engine::CallFunc::create([this] { runLastBattleEventEnd(); }),
        engine::RemoveSelf::create()));
}

void Battle::runLastBattleEventSE() {
    CommonFunction::playEffect("damage_party_critical.m4a");
}

void Battle::runLastBattleEventEnd() {
    // Each of the four statuses is given to one member at most. A member takes the first one left
    // that they do not have yet: if the first already has charm, they get confusion, and charm
    // remains for the next.
    std::vector<int> wave = {kStatusCharm, kStatusConfusion, kStatusPhantom, kStatusPoison};
    for (CHARACTER_DATA& c : characters) {
        engine::Node* panel = c.is_enemy ? nullptr : getCombatantNode(c);
        if (!panel || !c.isLiving()) {
            continue;
        }
        auto given = std::find_if(wave.begin(), wave.end(), [&](int status) {
            return std::find(c.current_status.begin(), c.current_status.end(), status) ==
                   c.current_status.end();
        });
        // This member already has everything that is left, so they get nothing and the wave stays
        // as it is for the others.
        if (given == wave.end()) {
            continue;
        }
        const int status = *given;
        // The normal status is dropped so that it does not stand beside an ailment.
        std::erase(c.current_status, int(kStatusNormal));
        c.current_status.push_back(status);
        updateStatusParty(c.position);
        if (status == kStatusCharm || status == kStatusConfusion) {
            panel->removeChildByTag(kGuardMark);
        }
        // Done last, because erasing invalidates the iterator; the status was copied out of it
        // above.
        wave.erase(given);
    }
    // Outside the loop, so the message window is set to wait for input even if nobody was
    // afflicted.
    setIsInputWaitMessageWindow(true);
}

}  // namespace game
