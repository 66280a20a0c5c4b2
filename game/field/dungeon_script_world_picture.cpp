/*
 * Places script pictures on the map or the screen, animates or deletes them, and plays the mist
 * and treasure effects. Added pictures are kept in addedPictures_ and found again by their script
 * tag, which links the add command to later effect commands. Adding and deleting let the script go
 * on at once; the animations call on from a callback at the end of their actions, so the script
 * waits for them. The treasure effect ends by running a further command that switches the opened
 * chest off.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/sprite.h"
#include "game/core/common_function.h"
#include "game/field/dungeon.h"
#include "game/field/world_look_actions.h"

namespace game {

namespace {

constexpr int kFrontZ = 100;
constexpr int kTreasureZ = 99;
constexpr const char* kFront = "最前";

// Keeps fractions, so a picture can stand between two tiles. Empty text gives 0, which makes a
// missing time an instant change.
float decimalOf(const std::string& text) {
    return static_cast<float>(std::atof(text.c_str()));
}

float durationOf(const std::string& text) {
    return decimalOf(Dungeon::getEventTagValue(text, "時間:"));
}

// Nearest filtering keeps pixel edges sharp when scaled. It is set on the texture, so other
// sprites that share the texture get it too.
void pixelExact(engine::Sprite* sprite) {
    if (engine::Texture* texture = sprite->getTexture()) {
        texture->setFilter(engine::TextureFilter::Nearest);
    }
}

// The index is the z order on the map: "bg" is 0 and "fg" is 3. An unknown or empty name gives 4
// and so lies above "fg".
int layerZOrder(const std::string& name) {
    static const char* const kLayers[] = {"bg", "cg", "obj", "fg"};
    return int(std::find(std::begin(kLayers), std::end(kLayers), name) - kLayers);
}

}  // namespace

// Node tags carry an offset that script tags do not; the add command applies the same one, and
// both places must agree.
engine::Sprite* Dungeon::findAddedPicture(int tag) const {
    for (const auto& picture : addedPictures_) {
        if (picture->getTag() == tag + kPictureTagOffset) {
            return picture;
        }
    }
    return nullptr;
}

void Dungeon::runEventImageAdd(const std::string& text) {
    const std::string file = getEventTagValue(text, "#画像追加:");
    const std::string tag = getEventTagValue(text, "タグ:");
    const std::string x = getEventTagValue(text, "x:");
    const std::string y = getEventTagValue(text, "y:");
    // A tag in use is refused: the search returns the first match, so a second picture with that
    // tag could not be reached.
    if (file.empty() || tag.empty() || x.empty() || y.empty() ||
        findAddedPicture(std::atoi(tag.c_str())) != nullptr) {
        runNextEvent();
        return;
    }
    engine::Sprite* picture = engine::Sprite::create(file);
    if (picture == nullptr) {
        runNextEvent();
        return;
    }
    pixelExact(picture);
    const engine::Vec2 centre = getMapPositionFromTilePos(engine::Vec2(decimalOf(x), decimalOf(y)));
    const int nodeTag = std::atoi(tag.c_str()) + kPictureTagOffset;
    const std::string layer = getEventTagValue(text, "レイヤー:");
    // A map position of (100, 50) with the map at (-40, 10) becomes (60, 60) on the scene.
    if (layer == kFront) {
        // On the scene, so that it stays put on the screen when the map moves.
        picture->setPosition(centre + map_->getPosition());
        addChild(picture, kFrontZ, nodeTag);
    } else {
        picture->setPosition(centre);
        map_->addChild(picture, layerZOrder(layer), nodeTag);
    }
    addedPictures_.emplace_back(picture);
    runNextEvent();
}

void Dungeon::runEventImageEffect(const std::string& text) {
    const std::string tag = getEventTagValue(text, "タグ:");
    engine::Sprite* picture = tag.empty() ? nullptr : findAddedPicture(std::atoi(tag.c_str()));
    if (picture == nullptr) {
        runNextEvent();
        return;
    }
    // The parent tells which coordinates the picture lives in, since the add command puts only
    // front pictures on the scene itself.
    const bool onScene = picture->getParent() == this;
    if (getEventTagValue(text, "重なり順:") == "最前面") {
        // Ordering again draws it in front of its siblings of the same z order.
        picture->setLocalZOrder(onScene ? kFrontZ : picture->getLocalZOrder());
    }
    if (getEventTagValue(text, "#画像エフェクト:") == "削除") {
        // The list entry goes together with the node, so that later searches do not find a removed
        // picture and the tag can be used again.
        std::erase_if(addedPictures_, [picture](const auto& p) { return p.get() == picture; });
        removeNode(picture);
        runNextEvent();
        return;
    }

    const float t = durationOf(text);
    const bool restore = getEventTagValue(text, "デフォルト:") == "する";
    std::vector<engine::Action*> actions = worldLookActions(text, t, restore);
    const std::string x = getEventTagValue(text, "x:");
    const std::string y = getEventTagValue(text, "y:");
    if (!x.empty() && !y.empty()) {
        engine::Vec2 to = getMapPositionFromTilePos(engine::Vec2(decimalOf(x), decimalOf(y)));
        if (onScene) {
            // Uses the map's place at this moment; a later move of the map does not shift the
            // target.
            to += map_->getPosition();
        }
        actions.push_back(engine::MoveTo::create(t, to));
    } else {
        // Takes the place of the move, so the group still lasts t.
        actions.push_back(engine::DelayTime::create(t));
    }
    // Absolute factors, the axes the other way round from the sprite effect's.
    float scaleX = 1, scaleY = 1;
    // Restoring keeps both factors at 1. So does a command without any size key, which therefore
    // brings an enlarged picture back to scale 1.
    if (!restore) {
        const std::string both = getEventTagValue(text, "サイズ:");
        const std::string vertical = getEventTagValue(text, "サイズ縦:");
        const std::string horizontal = getEventTagValue(text, "サイズ横:");
        if (!both.empty()) {
            scaleX = scaleY = decimalOf(both);
        } else {
            scaleX = vertical.empty() ? 1.0f : decimalOf(vertical);
            scaleY = horizontal.empty() ? 1.0f : float(std::atoi(horizontal.c_str()));
        }
    }
    actions.push_back(engine::ScaleTo::create(t, scaleX, scaleY));
    // The parts run side by side for t, and only then does the script go on.
    picture->runAction(engine::Sequence::create(
        engine::Spawn::create(actions), engine::CallFunc::create([this] { runNextEvent(); })));
}

void Dungeon::runEventPurpleMist(const std::string& text) {
    // The place is settled in steps, the later one winning: the running event, then the one named
    // by "誰:", then the tile from x and y. An event number that is not found leaves the earlier
    // place standing.
    engine::Vec2 at = runningEvent_ ? runningEvent_->getPosition() : engine::Vec2(0, 0);
    const std::string who = getEventTagValue(text, "誰:");
    if (who == "PLAYER") {
        at = hero_->getPosition();
    } else if (!who.empty()) {
        if (CEvent* event = getEvent(std::atoi(who.c_str()))) {
            at = event->getPosition();
        }
    }
    const std::string x = getEventTagValue(text, "x:");
    const std::string y = getEventTagValue(text, "y:");
    if (!x.empty() && !y.empty()) {
        at = getMapPositionFromTilePos(
            engine::Vec2(float(std::atoi(x.c_str())), float(std::atoi(y.c_str()))));
    }
    engine::Sprite* mist = engine::Sprite::create("objects/murasakiironokiri.png");
    if (mist == nullptr) {
        mist = engine::Sprite::create();  // the timing still holds without the picture
    }
    pixelExact(mist);
    mist->setPosition(at + engine::Vec2(0, 16));
    mist->setScale(0);
    map_->addChild(mist, eventZOrder_);
    // The mist rises 32 points in 1.5 seconds, is full size after 0.5 and fades from 1.0 to 1.5.
    // The script goes on at 2.0, just before the node removes itself; after removal the callback
    // would not run.
    mist->runAction(engine::Spawn::create(
        engine::MoveBy::create(1.5f, engine::Vec2(0, 32)), engine::ScaleTo::create(0.5f, 1.5f),
        engine::Sequence::create(engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f),
                                 engine::DelayTime::create(0.5f),
                                 engine::CallFunc::create([this] { runNextEvent(); }),
                                 engine::RemoveSelf::create())));
}

void Dungeon::runEventTreasureEffect(const std::string& /*text*/) {
    CEvent* chest = runningEvent_;
    if (chest == nullptr) {
        runEvent();
        return;
    }
    CommonFunction::playEffect("treasure_get.m4a");
    // The texture rectangle is taken over too, so the copy shows the same part of the sheet as the
    // chest. An event without a picture gets an empty sprite, which still carries the timing.
    engine::Sprite* copy = chest->getTexture() ? engine::Sprite::createWithTexture(
                                                     chest->getTexture(), chest->getTextureRect())
                                               : engine::Sprite::create();
    copy->setAnchorPoint(chest->getAnchorPoint());
    copy->setScale(chest->getScaleX(), chest->getScaleY());
    copy->setPosition(chest->getPosition());
    pixelExact(copy);
    map_->addChild(copy, kTreasureZ);
    // Hidden as soon as the copy is in place, so only one chest is seen. The event itself is
    // neither moved nor faded.
    chest->setVisible(false);
    // Lasts 0.9 seconds. The rise slows down, with 24 points in 0.3 seconds and then 8 in 0.2,
    // before the copy fades.
    copy->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.3f, engine::Vec2(0, 24)),
        engine::MoveBy::create(0.2f, engine::Vec2(0, 8)), engine::FadeOut::create(0.4f),
        engine::CallFunc::create([this] { endTresureEffect(); }), engine::RemoveSelf::create()));
}

// Writes a command text of its own, in the keyword and key lines that scripts use: the running
// event is no longer shown, no longer blocks and no longer starts. Moving on is left to that
// command.
void Dungeon::endTresureEffect() {
    runEventSetBasicInfo("#基本情報変更:\n表示:しない\n衝突:しない\nイベント開始方法:始まらない");
}

}  // namespace game
