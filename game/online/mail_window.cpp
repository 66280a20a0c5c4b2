/*
 * Shows the gift mail list and, on closing, makes the received gifts part of the saved game. init
 * takes hold of the mail list and builds the header bar and the list panel. Until the close,
 * amounts from received mail are in the game's money but also counted as unclaimed, and
 * receivedNos names their mails. exitMailWindow has GiftReceipt save them, and letGo takes back
 * what is still unclaimed and releases the list. A window destroyed without that close goes
 * through letGo too.
 */
#include "game/online/mail_window.h"

#include <utility>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/director/director.h"
#include "engine/director/node_touches.h"
#include "engine/platform/message_box.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/field_buttons.h"
#include "game/core/field_menu_windows.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/field/field_hand_back.h"
#include "game/online/gift_receipt.h"
#include "game/online/mail_window_parts.h"

namespace game {

namespace {

constexpr float kBarHeight = 50.0f;
constexpr float kNoticeHeight = 66.0f;
constexpr float kHintWidth = 30.0f;
constexpr float kArrowBlink = 0.5f;

// The arrow greys and brightens for as long as the window is open.
void blinkForever(engine::Node* arrow) {
    // The tints take no time, so the colour switches at once: half a second grey, then half a
    // second at full brightness.
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::TintTo::create(0, 128, 128, 128), engine::DelayTime::create(kArrowBlink),
        engine::TintTo::create(0, 255, 255, 255), engine::DelayTime::create(kArrowBlink))));
}

}  // namespace

