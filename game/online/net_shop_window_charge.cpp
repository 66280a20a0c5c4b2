/*
 * Builds the purchase page in the window's shared page panel and answers the table view that lists
 * the products. Opening and closing both empty the panel and point the header bar's exit button at
 * the handler for the page that follows, so the icon, the callback and the panel content have to
 * change together. The table asks for row count, size and cells through the data source methods,
 * and those read cellSize, productRowCount and productData. A purchase result travels through
 * justCharged: feedBackChargeWindow sets it and the next build of the page uses it up.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/platform/message_box.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/ui/menu.h"
#include "game/core/app_platform.h"
#include "game/core/common_function.h"
#include "game/core/const_game_set.h"
#include "game/core/field_buttons.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/online/mail_window_parts.h"
#include "game/online/net_shop_window.h"
#include "game/online/server_connection.h"

namespace game {

namespace {

constexpr float kCurrencyHeight = 30.0f;
constexpr float kNoticeHeight = 30.0f;
constexpr float kCautionHeight = 44.0f;
constexpr float kRowHeight = 80.0f;
// Both paths start with a slash and are appended directly to a server address, so that address
// must not end in one.
constexpr const char* kTermsPath = "/static/game/crownband/kiyaku.html";
constexpr const char* kNotForSalePath = "/android/not_sell.html";

// Does nothing when the row has no label with this tag, which happens if createProductRow could
// not make one.
void setText(engine::Node* parent, int tag, const std::string& text) {
    if (auto* label = parent->getChildByTag<engine::Label>(tag)) {
        label->setString(text);
    }
}

}  // namespace

// The page opens only with a support id and at least one product; otherwise the player gets the
// alert text held in productData. Each path plays the decision sound once, the first through
// popUpChargeWindowSE.
void NetShopWindow::popUpAlertWindow() {
    if (!app->const_game_set.support_id.empty() && !productData.products.empty()) {
        popUpChargeWindowSE();
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    engine::showMessageBox(productData.alert_message, productData.alert_title);
}

void NetShopWindow::popUpChargeWindowSE() {
    CommonFunction::playEffect("decision.m4a");
    popUpChargeWindow();
}

void NetShopWindow::popUpChargeWindow() {
    auto* icon = dynamic_cast<engine::Sprite*>(headerChild(kTagExitIcon));
    engine::MenuItem* button = exitButton();
    // Checked before anything is changed, so a missing header part leaves the current page and its
    // exit button as they were.
    if (!icon || !button || !pagePanel) {
        return;
    }
    if (engine::SpriteFrameCache::instance().getSpriteFrameByName("menu_back.png")) {
        icon->setSpriteFrame("menu_back.png");
    }
    // From here the exit button leads back to the base page instead of closing the window;
    // popDownChargeWindow puts the closing callback back.
    button->setCallback([this](engine::MenuItem*) { popDownChargeWindowSE(); });
    pagePanel->removeAllChildrenWithCleanup(true);

    const float w = pagePanel->getContentSize().width;
    const float p = pagePanel->getContentSize().height;
    engine::Label* premium = buildCurrencyHeader();
    // The flag is cleared as it is used, so the highlight shows once per purchase. Without a
    // premium label it stays set for the next build. The count starts yellow at double size and
    // returns to white at normal size within half a second.
    if (justCharged && premium) {
        justCharged = false;
        premium->setColor(kMailYellow);
        premium->setScale(2);
        premium->runAction(engine::Spawn::create(engine::TintTo::create(0.5f, 255, 255, 255),
                                                 engine::ScaleTo::create(0.5f, 1)));
    }
    Window* frame = Window::create(engine::Color3B::BLACK, 0, w, p - kCurrencyHeight);
    frame->setPosition(0, 0);
    pagePanel->addChild(frame, 105);

    const float noticeY = p - kCurrencyHeight - kNoticeHeight;
    auto* notice = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w, kNoticeHeight);
    notice->setPosition(0, noticeY);
    pagePanel->addChild(notice);
    frame->addHorizontalLine(w, engine::Vec2(0, noticeY));
    if (engine::Label* text =
            addMailLabel(notice, "※ 购买商品后会自动存档。", 11, engine::Vec2(0.5f, 1),
                         engine::Vec2(w / 2, 0), kMailYellow)) {
        // The label hangs from its top edge, so half the strip's height plus half its own centres
        // it. A text 13 high gives 15 + 6.5 = 21.5, cut to 21 to stay on a whole coordinate.
        text->setPositionY(float(int(15 + text->getContentSize().height / 2)));
    }

    // The bar is 18 narrower than the panel and starts at 9, which leaves an equal gap on both
    // sides.
    Window* caution = Window::create(engine::Color3B::BLACK, 255, w - 18, kCautionHeight);
    caution->setPosition(9, 0);
    caution->getBackLayer()->setColor(engine::Color3B(127, 159, 191));
    pagePanel->addChild(caution);
    const engine::Vec2 centre((w - 18) / 2, kCautionHeight / 2);
    addMailLabel(caution->getContentNode(), "※ 购买时请注意", 16, engine::Vec2(0.5f, 0.5f), centre,
                 engine::Color3B::WHITE);
    // The button covers the whole caution bar and is transparent until pressed, so the bar itself
    // looks like the button.
    engine::MenuItem* terms = createFieldButton(
        {0, engine::Color3B::WHITE}, {96, engine::Color3B::BLACK},
        engine::Size(w - 18, kCautionHeight), [this](engine::MenuItem*) { openRiyoukiyaku(); });
    terms->setPosition(centre);
    engine::Menu* termsMenu = engine::Menu::create(std::vector<engine::MenuItem*>{terms});
    termsMenu->setPosition(0, 0);
    caution->getBackLayer()->addChild(termsMenu);

    // Set before the table exists, because the table's size queries and createProductRow both
    // answer from cellSize.
    cellSize = engine::Size(w, kRowHeight);
    // What remains of the panel below the currency header and notice and above the caution bar. A
    // panel 320 high with margin 6 leaves 320 - 30 - 30 - 44 - 3 - 1 = 212.
    const float listHeight = p - kCurrencyHeight - kNoticeHeight - kCautionHeight - margin / 2 - 1;
    engine::TableView* table = engine::TableView::create(this, engine::Size(w, listHeight));
    table->setDelegate(this);
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    table->setPosition(0, kCautionHeight + 1);
    pagePanel->addChild(table, 0, kTagProductTable);
    engine::Vec2 offset = table->getContentOffset();
    // The offset is read before the reload and put back after it without animation. Its lower
    // bound is the view height minus the height of the rows: 212 - 80 * 8 = -428 for a view 212
    // high and 8 rows.
    offset.y = std::max(offset.y, listHeight - float(int(kRowHeight * productRowCount)));
    table->reloadData();
    table->setContentOffset(offset, false);
}

void NetShopWindow::popDownChargeWindow() {
    auto* icon = dynamic_cast<engine::Sprite*>(headerChild(kTagExitIcon));
    engine::MenuItem* button = exitButton();
    // Without the header parts or the panel there is no base page to return to, so the whole
    // window closes.
    if (!icon || !button || !pagePanel) {
        exitNetShopWindow();
        return;
    }
    icon->setSpriteFrame("menu_exit.png");
    button->setCallback([this](engine::MenuItem*) { exitNetShopWindow(); });
    pagePanel->removeAllChildrenWithCleanup(true);
    // The base page is built into the panel just emptied; calling this earlier would lose it to
    // the removal above.
    popUpBaseWindow();
}

void NetShopWindow::popDownChargeWindowSE() {
    CommonFunction::playEffect("cancel.m4a");
    popDownChargeWindow();
}

void NetShopWindow::feedBackChargeWindow(bool success) {
    CommonFunction::playEffect("treasure_get.m4a");
    // Has to be set before popUpChargeWindow below, which reads it to decide on the highlight. A
    // failed purchase also clears a success that has not been shown yet.
    justCharged = success;
    // The result may arrive over the exchange page: that page goes with the rest.
    removeChildByTag(kTagExchangeBar, true);
    // Going through the base page first gives the same end state from any page: the header is
    // reset, the panel emptied, then the purchase page built.
    popDownChargeWindow();
    popUpChargeWindow();
}

void NetShopWindow::confirmBuyProduct(engine::MenuItem*) {
    CommonFunction::playEffect("decision.m4a");
}

// Adds its text and button on top of what the panel already holds; it removes nothing itself.
void NetShopWindow::popUpRestoreWindow() {
    if (!pagePanel) {
        return;
    }
    const float w = pagePanel->getContentSize().width;
    const float p = pagePanel->getContentSize().height;
    const char* lines[] = {"部分数据",   "未完成购买处理",       "　",
                           "请过一阵子", "在网络状况良好的地方", "按下恢复购买键"};
    int i = 0;
    for (const char* line : lines) {
        if (engine::Label* label = CommonFunction::createLabel(line, 16)) {
            label->setColor(engine::Color3B::BLACK);
            // Lines run downward from 65% of the panel height, each one label height plus 4 below
            // the last. With a panel 300 high and labels 16 high they sit at 195, 175, 155 and so
            // on.
            label->setPosition(w / 2, p * 0.65f - i * (label->getContentSize().height + 4));
            pagePanel->addChild(label);
        }
        // Counted even when a label could not be made, so the later lines keep their places.
        ++i;
    }
    Window* restore = Window::create(engine::Color3B::BLACK, 255, 120, kCautionHeight);
    // Half of the 120 width is taken off the middle, which centres the button.
    restore->setPosition(w / 2 - 60, 30);
    pagePanel->addChild(restore);
    const engine::Vec2 centre(60, kCautionHeight / 2);
    addMailLabel(restore->getContentNode(), "恢复购买", 16, engine::Vec2(0.5f, 0.5f), centre,
                 engine::Color3B::WHITE);
    engine::MenuItem* button =
        createMailButton(engine::Size(120, kCautionHeight), centre,
                         [this](engine::MenuItem* sender) { confirmBuyProduct(sender); });
    button->setTag(0);
    engine::Menu* menu = engine::Menu::create(std::vector<engine::MenuItem*>{button});
    menu->setPosition(0, 0);
    restore->getBackLayer()->addChild(menu);
}

void NetShopWindow::popDownAttentionWindow() {
    CommonFunction::playEffect("cancel.m4a");
    popDownChargeWindow();
    popDownChargeWindow();
    popUpChargeWindow();
}

void NetShopWindow::popUpAttentionWindow() {}

// Hands out a reference to one shared string, so a caller can assign another address and later
// calls of openRearsonCharge use it.
std::string& NetShopWindow::developerServer() {
    static std::string address = "https://dev.crownband.example";
    return address;
}

void NetShopWindow::openRiyoukiyaku() {
    AppPlatform::openUrl(ServerConnection::serverAddress() + kTermsPath);
}

void NetShopWindow::openRearsonCharge() {
    AppPlatform::openUrl(developerServer() + kNotForSalePath);
}

int NetShopWindow::convertQty(const std::string& title) {
    std::string value = CommonFunction::getTagValue(title, "dure", "个");
    if (value.empty()) {
        value = CommonFunction::getTagValue(title, "dure ", "个");
    }
    // atoi skips leading blanks and stops at the first character that is no digit. A title without
    // the markers leaves value empty and gives 0.
    return std::atoi(value.c_str());
}

void NetShopWindow::setProductData() {}

engine::Size NetShopWindow::cellSizeForTable(engine::TableView*) {
    return cellSize;
}

engine::Size NetShopWindow::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return cellSize;
}

// The row count does not follow the number of products: with 3 products and 8 rows, rows 3 to 7
// are blank cards.
ssize_t NetShopWindow::numberOfCellsInTableView(engine::TableView*) {
    return productRowCount;
}

engine::TableViewCell* NetShopWindow::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // A cell that scrolled out may come back here for another row, so everything that depends on
    // the row is written below for new and reused cells alike.
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = createProductRow(idx);
    }
    // Nothing in this build supplies products: a row without one stays a blank card.
    const bool has = idx >= 0 && static_cast<size_t>(idx) < productData.products.size();
    // The empty product lets the same calls wipe the texts a reused cell still carries from its
    // former row.
    const PRODUCT product = has ? productData.products[static_cast<size_t>(idx)] : PRODUCT{};
    setText(cell, kTagRowQuantity, has ? "×" + CommonFunction::convertItoEm(product.quantity) : "");
    setText(cell, kTagRowTitle, product.title);
    setText(cell, kTagRowDescription, product.description);
    setText(cell, kTagRowPrice, product.price);
    // The menu is absent when the buy button's sprites could not be loaded; the row then shows its
    // texts only.
    if (engine::Node* menu = cell->getChildByTag(kTagRowBuyMenu)) {
        menu->setVisible(has);
        for (engine::Node* item : menu->getChildren()) {
            // The item is what confirmBuyProduct receives as sender, so the row index and the
            // product identifier travel with it.
            item->setTag(static_cast<int>(idx));
            item->setName(product.identifier);
        }
    }
    return cell;
}

// A product card; its texts and the buy button's tag and name are set by tableCellAtIndex.
engine::TableViewCell* NetShopWindow::createProductRow(ssize_t idx) {
    engine::TableViewCell* cell = engine::TableViewCell::create();
    const float w = cellSize.width;
    const engine::Vec2 card(10, margin);
    // With margin 6 the card is 80 - 12 = 68 high and leaves 6 free above and below, which makes a
    // gap of 12 between neighbouring cards.
    auto* back =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w - 20, kRowHeight - 2 * margin);
    back->setPosition(card);
    cell->addChild(back);
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("menu_money_rare.png")) {
        icon->setScale(3);
        icon->setPosition(40, 44);
        cell->addChild(icon, 1);
    }
    struct Text {
        int tag;
        float size;
        engine::Vec2 anchor;
        engine::Vec2 at;
        engine::Color3B color;
        int z;
    };
    // With margin 6 this is 70, the common left edge of title, description and price, to the right
    // of the icon centred at 40.
    const float titleX = 80 - margin - 4;
    const Text texts[] = {
        {kTagRowQuantity, 10, {0.5f, 0}, {40, card.y + margin}, engine::Color3B::WHITE, 2},
        {kTagRowTitle, 16, {0, 1}, {titleX, 80 - card.y - margin}, engine::Color3B::WHITE, 1},
        {kTagRowDescription, 10, {0, 0.5f}, {titleX, 40}, kMailYellow, 1},
        {kTagRowPrice, 16, {0, 0}, {titleX, card.y + margin / 2}, engine::Color3B::WHITE, 1},
    };
    for (const Text& t : texts) {
        // Labels start empty and are found again by tag. The quantity has z 2 so that it draws
        // over the icon, which has z 1.
        if (engine::Label* label = addMailLabel(cell, "", t.size, t.anchor, t.at, t.color)) {
            label->setTag(t.tag);
            label->setLocalZOrder(t.z);
            if (t.tag == kTagRowDescription) {
                label->setMaxLineWidth(114);
            }
        }
    }
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName("menu_netshop_buy.png");
    engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName("menu_netshop_buy.png");
    // Both states use the same frame, the pressed one darkened to 166 of 255. If either sprite is
    // missing the card gets no buy menu.
    if (normal && pressed) {
        pressed->setColor(engine::Color3B(166, 166, 166));
        engine::MenuItem* buy = engine::MenuItem::create(
            normal, pressed, [this](engine::MenuItem* sender) { confirmBuyProduct(sender); });
        buy->setScale(2);
        // Anchored at its lower right corner, so doubling the size lets the button grow up and to
        // the left, inside the card.
        buy->setAnchorPoint(engine::Vec2(1, 0));
        buy->setPosition(w - card.x - margin / 2, card.y + margin / 2);
        buy->setTag(static_cast<int>(idx));
        engine::Menu* menu = engine::Menu::create(std::vector<engine::MenuItem*>{buy});
        menu->setPosition(0, 0);
        cell->addChild(menu, 0, kTagRowBuyMenu);
    }
    return cell;
}

// A tap on the card itself has no effect; the row reacts only through its buy button.
void NetShopWindow::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

void NetShopWindow::tableCellHighlight(engine::TableView*, engine::TableViewCell*) {}

void NetShopWindow::tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) {}

void NetShopWindow::scrollViewDidScroll(engine::ScrollView*) {}

void NetShopWindow::scrollViewDidZoom(engine::ScrollView*) {}

}  // namespace game
