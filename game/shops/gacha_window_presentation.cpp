/*
 * Plays the show for a finished draw and then lists its results. effectGacha starts independent
 * actions on the machine, its shadow, the outlet, the capsules and a white flash, which are kept
 * in step by their durations alone. The flash's sequence drives the rest: at full white it calls
 * popUpResultWindow to swap the content, and once the rows have slid in it calls addResultMenu and
 * restoreBgmVolume. The rows lead on to the description panel through their tags. results_ must be
 * filled before and stay unchanged while the list is shown.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/random.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/shops/gacha_window.h"
#include "game/shops/gacha_window_parts.h"

namespace game {

using namespace gacha_parts;

namespace {

// Equals the outlet's wait of 1.5 seconds plus the 0.2 it takes to open; change them together.
constexpr float kCapsuleStart = 1.7f;
constexpr float kFlight = 1.0f;
// Used both for the growth in flight and for how far beyond the screen the capsules aim.
constexpr float kCapsuleScale = 20;
constexpr int kRays = 8;

// Falls back to an empty sprite when the frame is missing, so the callers use the result without a
// check.
engine::Sprite* capsuleIcon() {
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("menu_capsle.png");
    return icon != nullptr ? icon : engine::Sprite::create();
}

}  // namespace

// The machine pulses for 1 second, shakes for 0.25 and hops for 0.2. The shadow's steps add up to
// the same 1.45 seconds, so it shrinks exactly during the hop; a changed duration in one sequence
// needs the same change in the other.
void GachaWindow::effectGacha() {
    CommonFunction::playEffect("gacha_roll.m4a");
    contentLayer_->removeAllChildren();
    renderBackground();
    engine::Sprite* machine = nullptr;
    engine::LayerColor* shadow = nullptr;
    addMachine(&machine, &shadow);
    if (machine != nullptr) {
        machine->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.25f, 11), engine::ScaleTo::create(0.25f, 10),
             engine::ScaleTo::create(0.25f, 11), engine::ScaleTo::create(0.25f, 10),
             engine::RotateTo::create(0.05f, -5), engine::RotateTo::create(0.05f, 5),
             engine::RotateTo::create(0.05f, -5), engine::RotateTo::create(0.05f, 5),
             engine::RotateTo::create(0.05f, 0),
             engine::JumpBy::create(0.2f, engine::Vec2(0, 0), 40, 1)}));
    }
    if (shadow != nullptr) {
        shadow->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.25f, 1.1f, 2.2f), engine::ScaleTo::create(0.25f, 1, 1),
             engine::ScaleTo::create(0.25f, 1.1f, 2.2f), engine::ScaleTo::create(0.25f, 1, 1),
             engine::DelayTime::create(0.25f), engine::ScaleTo::create(0.1f, 0.6f),
             engine::ScaleTo::create(0.1f, 1)}));
    }
    // Light rays turn behind the machine, over the background and under the shadow.
    for (int i = 0; i < kRays; ++i) {
        engine::LayerColor* ray =
            engine::LayerColor::create(engine::Color4B(255, 255, 255, 64), 50, 50);
        // The layer must honour its anchor point so that it is centred on the machine and turns
        // about its own middle. Scaled by 15, a ray is 750 long and reaches out to both sides.
        ray->setIgnoreAnchorPointForPosition(false);
        ray->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        ray->setPosition(machinePosition_);
        ray->setRotation(45.0f * static_cast<float>(i));
        ray->setScaleY(15);
        contentLayer_->addChild(ray, 0);
        ray->runAction(engine::RepeatForever::create(engine::RotateBy::create(4, 360)));
    }

    const engine::Vec2 outletAt(machinePosition_.x + 20, machinePosition_.y - 60);
    engine::LayerColor* outlet = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 30, 20);
    // With the anchor at the lower left, the scaling opens the outlet upwards from its bottom
    // edge.
    outlet->setAnchorPoint(engine::Vec2(0, 0));
    outlet->setPosition(outletAt);
    outlet->setScaleY(0);
    contentLayer_->addChild(outlet, 3);
    outlet->runAction(
        engine::Sequence::create(engine::DelayTime::create(1.5f),
                                 engine::CallFunc::create([this] { playEffectGachaOpen(); }),
                                 engine::ScaleTo::create(0.2f, 1, 1)));

    const size_t n = results_.size();
    float latest = 0;
    for (size_t i = 0; i < n; ++i) {
        engine::Sprite* capsule = capsuleIcon();
        capsule->setPosition(outletAt + engine::Vec2(15, 10));
        capsule->setScale(0);
        capsule->setRotation(static_cast<float>(engine::randomU32() % 360));
        if (const STRUCT_SKILL_DATA_TOP* top = findTop(results_[i][0])) {
            capsule->setColor(GameConfig::ELEMENT_COLOR_BACK(top->element));
        }
        contentLayer_->addChild(capsule, 4);
        float delay = 0;
        engine::Vec2 target(winSize_.width / 2, winSize_.height / 2);
        // The first capsule flies without delay to the middle of the screen, towards the player.
        // The others wait 0 to 0.4 seconds and leave across a random edge: upwards on a screen 480
        // high, a capsule 12 high aims at 480 + 12 * 20 = 720. The screen sides are divisors here,
        // so both must be at least 1.
        if (i > 0) {
            delay = static_cast<float>(engine::randomU32() % 5) * 0.1f;
            const engine::Size size = capsule->getContentSize();
            const bool vertical = (engine::randomU32() & 1u) != 0;
            const float along = static_cast<float>(
                engine::randomU32() %
                static_cast<uint32_t>(vertical ? winSize_.width : winSize_.height));
            const float sign = (engine::randomU32() & 1u) != 0 ? 1.0f : -1.0f;
            target =
                vertical
                    ? engine::Vec2(along, sign * (winSize_.height + size.height * kCapsuleScale))
                    : engine::Vec2(sign * (winSize_.width + size.width * kCapsuleScale), along);
        }
        latest = std::max(latest, delay);
        const auto turn = static_cast<float>(engine::randomU32() % 360);
        capsule->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kCapsuleStart), engine::DelayTime::create(delay),
             engine::Spawn::create(engine::ScaleTo::create(kFlight, kCapsuleScale),
                                   engine::RotateBy::create(kFlight, turn),
                                   engine::MoveTo::create(kFlight, target)),
             engine::RemoveSelf::create()}));
    }

    // The flash hides the change to the result list.
    engine::LayerColor* flash = engine::LayerColor::create(engine::Color4B(255, 255, 255, 0),
                                                           winSize_.width, winSize_.height);
    // The flash belongs to the window and not to the content layer, because popUpResultWindow
    // empties that layer; the flash would go with it and its remaining steps would never run.
    addChild(flash, 105);
    // The flash begins halfway through the last capsule's flight. With a latest delay of 0.4 it
    // starts at 2.6 seconds and is full at 2.8, while that capsule would fly until 3.1; the
    // capsules still under way vanish with the content layer behind the white.
    const float peak = latest + 0.5f + kCapsuleStart;
    // The waits after the list appears cover its rows: for ten results the last row arrives after
    // 0.5 + 0.45 + 0.1 = 1.05 seconds, and the menu follows at 0.5 + 0.5 + 0.3 = 1.3.
    flash->runAction(engine::Sequence::create(
        {engine::DelayTime::create(peak), engine::FadeIn::create(0.2f),
         engine::CallFunc::create([this] { popUpResultWindow(); }), engine::FadeOut::create(0.5f),
         engine::DelayTime::create(static_cast<float>(n) * 0.05f), engine::DelayTime::create(0.3f),
         engine::CallFunc::create([this] { addResultMenu(); }),
         engine::CallFunc::create([this] { restoreBgmVolume(); }), engine::RemoveSelf::create()}));
}

void GachaWindow::playEffectGachaOpen() {
    CommonFunction::playEffect("gacha_open.m4a");
}

void GachaWindow::restoreBgmVolume() {
    engine::audioEngine().setMusicVolume(savedMusicVolume_);
}

void GachaWindow::popUpResultWindow() {
    contentLayer_->removeAllChildren();
    renderBackground();
    addMachine();
    const engine::Size size = contentLayer_->getContentSize();
    engine::LayerColor* dim =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), size.width, size.height);
    contentLayer_->addChild(dim, 100);
    // A tenth of the height, cut to a whole number, so that a full series of kMaxSeries rows fits:
    // 385 gives rows of 38.
    const auto rowHeight = static_cast<float>(static_cast<int>(size.height / 10));
    for (size_t i = 0; i < results_.size(); ++i) {
        addResultRow(dim, i, rowHeight);
    }
}

void GachaWindow::addResultRow(engine::Node* dim, size_t index, float R) {
    const Result& result = results_[index];
    const STRUCT_SKILL_DATA_TOP* top = result.size() >= 3 ? findTop(result[0]) : nullptr;
    const STRUCT_SKILL_DATA_BOTTOM* bottom = result.size() >= 3 ? findBottom(result[1]) : nullptr;
    if (top == nullptr || bottom == nullptr) {
        return;  // its place stays empty
    }
    const engine::Size size = contentLayer_->getContentSize();
    const float rw = size.width - 10;
    // The place depends on the index alone, so a skipped result leaves a gap and does not shift
    // the others. With a height of 380 and R = 38 the first row lies at 342. It starts beyond the
    // right edge and slides to x = 10, where its width ends at that edge.
    const float y = size.height - R * static_cast<float>(index + 1);
    engine::LayerColor* row = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), rw, R - 1);
    row->setPosition(size.width, y);
    row->setTag(static_cast<int>(index));
    dim->addChild(row);
    row->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f + static_cast<float>(index) * 0.05f),
        engine::MoveTo::create(0.1f, engine::Vec2(10, y))));
    engine::MenuItem* button = transparentButton(
        engine::Size(rw, R - 1), engine::Vec2(rw / 2, (R - 1) / 2),
        [this](engine::MenuItem* sender) { popUpResultDescriptionWindow(sender); });
    // The button, not the row, is the sender handed to popUpResultDescriptionWindow, so it has to
    // carry the index itself.
    button->setTag(static_cast<int>(index));
    row->addChild(menuOf({button}));

    const engine::Color3B colour = GameConfig::ELEMENT_COLOR_BACK(top->element);
    engine::Sprite* icon = capsuleIcon();
    icon->setAnchorPoint(engine::Vec2(0, 0.5f));
    icon->setScale(1.2f);
    icon->setPosition(2, static_cast<float>(static_cast<int>(R / 2 - 4)));
    icon->setColor(colour);
    row->addChild(icon, kLabelZ);
    addLabel(row, top->name + bottom->name, 16, engine::Vec2(0, 0.5f),
             engine::Vec2(static_cast<float>(static_cast<int>(
                              icon->getPositionX() + icon->getContentSize().width * 1.2f + 3)),
                          static_cast<float>(static_cast<int>(icon->getPositionY() - 2))));

    if (engine::SpriteBatch* stars = engine::SpriteBatch::create("menus/textureatlas/menu1.png")) {
        stars->setPosition(rw - 2, R - 1 - 3);
        row->addChild(stars, kLabelZ);
        // The bottom's stars come first from the right, in yellow, followed by the top's in the
        // element colour. A bottom of rarity 3 and a top of 2 give five stars, with j = 0 to 2
        // yellow; a negative rarity counts as none.
        const int count = std::max(0, bottom->rare) + std::max(0, top->rare);
        for (int j = 0; j < count; ++j) {
            engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("menu_rare_star.png");
            if (star == nullptr) {
                break;
            }
            star->setAnchorPoint(engine::Vec2(1, 1));
            star->setPositionX(-static_cast<float>(j) * (star->getContentSize().width + 1));
            star->setColor(j < bottom->rare ? engine::Color3B(255, 255, 0) : colour);
            stars->addChild(star);
        }
    }
    if (result[2] != 0) {
        if (engine::Label* mark =
                addLabel(row, "NEW!", 8, engine::Vec2(0, 1), engine::Vec2(2, R - 1), true)) {
            mark->setColor(kHighlight);
        }
    }
}

void GachaWindow::addResultMenu() {
    setEnableMenuWindow(true);
    // A button left from an earlier series goes first, so that the new picture and menu do not
    // pile up on it under the same tags.
    removeOneMoreButton();
    engine::Node* content = header_->getContentNode();
    const engine::Vec2 centre(header_->getContentSize().width / 2, kHeaderHeight / 2);
    engine::Sprite* picture =
        engine::Sprite::createWithSpriteFrameName("menu_button_onemore_gacha.png");
    if (picture == nullptr) {
        picture = engine::Sprite::create();
    }
    picture->setPosition(centre);
    content->addChild(picture, 0, kTagOneMoreIcon);
    content->addChild(
        menuOf({transparentButton(engine::Size(kHeaderHeight, kHeaderHeight - 12),
                                  centre - engine::Vec2(1, 0),
                                  [this](engine::MenuItem*) { popUpBaseWindowSE(); })}),
        0, kTagOneMoreMenu);
}

// The order of the list decides: types outside both groups are passed over and the first one
// inside a group returns. For 7, 26, 0 the result comes from 26 and the 0 is not looked at. An
// empty list, or one without a match, gets the general caption.
std::string GachaWindow::shareCaption(const std::vector<kSkillType>& types) {
    for (const kSkillType type : types) {
        switch (static_cast<int>(type)) {
            case 1:
            case 2:
            case 3:
            case 4:
            case 26:
                return "回复时间线！";
            case 0:
            case 25:
                return "攻击时间线！";
            default:
                break;
        }
    }
    return "时间线发动！";
}

}  // namespace game