// Returns null when init fails. The window is autoreleased, so the caller has to add it to a node
// or retain it to keep it.
MailWindow* MailWindow::create(engine::Node* parent) {
    auto* window = new MailWindow();
    if (!window->init(parent)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

// Stores the function through which the field menu opens this window, so it has to run before the
// menu uses that hook.
void MailWindow::registerWithFieldMenu() {
    FieldMenuWindows::mailWindow = [](engine::Node* field) -> engine::Node* {
        return MailWindow::create(field);
    };
}

MailWindow::~MailWindow() {
    engine::stopListening(touchListener.get());
    if (holding) {
        letGo();  // gone without its close: none of its mail was claimed
    }
    // The table keeps this window as its data source: it goes first.
    removeAllChildrenWithCleanup(true);
}

// The parent is only remembered here, for the report at the close; adding the window to a node is
// left to the caller.
bool MailWindow::init(engine::Node* parent) {
    if (!engine::Layer::init()) {
        return false;
    }
    parentNode = parent;
    touchListener = engine::listenToTouches(this, true);

    app = GameState::getInstance();
    winSize = engine::Director::getInstance().getWinSize();
    margin = 6.0f;
    receivedNos.clear();
    // Marks that a release is owed for the hold taken on the next line; letGo clears the mark, so
    // the destructor does not release a second time.
    holding = true;
    CommonFunction::holdMailList();
    // The height leaves out one bar, and buildListPanel takes off another. On a screen 480 high
    // that gives 430 here and a panel of 380 that starts at 50, above the header bar.
    setContentSize(engine::Size(winSize.width, winSize.height - kBarHeight));

    buildHeaderBar();
    // Comes after buildHeaderBar because it looks up the button and icon by their tags and does
    // nothing when they are not there yet.
    setAllMailButton();
    buildListPanel();
    return true;
}

// The bar is 20 wider than the screen and shifted 10 to the left, so both of its ends lie outside.
// An icon 39 from the bar's end therefore sits 29 from the screen's edge.
void MailWindow::buildHeaderBar() {
    const float w = winSize.width + 20;
    headerBar = createLitHeaderBar(w, kBarHeight);
    headerBar->setPosition(-10, 0);
    addChild(headerBar, 100);

    engine::Node* content = headerBar->getContentNode();
    const float edge = kBarHeight / 2 + 14;
    const engine::Vec2 exitAt(edge, kBarHeight / 2);
    const engine::Vec2 allAt(w - edge, kBarHeight / 2);
    // A missing sprite frame costs only the picture: the button below is created apart from it and
    // still works.
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("menu_exit.png")) {
        icon->setPosition(exitAt);
        content->addChild(icon);
    }
    if (engine::Sprite* icon =
            engine::Sprite::createWithSpriteFrameName("menu_button_mail_all.png")) {
        icon->setPosition(allAt);
        content->addChild(icon, 0, kTagAllMailIcon);
    }
    const engine::Size area(kBarHeight, kBarHeight - 12);
    engine::MenuItem* exitButton = createMailButton(
        area, exitAt + engine::Vec2(-1, 0), [this](engine::MenuItem*) { exitMailWindow(); });
    engine::MenuItem* allButton = createMailButton(area, allAt + engine::Vec2(-1, 0),
                                                   [this](engine::MenuItem*) { getAllMail(); });
    allButton->setTag(kTagAllMailButton);
    engine::Menu* menu =
        engine::Menu::create(std::vector<engine::MenuItem*>{exitButton, allButton});
    menu->setPosition(0, 0);
    content->addChild(menu, 0, kTagHeaderMenu);
}

void MailWindow::buildListPanel() {
    const float w = winSize.width;
    const float panelHeight = getContentSize().height - kBarHeight;
    listPanel = engine::LayerColor::create(engine::Color4B(kMailBlue, 255), w, panelHeight);
    listPanel->setPosition(0, kBarHeight);
    addChild(listPanel, 100);

    Window* frame = Window::create(engine::Color3B::BLACK, 0, w, panelHeight);
    frame->setPosition(0, 0);
    listPanel->addChild(frame, 105);

    auto* notice = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w, kNoticeHeight);
    notice->setPosition(0, panelHeight - kNoticeHeight);
    listPanel->addChild(notice, 100);
    auto* line = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), w, 2);
    line->setPosition(0, panelHeight - kNoticeHeight + 2);
    listPanel->addChild(line, 100);
    addMailLabel(notice, "※ 收取礼物后将自动存档　　　　　　", 11, engine::Vec2(0.5f, 0),
                 engine::Vec2(w / 2, kNoticeHeight / 2 + 2), kMailYellow);
    addMailLabel(notice, "※ 只有一个存档可以收取礼物　", 11, engine::Vec2(0.5f, 1),
                 engine::Vec2(w / 2, kNoticeHeight / 2 - 2), kMailYellow);

    // These sizes and the count are set before the table is created, because the table uses this
    // window as its data source. With a width of 320 and the margin of 6, a cell is 320 - 6 - 30 =
    // 284 wide.
    cellSize = engine::Size(w - margin - kHintWidth, 80);
    listHeight = panelHeight - kNoticeHeight - margin;
    cellCount = static_cast<int>(app->const_game_set.mail_list.size());

    if (engine::Label* empty = addMailLabel(
            listPanel, "没有礼物！", 16, engine::Vec2(0.5f, 0.5f),
            engine::Vec2((w - kHintWidth) / 2, (panelHeight - kNoticeHeight) / 2), kMailYellow)) {
        empty->setTag(kTagEmptyText);
        empty->setVisible(cellCount < 1);
    }

    engine::TableView* table =
        engine::TableView::create(this, engine::Size(cellSize.width, listHeight));
    table->setDelegate(this);
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    table->setPosition(margin, margin);
    listPanel->addChild(table, 0, kTagTable);
    // Loads the cells only after the direction and fill order are set, so they are laid out from
    // the top down.
    table->reloadData();

    buildScrollHint(listPanel);
}

void MailWindow::buildScrollHint(engine::Node* panel) {
    auto* hint = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), kHintWidth, listHeight);
    hint->setPosition(winSize.width - kHintWidth, margin);
    panel->addChild(hint);
    auto* line = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 2, listHeight);
    line->setPosition(2, 0);
    hint->addChild(line);
    // The first arrow stands near the bottom and the second near the top, flipped to point the
    // other way.
    const float arrowY[2] = {15, listHeight - 15};
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("menu_message_next.png");
        if (!arrow) {
            continue;
        }
        arrow->setPosition(kHintWidth / 2, arrowY[i]);
        arrow->setFlippedY(i == 1);
        hint->addChild(arrow);
        blinkForever(arrow);
    }
}

