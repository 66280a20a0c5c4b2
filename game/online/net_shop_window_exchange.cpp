/*
 * Runs the page that turns premium units into money at a fixed rate. Opening it lays a veil and
 * icons over the base page and adds a bar with the amount, plus and minus arrows and the two
 * choices. Each arrow tap goes through selectToMoneyWindow to updateToMoneyWindow, which changes
 * exchangeQty, rewrites both labels and enables or disables the buttons. Balances change only in
 * doToMoney; confirming and cancelling both end in popDownToMoneyWindow, which rebuilds the base
 * page.
 */
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/game_state.h"
#include "game/core/kk_menu_item_sprite.h"
#include "game/core/window.h"
#include "game/online/mail_window_parts.h"
#include "game/online/net_shop_window.h"
#include "game/online/net_shop_window_parts.h"

namespace game {

namespace {

constexpr float kBarHeight = 100.0f;
constexpr float kChoiceHeight = 36.0f;

engine::Sprite* tinted(const char* frame, const engine::Color3B& color) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    // An empty sprite stands in for a missing frame, so the colour can be set and the arrow still
    // gets an image for each state.
    if (!sprite) {
        sprite = engine::Sprite::create();
    }
    sprite->setColor(color);
    return sprite;
}

// Plus or minus: repeats while held, greys out when it cannot be used.
KKMenuItemSprite* createArrow(const char* frame, engine::MenuItem::Callback action) {
    KKMenuItemSprite* item =
        KKMenuItemSprite::create(tinted(frame, engine::Color3B(250, 250, 250)),
                                 tinted(frame, engine::Color3B(166, 166, 166)),
                                 tinted(frame, engine::Color3B(64, 64, 64)), std::move(action));
    // popUpToMoneyWindow counts on this scale when it works out the height of the arrows.
    item->setScale(2);
    return item;
}

// "确定" or "放弃": transparent, darkening while pressed, dark grey while disabled.
engine::MenuItem* createChoice(const engine::Size& area, const engine::Vec2& centre,
                               engine::MenuItem::Callback action) {
    engine::MenuItem* item = createFieldButton(
        {0, engine::Color3B::WHITE}, {64, engine::Color3B::BLACK}, area, std::move(action));
    if (engine::Sprite* disabled = engine::Sprite::create("menus/menu_button_background.png")) {
        disabled->setColor(engine::Color3B(64, 64, 64));
        item->setDisabledImage(disabled);
    }
    item->setPosition(centre);
    return item;
}

// Takes a long long so that a sum is limited to 0..kMaxAmount before it is narrowed to int.
int clampAmount(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, NetShopWindow::kMaxAmount));
}

}  // namespace

