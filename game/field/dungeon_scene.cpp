/*
 * Sets up the field when a map is entered and drives it from then on. init builds the bar and
 * bands, opens the map, places the hero and loads the events; then chooseAutoEvent picks an event
 * to run at once, or a battle's event resumes. Music is settled in two parts around this, since a
 * chosen event may bring its own. Battle and arrival data come in through the shared game state.
 * When the incoming transition is over, tickStart unlocks touch and starts tick, which moves and
 * animates events unless a battle or window holds it.
 */
#include <cstdint>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/director/node_touches.h"
#include "engine/director/touch_listener.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/log.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/tile_map.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/game_state_sql.h"
#include "game/field/dungeon.h"
#include "game/field/event_condition.h"

namespace game {

// Static, so the count carries over from map to map. init clears it on a map without encounters,
// readyBattle at a battle and goTitle on leaving.
float Dungeon::encountSteps = 0.0f;

namespace {

constexpr int kBandZ = 99;
constexpr int kBannerZ = 100;
constexpr float kMenuBarTop = 100.0f;  // menu bar y 50 + height 50

}  // namespace

engine::Scene* Dungeon::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (Dungeon* layer = Dungeon::create()) {
        scene->addChild(layer);
    }
    return scene;
}

Dungeon* Dungeon::create() {
    return engine::createWithInit<Dungeon>();
}

Dungeon::~Dungeon() {
    // The listener was set up for this object, so it is ended before anything is taken apart.
    engine::stopListening(touchListener_.get());
    if (map_) {
        map_->removeAllChildren();
    }
    removeAllChildren();
}

bool Dungeon::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    engine::Director& director = engine::Director::getInstance();
    touchListener_ = engine::listenToTouches(this, false);

    app_ = GameState::getInstance();
    winSize_ = director.getWinSize();
    // Stays set until tickStart, so the field takes no taps while the transition still runs.
    isTouchLock_ = true;
    STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;

    // The scene waits for the transition that brings it on screen before taps and music.
    const float previousDuration = game.transition_duration;
    game.transition_duration = 1.0f;

    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("menus/textureatlas/menu1.plist");
    buildMenuBar();
    buildBands();
    tileMap_ = openArrivalMap();
    if (encount_ <= 0) {
        encountSteps = 0;
    }
    // Has to come before the battle status is reset below, because it reads enemy_group_no and
    // return_bgm.
    arrivalMusicFirst(previousDuration);

    // The map, the cursor, the hero.
    if (tileMap_) {
        map_ = tileMap_;
        mapWidth_ = int(tileMap_->getMapSize().width);
        mapHeight_ = int(tileMap_->getMapSize().height);
    } else {
        engine::logf(engine::kLogError, "Dungeon", "no map for \"%s\"", game.map_name.c_str());
        // An empty node stands in for the map, so the code below can add the hero and cursor
        // without checks. mapWidth_ and mapHeight_ are not set on this path.
        map_ = engine::Node::create();
    }
    addChild(map_, 0, kTagMap);
    map_->setPosition(0, 0);
    mapViewRect_ = engine::Rect(0, kMenuBarTop, kScreenPoints, kScreenPoints);
    routeSearch_.resize(mapWidth_, mapHeight_);
    tracedRoute_.reserve(size_t(mapWidth_) * size_t(mapHeight_));

    cursor_ = engine::Sprite::createWithSpriteFrameName("menu_target.png");
    if (!cursor_) {
        // A blank sprite replaces a missing picture, so cursor_ is not null.
        cursor_ = engine::Sprite::create();
    }
    map_->addChild(cursor_, kTagCursor, kTagCursor);
    cursor_->setOpacity(0);
    cursor_->setPosition(0, 0);

    // Events take the z of the first layer found in the order obj, cg, bg. With fg alone they go
    // one below it, so a layer at 3 puts them at 2, under the foreground. With none of these it is
    // 1.
    eventZOrder_ = 1;
    if (tileMap_) {
        if (auto* obj = tileMap_->getLayer("obj")) {
            eventZOrder_ = obj->getLocalZOrder();
        } else if (auto* cg = tileMap_->getLayer("cg")) {
            eventZOrder_ = cg->getLocalZOrder();
        } else if (auto* bg = tileMap_->getLayer("bg")) {
            eventZOrder_ = bg->getLocalZOrder();
        } else if (auto* fg = tileMap_->getLayer("fg")) {
            eventZOrder_ = fg->getLocalZOrder() - 1;
        }
    }

    hero_ = CEvent::create(game.player_file_source, 0);
    map_->addChild(hero_, eventZOrder_);
    hero_->setTilePos(engine::Vec2(float(int(game.map_pos.x)), float(int(game.map_pos.y))));
    hero_->setDirection(game.map_direction);
    hero_->setPosition(getMapPositionFromTilePos(hero_->getTilePos()));
    // The hero is event 0 and first in the list, so tick animates it with the others and
    // getEvent(0) finds it.
    events_.push_back(hero_);
    map_->setPosition(getTileMapPositionFromPos(hero_->getTilePos()));

    // Fills the grids from the map alone, so it must run before chooseAutoEvent writes event
    // numbers over them.
    setMapData();
    buildMapBanner(game.map_name);
    loadEvents(game.map_name);
    chooseAutoEvent();
    hero_->setLocalZOrder(eventZOrder_);  // drawn over the map's events

    STRUCT_CURRENT_BATTLE_STATUS& battle = app_->current_battle_status;
    if (battle.is_event_battle) {
        // The event that started the battle takes the place of the one chooseAutoEvent picked and
        // goes on at the stored command. If its number is not on this map, no event runs.
        runningEvent_ = getEvent(battle.resume_event_no);
        if (runningEvent_) {
            runningEvent_->setCommandIndex(battle.resume_command_index);
        }
    }
    // Clears the hand-over once it has been used, so that a later arrival does not resume the same
    // event again.
    battle = STRUCT_CURRENT_BATTLE_STATUS{};

    // Needs the final runningEvent_, so it follows both the automatic choice and the resume after
    // a battle.
    arrivalMusicSecond(previousDuration);
    scheduleOnce(&Dungeon::tickStart, previousDuration);

    // An arrival saves unless a game was just continued or an event takes over at once; an
    // event that only sets the music does not count.
    const bool autoEventRuns = runningEvent_ && !musicOnlyEvent_;
    if (runningEvent_) {
        setDisableMenuWindow();
        hiddenMapDisplay();
        runEvent();
    }
    // autoEventRuns was worked out before runEvent, so it describes the arrival whatever the event
    // has changed since.
    if (!arrivedLoaded_ && !autoEventRuns) {
        CommonFunction::saveGameToTmpNo();
        CommonFunction::inquiryMail();
    }
    return true;
}

