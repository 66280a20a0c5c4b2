/*
 * Builds the title layer and runs it up to the point where a window opens. init loads the shared
 * state, lays out the pictures and starts the intro, which ends either when its black overlay has
 * faded or when the player taps. Both ways lead to inputWaitTitle, the resting state that the
 * save-slot and credits windows also return to, so that method has to cope with being called again
 * and again. Meanwhile tick drops moving decorations into a sprite batch, and each one removes
 * itself when it arrives.
 */
#include "game/title/title.h"

#include <sqlite3.h>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/director/node_touches.h"
#include "engine/platform/random.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/ui/menu.h"
#include "game/core/app_platform.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/game_state.h"
#include "game/title/invisible_button.h"

namespace game {

namespace {

constexpr const char* kMenuSheet = "menus/textureatlas/menu1.plist";
constexpr const char* kTitlePicture = "menus/title.png";
constexpr const char* kDecorationPicture = "menus/menu_button_background.png";
constexpr const char* kTitleMusic = "main_theme.m4a";
constexpr const char* kRightsNotice = "(C) CROWNBAND PROJECT  ALL RIGHTS RESERVED";
constexpr int kDecorationCapacity = 29;
constexpr float kTickInterval = 0.05f;
constexpr float kBottomBarHeight = 66.0f;
constexpr float kStartLabelY = 130.0f;

// The working save's game number, or -1 when there is none to resume.
int readLatestGameNo() {
    int latest = -1;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (DataBase::openDb(&db) == 1) {
        // The tests run in this order because each needs the one before it. A NULL column has to
        // be told apart here, since SQLite would hand it over as the integer 0 instead of leaving
        // -1. The first row is the one that counts, and `save` must be an attached database.
        if (DataBase::runSql(&db, &stmt, "SELECT game_no FROM save.table_save ") == 1 &&
            sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL) {
            latest = sqlite3_column_int(stmt, 0);
        }
    }
    // Runs on every path, also when opening failed and stmt is still null.
    DataBase::closeDb(&db, &stmt);
    return latest;
}

}  // namespace

engine::Scene* Title::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // If the title cannot be made, the caller still gets a scene, but an empty one.
    if (Title* title = Title::create()) {
        scene->addChild(title);
    }
    return scene;
}

Title* Title::create() {
    return engine::createWithInit<Title>();
}

Title::~Title() {
    AppPlatform::setBanner(true);
    engine::stopListening(touchListener);
    // peekInstance may give no director, and then there is no schedule to lift.
    if (engine::Director::peekInstance()) {
        unschedule(&Title::tick);
    }
    // The children's buttons and actions hold callbacks that capture `this`, so they are removed
    // while the members of Title still exist.
    removeAllChildrenWithCleanup(true);
}

