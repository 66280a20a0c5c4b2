/*
 * Takes the title screen from a chosen slot to the field scene. The wrappers pass a start method
 * to preparationDungeon, which covers the screen, fades it and then calls that method. The start
 * method looks at or loads a save file, sets up app's game state and ends in goDungeon, unless the
 * file is unavailable, in which case showUnavailable brings the slot window back. The latest game
 * falls back to its slot's save, and that to a new game, by direct calls under the same cover.
 * selectedSlot carries the choice through all of this, so it must be set before the fade starts.
 */
#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/director/director.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/first_place.h"
#include "game/core/game_state.h"
#include "game/core/save_file_look.h"
#include "game/field/field_hand_back.h"
#include "game/title/invisible_button.h"
#include "game/title/title.h"

namespace game {

namespace {

constexpr const char* kTag = "Title";
constexpr const char* kNewHeroName = "？？？？";
constexpr const char* kNewHeroSex = "男";
constexpr int kNewHeroGrowthType = 6;
constexpr float kLoadingFade = 0.5f;
constexpr float kFieldFade = 1.0f;

// A file that cannot be read as a game is renamed beside itself before anything replaces it.
void keepAside(int n, SaveFileState state, const char* why) {
    const std::string file = DataBase::savePath(std::to_string(n));
    const char* suffix = state == SaveFileState::kDamaged ? ".unreadable" : ".kept";
    // A state outside these three, such as kMissing or kNoGame, leaves the file where it is, so
    // callers can pass whatever state they found.
    if (state == SaveFileState::kDamaged || state == SaveFileState::kGame ||
        state == SaveFileState::kUnavailable) {
        DataBase::keepFileAside(file, suffix,
                                "save slot " + std::to_string(n) + " " + std::string(why));
    }
}

// The latest-game copy goes at a new game only when a readable slot holds its game;
// otherwise it may be the only copy of that game and is kept aside.
void dropLatestCopy(int newSlot) {
    // Stays -1 unless the look fills it in, and -1 fails the 1 to 3 range test below.
    int gameNo = -1;
    const SaveFileState latest = lookAtSaveFile(DataBase::savePath("0"), &gameNo);
    // With a latest copy of game 2 and a new game in slot 1, the copy counts as held if slot 2
    // reads as a game. With a new game in slot 2 it does not, because that slot is about to be
    // replaced and the copy would be the last trace of the game.
    const bool held =
        latest == SaveFileState::kNoGame ||
        (latest == SaveFileState::kGame && gameNo >= 1 && gameNo <= 3 && gameNo != newSlot &&
         lookAtSaveFile(DataBase::savePath(std::to_string(gameNo))) == SaveFileState::kGame);
    if (latest != SaveFileState::kMissing && !held) {
        keepAside(0, latest, "(the latest game) holds a game no slot holds");
    }
    DataBase::removeDbFile(0);
}

// Writes row 0 of save.table_save for a fresh hero. The first place goes in twice, as the current
// position and as the nearest facility, so both are filled before the hero has visited anything.
// OR REPLACE lets the insert take over a row that has the same key.
void writeNewGameRow(int gameNo) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (DataBase::openDb(&db) == 1) {
        DataBase::execSql(
            &db,
            "INSERT OR REPLACE INTO save.table_save(no, game_no, sex, player_name, map_type, "
            "map_name, map_pos_x, map_pos_y, current_bgm, nearest_facility_map_type, "
            "nearest_facility_map_name, nearest_facility_map_pos_x, nearest_facility_map_pos_y ) "
            "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)",
            {std::int64_t{0}, std::int64_t{gameNo}, std::string(kNewHeroSex),
             std::string(kNewHeroName), std::string(first_place::kMapType),
             std::string(first_place::kMapName), std::int64_t{first_place::kX},
             std::int64_t{first_place::kY}, std::string(), std::string(first_place::kMapType),
             std::string(first_place::kMapName), std::int64_t{first_place::kX},
             std::int64_t{first_place::kY}});
    }
    // Stands outside the if, so the handle is also given back after an open that did not return 1.
    DataBase::closeDb(&db, &stmt);
}

}  // namespace

// Refuses before anything is added to the screen when selectedSlot is outside 1 to slotCount. That
// covers the -1 left by showUnavailable and a latestGameNo that names no slot.
bool Title::preparationDungeon(StartMethod method) {
    if (selectedSlot < 1 || selectedSlot > slotCount || method == nullptr) {
        return false;
    }
    CommonFunction::playEffect("decision.m4a");
    // Swallows every further tap while the game is being prepared.
    addChild(createMenuAtOrigin(createInvisibleButton(winSize, centre(), {}, 0)), 100,
             kTagLoadingCover);

    // Starts fully transparent and sits above the tap cover, 105 against 100. The loading text is
    // its child, so removing this layer by its tag removes the text too.
    engine::LayerColor* fade =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), winSize.width, winSize.height);
    addChild(fade, 105, kTagLoadingFade);
    if (engine::Label* loading = CommonFunction::createLabel("ＮＯＷ　ＬＯＡＤＩＮＧ...", 16)) {
        loading->setPosition(winSize.width / 2, winSize.height / 2 + 25);
        loading->setOpacity(0);
        fade->addChild(loading);
        // The 0.25 s wait and the 0.25 s fade add up to kLoadingFade, so the text is fully shown
        // just as the start method begins. Change the three together.
        loading->runAction(engine::Sequence::create(engine::DelayTime::create(0.25f),
                                                    engine::FadeIn::create(0.25f)));
    }
    // The start method is the second step of the sequence, so its file and database work begins
    // only once the screen is dark and the text can be read.
    fade->runAction(
        engine::Sequence::create(engine::FadeIn::create(kLoadingFade),
                                 engine::CallFunc::create([this, method] { (this->*method)(); })));
    return true;
}

