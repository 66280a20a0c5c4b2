/*
 * Runs the screen on which skills are drawn from a gacha machine, paid for in money or, when
 * premium_ is set, in rare_money. init stores currency, price and rates, then builds the header
 * and a content layer that popUpBaseWindow fills and can refill later. A draw button carries its
 * draw count as its tag into popUpConfirmWindow, which keeps it in pendingCount_ and asks for
 * consent. Yes goes through runGachaWrapper, which clears the dialog and title and schedules
 * runGacha; No brings the buttons back. Nodes are found again by tag, so a closing node is
 * retagged to take it out of play.
 */
#include "game/shops/gacha_window.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/director/node_touches.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/random.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/layer_gradient.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "game/core/app_platform.h"
#include "game/core/game_state.h"
#include "game/core/server_address.h"
#include "game/core/window.h"
#include "game/field/field_hand_back.h"
#include "game/shops/gacha_window_parts.h"

namespace game {

using namespace gacha_parts;

namespace {

constexpr float kBandHeight = 70;
constexpr float kCurrencyBarHeight = 44;
constexpr float kButtonBarHeight = 60;
constexpr float kMachineScale = 10;
constexpr const char* kProbabilityPage = "/static/game/crownband/crownband.html";

// The plain currency gets a trailing G, so 250 reads "250G". The premium one is a bare number,
// since buildTitleBlock puts an icon beside it; its format leaves the last argument unread, which
// printf-style functions allow.
std::string moneyText(int amount, bool premium) {
    char text[32];
    std::snprintf(text, sizeof text, premium ? "%d" : "%d%s", amount, "G");
    return text;
}

}  // namespace

GachaWindow* GachaWindow::create(engine::Node* parent, bool premiumCurrency, int price,
                                 const std::vector<std::vector<float>>& table) {
    return engine::createWithInit<GachaWindow>(parent, premiumCurrency, price, table);
}

// Ends the listening that init started, so that the listener doesn't outlive the window it reports
// to.
GachaWindow::~GachaWindow() {
    engine::stopListening(touchListener_);
}

bool GachaWindow::init(engine::Node* parent, bool premiumCurrency, int price,
                       const std::vector<std::vector<float>>& table) {
    if (!Layer::init()) {
        return false;
    }
    // These are set before buildHeader and popUpBaseWindow run, because both read them.
    opener_ = parent;
    premium_ = premiumCurrency;
    price_ = price;
    rates_ = table;

    engine::Director& director = engine::Director::getInstance();
    touchListener_ = engine::listenToTouches(this, true);
    app_ = GameState::getInstance();
    winSize_ = director.getWinSize();
    setContentSize(engine::Size(winSize_.width, winSize_.height - 50));
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("menus/textureatlas/menu1.plist");

    // buildHeader already needs this value, and buildTitleBlock uses it as the overlap between
    // currency bar and band.
    margin_ = 6;
    pendingCount_ = 0;
    machinePosition_ = engine::Vec2(0, 0);
    results_.clear();
    // Read here, before runGachaWrapper sets the volume to 0, so the earlier level is still known.
    savedMusicVolume_ = engine::audioEngine().musicVolume();
    fieldFlagRaised_ = false;

    buildHeader();
    // The content layer fills the space from the header's upper edge to the top of the screen:
    // with that edge at 120 and a screen 480 high, it is 360 high.
    const float top = header_->getPositionY() + kHeaderHeight;
    contentLayer_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), winSize_.width,
                                               winSize_.height - top);
    contentLayer_->setPosition(0, top);
    addChild(contentLayer_, 100);

    machineImage_ = premium_ ? "objects/gacha_rare.png" : "objects/gacha.png";
    setGachaData();
    popUpBaseWindow();
    return true;
}

bool GachaWindow::onTouchBegan(engine::Touch* /*touch*/) {
    return true;
}
void GachaWindow::onTouchMoved(engine::Touch* /*touch*/) {}
void GachaWindow::onTouchEnded(engine::Touch* /*touch*/) {}
void GachaWindow::onTouchCancelled(engine::Touch* /*touch*/) {}