bool Title::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    touchListener = engine::listenToTouches(this, false);

    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kMenuSheet);
    app = GameState::getInstance();
    // No game runs at the title: whatever arrives here (a video reward) must not reach the
    // slot of the game that was left.
    app->const_game_set.game_no = 0;
    // centre() and the full-screen buttons below depend on winSize, so it is set before any of
    // them is built.
    winSize = engine::Director::getInstance().getWinSize();
    margin = 6.0f;
    slotCount = 3;
    selectedSlot = -1;
    latestGameNo = -1;
    // The host may call back into the game from the first screen on.
    AppPlatform::registerNativeMethods();

    CommonFunction::inquiryMail();
    // Read once per title screen. The save-slot window offers its button for the latest game when
    // this is 1 or more.
    latestGameNo = readLatestGameNo();

    const float w = getContentSize().width;
    const float h = getContentSize().height;
    if (engine::Sprite* picture = engine::Sprite::create(kTitlePicture)) {
        if (picture->getTexture()) {
            picture->getTexture()->setFilter(engine::TextureFilter::Nearest);
        }
        picture->setScale(2.0f);
        // The picture is drawn at twice its size, so its centre goes one unscaled height below the
        // top: a picture 100 high covers 200 and is centred at h - 100.
        picture->setPosition(w * 0.5f, h - picture->getContentSize().height * 2.0f * 0.5f);
        addChild(picture);
    }

    decorationBatch = engine::SpriteBatch::create(kDecorationPicture, kDecorationCapacity);
    if (decorationBatch) {
        decorationBatch->setPosition(0, 0);
        addChild(decorationBatch);
    }

    engine::LayerColor* bar =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w, kBottomBarHeight);
    addChild(bar);
    if (engine::Label* notice = CommonFunction::createLabel(kRightsNotice, 11)) {
        notice->setAnchorPoint(engine::Vec2(0.5f, 0));
        notice->setPosition(bar->getContentSize().width * 0.5f, 52);
        bar->addChild(notice);
    }

    // An intro cut short by a tap must not wait again for the whole fade.
    float& transition = app->current_game_set.transition_duration;
    // `transition` refers to the shared state, so the delay must be taken before the value is
    // reset. A stored 3.0 gives a delay of 1.5 seconds, and 0.4 gives none.
    const float delay = transition >= 1.0f ? transition * 0.5f : 0.0f;
    transition = 1.0f;

    engine::LayerColor* overlay =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), winSize.width, winSize.height);
    addChild(overlay, 1, kTagIntroOverlay);
    // With a delay of 0.5 seconds the black holds until 2.5 and is gone at 6.5, when the callback
    // takes over. A tap on the skip button gets there sooner.
    overlay->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::DelayTime::create(2.0f),
        engine::FadeOut::create(4.0f), engine::CallFunc::create([this] { inputWaitTitle(); })));

    if (engine::Label* title = CommonFunction::createLabel("银冠旅团的守财奴", 16)) {
        title->setAnchorPoint(engine::Vec2(0.5f, 0));
        title->setPosition(w * 0.5f, h * 0.5f - title->getContentSize().height);
        title->setScaleY(0);
        addChild(title, 1, kTagTitleLabel);
        // The label starts flat and unfolds to full height within half a second, beginning half a
        // second after the delay.
        title->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                  engine::DelayTime::create(0.5f),
                                                  engine::ScaleTo::create(0.5f, 1.0f, 1.0f)));
    }

    // Shares its tag with the button that inputWaitTitle adds, which is how that method finds and
    // replaces it.
    engine::MenuItem* skip = createInvisibleButton(
        winSize, centre(), [this](engine::MenuItem*) { inputWaitTitle(); }, 0);
    addChild(createMenuAtOrigin(skip), 0, kTagFullScreenMenu);

    app->current_game_set.current_bgm = kTitleMusic;
    CommonFunction::playBackgroundMusic(app->current_game_set.current_bgm, true);

    schedule(&Title::tick, kTickInterval);
    return true;
}

// Touches that reach these handlers change nothing. Taps are acted on by the buttons in the menus.
bool Title::onTouchBegan(engine::Touch* /*touch*/) {
    return true;
}

void Title::onTouchMoved(engine::Touch* /*touch*/) {}

void Title::onTouchEnded(engine::Touch* /*touch*/) {}

void Title::onTouchCancelled(engine::Touch* /*touch*/) {}

