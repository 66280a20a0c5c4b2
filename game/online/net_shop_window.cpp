/*
 * Shows the shop: a header bar with the exit button, and a page panel whose content is swapped.
 * init makes the bar and the panel, and popUpBaseWindow fills the panel with the currency line and
 * the gacha, exchange and video entries. The gacha machine hangs in a tagged holder beside the
 * panel; opening it and coming back both empty the panel first, because popUpBaseWindow only adds
 * nodes. exitNetShopWindow sets headerBar and pagePanel to null, which is why several methods test
 * them.
 */
#include "game/online/net_shop_window.h"

#include <cstdio>
#include <vector>

#include "engine/director/director.h"
#include "engine/director/node_touches.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/app_platform.h"
#include "game/core/common_function.h"
#include "game/core/field_menu_windows.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/online/mail_window_parts.h"
#include "game/online/net_shop_window_parts.h"

namespace game {

namespace {

constexpr float kBarHeight = 50.0f;
constexpr float kCurrencyHeight = 30.0f;
constexpr engine::Color3B kPanelGold{255, 206, 16};

// A black panel of the base page with a transparent button of its whole size at `buttonAt`.
Window* addPanel(engine::Node* page, float y, float height, const engine::Vec2& buttonAt,
                 engine::MenuItem::Callback action) {
    // The callers centre their buttons and labels on 142, half of this width, so the two have to
    // change together.
    const float width = 284;
    Window* panel = Window::create(engine::Color3B::BLACK, 255, width, height);
    // The page is taken as 320 wide here, which puts the panel at x 160 - 142 = 18.
    panel->setPosition(320.0f / 2 - width / 2, y);
    page->addChild(panel);
    engine::MenuItem* button = createMailButton(engine::Size(width, height), buttonAt, action);
    engine::Menu* menu = engine::Menu::create(std::vector<engine::MenuItem*>{button});
    menu->setPosition(0, 0);
    // Every panel made here gets the same menu and button tags, so a lookup has to start from one
    // panel, such as the one tagged kTagVideoPanel.
    panel->getBackLayer()->addChild(menu, 0, NetShopWindow::kTagVideoMenu);
    button->setTag(NetShopWindow::kTagVideoButton);
    return panel;
}

}  // namespace

void NetShopWindow::PRODUCT_DATA::reset() {
    products.clear();
    status_text.clear();
    alert_title.clear();
    alert_message.clear();
}

NetShopWindow* NetShopWindow::create() {
    auto* window = new NetShopWindow();
    if (!window->init()) {
        // A window that failed init has not been handed to the autorelease pool yet, so it is
        // deleted directly.
        delete window;
        return nullptr;
    }
    // From here the pool holds the window, and the caller has to add it to a parent to keep it
    // alive.
    window->autorelease();
    return window;
}

void NetShopWindow::registerWithFieldMenu() {
    // The field menu opens the shop through these hooks and so needs to know nothing of this
    // class.
    FieldMenuWindows::netShopWindow = []() -> engine::Node* { return NetShopWindow::create(); };
    FieldMenuWindows::netShopFeedBackCharge = [](engine::Node* window, bool flag) {
        // The hook gets a plain node. If that is null or another kind of window, the cast gives
        // null and the call does nothing.
        if (auto* shop = dynamic_cast<NetShopWindow*>(window)) {
            shop->feedBackChargeWindow(flag);
        }
    };
}

NetShopWindow::~NetShopWindow() {
    // Listening ends before the children go, so no touch is delivered to a window that is being
    // taken apart.
    engine::stopListening(touchListener.get());
    // The product table keeps this window as its data source: it goes first.
    removeAllChildrenWithCleanup(true);
}

bool NetShopWindow::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    touchListener = engine::listenToTouches(this, true);

    app = GameState::getInstance();
    winSize = engine::Director::getInstance().getWinSize();
    setContentSize(winSize);

    margin = 6.0f;
    productRowCount = 8;
    justCharged = false;
    // The reset empties the three texts as well, so they have to be set after it.
    productData.reset();
    productData.status_text = "正在贩卖！";
    productData.alert_title = "抱歉!";
    productData.alert_message = "现在无法购买道具。请在信号良好的地方重新尝试。";

    buildHeaderBar();
    const float w = winSize.width;
    // The header bar covers y 50 to 100; the page begins where it ends and takes the rest of the
    // height. The panel has to exist before popUpBaseWindow, which returns at once without it.
    pagePanel =
        engine::LayerColor::create(engine::Color4B(kPanelGold, 255), w, winSize.height - 100);
    pagePanel->setPosition(0, 100);
    addChild(pagePanel, 100);
    popUpBaseWindow();
    return true;
}

