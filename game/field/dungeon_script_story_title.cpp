/*
 * Runs two script events: a title picture on a white layer that a tap closes, and the carry-over
 * into another round of the game. For the picture, isTitleLogo_ is the gate: a timer opens it
 * after the layer appears, and the first accepted tap shuts it again and starts the fade that ends
 * in runNextEvent.
 */
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/render/texture.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/game_state_sql.h"
#include "game/field/dungeon.h"
#include "game/field/story_party.h"

namespace game {

namespace {

constexpr int kLogoZ = 105;
constexpr float kLogoFade = 2.0f;

}  // namespace

void Dungeon::runEventTitleLogo(const std::string& text) {
    const std::string file = getEventTagValue(text, "#タイトル:");
    if (file.empty()) {
        runNextEvent();
        return;
    }
    // Stays false for the first 2 seconds, so a tap left over from earlier text does not close the
    // picture unseen.
    isTitleLogo_ = false;
    engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255),
                                                           winSize_.width, winSize_.height);
    layer->setPosition(0, 0);
    addChild(layer, kLogoZ, kTagTitleLogoLayer);
    if (engine::Sprite* picture = engine::Sprite::create(file)) {
        // Nearest filtering keeps hard pixel edges where linear filtering would blur them.
        picture->getTexture()->setFilter(engine::TextureFilter::Nearest);
        picture->setPosition(winSize_.width / 2, winSize_.height / 2 + 25);
        layer->addChild(picture, 0, kTagTitleLogoPicture);
    }
    listenStoryTaps(layer, &Dungeon::serveTitleLogoTap);
    layer->runAction(
        engine::Sequence::create(engine::DelayTime::create(2.0f),
                                 engine::CallFunc::create([this] { enableIsTitleLogo(); })));
}

void Dungeon::enableIsTitleLogo() {
    isTitleLogo_ = true;
}

bool Dungeon::serveTitleLogoTap() {
    // A telop or a balloon on screen takes the tap first.
    if (!isTitleLogo_ || isBalloon_ || getChildByTag(kTagTelopLayer) != nullptr) {
        return false;
    }
    endEventTitleLogo();
    return true;
}

void Dungeon::endEventTitleLogo() {
    // Shut first, so that a second tap during the fade cannot start it again and run the next
    // event twice.
    isTitleLogo_ = false;
    engine::Node* layer = getChildByTag(kTagTitleLogoLayer);
    if (layer == nullptr) {
        runNextEvent();
        return;
    }
    // A picture that could not be loaded leaves the white layer alone; it closes the same way.
    if (engine::Node* picture = layer->getChildByTag(kTagTitleLogoPicture)) {
        picture->runAction(engine::FadeOut::create(kLogoFade));
    }
    // The picture fades for 2 seconds, then the white for 2 more, so the script goes on after 4.
    layer->runAction(engine::Sequence::create(
        engine::DelayTime::create(kLogoFade), engine::FadeOut::create(kLogoFade),
        engine::CallFunc::create([this] { runNextEvent(); }), engine::RemoveSelf::create()));
}

void Dungeon::runEventInheritance(const std::string& /*text*/) {
    STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;
    // Has to come first: the steps below clear items, flags and party, and the save should hold
    // the state before that.
    CommonFunction::saveGameToTmpNo();
    for (STRUCT_ITEM_DATA& item : game.item_list) {
        if (item.property == "大事な物") {
            // Only the quantity is cleared; the entry stays in the list, so the loop does not
            // disturb its own iteration.
            item.qty = 0;
        }
    }
    {
        MasterConnection connection;
        // If the database cannot be opened, the flags and characters stay as they are, but the
        // party and the counter are still updated.
        if (connection.isOpen()) {
            connection.prepare("DELETE FROM save.table_flag ");
            connection.step();
            connection.prepare("UPDATE save.table_character SET is_possible_party = 0 ");
            connection.step();
        }
    }
    for (STRUCT_STATUS_DATA& member : game.party) {
        // Member 0 stays and is healed, the others leave, and entries numbered -1 are passed over.
        if (member.no == 0) {
            healAsAtInn(member);
        } else if (member.no != -1) {
            CommonFunction::setLeavePartyByCharacterNo(member.no);
        }
    }
    ++game.new_game_count;
    runNextEvent();
}

}  // namespace game