void GachaWindow::buildHeader() {
    // The header overhangs the window by 10 on both sides: a width of 320 gives 340, placed at x =
    // -10. Positions inside it therefore appear 10 further left on the window.
    const float width = getContentSize().width + 20;
    header_ = Window::create(engine::Color3B::BLACK, 255, width, kHeaderHeight);
    header_->setPosition(-10, kHeaderY);
    addChild(header_, 100);
    engine::LayerColor* back = header_->getBackLayer();
    engine::LayerColor* shine =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 32), width, kHeaderHeight / 2);
    shine->setPosition(0, kHeaderHeight / 2);
    back->addChild(shine);
    back->addChild(
        engine::LayerColor::create(engine::Color4B(back->getColor(), 255), width, margin_), 5);

    engine::Node* content = header_->getContentNode();
    // An opener that is a FieldHandBack counts as the field even if it is a GachaWindowOpener too.
    // exitGachaWindow uses the same precedence, so the icon matches where the exit leads.
    const bool fromPremiumWindow = dynamic_cast<FieldHandBack*>(opener_) == nullptr &&
                                   dynamic_cast<GachaWindowOpener*>(opener_) != nullptr;
    const engine::Vec2 iconAt(kHeaderHeight / 2 + 14, kHeaderHeight / 2);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(
        fromPremiumWindow ? "menu_back.png" : "menu_facility_exit.png");
    if (icon == nullptr) {
        icon = engine::Sprite::create();
    }
    icon->setPosition(iconAt);
    content->addChild(icon, 0, kTagExitIcon);
    content->addChild(menuOf({transparentButton(engine::Size(kHeaderHeight, kHeaderHeight - 12),
                                                iconAt - engine::Vec2(1, 0),
                                                [this](engine::MenuItem*) { exitGachaWindow(); })}),
                      0, kTagExitMenu);

    if (premium_) {
        Window* odds = Window::create(engine::Color3B::BLACK, 220, 66, 44);
        odds->setPosition(width - 66, kHeaderHeight / 2 - 24);
        content->addChild(odds);
        addLabel(odds, "有关\n概率", 11, engine::Vec2(0.5f, 0.5f), engine::Vec2(33, 22));
        odds->addChild(menuOf({transparentButton(engine::Size(66, 44), engine::Vec2(33, 22),
                                                 [](engine::MenuItem*) {
                                                     AppPlatform::openUrl(ServerAddress::get() +
                                                                          kProbabilityPage);
                                                 })}),
                       kLabelZ);
    }
}

int GachaWindow::ownedCurrency() const {
    return premium_ ? app_->current_game_set.rare_money : app_->current_game_set.money;
}

// Clears the content layer and draws the base view again with the currency now owned. The one-more
// button hangs on the header, out of reach of removeAllChildren, so it is taken off separately.
void GachaWindow::popUpBaseWindow() {
    contentLayer_->removeAllChildren();
    removeOneMoreButton();
    const float w = contentLayer_->getContentSize().width;
    const float h = contentLayer_->getContentSize().height;
    buildTitleBlock(w, h);
    buildButtonBar(w);
    // Centres the machine between the button bar and the currency bar. For h = 400 the free height
    // is 400 - 70 - 44 - 60 = 226, so y = 113 + 60 = 173. It is set first because addMachine and
    // renderBackground both read it.
    machinePosition_ =
        engine::Vec2(w / 2 + 5, (h - kBandHeight - kCurrencyBarHeight - kButtonBarHeight) / 2 +
                                    kButtonBarHeight);
    addMachine();
    renderBackground();
}