// The two bands cover what lies above and below the square map view, so parts of a map larger than
// one screen do not show there.
void Dungeon::buildBands() {
    const float bottomHeight = kMenuBarTop;
    const float topHeight = winSize_.height - kScreenPoints - bottomHeight;
    bottomBand_ =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), winSize_.width, bottomHeight);
    bottomBand_->setPosition(0, 0);
    addChild(bottomBand_, kBandZ, kTagBottomBand);
    topBand_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), winSize_.width, topHeight);
    topBand_->setPosition(0, winSize_.height - topHeight);
    addChild(topBand_, kBandZ, kTagTopBand);
}

void Dungeon::readMapRow(const std::string& mapName) {
    // A map without a row, or a row without a value, leaves nothing of the map read before.
    mapFile_.clear();
    mapBgm_.clear();
    encount_ = 0;
    enemyGroups_.clear();
    battleStaging_ = -1;
    MasterConnection connection;
    if (!connection.isOpen() ||
        !connection.prepare("SELECT map_name, map_file, map_bgm, encount, enemy_groups, "
                            "battle_staging FROM main.table_map WHERE map_name = ?1",
                            {mapName})) {
        return;
    }
    if (connection.step()) {
        sqlite3_stmt* row = connection.row();
        readText(row, 1, mapFile_);
        readText(row, 2, mapBgm_);
        if (!isNull(row, 3)) {
            encount_ = float(sqlite3_column_double(row, 3));
        }
        readText(row, 4, enemyGroups_);
        // A NULL keeps the -1 set above, so it is not mistaken for a staging number.
        if (!isNull(row, 5)) {
            battleStaging_ = readInt(row, 5);
        }
    }
}

// Settles the music for a continued game and for a return from battle. For a plain arrival it just
// notes whether the map's music differs, because arrivalMusicSecond has to know the chosen event
// first.
void Dungeon::arrivalMusicFirst(float previousDuration) {
    STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;
    const STRUCT_CURRENT_BATTLE_STATUS& battle = app_->current_battle_status;
    if (game.is_game_loaded) {
        // A continued game resumes the music it was saved with, whatever the map plays.
        game.is_game_loaded = false;
        arrivedLoaded_ = true;
        CommonFunction::stopBackgroundMusic();
        // playBGM skips music that equals sceneBgm_; clearing it makes sure the saved music
        // starts.
        sceneBgm_.clear();
        if (!game.current_bgm.empty()) {
            scheduleOnce(&Dungeon::playBGM, previousDuration);
        }
    } else if (battle.enemy_group_no >= 0) {
        // If the battle kept the field's music, it plays on without a break. Otherwise the
        // battle's music is noted as the one last played, so playBGM sees a difference and starts
        // the field's.
        if (game.current_bgm != battle.return_bgm) {
            sceneBgm_ = game.current_bgm;
            game.current_bgm = battle.return_bgm;
            CommonFunction::stopBackgroundMusic();
            if (!game.current_bgm.empty()) {
                scheduleOnce(&Dungeon::playBGM, previousDuration);
            }
        }
    } else {
        changeBgm_ = game.current_bgm != mapBgm_;
    }
}