void NetShopWindow::popUpToMoneyWindow() {
    if (!pagePanel) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    // An earlier bar or veil is removed first, because the controls are looked up by tag and a
    // second set would make that ambiguous.
    removeChildByTag(kTagExchangeBar, true);
    pagePanel->removeChildByTag(kTagVeilMenu, true);
    const float w = pagePanel->getContentSize().width;
    const engine::Size panelSize = pagePanel->getContentSize();

    // Takes every tap on the base page below it.
    engine::MenuItem* veil = createFieldButton({180, engine::Color3B::BLACK},
                                               {180, engine::Color3B::BLACK}, panelSize, nullptr);
    veil->setPosition(panelSize.width / 2, panelSize.height / 2);
    engine::Menu* veilMenu = engine::Menu::create(std::vector<engine::MenuItem*>{veil});
    veilMenu->setPosition(0, 0);
    pagePanel->addChild(veilMenu, 1, kTagVeilMenu);

    if (engine::Sprite* premium = createPixelSharpSprite("menu_money_rare.png", true)) {
        premium->setScale(5);
        premium->setPosition(w / 2 - 60, 163);
        pagePanel->addChild(premium, 1);
    }
    if (engine::Sprite* gold = engine::Sprite::createWithSpriteFrameName("menu_gold.png")) {
        gold->setScale(4);
        gold->setPosition(w / 2 + 64, 169);
        pagePanel->addChild(gold, 1);
    }
    if (engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("menu_arrow.png")) {
        arrow->setPosition(w / 2, 160);
        arrow->setRotation(90);
        arrow->setColor(kMailYellow);
        arrow->setScale(2);
        pagePanel->addChild(arrow, 1);
    }

    Window* bar = Window::create(engine::Color3B::BLACK, 255, w, kBarHeight);
    bar->setPosition(0, pagePanel->getPositionY());
    // The bar belongs to the window and not to the panel, so emptying the panel does not remove
    // it; whoever leaves this page must remove it by its tag.
    addChild(bar, 105, kTagExchangeBar);
    engine::LayerColor* back = bar->getBackLayer();
    back->setColor(engine::Color3B(255, 206, 16));
    bar->addHorizontalLine(w, engine::Vec2(0, kChoiceHeight));
    bar->addVerticalLine(kChoiceHeight + 1, engine::Vec2(w / 2, 0));

    engine::Node* content = bar->getContentNode();
    // Divides the space above the choices in three and puts the two texts on the dividing lines:
    // (100 - 36) / 3 = 21.3, so the count sits at 57 and the gain at 78.
    const float third = (kBarHeight - kChoiceHeight) / 3;
    if (engine::Label* count = addMailLabel(content, "", 16, engine::Vec2(0.5f, 0.5f),
                                            engine::Vec2(w / 2, float(int(third + kChoiceHeight))),
                                            engine::Color3B::BLACK, true)) {
        count->setTag(kTagCountLabel);
    }
    if (engine::Label* gain =
            addMailLabel(content, "", 16, engine::Vec2(0.5f, 0.5f),
                         engine::Vec2(w / 2, float(int(third * 2 + kChoiceHeight))),
                         engine::Color3B::BLACK, true)) {
        gain->setTag(kTagGainLabel);
    }

    auto select = [this](engine::MenuItem* sender) { selectToMoneyWindow(sender); };
    KKMenuItemSprite* minus = createArrow("menu_assign/minus.png", select);
    KKMenuItemSprite* plus = createArrow("menu_assign/plus.png", select);
    // The * 2 / 2 is half the height of an arrow drawn at double scale. An arrow 12 high with
    // margin 6 gets 6 + 12 + 36 - 1 = 53.
    const float arrowY = margin + minus->getContentSize().height * 2 / 2 + kChoiceHeight - 1;
    minus->setPosition(float(int(w / 5)), arrowY);
    minus->setTag(kTagMinus);
    plus->setPosition(float(int(4 * w / 5)), arrowY);
    plus->setTag(kTagPlus);
    engine::Menu* arrows = engine::Menu::create(std::vector<engine::MenuItem*>{minus, plus});
    arrows->setPosition(0, 0);
    content->addChild(arrows, 0, kTagArrowMenu);

    auto* strip = engine::LayerColor::create(engine::Color4B(208, 208, 208, 255), w, kChoiceHeight);
    strip->setPosition(0, 0);
    back->addChild(strip);
    const engine::Vec2 confirmAt(float(int(w / 4)), kChoiceHeight / 2);
    const engine::Vec2 cancelAt(float(int(3 * w / 4)), kChoiceHeight / 2);
    for (auto [text, at] : {std::pair{"确定", confirmAt}, std::pair{"放弃", cancelAt}}) {
        if (engine::Label* label = addMailLabel(content, text, 16, engine::Vec2(0.5f, 0.5f), at,
                                                engine::Color3B::BLACK)) {
            label->setScale(0.75f);
            label->setLocalZOrder(1);
        }
    }
    const engine::Size half(w / 2, kChoiceHeight);
    engine::MenuItem* confirm =
        createChoice(half, confirmAt, [this](engine::MenuItem*) { doToMoney(); });
    confirm->setTag(kTagConfirm);
    engine::MenuItem* cancel =
        createChoice(half, cancelAt, [this](engine::MenuItem*) { popDownToMoneyWindowSE(); });
    engine::Menu* choices = engine::Menu::create(std::vector<engine::MenuItem*>{confirm, cancel});
    choices->setPosition(0, 0);
    back->addChild(choices, 0, kTagChoiceMenu);

    exchangeQty = 0;
    // Runs last, since it needs every tagged control above. Stepping from 0 by 1 opens the page at
    // x1 with texts and button states already right.
    updateToMoneyWindow(1);
}

