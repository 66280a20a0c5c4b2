/*
 * Provides the frame shared by the shops: button bar, message line, money window and a scrolling
 * list with its arrow column. A concrete shop calls initShop, buildBar, buildPanel and buildList
 * in that order, and sets rowCount_ before the last, because the table asks for its cells during
 * the reload there. Later updates find labels and windows by tag under panel_ and bar_, so those
 * tags tie the builders to the update methods. The quantity panel also hangs under panel_ and is
 * looked up through getQtyWindow.
 */
#include "game/shops/shop_window.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/composite_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/director/director.h"
#include "engine/director/node_touches.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/shops/shop_button.h"

namespace game {

namespace {

constexpr engine::Color3B kGrey{127, 127, 127};
constexpr engine::Color3B kRowBack{255, 233, 212};
constexpr engine::Color3B kHighlight{254, 219, 24};
constexpr float kBarHeight = 50;
constexpr float kBarY = 50;
constexpr float kMessageHeight = 46;
constexpr float kMoneyHeight = 44;
// The item shop makes its rows narrower than the list by this same 30, so the column hides nothing
// of them.
constexpr float kScrollColumnWidth = 30;
constexpr float kBarButtonWidth = 50;
constexpr float kBarButtonHeight = 38;
// Above a window's back layer (z 1) and content (z 2).
constexpr int kLabelZ = 3;

engine::Label* addLabel(engine::Node* parent, engine::Label* label, const engine::Vec2& anchor,
                        const engine::Vec2& position, int tag = -1) {
    // A label that could not be created is skipped, and the null is passed back to the caller.
    if (label != nullptr) {
        label->setAnchorPoint(anchor);
        label->setPosition(position);
        parent->addChild(label, kLabelZ, tag);
    }
    return label;
}

// The arrow blinks from grey to white every half second.
void blink(engine::Node* node) {
    // The tints take no time, so the colour jumps instead of fading; the two half-second delays
    // make one cycle last a second.
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::TintTo::create(0, 128, 128, 128), engine::DelayTime::create(0.5f),
        engine::TintTo::create(0, 255, 255, 255), engine::DelayTime::create(0.5f))));
}

}  // namespace

// Ends the touch claim made in initShop, so the listener does not outlast the window.
ShopWindow::~ShopWindow() {
    engine::stopListening(listener_);
}

// Has to succeed before any builder runs: they use winSize_ and margin_, and the bar pictures are
// looked up by frame names from the atlas loaded here.
bool ShopWindow::initShop(engine::Node* parent) {
    if (!Layer::init()) {
        return false;
    }
    parent_ = parent;
    app_ = GameState::getInstance();
    engine::Director& director = engine::Director::getInstance();
    winSize_ = director.getWinSize();
    // Nothing behind the shop takes a touch while it is open.
    listener_ = engine::claimTouches(this, true);
    setContentSize(engine::Size(winSize_.width, winSize_.height - kBarHeight));
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("menus/textureatlas/menu1.plist");
    margin_ = 6;
    buyMode_ = true;
    selectedRow_ = -1;
    quantity_ = 1;
    return true;
}

// The bar is 20 wider than the screen and starts at -10, so both ends lie outside it. The x of a
// button is counted from the bar's own edge: 39 appears at 29 on the screen.
void ShopWindow::buildBar(const std::vector<BarButton>& buttons) {
    bar_ = Window::create(engine::Color3B::BLACK, 255, winSize_.width + 20, kBarHeight);
    bar_->setPosition(-10, kBarY);
    addChild(bar_, 100);
    const float width = winSize_.width + 20;
    engine::LayerColor* back = bar_->getBackLayer();
    engine::LayerColor* shine =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 32), width, kBarHeight / 2);
    shine->setPosition(0, kBarHeight / 2);
    back->addChild(shine);
    // A strip margin_ high in the bar's own back colour, placed at z 5 to lie over the shine and
    // the back.
    engine::LayerColor* strip =
        engine::LayerColor::create(engine::Color4B(back->getColor(), 255), width, margin_);
    back->addChild(strip, 5);

    std::vector<engine::MenuItem*> items;
    for (const BarButton& b : buttons) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(b.picture);
        // A missing frame gives an empty picture, while the button over it is still made and can
        // be pressed.
        if (picture == nullptr) {
            picture = engine::Sprite::create();
        }
        picture->setPosition(b.x, kBarHeight / 2);
        if (b.tint != nullptr) {
            picture->setColor(*b.tint);
        }
        bar_->getContentNode()->addChild(picture, 0, b.pictureTag);
        // Copied because the callback outlives both the loop variable and the list of buttons
        // passed in.
        auto action = b.action;
        engine::MenuItem* item = createShopButton(
            engine::Size(kBarButtonWidth, kBarButtonHeight), engine::Vec2(b.x - 1, kBarHeight / 2),
            ButtonLook{128, engine::Color3B::WHITE}, [action](engine::MenuItem*) {
                if (action) {
                    action();
                }
            });
        item->setTag(b.buttonTag);
        items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::create(items);
    menu->setPosition(0, 0);
    bar_->getContentNode()->addChild(menu, 0, kTagBarMenu);
}

