/*
 * Carries out script commands that change the look of an event sprite, move the map, and flash,
 * zoom or shake the screen. Each turns its text into actions lasting the given time, and the
 * script goes on from a callback once they end. In the screen effect only the map's actions hold
 * that callback, while flash and zoom run beside them on other nodes. The flash layer and the zoom
 * mask can outlive their command and are found again by tag.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/layer_color.h"
#include "game/core/common_function.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "game/field/world_look_actions.h"

namespace game {

namespace {

// The normal scale of a map sprite, which restoring returns to whatever was done before.
constexpr float kMapSpriteScale = 2.0f;
constexpr int kOverlayZ = 100;

// A missing time gives 0, so the change happens at once.
float durationOf(const std::string& text) {
    return static_cast<float>(std::atof(Dungeon::getEventTagValue(text, "時間:").c_str()));
}

// An integer factor that counts as 1 when its key is absent.
float factorOf(const std::string& text, const char* key) {
    const std::string value = Dungeon::getEventTagValue(text, key);
    return value.empty() ? 1.0f : static_cast<float>(std::atoi(value.c_str()));
}

}  // namespace

void Dungeon::runEventEffect(const std::string& text) {
    CEvent* sprite = findScriptTarget(getEventTagValue(text, "誰:"));
    // Without a sprite there is nothing to carry the callback, so the script goes on directly.
    if (sprite == nullptr) {
        runNextEvent();
        return;
    }
    const float t = durationOf(text);
    const bool restore = getEventTagValue(text, "デフォルト:") == "する";
    std::vector<engine::Action*> actions = worldLookActions(text, t, restore);
    if (restore) {
        actions.push_back(engine::ScaleTo::create(t, kMapSpriteScale, kMapSpriteScale));
    } else {
        // The factors multiply the present scale, so repeated commands add up: a sprite at 2 goes
        // to 4 with "サイズ:2", and to 8 the next time. Picture effects set absolute factors instead.
        const float size = factorOf(text, "サイズ:");
        actions.push_back(
            engine::ScaleTo::create(t, sprite->getScaleX() * factorOf(text, "サイズ横:") * size,
                                    sprite->getScaleY() * factorOf(text, "サイズ縦:") * size));
    }
    sprite->runAction(engine::Sequence::create(
        engine::Spawn::create(actions), engine::CallFunc::create([this] { runNextEvent(); })));
}

void Dungeon::runEventScreenMove(const std::string& text) {
    const float t = durationOf(text);
    engine::Action* move = nullptr;
    if (getEventTagValue(text, "#画面移動:") == "元の位置") {
        // The view is shifted by moving the map under it. The original place is worked out anew
        // from the hero's present tile, not remembered.
        move = engine::MoveTo::create(t, getTileMapPositionFromPos(hero_->getTilePos()));
    } else {
        const std::string x = getEventTagValue(text, "x:");
        const std::string y = getEventTagValue(text, "y:");
        if (!x.empty() && !y.empty()) {
            const engine::Vec2 tile(float(std::atoi(x.c_str())), float(std::atoi(y.c_str())));
            move = engine::MoveTo::create(t, getTileMapPositionFromPos(tile));
        } else {
            // With a coordinate missing the map stays put, but the command still takes its time.
            move = engine::DelayTime::create(t);
        }
    }
    map_->runAction(
        engine::Sequence::create(move, engine::CallFunc::create([this] { runNextEvent(); })));
}

// Flash, zoom and shake are independent parts; one command may name several, and they start
// together. The map's sequence at the end runs even when none is named, because it is what lets
// the script go on.
void Dungeon::runEventScreenEffect(const std::string& text) {
    const float t = durationOf(text);

    const std::string flash = getEventTagValue(text, "フラッシュ:");
    if (!flash.empty()) {
        auto* layer = static_cast<engine::LayerColor*>(getChildByTag(kTagFlashLayer));
        const engine::Color3B colour = CommonFunction::convertStringToColor(flash);
        if (flash == "消去") {
            // With no flash up there is nothing to fade, and only the time passes.
            if (layer != nullptr) {
                layer->stopAllActions();
                layer->runAction(engine::Sequence::create(engine::FadeOut::create(t),
                                                          engine::RemoveSelf::create()));
            }
        } else {
            // A flash that is kept takes all of t to appear and stays until a later command.
            // Otherwise half of t goes to appearing and half to fading: for 1 second, 0.5 each.
            const bool keep = getEventTagValue(text, "フラッシュ継続:") == "する";
            const bool existed = layer != nullptr;
            if (!existed) {
                layer = engine::LayerColor::create(engine::Color4B(colour, 0), winSize_.width,
                                                   winSize_.height);
                addChild(layer, kOverlayZ, kTagFlashLayer);
            }
            // An earlier flash may still have its fade and removal ahead, which would take the
            // layer away in the middle of this one.
            layer->stopAllActions();
            // A new layer starts clear in its final colour and fades in; one already there only
            // changes its colour.
            engine::Action* first =
                existed
                    ? static_cast<engine::Action*>(engine::TintTo::create(keep ? t : t / 2, colour))
                    : engine::FadeIn::create(keep ? t : t / 2);
            if (keep) {
                layer->runAction(first);
            } else {
                layer->runAction(engine::Sequence::create(first, engine::FadeOut::create(t / 2),
                                                          engine::RemoveSelf::create()));
            }
        }
    }

    const std::string zoom = getEventTagValue(text, "画面倍率:");
    if (zoom == "デフォルト") {
        runAction(engine::ScaleTo::create(t, 1.0f));
        // Kept for t, until the scene is back at normal size, so that the border does not show
        // while it shrinks or grows.
        if (engine::Node* mask = getChildByTag(kTagZoomMask)) {
            mask->runAction(engine::Sequence::create(engine::DelayTime::create(t),
                                                     engine::RemoveSelf::create()));
        }
    } else if (!zoom.empty()) {
        // A second zoom while the mask is up reuses it and only changes the scale.
        if (getChildByTag(kTagZoomMask) == nullptr) {
            const float w = winSize_.width, h = winSize_.height;
            engine::Node* mask = engine::Node::create();
            mask->setContentSize(engine::Size(kScreenPoints, kScreenPoints));
            mask->setPosition(0, menuBarTop());
            // Left, right, top and bottom, measured from the mask's corner at the top of the menu
            // bar. They leave clear the area from 0 to w across and from 0 to kScreenPoints up. As
            // the mask hangs from the scene, it scales along with it.
            const engine::Rect pieces[] = {{-w, 160 - h, w, 2 * h},
                                           {w, 160 - h, w, 2 * h},
                                           {-w, kScreenPoints, 2 * w, h},
                                           {-w, -h, 2 * w, h}};
            for (const engine::Rect& piece : pieces) {
                auto* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255),
                                                         piece.size.width, piece.size.height);
                black->setPosition(piece.origin);
                mask->addChild(black);
            }
            addChild(mask, kOverlayZ, kTagZoomMask);
        }
        // The factor is absolute: 2 after 2 stays at 2.
        runAction(engine::ScaleTo::create(t, static_cast<float>(std::atof(zoom.c_str()))));
    }

    // The map layer's three parts all last t: the command ends after t.
    engine::Action* shake = nullptr;
    const std::string strength = getEventTagValue(text, "揺らす:");
    if (!strength.empty()) {
        const float d = 3.0f * static_cast<float>(std::atof(strength.c_str()));
        const float step = t / 6;
        // With a strength of 2, d is 6 and the map stands in turn at (-6, 6), (-6, 0), (6, 6),
        // (-6, -6) and (-6, 6) from its start. The moves do not add up to zero, so a sixth step is
        // needed to bring it back.
        const engine::Vec2 deltas[] = {{-d, d}, {0, -d}, {2 * d, d}, {-2 * d, -2 * d}, {0, 2 * d}};
        std::vector<engine::Action*> steps;
        for (const engine::Vec2& delta : deltas) {
            steps.push_back(engine::MoveBy::create(step, delta));
        }
        // The position is read while the steps are being built, before the shake begins, so this
        // ends exactly at the starting point.
        steps.push_back(engine::MoveTo::create(step, map_->getPosition()));
        shake = engine::Sequence::create(steps);
    } else {
        shake = engine::DelayTime::create(t);
    }
    map_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::DelayTime::create(t), shake, engine::DelayTime::create(t)),
        engine::CallFunc::create([this] { runNextEvent(); })));
}

}  // namespace game