void NetShopWindow::selectToMoneyWindow(engine::MenuItem* sender) {
    // Arrows carry kTagPlus or kTagMinus; a sender tagged -1 is ignored, and any other tag than
    // kTagPlus counts down.
    if (!sender || sender->getTag() == -1) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    updateToMoneyWindow(sender->getTag() == kTagPlus ? 1 : -1);
}

void NetShopWindow::updateToMoneyWindow(int delta) {
    auto* bar = getChildByTag<Window>(kTagExchangeBar);
    engine::Node* content = bar ? bar->getContentNode() : nullptr;
    auto* count = content ? content->getChildByTag<engine::Label>(kTagCountLabel) : nullptr;
    auto* gainLabel = content ? content->getChildByTag<engine::Label>(kTagGainLabel) : nullptr;
    engine::Node* arrows = content ? content->getChildByTag(kTagArrowMenu) : nullptr;
    engine::Node* choices = bar ? bar->getBackLayer()->getChildByTag(kTagChoiceMenu) : nullptr;
    auto* plus = arrows ? arrows->getChildByTag<engine::MenuItem>(kTagPlus) : nullptr;
    auto* minus = arrows ? arrows->getChildByTag<engine::MenuItem>(kTagMinus) : nullptr;
    auto* confirm = choices ? choices->getChildByTag<engine::MenuItem>(kTagConfirm) : nullptr;
    // Checked before exchangeQty changes, so the amount never moves without the display following
    // it.
    if (!count || !gainLabel || !plus || !minus || !confirm) {
        return;
    }
    exchangeQty += delta;
    char text[32];
    std::snprintf(text, sizeof text, "x%d", exchangeQty);
    count->setString(text);

    const long long money = app->current_game_set.money;
    const long long premium = app->current_game_set.rare_money;
    // Widened before multiplying, because large amounts times 10000 would not fit an int.
    const long long wanted = static_cast<long long>(exchangeQty) * kMoneyPerUnit;
    long long gain = wanted;
    // Shows what will really be added at the money limit: with 999995000 in hand, one unit is
    // worth 10000 but the gain shown is 4999.
    if (money + gain >= kMaxAmount) {
        gain = kMaxAmount - money;
    }
    std::snprintf(text, sizeof text, "%lld%s", gain, "G");
    gainLabel->setString(text);

    // Plus stops once the amount uses up the premium units or fills the money. With 3 units it
    // greys out at x3.
    plus->setEnabled(!(money + wanted >= kMaxAmount || exchangeQty >= premium));
    // Minus stops at 1, so taps cannot bring the amount to zero or below.
    minus->setEnabled(exchangeQty > 1);
    // With no premium units the page still opens at x1, but 1 > 0 keeps confirm disabled. A gain
    // of 0 means the money is already full.
    confirm->setEnabled(!(exchangeQty > premium || gain == 0 || exchangeQty == 0));
}

void NetShopWindow::doToMoney() {
    CommonFunction::playEffect("decision.m4a");
    STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    // The button states set by updateToMoneyWindow are what keeps the amount within the balance;
    // here both results are only clamped. At the money limit the units are still spent whole:
    // 999995000 plus one unit becomes 999999999 and costs one unit.
    game.money = clampAmount(static_cast<long long>(game.money) +
                             static_cast<long long>(exchangeQty) * kMoneyPerUnit);
    game.rare_money = clampAmount(static_cast<long long>(game.rare_money) - exchangeQty);
    exchangeQty = 0;
    popDownToMoneyWindow();
}

void NetShopWindow::popDownToMoneyWindowSE() {
    CommonFunction::playEffect("cancel.m4a");
    popDownToMoneyWindow();
}

void NetShopWindow::popDownToMoneyWindow() {
    removeChildByTag(kTagExchangeBar, true);
    if (pagePanel) {
        // Takes away the veil, the icons and the old base page together, so the base page below
        // starts on an empty panel.
        pagePanel->removeAllChildrenWithCleanup(true);
    }
    popUpBaseWindow();
}

}  // namespace game