void NetShopWindow::buildHeaderBar() {
    // 20 wider than the window and placed at x -10, so the bar's side edges lie just outside the
    // view.
    const float w = winSize.width + 20;
    headerBar = createLitHeaderBar(w, kBarHeight);
    headerBar->setPosition(-10, 50);
    addChild(headerBar, 100);

    engine::Node* content = headerBar->getContentNode();
    const engine::Vec2 exitAt(kBarHeight / 2 + 14, kBarHeight / 2);
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("menu_exit.png")) {
        icon->setPosition(exitAt);
        content->addChild(icon, 0, kTagExitIcon);
    }
    // Made whether or not the icon's frame was found, so the shop can be left even without the
    // picture.
    engine::MenuItem* button =
        createMailButton(engine::Size(kBarHeight, kBarHeight - 12), exitAt + engine::Vec2(-1, 0),
                         [this](engine::MenuItem*) { exitNetShopWindow(); });
    button->setTag(kTagExitButton);
    engine::Menu* menu = engine::Menu::create(std::vector<engine::MenuItem*>{button});
    menu->setPosition(0, 0);
    content->addChild(menu, 0, kTagExitMenu);
}

engine::Node* NetShopWindow::headerChild(int tag) const {
    // Null when the bar is gone and also when no child has the tag, so callers test the result, as
    // exitButton does.
    return headerBar ? headerBar->getContentNode()->getChildByTag(tag) : nullptr;
}

engine::MenuItem* NetShopWindow::exitButton() const {
    engine::Node* menu = headerChild(kTagExitMenu);
    return menu ? menu->getChildByTag<engine::MenuItem>(kTagExitButton) : nullptr;
}

// Hands back the premium label, or null when its font cannot be opened; popUpBaseWindow has no use
// for it.
engine::Label* NetShopWindow::buildCurrencyHeader() {
    const float w = pagePanel->getContentSize().width;
    const float p = pagePanel->getContentSize().height;
    auto* header = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w, kCurrencyHeight);
    header->setPosition(0, p - kCurrencyHeight);
    pagePanel->addChild(header, 100);
    float iconWidth = 0;
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("menu_money_rare.png")) {
        icon->setAnchorPoint(engine::Vec2(0, 0.5f));
        icon->setPosition(6, 15);
        icon->setScale(2);
        header->addChild(icon);
        // The content size leaves out the scale of 2, so the width is doubled below. An icon 12
        // wide puts the label at 6 + 24 + 2 + 6 = 38; without an icon it starts at 14.
        iconWidth = icon->getContentSize().width;
    }
    char text[32];
    // The texts copy the balances of this moment and do not follow them, so a later change shows
    // only once the page is built again or the label is given a new text.
    std::snprintf(text, sizeof text, "%d", app->current_game_set.rare_money);
    engine::Label* premium =
        addMailLabel(header, text, 16, engine::Vec2(0, 0.5f),
                     engine::Vec2(6 + iconWidth * 2 + 2 + 6, 15), engine::Color3B::WHITE, true);
    std::snprintf(text, sizeof text, "%d%s", app->current_game_set.money, "G");
    addMailLabel(header, text, 16, engine::Vec2(1, 0.5f), engine::Vec2(w - 6, 15),
                 engine::Color3B::WHITE, true);
    return premium;
}

