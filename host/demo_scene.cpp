/*
 * Builds a scene that shows the engine's gradient, tile map, sprites, labels and actions. Pieces
 * whose assets cannot be loaded are left out, so a scene comes back even with few assets present.
 * Drawing order runs from the gradient at -1 through the map at 0 and the characters at 2 to the
 * text and button at 3.
 */
#include "host/demo_scene.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_gradient.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/tile_map.h"

namespace host {

engine::Scene* createDemoScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerGradient::create(engine::Color4B(16, 24, 64, 255),
                                                  engine::Color4B(96, 128, 200, 255)),
                    -1);
    // The map sits in the field's view rectangle (0, 100, 320, 320).
    if (engine::TileMap* map = engine::TileMap::create("maps/town.tmx")) {
        // Puts the map's top edge at 420, the top of the view rectangle (100 + 320). A map 480
        // high starts at -60, so what does not fit hangs out below.
        map->setPosition(0, 420 - map->getContentSize().height);
        scene->addChild(map, 0);
    }
    const char* characters[] = {"charas/player_male.png", "charas/elder.png", "charas/merchant.png",
                                "charas/guard.png"};
    // Runs 60, 126, 192, 258 and moves on even when a sheet is absent, which leaves a gap instead
    // of shifting the others. It also feeds the pause between hops, from 0.55 s for the first to
    // about 1.05 s for the last, so the characters do not jump in step.
    float x = 60;
    for (const char* file : characters) {
        if (engine::Sprite* s = engine::Sprite::create(file)) {
            // Character sheets hold 18 x 18 cells; row 0 faces down.
            s->setTextureRect(engine::Rect(0, 0, 18, 18));
            // Doubles the 18-point cell to 36, which fits the 66-point spacing.
            s->setScale(2);
            s->setPosition(x, 68);
            // Nearest filtering keeps the enlarged pixels sharp instead of blurring them.
            s->getTexture()->setFilter(engine::TextureFilter::Nearest);
            scene->addChild(s, 2);
            // A gentle hop, for ever.
            s->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::JumpBy::create(0.6f, engine::Vec2(0, 0), 8, 1),
                                         engine::DelayTime::create(0.4f + x / 400))));
        }
        x += 66;
    }
    if (engine::Label* title =
            engine::Label::create("银冠旅团的守财奴", "fonts/misaki_gothic.ttf", 24)) {
        title->setPosition(160, 450);
        title->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
        scene->addChild(title, 3);
    }
    if (engine::Label* line = engine::Label::create(
            "引擎演示：图块地图、精灵、文字\n点击或拖动屏幕", "fonts/misaki_gothic.ttf", 12,
            engine::Size(300, 0), engine::TextAlignment::Center)) {
        line->setPosition(160, 20);
        line->setColor(engine::Color3B(255, 230, 120));
        scene->addChild(line, 3);
    }
    // The menu sheet's own button picture, if the sheet is there, turning slowly.
    auto& frames = engine::SpriteFrameCache::instance();
    // The sheet has to be added before its frame can be looked up, and && keeps that order.
    if (frames.addSpriteFramesWithFile("menus/textureatlas/menu1.plist") &&
        frames.hasSpriteFrame("menu_button_background.png")) {
        engine::Sprite* button =
            engine::Sprite::createWithSpriteFrameName("menu_button_background.png");
        button->setPosition(290, 450);
        // Each turn is a full 360 degrees, so it ends at the angle where the next begins and the
        // repeat shows no jump.
        button->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 360)));
        scene->addChild(button, 3);
    }
    return scene;
}

}  // namespace host
