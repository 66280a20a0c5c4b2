/*
 * Handles the script commands that send the hero to another map and those that set the travel
 * rules kept in app_->current_game_set: the dungeon gate, the nearest facility, and the bans on
 * escape and encounters. The setters leave a value alone when its tag is missing and then call
 * runNextEvent(). A map change writes the destination first, covers the field with a fading layer,
 * and lets doMapChange() swap the scene when the fade ends; it calls runNextEvent() only if its
 * map or a coordinate is missing.
 */
#include <cstdlib>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/scene/layer_color.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/field/dungeon.h"

namespace game {

namespace {

constexpr const char* kDungeonType = "dungeon";

// Takes plain numbers; unlike getEventTile(), it reads the word PLAYER as 0.
engine::Vec2 tileOf(const std::string& x, const std::string& y) {
    return engine::Vec2(float(std::atoi(x.c_str())), float(std::atoi(y.c_str())));
}

}  // namespace

void Dungeon::runEventMapChange(const std::string& text) {
    const std::string mapName = getEventTagValue(text, "#マップ移動:");
    const std::string x = getEventTagValue(text, "x:");
    const std::string y = getEventTagValue(text, "y:");
    if (mapName.empty() || x.empty() || y.empty()) {
        runNextEvent();
        return;
    }
    STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;
    const std::string dungeon = getEventTagValue(text, "ダンジョン:");
    // The gate must be taken before map_name is overwritten below, or it would name the
    // destination. With no running event, or with a value other than these two, the old gate
    // stays.
    if (dungeon == "はい" && runningEvent_) {
        // The gate is the tile of the event that leads into the dungeon.
        game.dungeon_gate_map_type = kDungeonType;
        game.dungeon_gate_map_name = game.map_name;
        game.dungeon_gate_pos = runningEvent_->getTilePos();
    } else if (dungeon == "いいえ") {
        game.dungeon_gate_map_type.clear();
        game.dungeon_gate_map_name.clear();
        game.dungeon_gate_pos = engine::Vec2(0, 0);
    }
    game.map_type = kDungeonType;
    game.map_name = mapName;
    // getEventTile() accepts PLAYER for either axis, which keeps the hero's present coordinate on
    // the new map.
    game.map_pos = getEventTile(text);
    game.map_direction = hero_->getDirection();

    const std::string sound = getEventTagValue(text, "効果音:");
    if (!sound.empty()) {
        CommonFunction::playEffect(sound, false);
    }
    // Without this the field would go on ticking under the fade, with the game state already
    // naming the new map.
    unschedule(&Dungeon::tick);

    const std::string seconds = getEventTagValue(text, "時間:");
    // The duration covers both halves: the default of 1 second gives 0.5 for the layer's fade and
    // 0.5 for the scene transition in doMapChange(), which reads the value back from the game
    // state.
    game.transition_duration = seconds.empty() ? 1.0f : float(std::atof(seconds.c_str()));
    const std::string colourText = getEventTagValue(text, "色:");
    const engine::Color3B colour = colourText.empty()
                                       ? engine::Color3B::BLACK
                                       : CommonFunction::convertStringToColor(colourText);
    // Starts fully transparent, since FadeIn raises the opacity from there.
    engine::LayerColor* layer = engine::LayerColor::create(
        engine::Color4B(colour.r, colour.g, colour.b, 0), winSize_.width, winSize_.height);
    layer->setPosition(0, 0);
    addChild(layer, kMapChangeFadeZ);
    layer->runAction(
        engine::Sequence::create(engine::FadeIn::create(game.transition_duration * 0.5f),
                                 engine::CallFunc::create([this, layer] { doMapChange(layer); })));
    // The script that issued the change is not resumed: the new field starts its own events.
}

void Dungeon::doMapChange(engine::Node* layer) {
    // Reusing the layer's colour lets the transition go on in the colour that already covers the
    // screen; without a layer it is black.
    const engine::Color3B colour = layer ? layer->getColor() : engine::Color3B::BLACK;
    engine::Director::getInstance().replaceScene(
        Dungeon::scene(),
        engine::Transition::fade(app_->current_game_set.transition_duration * 0.5f, colour));
}

void Dungeon::runEventNoEscape(const std::string& text) {
    const std::string value = getEventTagValue(text, "#脱出禁止:");
    if (!value.empty()) {
        // する sets the ban and any other text lifts it; an absent value leaves it as it was.
        app_->current_game_set.dungeon_no_escape = value == "する";
    }
    runNextEvent();
}

void Dungeon::runEventNoEncount(const std::string& text) {
    const std::string value = getEventTagValue(text, "#エンカウント:");
    if (!value.empty()) {
        // The tag says whether encounters happen while the flag says whether they are banned, so
        // here しない is what gives true.
        app_->current_game_set.dungeon_no_encount = value == "しない";
    }
    runNextEvent();
}

void Dungeon::runEventDungeonGate(const std::string& text) {
    STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;
    // The reset comes before the new place is stored, so a command that carries both ends with the
    // new gate. A reset alone leaves no gate, and a place lacking its map name or a coordinate
    // changes nothing further.
    if (getEventTagValue(text, "リセット:") == "する") {
        game.dungeon_gate_map_type.clear();
        game.dungeon_gate_map_name.clear();
        game.dungeon_gate_pos = engine::Vec2(0, 0);
    }
    const std::string mapName = getEventTagValue(text, "#脱出位置:");
    const std::string x = getEventTagValue(text, "x:");
    const std::string y = getEventTagValue(text, "y:");
    if (!mapName.empty() && !x.empty() && !y.empty()) {
        game.dungeon_gate_map_type = kDungeonType;
        game.dungeon_gate_map_name = mapName;
        game.dungeon_gate_pos = tileOf(x, y);
    }
    runNextEvent();
}

void Dungeon::runEventNearestFacility(const std::string& text) {
    STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;
    const std::string mapName = getEventTagValue(text, "#最寄り施設:");
    const std::string x = getEventTagValue(text, "x:");
    const std::string y = getEventTagValue(text, "y:");
    // An incomplete command keeps the previous facility whole, gate copy included.
    if (!mapName.empty() && !x.empty() && !y.empty()) {
        game.nearest_facility_map_type = kDungeonType;
        game.nearest_facility_map_name = mapName;
        game.nearest_facility_map_pos = tileOf(x, y);
        // A facility reached from inside a dungeon keeps the gate it was set under.
        game.nearest_facility_in_dungeon =
            !game.dungeon_gate_map_type.empty() && !game.dungeon_gate_map_name.empty();
        // The gate is copied because later commands may clear or move the live one. Without a gate
        // the copy is emptied, so that it does not keep one from an earlier facility.
        if (game.nearest_facility_in_dungeon) {
            game.nearest_facility_in_dungeon_tmp_dungeon_gate_map_type = game.dungeon_gate_map_type;
            game.nearest_facility_in_dungeon_tmp_dungeon_gate_map_name = game.dungeon_gate_map_name;
            game.nearest_facility_in_dungeon_tmp_dungeon_gate_pos = game.dungeon_gate_pos;
        } else {
            game.nearest_facility_in_dungeon_tmp_dungeon_gate_map_type.clear();
            game.nearest_facility_in_dungeon_tmp_dungeon_gate_map_name.clear();
            game.nearest_facility_in_dungeon_tmp_dungeon_gate_pos = engine::Vec2(0, 0);
        }
    }
    runNextEvent();
}

}  // namespace game