void Dungeon::arrivalMusicSecond(float previousDuration) {
    if (!changeBgm_) {
        return;
    }
    if (runningEvent_) {
        const std::string first = getEventText(runningEvent_->getEventNo(), 0);
        // Searching backwards from position 0 tests whether the text starts with #BGM: without
        // looking through the rest.
        if (first.rfind("#BGM:", 0) == 0) {
            // The event's own music command sets the music.
            musicOnlyEvent_ = getEventText(runningEvent_->getEventNo(), 1).empty();
            return;
        }
    }
    STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;
    sceneBgm_.clear();
    game.current_bgm = mapBgm_;
    CommonFunction::stopBackgroundMusic();
    // A map without music ends up silent: the old music is stopped and nothing is scheduled.
    if (!game.current_bgm.empty()) {
        scheduleOnce(&Dungeon::playBGM, previousDuration);
    }
}

void Dungeon::buildMapBanner(const std::string& mapName) {
    const engine::Size bandSize = topBand_->getContentSize();
    mapBanner_ =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), bandSize.width, bandSize.height);
    mapBanner_->setPosition(topBand_->getPosition());
    addChild(mapBanner_, kBannerZ, kTagMapBanner);

    auto* line = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), bandSize.width, 2);
    line->setPosition(0, 2);
    mapBanner_->addChild(line, 0, kTagBannerLine);

    // Shows the part of the name before the first colon, so "Cave:2" appears as "Cave"; a name
    // without a colon is shown whole.
    const std::string shown = mapName.substr(0, mapName.find(':'));
    if (engine::Label* label = CommonFunction::createLabel(shown, 16)) {
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->setPosition(9, 4);
        label->setOpacity(0);
        const float duration = app_->current_game_set.transition_duration;
        // init has set the duration to 1.0, so the name waits 0.5 s and then fades in over 1 s.
        label->runAction(engine::Sequence::create(engine::DelayTime::create(duration * 0.5f),
                                                  engine::FadeIn::create(duration)));
        mapBanner_->addChild(label, 0, kTagBannerLabel);
    }
}

void Dungeon::loadEvents(const std::string& mapName) {
    MasterConnection connection;
    if (!connection.isOpen() ||
        !connection.prepare("SELECT * FROM main.table_event WHERE map_name = ?1", {mapName})) {
        return;
    }
    while (connection.step()) {
        sqlite3_stmt* row = connection.row();
        std::string picture, appearIf, disappearIf;
        readText(row, 2, picture);
        readText(row, 10, appearIf);
        readText(row, 11, disappearIf);
        keepEventScript(readInt(row, 0), row);
        CEvent* event = CEvent::create(picture, readInt(row, 0));
        map_->addChild(event, eventZOrder_);
        event->setVisible(readInt(row, 3) != 0);
        event->setCollision(readInt(row, 4));
        event->setStartMethod(readInt(row, 5));
        event->setTilePos(engine::Vec2(float(readInt(row, 7)), float(readInt(row, 8))));
        event->setDirection(readInt(row, 9));
        event->setAppearCondition(appearIf);
        event->setDisappearCondition(disappearIf);
        // The position is worked out from the tile, so the tile must be set first.
        event->setPosition(getMapPositionFromTilePos(event->getTilePos()));
        events_.push_back(event);
    }
}

void Dungeon::chooseAutoEvent() {
    // A copy: disableEvent walks the list too.
    const std::vector<engine::RefPtr<CEvent>> events = events_;
    for (const auto& event : events) {
        const std::string& appearIf = event->getAppearCondition();
        const std::string& disappearIf = event->getDisappearCondition();
        // Start method 3 marks an event that runs on arrival; the first one in the list whose
        // conditions hold is taken.
        if (event->getStartMethod() == 3 && !runningEvent_) {
            if ((appearIf.empty() || EventCondition::isIf(appearIf)) &&
                !EventCondition::isIf(disappearIf)) {
                runningEvent_ = event;
            }
        }
        // Puts the event's number on its tile. This comes before the conditions are tested, so
        // disableEvent can take the mark away again and give the tile back.
        if (event->isVisible() || event->getCollision() != 0) {
            setMapDataFromEventPos(event->getTilePos(), event->getEventNo());
        }
        if ((!appearIf.empty() && !EventCondition::isIf(appearIf)) ||
            EventCondition::isIf(disappearIf)) {
            disableEvent(event->getEventNo());
            if (runningEvent_ == event) {
                runningEvent_ = nullptr;
            }
        }
    }
}

