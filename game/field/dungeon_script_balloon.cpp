/*
 * Runs the delay and speech-balloon commands of an event script and decides what a tap does while
 * a script is on screen. A balloon is built as one node and hung on the map under a fixed tag; the
 * script then waits with isBalloon_ set. serveEventTap offers a tap to the message first, and
 * passes it to serveBalloonTap only when no telop layer is up. Closing the balloon is what moves
 * the script on.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"
#include "engine/scene/tile_map.h"
#include "game/core/common_function.h"
#include "game/field/dungeon.h"

namespace game {

void Dungeon::runEventDelay(const std::string& text) {
    // Text that does not start with a number reads as 0 seconds.
    const float seconds = static_cast<float>(std::atof(getEventTagValue(text, "時間:").c_str()));
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([this] { runNextEvent(); })));
}

void Dungeon::runEventBalloon(const std::string& text) {
    const std::string message = getEventTagValue(text, "#吹き出し:");
    const std::string who = getEventTagValue(text, "誰:");
    CEvent* sprite = findScriptTarget(who);
    if (sprite == nullptr) {
        sprite = runningEvent_;  // an event number the map does not have
    }
    // With nothing to show, or nowhere to show it, the script moves on at once; otherwise it would
    // wait for a tap on a balloon that never appears.
    if (message.empty() || sprite == nullptr || map_ == nullptr) {
        runNextEvent();
        return;
    }
    const std::string colour = getEventTagValue(text, "文字色:");

    engine::Label* label = CommonFunction::createLabel(message, 16);
    label->setColor(colour.empty() ? engine::Color3B::BLACK
                                   : CommonFunction::convertStringToColor(colour));
    engine::Sprite* centre = engine::Sprite::createWithSpriteFrameName("icon_balloon/center.png");
    engine::NineSliceSprite* body = engine::NineSliceSprite::createWithSpriteFrameName(
        "icon_balloon/base.png", engine::Rect(4, 8, 24, 20));
    const float height = centre ? centre->getContentSize().height : 32.0f;
    // The text gets 8 units of margin and the balloon is at least 32 wide: a 100-wide label gives
    // 108, a 16-wide one gives 32.
    const engine::Size size(
        std::max(label->getContentSize().width * label->getScaleX() + 8.0f, 32.0f), height);
    const engine::Vec2 middle(size.width / 2, size.height / 2);

    engine::Node* balloon = engine::Node::create();
    balloon->setContentSize(size);
    if (body != nullptr) {
        body->setPreferredSize(size);
        body->setPosition(middle);
        balloon->addChild(body, 0);
    }
    if (centre != nullptr) {
        centre->setPosition(middle);
        balloon->addChild(centre, 1);
    }
    label->setPosition(middle + engine::Vec2(1, -1));
    balloon->addChild(label, 2);

    const engine::Vec2 at = sprite->getPosition();
    // Half the width is taken off x: a sprite at x 100 under a 108-wide balloon gives 46.
    balloon->setPosition(at.x - size.width / 2,
                         at.y + sprite->getContentSize().height / 2 * sprite->getScaleY());
    // The old balloon goes first, so a single child carries this tag and one removal by tag clears
    // the map.
    map_->removeChildByTag(kTagBalloon);
    map_->addChild(balloon, 100, kTagBalloon);
    isBalloon_ = true;
}

void Dungeon::serveBalloonTap() {
    CommonFunction::playEffect("decision.m4a");
    if (map_ != nullptr) {
        map_->removeChildByTag(kTagBalloon);
    }
    // Cleared before the next command runs, since that command may be another balloon and set it
    // again.
    isBalloon_ = false;
    runNextEvent();
}

bool Dungeon::serveEventTap(engine::Touch* /*touch*/) {
    if (serveMessageTap()) {
        return true;
    }
    // A telop on screen takes the tap before the balloon does.
    if (getChildByTag(kTagTelopLayer) == nullptr && isBalloon_) {
        serveBalloonTap();
        return true;
    }
    return false;
}

}  // namespace game