// Returns the money window so that the concrete shop can add its own labels to the left half; the
// right half holds the money. The panel starts above the bar at 50 + 50 = 100 and takes the rest
// of the screen height.
Window* ShopWindow::buildPanel() {
    const float top = kBarY + kBarHeight;
    panel_ = engine::LayerColor::create(engine::Color4B(kGrey, 255), winSize_.width,
                                        winSize_.height - top);
    panel_->setPosition(0, top);
    addChild(panel_);
    const engine::Size panelSize = panel_->getContentSize();
    // The back of this frame has opacity 0, so at z 101 it can lie over the message and money
    // windows without covering them.
    Window* frame = Window::create(engine::Color3B::BLACK, 0, panelSize.width, panelSize.height);
    panel_->addChild(frame, 101);

    Window* message =
        Window::create(engine::Color3B::BLACK, 255, winSize_.width, margin_ + kMessageHeight);
    message->setPosition(0, panelSize.height - message->getContentSize().height);
    panel_->addChild(message, 100, kTagMessageWindow);
    addLabel(
        message, CommonFunction::createLabel("欢迎光临", 16), engine::Vec2(0.5f, 0.5f),
        engine::Vec2(message->getContentSize().width / 2, message->getContentSize().height / 2),
        kTagMessageText);

    Window* money = Window::create(engine::Color3B::BLACK, 220, winSize_.width, kMoneyHeight);
    // The two windows overlap by margin_. In a panel 380 high the message is 52 high and starts at
    // 328, and the money window starts at 290 and ends at 334; the lower z of 99 puts it behind
    // the message.
    money->setPosition(0, message->getPositionY() - kMoneyHeight + margin_);
    panel_->addChild(money, 99, kTagMoneyWindow);
    const float w = money->getContentSize().width;
    const float h = kMoneyHeight;
    money->addVerticalLine(h, engine::Vec2(w / 2, 0));
    addLabel(money, CommonFunction::createLabel("金钱", 8), engine::Vec2(0, 1),
             engine::Vec2(w / 2 + 8, h - margin_));
    addLabel(money, CommonFunction::createAlphabetLabel("", 16), engine::Vec2(1, 0.5f),
             engine::Vec2(w - 15, h / 2 - 2), kTagMoney);
    return money;
}

// Needs the money window from buildPanel, whose lower edge sets the height of the list. rowCount_
// must already match the rows, as the reload and scrollToTop both use it.
void ShopWindow::buildList(float listWidth) {
    Window* money = panel_->getChildByTag<Window>(kTagMoneyWindow);
    // The list runs from margin_ up to the money window: a window at 290 leaves 284.
    listHeight_ = money->getPositionY() - margin_;
    listWidth_ = listWidth;
    table_ = engine::TableView::create(this, engine::Size(listWidth_, listHeight_));
    table_->setDirection(engine::ScrollView::Direction::Vertical);
    table_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    table_->setDelegate(this);
    // Set against the right edge of the panel. popDownQtyWindow later returns the list to this
    // same height, margin_.
    table_->setPosition(panel_->getContentSize().width - listWidth_, margin_);
    panel_->addChild(table_, 0, kTagList);
    buildScrollColumn();
    table_->reloadData();
    scrollToTop();
}

void ShopWindow::buildScrollColumn() {
    engine::LayerColor* column =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), kScrollColumnWidth, listHeight_);
    column->setPosition(panel_->getContentSize().width - kScrollColumnWidth, margin_);
    // z 1 puts the column over the right edge of the table, which is at z 0. It keeps its full
    // height when the quantity panel shortens the list.
    panel_->addChild(column, 1);
    engine::LayerColor* line =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 2, listHeight_);
    line->setPosition(2, 0);
    column->addChild(line);
    // One picture serves both ends, turned by 180 degrees for the upper one; if the frame is
    // missing, the column has no arrows.
    for (bool up : {false, true}) {
        engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("menu_message_next.png");
        if (arrow == nullptr) {
            continue;
        }
        arrow->setPosition(15, up ? listHeight_ - 15 : 15);
        if (up) {
            arrow->setRotation(180);
        }
        column->addChild(arrow);
        blink(arrow);
    }
}

// The offset is the view height less the height of all rows, which brings the first row to the
// top. With a height of 284, ten rows of 46 give -176 and three rows give 146. It counts on the
// full listHeight_, not on a view shortened by the quantity panel.
void ShopWindow::scrollToTop() {
    table_->setContentOffset(
        engine::Vec2(0, listHeight_ - rowHeight() * static_cast<float>(rowCount_)));
}