void Dungeon::tickStart(float /*dt*/) {
    isTouchLock_ = false;
    schedule(&Dungeon::tick, kTickInterval);
}

void Dungeon::tick(float dt) {
    if (isBattle_ || getChildByTag(kTagMenuWindow)) {
        return;
    }
    // During an event's movement the one moving event is animated, and just if
    // isEventMoveStepAnimation_ is set; the other events stand still while isEventRunning_ holds.
    if (isEventMove_) {
        stepTimer_ += dt;
        if (stepTimer_ > stepInterval_) {
            stepTimer_ = 0;
            if (isEventMoveStepAnimation_ && moveEvent_) {
                moveEvent_->actionStep();
            }
        }
        tickMoveEvent();
    }
    if (isEventRunning_) {
        return;
    }
    stepTimer_ += dt;
    if (stepTimer_ > stepInterval_) {
        stepTimer_ = 0;
        for (const auto& event : events_) {
            event->actionStep();
        }
    }
    tickMoveEvent();
}

void Dungeon::playBGM(float /*dt*/) {
    const std::string& music = app_->current_game_set.current_bgm;
    // Music that is already playing is not started again from its beginning.
    if (music != sceneBgm_) {
        sceneBgm_ = music;
        CommonFunction::playBackgroundMusic(music, true);
    }
}

void Dungeon::bgmTick(float /*dt*/) {
    engine::AudioEngine& audio = engine::audioEngine();
    float volume = audio.musicVolume() + bgmVolumeStep_;
    // Stops at or past the target and sets it exactly. From 0.5 with step 0.2 and target 1.0 the
    // volume goes 0.7, 0.9, then 1.1 is cut to 1.0 and the fade ends.
    if ((bgmVolumeStep_ > 0 && bgmTargetVolume_ <= volume) ||
        (bgmVolumeStep_ <= 0 && bgmTargetVolume_ >= volume)) {
        unschedule(&Dungeon::bgmTick);
        volume = bgmTargetVolume_;
    }
    audio.setMusicVolume(volume);
}

// Returns the first event with this number, or null when there is none.
CEvent* Dungeon::getEvent(int no) const {
    for (const auto& event : events_) {
        if (event->getEventNo() == no) {
            return event;
        }
    }
    return nullptr;
}

void Dungeon::disableEvent(int no) {
    for (const auto& event : events_) {
        // The hero is passed over whatever number is given, so it cannot be switched off here.
        if (event == hero_ || event->getEventNo() != no) {
            continue;
        }
        event->setVisible(false);
        event->setCollision(0);
        event->setStartMethod(0);
        const engine::Vec2 tile = event->getTilePos();
        // Puts the map's own value back on the tile. If another event with collision 1 stands
        // there, the loop below writes that event's number instead, so the tile does not become
        // free under it.
        setMapDataFromEventPos(tile, getObstacleAt(tile));
        for (const auto& other : events_) {
            if (other != event && other->getCollision() == 1 && other->getTilePos() == tile) {
                setMapDataFromEventPos(tile, other->getEventNo());
                break;
            }
        }
    }
}

// Dims the banner while the field is not under the player's control. During a change of area the
// name stays readable in grey; otherwise it is hidden.
void Dungeon::hiddenMapDisplay() {
    engine::Node* line = mapBanner_ ? mapBanner_->getChildByTag(kTagBannerLine) : nullptr;
    engine::Node* label = mapBanner_ ? mapBanner_->getChildByTag(kTagBannerLabel) : nullptr;
    if (!line || !label) {
        return;
    }
    line->setColor(engine::Color3B(127, 127, 127));
    if (isMoveArea_) {
        label->setColor(line->getColor());
    } else {
        label->setVisible(false);
    }
}

// Undoes hiddenMapDisplay. Line and name are handled apart, so a banner whose label could not be
// made still gets its line back in white.
void Dungeon::visibleMapDisplay() {
    engine::Node* line = mapBanner_ ? mapBanner_->getChildByTag(kTagBannerLine) : nullptr;
    engine::Node* label = mapBanner_ ? mapBanner_->getChildByTag(kTagBannerLabel) : nullptr;
    if (line) {
        line->setColor(engine::Color3B::WHITE);
    }
    if (label) {
        label->setColor(line ? line->getColor() : engine::Color3B::WHITE);
        label->setVisible(true);
    }
}

}  // namespace game