void GachaWindow::buildTitleBlock(float w, float h) {
    engine::Node* block = engine::Node::create();
    // 114 is the band's 70 plus the currency bar's 44. popDownHeaderLayerOfBaseWindow moves the
    // block up by this height, so it must cover both.
    block->setContentSize(engine::Size(w, 114));
    contentLayer_->addChild(block, 100, kTagTitleBlock);

    engine::LayerColor* band =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w, kBandHeight);
    band->setPosition(0, h - kBandHeight);
    block->addChild(band, 100);
    engine::LayerColor* line =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), w, 2);
    line->setPosition(0, 2);
    band->addChild(line, 101);

    std::string first;
    std::string second;
    if (premium_) {
        // Finds the lowest rarity on offer, taking a row's first value as its rarity: rows
        // starting with 4, 3 and 5 take lowest through 4, 3 and 3. An empty table leaves it at 1.
        int lowest = 1;
        for (size_t i = 0; i < rates_.size(); ++i) {
            if (!rates_[i].empty()) {
                const int rarity = static_cast<int>(rates_[i].front());
                lowest = i == 0 ? rarity : std::min(lowest, rarity);
            }
        }
        first = "★ 稀有" + CommonFunction::convertItoEm(lowest) + "　以上 必出 ★";
        second = "凯瓦·技能扭蛋机！";
    } else {
        static const char* const kSlogans[] = {"创造只属于你的技能！", "凯瓦利昂公司的大发明！",
                                               "扭蛋包含上下两部分！", "强化你的技能吧！"};
        // The mask gives an index from 0 to 3, which fits the four slogans; it has to change if
        // their number does.
        first = kSlogans[engine::randomU32() & 3u];
        second = "神秘的·技能扭蛋机！";
    }
    engine::Label* top =
        addLabel(band, first, 16, engine::Vec2(0.5f, 1), engine::Vec2(w / 2, kBandHeight - 15));
    const float lineHeight = top != nullptr ? top->getContentSize().height : 16;
    addLabel(band, second, 16, engine::Vec2(0.5f, 1),
             engine::Vec2(w / 2, kBandHeight - 15 - lineHeight - 4));

    // The currency bar slides out from under the band.
    Window* bar = Window::create(engine::Color3B::BLACK, 255, w, kCurrencyBarHeight);
    // Starts at the band's position, where the taller band, one z step above, hides it. The move
    // at the end takes it to h - 70 - 44 + 6 = h - 108, which leaves its top 6 units tucked under
    // the band.
    bar->setPosition(band->getPosition());
    block->addChild(bar, 99);
    const float bh = kCurrencyBarHeight;
    bar->addVerticalLine(bh, engine::Vec2(w / 2, 0));
    const int owned = ownedCurrency();
    const struct {
        const char* caption;
        float captionX;
        float numberRight;
        int amount;
        bool shortOf;
    } halves[] = {
        {"１次", 12, w / 2 - 15, price_, false},
        {premium_ ? "dure" : "金钱", w / 2 + 8, w - 15, owned, owned < price_},
    };
    for (const auto& half : halves) {
        addLabel(bar, half.caption, 8, engine::Vec2(0, 1), engine::Vec2(half.captionX, bh - 6));
        engine::Label* number =
            addLabel(bar, moneyText(half.amount, premium_), 16, engine::Vec2(1, 0.5f),
                     engine::Vec2(half.numberRight, bh / 2 - 2), true);
        if (number == nullptr) {
            continue;
        }
        if (half.shortOf) {
            number->setColor(kShortOf);
        }
        if (premium_) {
            if (engine::Sprite* icon =
                    engine::Sprite::createWithSpriteFrameName("menu_money_rare.png")) {
                icon->setScale(2);
                // Numbers are right-aligned, so their left edge depends on the text: with w = 320
                // the price ends at 145, and a label 40 wide starts at 105. The icon goes to the
                // left of that.
                const float left = half.numberRight - number->getContentSize().width;
                icon->setPosition(left - 16 - icon->getContentSize().width / 2, bh / 2 - 2);
                bar->addChild(icon, kLabelZ);
            }
        }
    }
    bar->runAction(engine::MoveTo::create(
        0.2f, engine::Vec2(0, band->getPositionY() - kCurrencyBarHeight + margin_)));
}