void Title::startNewGame() {
    // Looked at afresh because startContinueGame also ends up here. If it has just renamed the
    // slot's file, the state is now kMissing and the keepAside below does nothing.
    const SaveFileState slot = lookAtSaveFile(DataBase::savePath(std::to_string(selectedSlot)));
    // Must come before keepAside, which would accept this state and rename a file that merely
    // cannot be read at the moment.
    if (slot == SaveFileState::kUnavailable) {
        showUnavailable(selectedSlot);
        return;
    }
    // The new game's first save replaces the slot's file: one that holds anything is kept.
    keepAside(selectedSlot, slot, "holds a file that does not show as a game");
    CommonFunction::stopBackgroundMusic();
    app->const_game_set.game_no = selectedSlot;
    // The order counts from here: the old latest copy goes before database 0 is loaded and
    // created, and the new row is written before loadGame runs. The party and hero values are set
    // after loadGame, so that it cannot overwrite them.
    dropLatestCopy(selectedSlot);
    DataBase::loadDbFile(0);
    DataBase::createDb();
    writeNewGameRow(selectedSlot);
    CommonFunction::loadGame();

    STRUCT_STATUS_DATA& leader = app->current_game_set.party[0];
    leader.no = 0;
    leader.lv = 1;
    // A result of 1 takes back the number and level set just above, leaving -1 and 0 instead of 0
    // and 1.
    if (CommonFunction::setDefaultStatus(0) == 1) {
        leader.no = -1;
        leader.lv = 0;
    }
    CommonFunction::setEntryParty(0);
    CommonFunction::setIsLeaveParty(0, false);
    // The same constant went into the row, so memory and database agree. The growth type is not
    // among the row's columns and is set only here.
    app->current_game_set.sex = kNewHeroSex;
    app->current_game_set.player_growth_type = kNewHeroGrowthType;
    goDungeon();
}

void Title::startContinueGame() {
    const SaveFileState state = DataBase::loadSaveFile(selectedSlot);
    if (state == SaveFileState::kUnavailable) {
        showUnavailable(selectedSlot);
        return;
    }
    // A slot with no game in it becomes a new game in the same slot. keepAside goes first because
    // that game's first save will take over the file name.
    if (state != SaveFileState::kGame) {
        keepAside(selectedSlot, state, "cannot be loaded");
        startNewGame();
        return;
    }
    app->const_game_set.game_no = selectedSlot;
    CommonFunction::loadGame();
    app->current_game_set.is_game_loaded = true;
    goDungeon();
}

// Loads file 0 rather than the slot's own file. If file 0 is damaged and selectedSlot is 2, file 0
// is renamed, slot 2 is tried next, and a new game starts in slot 2 only if that holds no game
// either.
void Title::startLatestGame() {
    const SaveFileState state = DataBase::loadSaveFile(0);
    if (state == SaveFileState::kUnavailable) {
        showUnavailable(0);
        return;
    }
    if (state != SaveFileState::kGame) {
        // The slot's own save is the next best game: only a file that cannot be read is put
        // aside, and a new game starts only when the slot holds no game either.
        if (state == SaveFileState::kDamaged) {
            keepAside(0, state, "(the latest game) cannot be loaded");
        }
        startContinueGame();
        return;
    }
    // game_no is 0 while loadGame runs, matching the file just loaded, and then takes the slot
    // number. With latestGameNo 2 it goes from 0 to 2 before the field opens.
    app->const_game_set.game_no = 0;
    CommonFunction::loadGame();
    app->current_game_set.is_game_loaded = true;
    app->const_game_set.game_no = selectedSlot;
    goDungeon();
}

// Undoes what preparationDungeon put on the screen and returns the player to the slot window. n is
// a slot number, or 0 for the latest game.
void Title::showUnavailable(int n) {
    engine::logf(engine::kLogError, kTag, "save slot %d cannot be read now; nothing is changed", n);
    removeChildByTag(kTagLoadingCover, true);
    removeChildByTag(kTagLoadingFade, true);
    // Slot 3 is entry 2, and the latest game, 0, has no entry to mark. The flag is set after reset
    // so that clearing the entry cannot wipe it.
    if (n >= 1 && n <= slotCount) {
        app->const_game_set.save_data[n - 1].reset();
        app->const_game_set.save_data[n - 1].unavailable = true;
    }
    // Makes preparationDungeon refuse a start until a slot has been chosen again.
    selectedSlot = -1;
    popUpDataWindow();
    updateDataWindow(n, false);
    updateLatestWindow(n == 0);
    setBannerLines(engine::Color3B::BLACK, unavailableLines(n));
}

void Title::goDungeon() {
    // Set before makeScene, so the value is in place while the field scene is built.
    app->current_game_set.transition_duration = 1.0f;
    engine::Scene* field = FieldHandBack::makeScene();
    if (field == nullptr) {
        engine::log(engine::kLogError, kTag, "the field scene could not be made");
        return;
    }
    engine::Director::getInstance().replaceScene(
        field, engine::Transition::fade(kFieldFade, engine::Color3B::BLACK));
}

void Title::startNewGameWrapper() {
    preparationDungeon(&Title::startNewGame);
}

void Title::startContinueGameWrapper() {
    preparationDungeon(&Title::startContinueGame);
}

void Title::startLatestGameWrapper() {
    // Must precede the call, since preparationDungeon checks selectedSlot and startLatestGame
    // later falls back to that slot.
    selectedSlot = latestGameNo;
    preparationDungeon(&Title::startLatestGame);
}

}  // namespace game