bool MailWindow::onTouchBegan(engine::Touch*) {
    return true;
}

void MailWindow::onTouchMoved(engine::Touch*) {}

void MailWindow::onTouchEnded(engine::Touch*) {}

void MailWindow::onTouchCancelled(engine::Touch*) {}

// Brings the button that receives all mail into line with the list: an empty list disables it and
// greys its icon. Call it again after the list changes, as nothing here watches for that.
void MailWindow::setAllMailButton() {
    engine::Node* content = headerBar ? headerBar->getContentNode() : nullptr;
    engine::Node* menu = content ? content->getChildByTag(kTagHeaderMenu) : nullptr;
    auto* button = menu ? menu->getChildByTag<engine::MenuItem>(kTagAllMailButton) : nullptr;
    engine::Node* icon = content ? content->getChildByTag(kTagAllMailIcon) : nullptr;
    const bool any = !app->const_game_set.mail_list.empty();
    if (button) {
        button->setEnabled(any);
    }
    if (icon) {
        icon->setColor(any ? engine::Color3B::WHITE : engine::Color3B(96, 96, 96));
    }
}

// Ends the hold on the mail list and takes unclaimed amounts out of the game. With 120 unclaimed,
// the money is credited with -120; after a saved close the unclaimed amounts are 0 and nothing is
// taken.
void MailWindow::letGo() {
    holding = false;
    // A different instance means that app no longer belongs to the current game, so its amounts
    // and the mail list are left alone.
    if (GameState::getInstance() != app) {
        return;  // the run is over
    }
    STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    // The exchange sets the unclaimed amount to 0 as it reads it, so the same sum cannot be taken
    // out twice.
    game.money = credited(game.money, -std::exchange(game.unclaimed_money, 0));
    game.rare_money = credited(game.rare_money, -std::exchange(game.unclaimed_rare_money, 0));
    CommonFunction::releaseMailList();
}

void MailWindow::exitMailWindow() {
    engine::RefPtr<MailWindow> self(this);  // removing itself below must not end it yet
    CommonFunction::playEffect("cancel.m4a");
    // With no mail received there is nothing to save, and the close goes straight on to the
    // release.
    if (!receivedNos.empty()) {
        STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
        // Claimed by this close: its save holds them.
        const int money = std::exchange(game.unclaimed_money, 0);
        const int premium = std::exchange(game.unclaimed_rare_money, 0);
        // receive saves the running game, so the unclaimed amounts had to be zero before this
        // call: the save then records the money as fully owned.
        if (!GiftReceipt::receive(receivedNos)) {
            // Nothing was saved: the mails stay to be received again, and the amounts go back.
            game.unclaimed_money = money;
            // With both amounts marked unclaimed again, the letGo below takes them out of the
            // running game, in step with the mails that stay.
            game.unclaimed_rare_money = premium;
            engine::showMessageBox("存档失败。", "");
        }
    }
    // Has to follow the attempt to save: run earlier, it would take the amounts out before receive
    // could store them.
    letGo();
    if (listPanel) {
        // The table goes first, while the window that feeds it is still whole. The pointers are
        // cleared after the removal so that they do not point at removed nodes.
        listPanel->removeAllChildrenWithCleanup(true);
    }
    removeAllChildrenWithCleanup(true);
    headerBar = nullptr;
    listPanel = nullptr;
    removeFromParentAndCleanup(true);
    // Reported last, when the window has left the tree and the amounts are settled. A parent that
    // does not implement FieldHandBack gives null and is not told.
    if (auto* field = dynamic_cast<FieldHandBack*>(parentNode)) {
        field->feedBackMailWindow(true);
    }
}

}  // namespace game
