/*
 * Handles the ending command and the buttons of the ending scene. runEventEnding() first prepares
 * and saves the state for the next playthrough, then starts the show, and does not call
 * runNextEvent(). computeCompletion() works out how much of the game has been collected and stores
 * it in completion_; the text shared on social networks reads that field, so the computation has
 * to come before the text is made. endingToGoBackTitle() silences the music, blocks input, fades
 * to black and goes to the title.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/game_state.h"
#include "game/core/game_state_sql.h"
#include "game/field/dungeon.h"
#include "game/field/story_party.h"

namespace game {

namespace {

// 100 × part / whole, 0 when there is no whole.
float percentOf(size_t part, size_t whole) {
    return whole == 0 ? 0.0f : 100.0f * static_cast<float>(part) / static_cast<float>(whole);
}

// The one number a count query gives; 0 when it fails.
size_t countRows(MasterConnection& connection, const std::string& sql) {
    return connection.prepare(sql) && connection.step()
               ? static_cast<size_t>(sqlite3_column_int64(connection.row(), 0))
               : 0;
}

}  // namespace

void Dungeon::runEventEnding(const std::string& text) {
    setEndingNextStart(text);
    playEndingShow();
    // The event never goes on: only the back button leaves the scene, for the title.
}

// The place the next playthrough begins, the healed party and the counted ending, saved.
void Dungeon::setEndingNextStart(const std::string& text) {
    const std::string mapName = getEventTagValue(text, "#エンディング:");
    const std::string x = getEventTagValue(text, "x:");
    const std::string y = getEventTagValue(text, "y:");
    // Without a map and both coordinates nothing is healed, counted or saved, and the show still
    // plays.
    if (mapName.empty() || x.empty() || y.empty()) {
        return;
    }
    STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;
    const std::string dungeon = getEventTagValue(text, "ダンジョン:");
    if (dungeon == "いいえ") {
        game.dungeon_gate_map_type.clear();
        game.dungeon_gate_map_name.clear();
        game.dungeon_gate_pos = engine::Vec2(0, 0);
    } else if (dungeon == "はい") {
        // Must come before map_name changes below, since the gate lies on the map the hero is
        // leaving. With no running event the stored map position stands in. A tag value other than
        // these two keeps the present gate.
        game.dungeon_gate_map_type = "dungeon";
        game.dungeon_gate_map_name = game.map_name;
        game.dungeon_gate_pos = runningEvent_ ? runningEvent_->getTilePos() : game.map_pos;
    }
    const engine::Vec2 start(static_cast<float>(std::atoi(x.c_str())),
                             static_cast<float>(std::atoi(y.c_str())));
    game.map_type = "dungeon";
    game.map_name = mapName;
    game.map_pos = start;
    // Direction 0 faces down.
    game.map_direction = 0;
    game.nearest_facility_map_type = "dungeon";
    game.nearest_facility_map_name = mapName;
    game.nearest_facility_map_pos = start;

    // The start also serves as the nearest facility, and the gate in force at this point is copied
    // with it, even one kept from before this command. With no gate the copy is emptied.
    game.nearest_facility_in_dungeon =
        !game.dungeon_gate_map_type.empty() && !game.dungeon_gate_map_name.empty();
    if (game.nearest_facility_in_dungeon) {
        game.nearest_facility_in_dungeon_tmp_dungeon_gate_map_type = game.dungeon_gate_map_type;
        game.nearest_facility_in_dungeon_tmp_dungeon_gate_map_name = game.dungeon_gate_map_name;
        game.nearest_facility_in_dungeon_tmp_dungeon_gate_pos = game.dungeon_gate_pos;
    } else {
        game.nearest_facility_in_dungeon_tmp_dungeon_gate_map_type.clear();
        game.nearest_facility_in_dungeon_tmp_dungeon_gate_map_name.clear();
        game.nearest_facility_in_dungeon_tmp_dungeon_gate_pos = engine::Vec2(0, 0);
    }

    for (STRUCT_STATUS_DATA& member : game.party) {
        // -1 marks an empty party slot.
        if (member.no != -1) {
            healAsAtInn(member);
        }
    }

    // Cleared first, so a failed query or an unknown map leaves no track rather than that of the
    // old map.
    game.current_bgm.clear();
    {
        // Lives in its own block, so the connection is gone before saveGame() runs.
        MasterConnection connection;
        if (connection.isOpen() &&
            connection.prepare("SELECT map_bgm FROM main.table_map WHERE map_name = ?1",
                               {mapName}) &&
            connection.step()) {
            readText(connection.row(), 0, game.current_bgm);
        }
    }
    // One ending counts once per playthrough.
    if (game.ending_count <= game.new_game_count) {
        ++game.ending_count;
    }
    CommonFunction::saveGame();
}

float Dungeon::computeCompletion() {
    const STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;
    // Zeroed first, so a connection that fails to open gives 0 percent rather than older figures.
    completionCharacters_ = completionTops_ = completionBottoms_ = 0;
    MasterConnection connection;
    if (connection.isOpen()) {
        size_t found = 0;
        size_t all = 0;
        // The left join keeps master characters that have no match in the save; their first column
        // is null, so they raise the total but not the number found.
        if (connection.prepare("SELECT _2.no, _1.no FROM main.table_character AS _1 LEFT JOIN "
                               "save.table_character AS _2 ON _1.no = _2.no WHERE "
                               "_1.is_possible_party > 0 ")) {
            while (connection.step()) {
                ++all;
                found += isNull(connection.row(), 0) ? 0 : 1;
            }
        }
        completionCharacters_ = percentOf(found, all);
        // The other two parts compare the length of a list in the game state with the size of its
        // master table.
        completionTops_ =
            percentOf(game.skill_top_list.size(),
                      countRows(connection, "SELECT count( no ) FROM main.table_skill_top "));
        completionBottoms_ =
            percentOf(game.skill_bottom_list.size(),
                      countRows(connection, "SELECT count( no ) FROM main.table_skill_bottom "));
    }
    // The three parts weigh the same, however many entries each has: 6 of 12, 30 of 40 and 45 of
    // 60 give (50 + 75 + 75) / 3, about 66.7. A part whose query failed counts as 0.
    completion_ = (completionBottoms_ + completionTops_ + completionCharacters_) / 3;
    return completion_;
}

// Uses completion_ as computeCompletion() left it and drops the fraction, so 66.7 appears as 66.
// An empty slot gives an empty name, and the separators around it stay.
std::string Dungeon::getEndingSnsMessage() const {
    const auto& party = app_->current_game_set.party;
    const auto name = [&](int slot) {
        return party[slot].no == -1 ? std::string() : party[slot].name;
    };
    char text[512];
    // The temporary strings live until the call ends, so their c_str() pointers stay valid. The
    // full-width percent sign is not a format character and needs no escape. snprintf() keeps the
    // result within 512 bytes, terminator included.
    std::snprintf(text, sizeof text, "▽正义的银冠旅团：%s、%s、%s、%s【完成度：%d％】",
                  name(0).c_str(), name(1).c_str(), name(2).c_str(), name(3).c_str(),
                  static_cast<int>(completion_));
    return text;
}

void Dungeon::endingReview() {
    CommonFunction::openReview();
}

void Dungeon::endingTwitter() {
    CommonFunction::openTwitter(getEndingSnsMessage(), "");
}

void Dungeon::endingLine() {
    CommonFunction::openLINE(getEndingSnsMessage());
}

void Dungeon::endingToGoBackTitle() {
    // Cleared together with the stop below, so the game state does not name a track that is no
    // longer playing.
    app_->current_game_set.current_bgm.clear();
    CommonFunction::stopBackgroundMusic();
    CommonFunction::playEffect("step.m4a");
    // Swallows every later tap while the screen goes black.
    addChild(createScreenButtonMenu(winSize_, {}, [](engine::MenuItem*) {}), 100);
    engine::LayerColor* black =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), winSize_.width, winSize_.height);
    black->setPosition(0, 0);
    // Drawn above the tap blocker, which sits at 100.
    addChild(black, 105);
    // goTitle() follows 2.5 seconds after the fade starts: 1 for the fade itself and 1.5 on full
    // black.
    black->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f),
                                              engine::DelayTime::create(1.5f),
                                              engine::CallFunc::create([this] { goTitle(); })));
}

}  // namespace game