void GachaWindow::buildButtonBar(float w) {
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(engine::Size(w, kButtonBarHeight));
    holder->setScaleY(0);
    contentLayer_->addChild(holder, 100, kTagButtonBar);
    const float bw = w - 12;
    const float bh = 56;
    Window* bar = Window::create(engine::Color3B::BLACK, 255, bw, bh);
    bar->setPosition((w - bw) / 2, 0);
    holder->addChild(bar);
    bar->addVerticalLine(bh, engine::Vec2(bw / 2, 0));

    // A price below 1 counts as not affordable, which also avoids a division by zero. Owning 350
    // at a price of 100 gives 3 draws, and series is 3 unless kMaxSeries is lower.
    const int affordable = price_ >= 1 ? ownedCurrency() / price_ : 0;
    const int series = std::min(affordable, kMaxSeries);
    const auto confirm = [this](engine::MenuItem* sender) { popUpConfirmWindow(sender); };
    // The tag is the draw count that popUpConfirmWindow will read. When fewer than two draws are
    // affordable, the series button is disabled and its caption shows kMaxSeries instead.
    const struct {
        std::string text;
        float quarter;
        int tag;
        bool enabled;
    } buttons[] = {
        {"扭蛋！", 0.25f, affordable < 1 ? -1 : 1, affordable >= 1},
        {CommonFunction::convertItoEm(series < 2 ? kMaxSeries : series) + "连！", 0.75f, series,
         series >= 2},
    };
    std::vector<engine::MenuItem*> items;
    for (const auto& b : buttons) {
        // Labels hang on the holder but buttons on the bar, which stands 6 further right, hence
        // the extra 6: with w = 320 the first label and its button both centre on 77 + 6 = 83.
        engine::Label* label = addLabel(holder, b.text, 24, engine::Vec2(0.5f, 0.5f),
                                        engine::Vec2(bw * b.quarter + 6, bh / 2 - 2.5f));
        if (label != nullptr && !b.enabled) {
            label->setColor(kUnavailable);
        }
        engine::MenuItem* item = transparentButton(engine::Size(bw / 2, bh),
                                                   engine::Vec2(bw * b.quarter, bh / 2), confirm);
        item->setTag(b.tag);
        item->setEnabled(b.enabled);
        items.push_back(item);
    }
    bar->getContentNode()->addChild(menuOf(items));
    setVisibleGachaButton(true);
    holder->runAction(engine::ScaleTo::create(0.07f, 1, 1));
}

// Adds the machine picture and its shadow to the content layer at machinePosition_. If the picture
// can't be loaded it returns early with both out pointers untouched, so a caller that passes them
// has to set them to null beforehand.
void GachaWindow::addMachine(engine::Sprite** machineOut, engine::LayerColor** shadowOut) {
    engine::Sprite* machine = engine::Sprite::create(machineImage_);
    if (machine == nullptr) {
        return;
    }
    if (engine::Texture* texture = machine->getTexture()) {
        texture->setFilter(engine::TextureFilter::Nearest);
    }
    machine->setScale(kMachineScale);
    machine->setPosition(machinePosition_);
    contentLayer_->addChild(machine, 2);
    const engine::Size size = machine->getContentSize();
    // The content size is unscaled, so kMachineScale is applied by hand: a picture of 16 x 16 gets
    // a shadow 160 - 20 = 140 wide, centred 80 - 10 = 70 below the machine's centre.
    engine::LayerColor* shadow = engine::LayerColor::create(engine::Color4B(0, 0, 0, 64),
                                                            size.width * kMachineScale - 20, 10);
    shadow->setIgnoreAnchorPointForPosition(false);
    shadow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    shadow->setPosition(machinePosition_.x - 5,
                        machinePosition_.y - size.height * kMachineScale / 2 + 10);
    contentLayer_->addChild(shadow, 1);
    if (machineOut != nullptr) {
        *machineOut = machine;
    }
    if (shadowOut != nullptr) {
        *shadowOut = shadow;
    }
}

void GachaWindow::renderBackground() {
    const engine::Size size = contentLayer_->getContentSize();
    const engine::Color3B bottom =
        premium_ ? engine::Color3B(255, 215, 0) : engine::Color3B(143, 146, 148);
    contentLayer_->addChild(
        engine::LayerGradient::create(engine::Color4B(bottom, 255),
                                      engine::Color4B(255, 255, 255, 255), size.width, size.height),
        0);
    engine::LayerColor* line =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 168), size.width, 2);
    line->setPosition(0, machinePosition_.y);
    contentLayer_->addChild(line, 0);
}

