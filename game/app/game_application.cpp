/*
 * Carries the game from process start to the title screen and through each pause and return. The
 * constructor makes the server connection, which launch then hands to the online services. Launch
 * works in a fixed order: view and search path, cleared records, databases, sound, menu graphics,
 * field menu screens, and the title scene last. Going to the background stops frames and sound
 * before the database work, and coming back undoes this.
 */
#include "game/app/game_application.h"

#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/file_utils.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/field/dungeon.h"
#include "game/field/field_hand_back.h"
#include "game/online/mail_window.h"
#include "game/online/net_shop_window.h"
#include "game/online/online_start_up.h"
#include "game/online/server_connection.h"
#include "game/shops/dictionary_window.h"
#include "game/status/status_window.h"
#include "game/title/title.h"

namespace game {

GameApplication::GameApplication() {
    // The screens below the field reach it through its hand-back header only.
    FieldHandBack::makeScene = &Dungeon::scene;
    // The connection sits in a plain pointer, so it is retained here and released in the
    // destructor; it may be null, which the other methods check.
    server_connection = ServerConnection::create();
    if (server_connection) {
        server_connection->retain();
    }
}

GameApplication::~GameApplication() {
    engine::audioEngine().end();
    if (server_connection) {
        server_connection->release();
    }
}

GameApplication* GameApplication::getInstance() {
    // The cast is unchecked: it holds only while the engine's application is a GameApplication.
    // Null stays null.
    return static_cast<GameApplication*>(engine::Application::getInstance());
}

void GameApplication::checkLoginAndMail() {
    if (server_connection) {
        server_connection->checkLoginAndMailHttpRequest();
    }
}

void GameApplication::initContextAttributes() {
    engine::ContextAttributes attributes;
    attributes.red = attributes.green = attributes.blue = attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    setContextAttributes(attributes);
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::getInstance();
    // A view that is already set is kept; one is made only if there is none, since the design size
    // below needs it.
    if (!director.getView()) {
        director.setView(engine::View::create("crownband"));
    }
    director.setProjection2D();
    director.setDepthTest(false);
    // Set before the first sound or sprite sheet is loaded by name below.
    engine::FileUtils::instance().setSearchPaths({"image"});
    const_game_set.sound_extension = ".m4a";
    setAnimationInterval(1.0f / 60.0f);
    director.getView()->setDesignResolutionSize(kDesignSize);

    // Both records are cleared before the databases are read, so the reset cannot wipe loaded
    // values.
    current_game_set.reset();
    current_battle_status = STRUCT_CURRENT_BATTLE_STATUS{};
    // Start-up goes on whatever the databases report: a missing slot keeps its empty summary.
    DataBase::init();
    CommonFunction::setCommonGameSetFromDbAll();
    startOnlineServices(server_connection);

    CommonFunction::preloadEffect("decision.m4a");
    engine::AudioEngine& audio = engine::audioEngine();
    audio.setEffectsVolume(1.0f);
    audio.setMusicVolume(0.0f);
    // Starts the music player once while it cannot be heard.
    CommonFunction::playBackgroundMusic("main_theme.m4a", true);
    CommonFunction::stopBackgroundMusic();
    audio.setMusicVolume(1.0f);

    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("menus/textureatlas/menu1.plist");
    // Every menu graphic shares the sheet's texture: one switch draws them all unsmoothed.
    if (engine::Sprite* sprite =
            engine::Sprite::createWithSpriteFrameName("menu_button_background.png")) {
        if (engine::Texture* texture = sprite->getTexture()) {
            texture->setFilter(engine::TextureFilter::Nearest);
        }
    }

    // The screens register before the title runs, so the entries are in place before the player
    // can reach a field menu.
    MailWindow::registerWithFieldMenu();
    NetShopWindow::registerWithFieldMenu();
    DictionaryWindow::registerWithFieldMenu();
    StatusWindow::registerWithFieldMenu();
    director.runWithScene(Title::createScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance().stopAnimation();
    engine::AudioEngine& audio = engine::audioEngine();
    // Music is only paused, so it can go on from here on return; effects are stopped for good.
    audio.pauseMusic();
    audio.stopAllEffects();
    DataBase::doBackgroundProcess();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance().startAnimation();
    // Before the files are rebuilt, as the engine's order has it.
    if (!current_game_set.current_bgm.empty()) {
        // With no track name recorded there is nothing to resume, and the player is left alone.
        engine::audioEngine().resumeMusic();
    }
    DataBase::doForegroundProcess();
    resumeOnlineServices();
}

}  // namespace game
