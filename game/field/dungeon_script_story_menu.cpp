/*
 * Runs the script events that switch menu icons, hide or restore the top and bottom bars, ask for
 * the hero's name and set the growth type. Each handler reads its settings from tags in the event
 * text and must lead to exactly one runNextEvent, at once or at the end of an animation or
 * dialogue, because the script waits for that call.
 */
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/platform/log.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/rule_enums.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "game/title/name_input_window.h"

namespace game {

namespace {

constexpr int kRevealZ = 105;

// The words are matched exactly against the event text, so they are part of the script format and
// not just labels.
const std::pair<const char*, int> kGrowthTypes[] = {
    {"攻击", kGrowthTypeAtk},  {"防御", kGrowthTypeDef}, {"特攻", kGrowthTypeMatk},
    {"特防", kGrowthTypeMdef}, {"敏捷", kGrowthTypeAgi}, {"バランス", kGrowthTypeBalance},
};

}  // namespace

void Dungeon::runEventMenuRelease(const std::string& text) {
    const std::string value = getEventTagValue(text, "#メニュー解放:");
    // atoi gives 0 for text that is not a number, so the range check below also turns away
    // unreadable numbers.
    const std::string numberText = getEventTagValue(text, "メニュー番号:");
    const int number = std::atoi(numberText.c_str());
    if (value.empty() || numberText.empty() || number < 1 || number > 5) {
        runNextEvent();
        return;
    }
    const bool on = value != "しない";
    CommonFunction::setMapMenu(on, number);

    auto* icon = menuWindow_ ? menuWindow_->getContentNode()->getChildByTag<engine::Sprite>(number)
                             : nullptr;
    engine::Sprite* reveal = nullptr;
    // The drop is shown only for an icon that is still hidden, so this has to be checked before
    // setEnableMenu runs. In the other cases the icon is switched at once.
    if (on && getEventTagValue(text, "エフェクト:") != "いいえ" && icon != nullptr &&
        !icon->isVisible()) {
        reveal = engine::Sprite::createWithSpriteFrameName("menu_status.png");
    }
    if (reveal == nullptr) {
        setEnableMenu(on, number);
        runNextEvent();
        return;
    }
    // A large copy of the icon drops onto its place, then the whole bar follows map_menu_on.
    reveal->setTexture(icon->getTexture());
    // The rotation flag and size are passed along with the rectangle, because a frame in a texture
    // atlas may be stored turned.
    reveal->setTextureRect(icon->getTextureRect(), icon->isTextureRectRotated(),
                           icon->getContentSize());
    reveal->setOpacity(0);
    reveal->setScale(2);
    // The offset is half the doubled height: for an icon 30 high the copy starts 30 points up,
    // with its lower edge at the icon's centre.
    reveal->setPosition(icon->getPositionX(),
                        icon->getPositionY() + reveal->getContentSize().height / 2 * 2);
    menuWindow_->addChild(reveal, kRevealZ);
    // Takes 0.5 + 1 + 0.5 = 2 seconds. The real icon is switched on before the copy is removed, so
    // there is no gap between them.
    reveal->runAction(engine::Sequence::create(
        engine::FadeIn::create(0.5f),
        engine::Spawn::create(
            engine::ScaleTo::create(1.0f, 1.0f), engine::MoveTo::create(1.0f, icon->getPosition()),
            engine::Sequence::create(engine::DelayTime::create(0.5f),
                                     engine::TintTo::create(0.5f, 128, 128, 128))),
        engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
            setEnableMenuCurrentAll();
            runNextEvent();
        }),
        engine::RemoveSelf::create()));
}

void Dungeon::runEventMenuHidden(const std::string& text) {
    const std::string value = getEventTagValue(text, "#上下メニュー非表示:");
    if (!value.empty() && menuWindow_ != nullptr && mapBanner_ != nullptr) {
        // Moves both bars just outside the screen. Any other non-empty value puts them back, while
        // an empty one leaves them as they are.
        if (value == "する") {
            menuWindow_->setPositionY(-menuWindow_->getContentSize().height);
            mapBanner_->setPositionY(winSize_.height);
        } else {
            menuWindow_->setPositionY(menuWindowPosition_.y);
            mapBanner_->setPositionY(topBand_ ? topBand_->getPositionY() : 0);
        }
    }
    runNextEvent();
}

void Dungeon::runEventInputName(const std::string& text) {
    if (getEventTagValue(text, "#名前入力:") != "する") {
        runNextEvent();
        return;
    }
    // Clears a window left from an earlier event, so that the tag leads to a single one.
    removeNode(getChildByTag(kTagNameInputWindow));
    NameInputWindow* window = NameInputWindow::create(this);
    if (window == nullptr) {
        // Without a window nothing would call feedBackNameInputWindow, so the script is moved on
        // here.
        engine::log(engine::kLogError, "Dungeon", "the hero-name window could not be made");
        runNextEvent();
        return;
    }
    window->setPosition(0, 0);
    addChild(window, 100, kTagNameInputWindow);
    // The window names the hero and calls feedBackNameInputWindow when it closes.
}

// Resumes the script that runEventInputName left waiting, 0.8 + 0.2 = 1 second after the white
// flash begins.
void Dungeon::feedBackNameInputWindow() {
    removeNode(getChildByTag(kTagNameInputWindow));
    engine::LayerColor* flash = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255),
                                                           winSize_.width, winSize_.height);
    flash->setPosition(0, 0);
    addChild(flash, 100);
    flash->runAction(engine::Sequence::create(
        engine::FadeOut::create(0.8f), engine::DelayTime::create(0.2f),
        engine::CallFunc::create([this] { runNextEvent(); }), engine::RemoveSelf::create()));
}

void Dungeon::runEventGrowthType(const std::string& text) {
    const std::string value = getEventTagValue(text, "#成長タイプ設定:");
    if (!value.empty()) {
        // A word missing from the table sets this value, whereas an empty tag keeps the growth
        // type the player has.
        int type = kGrowthTypeNone;
        for (const auto& [word, code] : kGrowthTypes) {
            if (value == word) {
                type = code;
            }
        }
        app_->current_game_set.player_growth_type = type;
    }
    runNextEvent();
}

}  // namespace game