void GachaWindow::popUpBaseWindowSE() {
    CommonFunction::playEffect("decision.m4a");
    popUpBaseWindow();
}

// Closes an open confirmation whichever way the bar is switched, so the dialog is not left
// standing over a bar whose state has changed.
void GachaWindow::setVisibleGachaButton(bool visible) {
    if (getChildByTag(kTagConfirm) != nullptr) {
        popDownConfirmWindow();
    }
    if (engine::Node* bar = contentLayer_->getChildByTag(kTagButtonBar)) {
        bar->setVisible(visible);
    }
}

void GachaWindow::visibleGachaButton() {
    CommonFunction::playEffect("cancel.m4a");
    setVisibleGachaButton(true);
}

// Opens the dialog for the draw count in the sender's tag. A null sender resets the count to 0,
// and a tag below 1, as on the button for an unaffordable draw, opens nothing.
void GachaWindow::popUpConfirmWindow(engine::Node* sender) {
    if (sender == nullptr) {
        pendingCount_ = 0;
        return;
    }
    pendingCount_ = sender->getTag();
    if (pendingCount_ < 1) {
        return;
    }
    // Has to come before the new dialog is added under kTagConfirm; afterwards it would find that
    // dialog and close it at once.
    setVisibleGachaButton(false);
    CommonFunction::playEffect("decision.m4a");

    engine::LayerColor* dim =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 96), winSize_.width, winSize_.height);
    addChild(dim, 100, kTagConfirm);
    // Taps outside the dialog stop here, with the light flash of every transparent button.
    dim->addChild(
        menuOf({transparentButton(winSize_, engine::Vec2(winSize_.width / 2, winSize_.height / 2),
                                  [](engine::MenuItem*) {})}));

    const float w = contentLayer_->getContentSize().width;
    const float pw = w - 20;
    const float ph = w - 20 - 44 + 6;
    const float base = header_->getPositionY() + kHeaderHeight;
    Window* panel = Window::create(engine::Color3B::BLACK, 226, pw, ph);
    panel->setPosition((winSize_.width - pw) / 2, base + 22);
    panel->setScaleY(0);
    dim->addChild(panel, 0, kTagConfirmPanel);
    if (engine::Label* note = CommonFunction::createLabel("※ 转扭蛋后将自动存档。", 8)) {
        note->setAnchorPoint(engine::Vec2(0.5f, 1));
        note->setPosition(pw / 2, ph - 15 - note->getContentSize().height);
        note->setColor(kHighlight);
        panel->addChild(note, kLabelZ);
    }
    // The cost is the price times the draws: 3 draws at 100 show 300. The blank fifth line sets
    // the question apart. Highlighting goes by even index, so inserting a line shifts the colours
    // of those after it.
    const std::string lines[] = {
        "消费【　" + CommonFunction::convertItoEm(price_ * pendingCount_) +
            (premium_ ? "个" : "Ｇ") + "　】",
        premium_ ? "dure" : "金钱",
        "转【　" + CommonFunction::convertItoEm(pendingCount_) + "次" + "　】",
        std::string(premium_ ? "凯瓦" : "神秘的") + "扭蛋。",
        "　",
        "确定吗？",
    };
    for (size_t j = 0; j < std::size(lines); ++j) {
        engine::Label* label = CommonFunction::createLabel(lines[j], 16);
        if (label == nullptr) {
            continue;
        }
        const float lineHeight = label->getContentSize().height;
        label->setPosition(pw / 2, 0.7f * ph - static_cast<float>(j) * (lineHeight + 4));
        if (j % 2 == 0) {
            label->setColor(kHighlight);
        }
        panel->addChild(label, kLabelZ);
    }
    panel->runAction(engine::ScaleTo::create(0.2f, 1, 1));

    const float aw = pw - 20;
    Window* answers = Window::create(engine::Color3B::BLACK, 255, aw, 44);
    answers->setPosition((winSize_.width - aw) / 2, base);
    answers->setScaleY(0);
    dim->addChild(answers, 100, kTagConfirmAnswers);
    addLabel(answers, "是", 16, engine::Vec2(0.5f, 0.5f), engine::Vec2(aw / 4, 22));
    addLabel(answers, "否", 16, engine::Vec2(0.5f, 0.5f), engine::Vec2(aw * 3 / 4, 22));
    answers->addChild(
        menuOf({transparentButton(engine::Size(aw / 2, 44), engine::Vec2(aw / 4, 22),
                                  [this](engine::MenuItem*) { runGachaWrapper(); }),
                transparentButton(engine::Size(aw / 2, 44), engine::Vec2(aw * 3 / 4, 22),
                                  [this](engine::MenuItem*) { visibleGachaButton(); })}),
        kLabelZ);
    answers->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                                engine::ScaleTo::create(0.07f, 1, 1)));
}

