/*
 * Runs an inn: asks whether the guest will pay, shows the money beside two choices, and on
 * acceptance takes the price and restores the party. The price waits in innPrice_ from the command
 * until the choice is made. The choice window opens at once if a message is to stay up, otherwise
 * as the follow-up of the inn's own question. After the choice the script goes on directly on a
 * refusal, or by way of a closing message.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/game_state.h"
#include "game/core/rule_enums.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"

namespace game {

namespace {

constexpr float kInnWindowHeight = 44.0f;
constexpr float kOpenDuration = 0.07f;
// Equals the tag of the first choice, index 0 plus 1.
constexpr int kChoiceStay = 1;
// With 999999990 in hand and a price of -50 the result would be 1000000040, and it is cut to this
// cap.
constexpr int kMaxMoney = 999999999;

}  // namespace

void Dungeon::runEventInn(const std::string& text) {
    // Read before the branch, since selectInn needs the price on both ways and the question quotes
    // it.
    innPrice_ = CommonFunction::convertStringToInt(getEventTagValue(text, "#宿屋:"));
    // A greeting right before the inn stays on screen, and the inn opens under it.
    if (getEventTagValue(text, "メッセージ表示:") == "しない" &&
        getChildByTag(kTagMessageWindow) != nullptr) {
        popUpInnWindow();
        return;
    }
    // Registered before the message starts, so the choice is already lined up when the question is
    // done.
    addNextFunc(&Dungeon::popUpInnWindow);
    runEventMessage(convertMessageFormat(
        "＊「这里是关怀包厢。", "　一次需要" + CommonFunction::convertItoEm(innPrice_) + "Ｇ。",
        "　需要接受关怀吗？"));
}

void Dungeon::popUpInnWindow() {
    setIsInputWaitMessageWindow(false);
    const float w = winSize_.width, h = winSize_.height;

    // Fully transparent: it only carries the money window, so that selectInn can remove it by one
    // tag.
    auto* layer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), w, h);
    addChild(layer, 99, kTagFacilityWindow);
    const float width = w / 2 - 20;
    Window* money = Window::create(engine::Color3B::BLACK, 220, width, kInnWindowHeight);
    // Hung from its top edge just under the message window, which is drawn over it.
    engine::Node* message = getChildByTag(kTagMessageWindow);
    money->setIgnoreAnchorPointForPosition(false);
    money->setAnchorPoint(engine::Vec2(0, 1));
    money->setPosition(w - width, (message ? message->getPositionY() : h) + 8);
    engine::Label* amount =
        CommonFunction::createAlphabetLabel(std::to_string(app_->current_game_set.money) + "G", 16);
    // Anchored at its right edge, so a longer amount grows to the left and still ends 15 points
    // from the border.
    amount->setAnchorPoint(engine::Vec2(1, 0.5f));
    amount->setPosition(width - 15, kInnWindowHeight / 2);
    money->getContentNode()->addChild(amount);
    // Starts flat and reaches full height in 0.07 seconds; as the anchor is on the top edge, it
    // unrolls downwards.
    money->setScaleY(0);
    money->runAction(engine::ScaleTo::create(kOpenDuration, 1, 1));
    layer->addChild(money);

    Window* row = popUpChoiceWindow();
    engine::Node* content = row->getContentNode();
    const engine::Size size = content->getContentSize();
    std::vector<engine::MenuItem*> buttons;
    const char* const kChoices[] = {"接受", "拒绝"};
    for (int i = 0; i < 2; ++i) {
        // The centres of the two halves, at 0.25 and 0.75 of the width. Each button is half the
        // width, so together they fill the row without a gap.
        const engine::Vec2 at(size.width * (0.25f + 0.5f * float(i)), size.height * 0.5f);
        engine::Label* label = CommonFunction::createLabel(kChoices[i], 16);
        label->setColor(engine::Color3B::WHITE);
        label->setPosition(at);
        content->addChild(label);
        engine::MenuItem* button =
            createFieldButton({0, engine::Color3B::WHITE}, {128, engine::Color3B::WHITE},
                              engine::Size(size.width / 2, size.height),
                              [this](engine::MenuItem* sender) { selectInn(sender); });
        button->setPosition(at);
        // Counted from 1, which leaves 0 for a missing sender; selectInn treats that as a refusal.
        button->setTag(i + 1);
        buttons.push_back(button);
    }
    engine::Menu* menu = engine::Menu::create(buttons);
    menu->setPosition(0, 0);
    row->getBackLayer()->addChild(menu);
}

void Dungeon::selectInn(engine::MenuItem* sender) {
    const int choice = sender ? sender->getTag() : 0;
    CommonFunction::playEffect("decision.m4a");
    popDownChoiceWindow();
    removeNode(getChildByTag(kTagFacilityWindow));
    // Copied and cleared before any of the returns below, so no price is left over from this
    // visit.
    const int price = innPrice_;
    innPrice_ = 0;
    STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;
    if (choice != kChoiceStay) {
        runNextEvent();
        return;
    }
    // Having exactly the price is enough: 50 against 50 leaves 0. On this way nothing is taken and
    // nobody is restored.
    if (game.money < price) {
        runEventMessage(convertMessageFormat("　对不起…", "　你的钱不够。", "　下次再来哦。"));
        return;
    }
    // A negative price from a script pays the guest, but money stays within its bounds.
    game.money = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(game.money) - price, 0, kMaxMoney));
    for (STRUCT_STATUS_DATA& member : game.party) {
        // The number -1 marks an empty slot.
        if (member.no == -1) {
            continue;
        }
        // The maxima are worked out from the other values: lv 10, def 5 and mdef 7 give 22. The
        // formulas must match maxHp and maxSp of the script's status command. Replacing the status
        // list also brings back a member who was knocked out.
        member.current_hp = member.lv + member.def + member.mdef;
        member.current_mp = member.lv + member.atk + member.matk;
        member.current_status = {kStatusNormal};
    }
    // Stored before the flash starts, because the callback at its end passes no text of its own.
    setPendingMessage(convertMessageFormat("　下次再来哦。"));
    CommonFunction::playEffect("recovery.m4a");
    auto* flash = engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), winSize_.width,
                                             winSize_.height);
    addChild(flash, 105);
    // The message comes 0.7 seconds in, after 0.1, 0.5 and 0.1. RemoveSelf stays last, since a
    // node that leaves the scene does not finish its remaining actions.
    flash->runAction(
        engine::Sequence::create(engine::FadeIn::create(0.1f), engine::FadeOut::create(0.5f),
                                 engine::DelayTime::create(0.1f),
                                 engine::CallFunc::create([this] { runEventMessageWrapper(); }),
                                 engine::RemoveSelf::create()));
}

}  // namespace game
