/*
 * Shows story text in pages of three lines over the field, in two ways. runEventTelop waits for a
 * tap after each page: effectTelop shows one, effectTelopEnd opens it to taps, and serveTelopTap
 * turns the page or closes the layer. runEventAutoTelop instead puts the whole show into one timed
 * sequence that calls effectAutoTelop per page. Both use messagePages_, messagePageIndex_ and the
 * layer tag kTagTelopLayer, so only one can run at a time.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/director/director.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "game/field/message_text.h"
#include "game/field/story_text.h"

namespace game {

namespace {

constexpr int kTelopZ = 105;
constexpr float kTelopFade = 1.5f;
constexpr int kTelopLines = 3;

// The clamp comes before the cast because script values can be out of range: 300 becomes 255,
// where a bare cast would wrap it to 44.
engine::IntervalAction* fadeTo(float seconds, int opacity) {
    return engine::FadeTo::create(seconds, static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
}

// The page's three lines centred on the layer, the first 176 points above the menu bar's top,
// each invisible until `look` (a fresh action per label) shows it.
void addTelopLabels(engine::Node* layer, const std::string& page, float menuTop,
                    const std::function<engine::Action*()>& look) {
    // Drops the page before, whose labels would otherwise stay under the new ones.
    layer->removeAllChildren();
    for (int i = 0; i < kTelopLines; ++i) {
        engine::Label* label = CommonFunction::createLabel(story_text::telopLine(page, i), 16);
        label->setColor(engine::Color3B::WHITE);
        // With a menu top of 100 and labels 20 high, the lines stand at 276, 252 and 228.
        label->setPosition(layer->getContentSize().width / 2,
                           menuTop + 176 - i * (label->getContentSize().height + 4));
        label->setOpacity(0);
        layer->addChild(label);
        label->runAction(look());
    }
}

}  // namespace

// Follows the bar when runEventMenuHidden moves it: hidden, it sits at minus its own height, so
// the sum is 0 and the text moves down with it.
float Dungeon::menuBarTop() const {
    return menuWindow_ ? menuWindow_->getPositionY() + menuWindow_->getContentSize().height
                       : 100.0f;
}

// Shared by the telop and the title logo. The result of serve decides the tap: true claims it and,
// as touches are swallowed, keeps it from listeners further down; false lets it pass on. The gates
// are read at each tap, not when the listener is added.
void Dungeon::listenStoryTaps(engine::Node* layer, bool (Dungeon::*serve)()) {
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this, serve](engine::Touch*) {
        // The same gates as the field's own handler, which serves a waiting message first.
        if (isTouchLock_ || isMoveArea_ || isBattle_ || isEventMessage_) {
            return false;
        }
        return (this->*serve)();
    };
    engine::Director::getInstance().getTouchDispatcher().addListener(listener, layer);
}

void Dungeon::runEventTelop(const std::string& text) {
    const std::string keyword = "#テロップ:";
    const std::string value = getEventTagValue(text, keyword);
    // A tag without a value gives a fully black background; one that is not a number gives 0, a
    // clear one.
    const int opacity = value.empty() ? 255 : std::atoi(value.c_str());
    pendingMessage_.clear();
    messagePages_.clear();
    messagePageIndex_ = 0;

    const std::string body = message_text::removeHeader(text, keyword, value);
    if (body.empty()) {
        runNextEvent();
        return;
    }
    isTelop_ = true;
    // Set before the layer exists, so that taps are refused while the background is still fading
    // in.
    isTelopAnimation_ = true;
    messagePages_ = story_text::telopPages(
        CommonFunction::replaceString(body, "%PLAYER%", app_->current_game_set.player_name));

    const float fade = popUpTelopLayer(opacity);
    if (fade <= 0) {
        effectTelop();
        return;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(fade),
                                       engine::CallFunc::create([this] { effectTelop(); })));
}

// Returns the seconds the caller has to wait before showing text. Even with opacity 0 the layer is
// needed, since it holds the labels and the tap listener.
float Dungeon::popUpTelopLayer(int opacity) {
    engine::LayerColor* layer =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), winSize_.width, winSize_.height);
    layer->setPosition(0, 0);
    addChild(layer, kTelopZ, kTagTelopLayer);
    listenStoryTaps(layer, &Dungeon::serveTelopLayerTap);
    if (opacity == 0) {
        return 0;
    }
    layer->runAction(fadeTo(kTelopFade, opacity));
    return kTelopFade;
}

void Dungeon::effectTelop() {
    isTelopAnimation_ = true;
    engine::Node* layer = getChildByTag(kTagTelopLayer);
    // With no layer there are no labels to clear the flags or take a tap, so both are reset and
    // the script goes on.
    if (layer == nullptr) {
        isTelop_ = false;
        isTelopAnimation_ = false;
        runNextEvent();
        return;
    }
    const std::string page = messagePageIndex_ < static_cast<int>(messagePages_.size())
                                 ? messagePages_[messagePageIndex_]
                                 : std::string();
    // Now points at the page to come. With two pages it is 1 after the first, so a tap shows the
    // second; then it is 2 and the next tap closes the telop.
    ++messagePageIndex_;
    addTelopLabels(layer, page, menuBarTop(), [this] {
        // All three labels run this and finish together; the repeated calls only clear the same
        // flag.
        return engine::Sequence::create(engine::FadeIn::create(kTelopFade),
                                        engine::CallFunc::create([this] { effectTelopEnd(); }));
    });
}

void Dungeon::effectTelopEnd() {
    isTelopAnimation_ = false;
}

float Dungeon::popDownTelopLayer() {
    engine::Node* layer = getChildByTag(kTagTelopLayer);
    if (layer == nullptr) {
        return 0;
    }
    layer->removeAllChildren();
    // A clear background has nothing to fade, so it goes at once and the caller need not wait.
    if (layer->getOpacity() == 0) {
        removeNode(layer);
        return 0;
    }
    layer->runAction(engine::Sequence::create(fadeTo(kTelopFade, 0), engine::RemoveSelf::create()));
    return kTelopFade;
}

bool Dungeon::serveTelopLayerTap() {
    if (!isTelop_ || isTelopAnimation_) {
        return false;  // nothing of the telop takes it; the field's handler sees it
    }
    serveTelopTap();
    return true;
}

void Dungeon::serveTelopTap() {
    if (messagePageIndex_ < static_cast<int>(messagePages_.size())) {
        effectTelop();
        return;
    }
    // Cleared before the fade, so that further taps during it are not served and cannot continue
    // the script twice.
    isTelop_ = false;
    const float fade = popDownTelopLayer();
    runAction(
        engine::Sequence::create(engine::DelayTime::create(fade), engine::CallFunc::create([this] {
                                     // Steps queued in nextFuncs_ go before the next script event.
                                     if (nextFuncs_.empty()) {
                                         runNextEvent();
                                     } else {
                                         runNextFuncs();
                                     }
                                 })));
}

void Dungeon::runEventAutoTelop(const std::string& text) {
    const auto header = story_text::readAutoTelopHeader(text, "#自動テロップ:");
    messagePages_.clear();
    messagePageIndex_ = 0;
    const std::string body = text.substr(header.headerLength);
    if (body.empty()) {
        runNextEvent();
        return;
    }
    messagePages_ = story_text::telopPages(
        CommonFunction::replaceString(body, "%PLAYER%", app_->current_game_set.player_name));

    // The two background fades take half a slot each, so a dark background counts as one more
    // slot. Three pages with no duration given make 4 slots and 20 seconds: 2.5 to darken, 3 times
    // 5 for the pages, 2.5 to clear.
    const bool dark = header.opacity >= 1;
    const int slots = static_cast<int>(messagePages_.size()) + (dark ? 1 : 0);
    const float duration = header.duration > 0 ? static_cast<float>(header.duration) : 5.0f * slots;
    telopSlot_ = duration / static_cast<float>(slots);

    engine::LayerColor* layer =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), winSize_.width, winSize_.height);
    layer->setPosition(0, 0);
    // No tap listener is added here, so the pages turn by time alone.
    addChild(layer, kTelopZ, kTagTelopLayer);
    std::vector<engine::Action*> steps;
    if (dark) {
        steps.push_back(fadeTo(telopSlot_ / 2, header.opacity));
    }
    for (size_t i = 0; i < messagePages_.size(); ++i) {
        steps.push_back(engine::CallFunc::create([this] { effectAutoTelop(); }));
        steps.push_back(engine::DelayTime::create(telopSlot_));
    }
    if (dark) {
        steps.push_back(fadeTo(telopSlot_ / 2, 0));
    }
    steps.push_back(engine::CallFunc::create([this] { runNextEvent(); }));
    steps.push_back(engine::RemoveSelf::create());
    layer->runAction(engine::Sequence::create(steps));
}

void Dungeon::effectAutoTelop() {
    engine::Node* layer = getChildByTag(kTagTelopLayer);
    if (layer == nullptr) {
        runNextEvent();
        return;
    }
    const std::string page = messagePageIndex_ < static_cast<int>(messagePages_.size())
                                 ? messagePages_[messagePageIndex_]
                                 : std::string("　");
    ++messagePageIndex_;
    const float slot = telopSlot_;
    // The three parts add up to one slot, so a page has just faded out when the next replaces it.
    // A slot of 5 seconds gives 1.25, 2.5 and 1.25.
    addTelopLabels(layer, page, menuBarTop(), [slot] {
        return engine::Sequence::create(engine::FadeIn::create(slot / 4),
                                        engine::DelayTime::create(slot / 2),
                                        engine::FadeOut::create(slot / 4));
    });
}

}  // namespace game