void GachaWindow::popDownConfirmWindow() {
    engine::Node* dim = getChildByTag(kTagConfirm);
    if (dim == nullptr) {
        return;
    }
    // Closing: no longer found as the open confirmation.
    dim->setTag(-1);
    // The node remains a child until the fold ends and removeNode takes it off. A second call in
    // the meantime finds nothing under kTagConfirm and returns.
    dim->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.07f, 1, 0),
        engine::CallFuncN::create([this](engine::Node* node) { removeNode(node); })));
}

// Leads from consent to the draw. The button bar is still hidden from popUpConfirmWindow, and the
// exit is switched off so the window can't be left through it. The delay of 0.1 seconds outlasts
// the 0.07 seconds that the dialog and the title block take to go.
void GachaWindow::runGachaWrapper() {
    engine::audioEngine().setMusicVolume(0);
    CommonFunction::playEffect("decision.m4a");
    popDownConfirmWindow();
    popDownHeaderLayerOfBaseWindow();
    setEnableMenuWindow(false);
    scheduleOnce(&GachaWindow::runGacha, 0.1f);
}

void GachaWindow::popDownHeaderLayerOfBaseWindow() {
    engine::Node* block = contentLayer_->getChildByTag(kTagTitleBlock);
    if (block == nullptr) {
        return;
    }
    block->setTag(-1);
    // Moving up by 114 takes the currency bar's lower edge from h - 108 to h + 6, past the top of
    // the layer, before the block is removed.
    block->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.07f, engine::Vec2(0, block->getContentSize().height)),
        engine::CallFuncN::create([this](engine::Node* node) { removeNode(node); })));
}

// Dims the exit icon along with disabling its menu, so the look matches what a tap does. A piece
// that isn't found is skipped.
void GachaWindow::setEnableMenuWindow(bool enabled) {
    engine::Node* content = header_->getContentNode();
    if (engine::Node* icon = content->getChildByTag(kTagExitIcon)) {
        icon->setColor(enabled ? engine::Color3B::WHITE : kUnavailable);
    }
    if (auto* menu = content->getChildByTag<engine::Menu>(kTagExitMenu)) {
        menu->setEnabled(enabled);
    }
}

// Tells the opener that the window is done and doesn't remove the window itself. FieldHandBack is
// tried first; an opener of neither type gets no call, and a null one fails both casts.
void GachaWindow::exitGachaWindow() {
    CommonFunction::playEffect("cancel.m4a");
    if (auto* field = dynamic_cast<FieldHandBack*>(opener_)) {
        field->feedBackGachaWindow();
    } else if (auto* other = dynamic_cast<GachaWindowOpener*>(opener_)) {
        other->feedBackGachaWindow();
    }
}

void GachaWindow::removeNode(engine::Node* node) {
    if (node != nullptr) {
        node->removeFromParentAndCleanup(true);
    }
}

void GachaWindow::removeOneMoreButton() {
    engine::Node* content = header_->getContentNode();
    content->removeChildByTag(kTagOneMoreIcon);
    content->removeChildByTag(kTagOneMoreMenu);
}

}  // namespace game