// Brings the title to its waiting state from wherever it is: during the intro, after a window has
// closed, or when already waiting. Each part is either kept if present or removed by tag and built
// anew, so repeated calls do not pile up children.
void Title::inputWaitTitle() {
    if (engine::Node* title = getChildByTag(kTagTitleLabel)) {
        // A title caught halfway through unfolding would otherwise keep moving or stay squashed.
        title->stopAllActions();
        title->setScale(1.0f);
    }
    removeChildByTag(kTagIntroOverlay, true);
    removeChildByTag(kTagFullScreenMenu, true);

    // A label that is already blinking is left alone, so its two-second cycle does not start over.
    if (getChildByTag(kTagStartLabel) == nullptr) {
        if (engine::Label* start = CommonFunction::createLabel("ＳＴＡＲＴ", 16)) {
            start->setPosition(winSize.width * 0.5f, kStartLabelY);
            start->setOpacity(0);
            addChild(start, 0, kTagStartLabel);
            start->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::FadeIn::create(0.5f), engine::DelayTime::create(0.5f),
                engine::FadeOut::create(1.0f))));
        }
    }

    engine::MenuItem* tapAnywhere = createInvisibleButton(
        winSize, centre(), [this](engine::MenuItem*) { popUpDataWindowSE(); }, 0);
    addChild(createMenuAtOrigin(tapAnywhere), 0, kTagFullScreenMenu);

    // Has to be read before the removal below. It limits the fade-in to a button that was not on
    // screen yet.
    const bool creditShown = getChildByTag(kTagCreditMenu) != nullptr;
    removeChildByTag(kTagCreditMenu, true);
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName("menu_title_credit.png");
    engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName("menu_title_credit.png");
    if (normal && pressed) {
        pressed->setColor(engine::Color3B::GRAY);
        engine::MenuItem* credit = engine::MenuItem::create(
            normal, pressed, [this](engine::MenuItem*) { popUpCreditWindow(); });
        const engine::Size size = credit->getContentSize();
        credit->setPosition(winSize.width - size.width * 0.5f, winSize.height - size.height * 0.5f);
        addChild(createMenuAtOrigin(credit), 0, kTagCreditMenu);
        if (!creditShown) {
            credit->setOpacity(0);
            credit->runAction(engine::FadeIn::create(0.5f));
        }
    }

    AppPlatform::setBanner(true);
}

void Title::tick(float /*dt*/) {
    // One call in six goes on, so at 0.05 seconds a call a new decoration appears about every 0.3
    // seconds.
    if (engine::randomU32() % 6 != 0 || decorationBatch == nullptr) {
        return;
    }
    engine::Sprite* decoration = engine::Sprite::createWithTexture(decorationBatch->getTexture());
    decoration->setScale(static_cast<float>(engine::randomU32() % 3 + 1));
    decoration->setColor(engine::Color3B::BLACK);
    const float w = winSize.width;
    const float h = winSize.height;
    // Starts 10 above the top edge. With a width of 320, x lies between 160 and 799, so many start
    // beyond the right edge. The width must not be 0 because it is used as a divisor.
    decoration->setPosition(
        w * 0.5f + static_cast<float>(engine::randomU32() % static_cast<uint32_t>(w * 2)), h + 10);
    decorationBatch->addChild(decoration);

    // Separate statements fix the order of the random draws, which C++ leaves open among function
    // arguments.
    const uint32_t a = engine::randomU32();
    const uint32_t b = engine::randomU32();
    const uint32_t c = engine::randomU32();
    const float duration = static_cast<float>(a % 3 + 2);
    // With a 320 by 480 screen the target x is -160 to -61 and y is 0 to 119, so the piece leaves
    // at the lower left after 2 to 4 seconds. Unsigned wrap-around keeps the negated draw within 0
    // to 99.
    const engine::Vec2 target(-(w * 0.5f) + static_cast<float>((0u - b) % 100u),
                              static_cast<float>(c % static_cast<uint32_t>(h * 0.25f)));
    decoration->runAction(engine::Sequence::create(
        engine::MoveTo::create(duration, target),
        engine::CallFuncN::create([this](engine::Node* node) { removeNode(node); })));
    // About half of them also hop 5 up and back twice a second. This repeats without end and stops
    // when the node is removed on arrival.
    if ((engine::randomU32() & 1u) == 0) {
        decoration->runAction(engine::RepeatForever::create(
            engine::JumpBy::create(0.5f, engine::Vec2(0, 0), 5.0f, 1)));
    }
}

void Title::removeNode(engine::Node* node) {
    node->removeFromParentAndCleanup(true);
}

void Title::popUpDataWindowSE() {
    CommonFunction::playEffect("decision.m4a");
    popUpDataWindow();
}

}  // namespace game