void NetShopWindow::popUpBaseWindow() {
    if (!pagePanel) {
        return;
    }
    const float w = pagePanel->getContentSize().width;
    const float p = pagePanel->getContentSize().height;
    // Takes the top kCurrencyHeight of the page, which is why the frame and the title below are
    // measured from p - kCurrencyHeight.
    buildCurrencyHeader();
    Window* frame = Window::create(engine::Color3B::BLACK, 0, w, p - kCurrencyHeight);
    frame->setPosition(0, 0);
    pagePanel->addChild(frame, 105);

    // The subtitle hangs on the title's place and measured height, so without a title it is left
    // out too.
    if (engine::Label* title = addMailLabel(pagePanel, "凯瓦商店", 30, engine::Vec2(0.5f, 1),
                                            engine::Vec2(w / 2, p - kCurrencyHeight - 15),
                                            engine::Color3B(127, 0, 0))) {
        addMailLabel(pagePanel, "-欢迎您到来-", 14, engine::Vec2(0.5f, 1),
                     engine::Vec2(title->getPositionX(),
                                  title->getPositionY() - title->getContentSize().height + 5),
                     engine::Color3B::WHITE);
    }

    const float half = 142;
    // The entries stack upwards with gaps of margin: this one covers y 12 to 72, the exchange 78
    // to 138 and the video 144 to 264. The sums below repeat these heights as plain numbers, so a
    // new height has to be carried into the entries above it.
    Window* gacha = addPanel(pagePanel, 2 * margin, 60, engine::Vec2(half, 30),
                             [this](engine::MenuItem*) { popUpGachaWindow(); });
    if (engine::Sprite* machine = createPixelSharpSprite("objects/gacha_rare.png", false)) {
        machine->setScale(2);
        machine->setPosition(23, 30);
        gacha->getContentNode()->addChild(machine);
    }
    addMailLabel(gacha->getContentNode(), "凯瓦转扭蛋", 16, engine::Vec2(0.5f, 0.5f),
                 engine::Vec2(half, 30), engine::Color3B::WHITE);

    Window* exchange = addPanel(pagePanel, 12 + 60 + margin, 60, engine::Vec2(half, 30),
                                [this](engine::MenuItem*) { popUpToMoneyWindow(); });
    exchange->setLocalZOrder(1);
    engine::Node* content = exchange->getContentNode();
    if (engine::Sprite* icon = createPixelSharpSprite("menu_money_rare.png", true)) {
        icon->setScale(2);
        icon->setPosition(17, 60.0f / 2 - 1);
        content->addChild(icon);
        // The Ｇ takes its height from the icon and so is made only with it. Order 1 draws it above
        // the icon, and the outline sets it off.
        if (engine::Label* g =
                addMailLabel(content, "Ｇ", 16, engine::Vec2(0.5f, 0.5f),
                             engine::Vec2(29, icon->getPositionY() + 3), engine::Color3B::WHITE)) {
            g->setLocalZOrder(1);
            g->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
        }
    }
    addMailLabel(content, "dure兑换Ｇ", 16, engine::Vec2(0.5f, 0.5f), engine::Vec2(half + 10, 30),
                 engine::Color3B::WHITE);

    // The action uses nothing of this window, so the callback captures nothing, unlike the two
    // entries before it.
    Window* video = addPanel(pagePanel, 78 + 60 + margin, 120, engine::Vec2(half, 60),
                             [](engine::MenuItem*) { AppPlatform::openMovieAd(); });
    video->setTag(kTagVideoPanel);
    content = video->getContentNode();
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("menu_money_rare.png")) {
        icon->setScale(3);
        icon->setPosition(half, 120 * 0.75f + 4);
        content->addChild(icon, 1);
    }
    addMailLabel(content, "dure获得", 16, engine::Vec2(0.5f, 0.5f), engine::Vec2(half, 60),
                 engine::Color3B::WHITE);
    addMailLabel(content, "※ 观看视频广告即可获得哟", 11, engine::Vec2(0.5f, 0),
                 engine::Vec2(half, 2 * margin), kMailYellow);
}

void NetShopWindow::exitNetShopWindow() {
    engine::RefPtr<NetShopWindow> self(this);  // removing itself below must not end it yet
    CommonFunction::playEffect("cancel.m4a");
    if (pagePanel) {
        pagePanel->removeAllChildrenWithCleanup(true);
    }
    removeAllChildrenWithCleanup(true);
    // These are plain pointers to nodes just removed; null makes the tests in headerChild and
    // popUpBaseWindow hold from now on.
    headerBar = nullptr;
    pagePanel = nullptr;
    // Comes last because the parent's hold on the window ends here; after that only self may keep
    // it until the function returns.
    removeFromParentAndCleanup(true);
}

void NetShopWindow::popUpGachaWindow() {
    CommonFunction::playEffect("decision.m4a");
    // Only the content goes; the gold panel itself stays as the ground behind the machine and is
    // filled again on the way back.
    if (pagePanel) {
        pagePanel->removeAllChildrenWithCleanup(true);
    }
    // A holder left from an earlier call is dropped first, so feedBackGachaWindow finds just one
    // under the tag.
    removeChildByTag(kTagGachaHolder, true);
    engine::Node* holder = engine::Node::create();
    holder->setPosition(0, 0);
    addChild(holder, 100, kTagGachaHolder);
    // The premium machine: five units a draw, rarities 4 to 8.
    const std::vector<std::vector<float>> rates = {
        {4, 25}, {5, 50}, {6, 25}, {7, 12.5f}, {8, 6.25f}};
    if (GachaWindow* machine = GachaWindow::create(this, true, 5, rates)) {
        holder->addChild(machine, 100);
    }
}

void NetShopWindow::feedBackGachaWindow() {
    // The holder takes the machine with it. The page is then built anew, which also reads the
    // balances afresh after the draws.
    removeChildByTag(kTagGachaHolder, true);
    if (pagePanel) {
        // Without this, entries still on the page would stand there twice after popUpBaseWindow.
        pagePanel->removeAllChildrenWithCleanup(true);
    }
    popUpBaseWindow();
}

bool NetShopWindow::onTouchBegan(engine::Touch*) {
    // Returning true claims the touch, so its moves and its end come to this window too, where the
    // empty handlers below let them pass without effect.
    return true;
}

void NetShopWindow::onTouchMoved(engine::Touch*) {}

void NetShopWindow::onTouchEnded(engine::Touch*) {}

void NetShopWindow::onTouchCancelled(engine::Touch*) {}

}  // namespace game