// Gives null until buildBar has made the bar.
engine::Node* ShopWindow::getBarContent() const {
    return bar_ != nullptr ? bar_->getContentNode() : nullptr;
}

// Works on the pictures tagged in buildBar, so the bar must exist; a shop that has only one of the
// two tags gets just that one tinted.
void ShopWindow::tintModePictures(bool buy) {
    engine::Node* content = getBarContent();
    if (engine::Node* p = content->getChildByTag(kTagBuyPicture)) {
        p->setColor(buy ? kHighlight : engine::Color3B::WHITE);
    }
    if (engine::Node* p = content->getChildByTag(kTagSellPicture)) {
        p->setColor(buy ? engine::Color3B::WHITE : kHighlight);
    }
}

void ShopWindow::updateMoneyLabel(int money) {
    auto* label = panel_->getChildByTag(kTagMoneyWindow)->getChildByTag<engine::Label>(kTagMoney);
    if (label != nullptr) {
        // The cap applies to the text alone; the stored money is left as it is.
        label->setString(std::to_string(std::min(money, kMoneyLimit)) + "G");
    }
}

// The tag names a label that the concrete shop has put into the money window; if there is none,
// nothing happens. With shown false the text is emptied, otherwise a count above kQtyLimit is
// shown as the limit.
void ShopWindow::setCountLabel(int tag, int count, bool shown) {
    auto* label = panel_->getChildByTag(kTagMoneyWindow)->getChildByTag<engine::Label>(tag);
    if (label != nullptr) {
        label->setString(shown ? "x" + std::to_string(std::min(count, kQtyLimit)) : "");
    }
}

// The label is replaced, not rewritten, because the greeting is anchored at its centre while later
// texts start at the left. The y of 26 is half of the window's height of 52.
void ShopWindow::updateDescriptionLabel(const std::string& text) {
    engine::Node* message = panel_->getChildByTag(kTagMessageWindow);
    message->removeChildByTag(kTagMessageText);
    addLabel(message, CommonFunction::createLabel(text, 16), engine::Vec2(0, 0.5f),
             engine::Vec2(15, 26), kTagMessageText);
}

// The tagged node may be a label itself or a holder of several labels, whose strings are joined in
// child order. With no text node the result is empty.
std::string ShopWindow::getDescriptionText() const {
    engine::Node* text = panel_->getChildByTag(kTagMessageWindow)->getChildByTag(kTagMessageText);
    if (auto* label = dynamic_cast<engine::Label*>(text)) {
        return label->getString();
    }
    std::string joined;
    for (engine::Node* child :
         text != nullptr ? text->getChildren() : std::vector<engine::Node*>{}) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            joined += label->getString();
        }
    }
    return joined;
}

engine::Size ShopWindow::cellSizeForTable(engine::TableView* /*table*/) {
    return engine::Size(listWidth_, rowHeight());
}

// The table relies on this count when it asks for cells, so rowCount_ has to change together with
// the rows of the concrete shop.
ssize_t ShopWindow::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return rowCount_;
}

void ShopWindow::tableCellHighlight(engine::TableView* /*table*/, engine::TableViewCell* cell) {
    // The shade is a box made with the cell and merely shown or hidden, so a touch needs no
    // reload. Cells without one are left alone.
    if (engine::Node* shade = cell->getChildByTag(kTagRowShade)) {
        shade->setVisible(true);
    }
}

void ShopWindow::tableCellUnhighlight(engine::TableView* /*table*/, engine::TableViewCell* cell) {
    if (engine::Node* shade = cell->getChildByTag(kTagRowShade)) {
        shade->setVisible(false);
    }
}

void ShopWindow::addBoxes(engine::Node* cell, const std::vector<Box>& boxes) {
    for (const Box& box : boxes) {
        engine::LayerColor* layer =
            engine::LayerColor::create(box.color, box.rect.size.width, box.rect.size.height);
        layer->setPosition(box.rect.origin);
        cell->addChild(layer, 0, box.tag);
        // The shade starts hidden and waits for tableCellHighlight; the other boxes are visible
        // from the start.
        if (box.tag == kTagRowShade) {
            layer->setVisible(false);
        }
    }
}

engine::Color3B ShopWindow::rowBackColor(bool selected) {
    return selected ? kHighlight : kRowBack;
}

// The sum is cut to 0 through kMoneyLimit while still a long long, so the narrowing to int comes
// after the range is known: -5 becomes 0.
int ShopWindow::clampMoney(long long money) {
    return static_cast<int>(std::clamp<long long>(money, 0, kMoneyLimit));
}

// Null means that no quantity panel is open, which updateQtyWindow takes as its sign to do
// nothing.
Window* ShopWindow::getQtyWindow() const {
    return panel_ != nullptr ? panel_->getChildByTag<Window>(kTagQtyWindow) : nullptr;
}

}  // namespace game
