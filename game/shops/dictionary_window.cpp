/*
 * Shows a collection list with a count of found entries above it and a bar of buttons below. init
 * builds the bar, then the main area with header, table and scroll hint, and ends by showing the
 * character page. The bar's buttons switch between that page and two capsule pages; each switch
 * sets the cell data, reloads the table and then updates header and icons. The parts are found
 * again by tag under bottomBar and mainArea, which exitDictionaryWindow sets to null as it takes
 * the window down.
 */
#include "game/shops/dictionary_window.h"

#include <cmath>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/director/director.h"
#include "engine/director/node_touches.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/field_menu_windows.h"
#include "game/core/game_state.h"
#include "game/core/window.h"

namespace game {

namespace {

constexpr float kBarHeight = 50.0f;
constexpr float kHeaderHeight = 66.0f;
constexpr float kHintWidth = 30.0f;
constexpr engine::Color3B kAreaBlue{24, 117, 155};
constexpr engine::Color3B kChosen{254, 219, 24};

engine::Label* addLabel(engine::Node* parent, const std::string& text, const engine::Vec2& at) {
    engine::Label* label = CommonFunction::createLabel(text, 16);
    if (label) {
        label->setPosition(at);
        parent->addChild(label);
    }
    return label;
}

void blinkForever(engine::Node* arrow) {
    // Each round lasts one second: the tints take no time, and the delays hold grey and full
    // colour for half a second each.
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::TintTo::create(0, 128, 128, 128), engine::DelayTime::create(0.5f),
        engine::TintTo::create(0, 255, 255, 255), engine::DelayTime::create(0.5f))));
}

}  // namespace

void DictionaryWindow::CELL_CHARACTER_DATA::reset() {
    number = -1;
    name.clear();
    sex.clear();
    picture.clear();
    skill_name.clear();
    element.clear();
}

// The window is autoreleased, so the caller has to give it a parent or retain it.
DictionaryWindow* DictionaryWindow::create() {
    auto* window = new DictionaryWindow();
    if (!window->init()) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

void DictionaryWindow::registerWithFieldMenu() {
    FieldMenuWindows::dictionaryWindow = []() -> engine::Node* {
        return DictionaryWindow::create();
    };
}

DictionaryWindow::~DictionaryWindow() {
    engine::stopListening(touchListener.get());
    // The table keeps this window as its data source: it goes first.
    removeAllChildrenWithCleanup(true);
}

bool DictionaryWindow::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    touchListener = engine::listenToTouches(this, true);

    app = GameState::getInstance();
    winSize = engine::Director::getInstance().getWinSize();
    // The content size and margin come before the build steps, which compute with them; the bar
    // comes before the main area, which is placed on top of it.
    setContentSize(engine::Size(winSize.width, winSize.height - kBarHeight));
    margin = 6.0f;

    buildBottomBar();
    buildMainArea();
    changeModeFriend();
    return true;
}

void DictionaryWindow::buildBottomBar() {
    // The bar is 20 wider than the window and starts at -10, so both ends lie outside. With a
    // window 320 wide, w is 340 and the friend icon's x is 136 in the bar, 126 in the window.
    const float w = getContentSize().width + 20;
    const float h = kBarHeight;
    bottomBar = Window::create(engine::Color3B::BLACK, 255, w, h);
    bottomBar->setPosition(-10, 0);
    addChild(bottomBar, 100);
    engine::LayerColor* back = bottomBar->getBackLayer();
    auto* light = engine::LayerColor::create(engine::Color4B(255, 255, 255, 32), w, h / 2);
    light->setPosition(0, h / 2);
    back->addChild(light);
    auto* lip = engine::LayerColor::create(engine::Color4B(back->getColor(), 255), w, 6);
    lip->setPosition(0, 0);
    back->addChild(lip, 5);

    struct Icon {
        const char* frame;
        float x;
        int tag;
        void (DictionaryWindow::*action)();
    };
    const Icon icons[] = {
        {"menu_exit.png", h / 2 + 14, kTagExitButton, &DictionaryWindow::exitDictionaryWindow},
        {"menu_dictionary_friend.png", w / 5 * 2, kTagFriendIcon,
         &DictionaryWindow::changeModeFriendSE},
        {"menu_dictionary_segmented_top.png", w / 5 * 3, kTagSkillIcon,
         &DictionaryWindow::changeModeSkillSE},
    };
    engine::Node* content = bottomBar->getContentNode();
    std::vector<engine::MenuItem*> buttons;
    for (const Icon& icon : icons) {
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(icon.frame)) {
            sprite->setPosition(icon.x, h / 2);
            // The mode icons carry tags because updateMenuWindow looks them up among the children
            // of content; the buttons with the same tags lie one level deeper, in the menu.
            content->addChild(sprite, 0, icon.tag == kTagExitButton ? -1 : icon.tag);
        }
        // Copied, since the button's function outlives the local icons array.
        auto action = icon.action;
        engine::MenuItem* button =
            createFieldButton({0, engine::Color3B::WHITE}, {128, engine::Color3B::WHITE},
                              engine::Size(h, h - 2 * margin),
                              [this, action](engine::MenuItem*) { (this->*action)(); });
        button->setPosition(icon.x - 1, h / 2);
        button->setTag(icon.tag);
        buttons.push_back(button);
    }
    engine::Menu* menu = engine::Menu::create(buttons);
    menu->setPosition(0, 0);
    content->addChild(menu, 0, kTagBarMenu);
}

void DictionaryWindow::buildMainArea() {
    const float w = getContentSize().width;
    // kBarHeight comes off twice, once in init and once here: a screen 480 high gives a content
    // height of 430 and an area of 380, from 50 to 430.
    const float h = getContentSize().height - kBarHeight;
    mainArea = engine::LayerColor::create(engine::Color4B(kAreaBlue, 255), w, h);
    mainArea->setPosition(0, bottomBar->getPositionY() + kBarHeight);
    addChild(mainArea, 100);
    Window* frame = Window::create(engine::Color3B::BLACK, 0, w, h);
    frame->setPosition(0, 0);
    mainArea->addChild(frame, 105);

    auto* header = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w, kHeaderHeight);
    header->setPosition(0, h - kHeaderHeight);
    mainArea->addChild(header, 100, kTagHeader);
    auto* line = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), w, 2);
    line->setPosition(0, header->getPositionY() + 2);
    mainArea->addChild(line, 100);
    if (engine::Label* title = addLabel(header, "收集率", engine::Vec2(w / 2, 0))) {
        title->setPositionY(kHeaderHeight - 15 - title->getContentSize().height / 2);
        if (engine::Label* count = addLabel(header, "　", engine::Vec2(w / 2, 0))) {
            count->setPositionY(title->getPositionY() - count->getContentSize().height - 4);
            count->setTag(kTagCountLabel);
        }
    }

    // In an area 320 wide a row is 284 wide; with the margin of 6 the list ends at 290, where the
    // hint of 30 begins.
    rowSize = engine::Size(w - margin - kHintWidth, 50);
    listHeight = h - kHeaderHeight - margin;
    // Entries, counts and modes are reset before the table exists, because the table takes this
    // window as its data source.
    characterEntries.clear();
    topEntries.clear();
    bottomEntries.clear();
    charactersFound = topsFound = bottomsFound = 0;
    characterMode = true;
    topPage = true;

    engine::TableView* table =
        engine::TableView::create(this, engine::Size(rowSize.width, listHeight));
    table->setDelegate(this);
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    table->setPosition(margin, margin);
    mainArea->addChild(table, 0, kTagTable);
    buildScrollHint();
}

// Decoration only: it takes no touches and does not follow the list.
void DictionaryWindow::buildScrollHint() {
    auto* hint = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), kHintWidth, listHeight);
    hint->setPosition(mainArea->getContentSize().width - kHintWidth, margin);
    mainArea->addChild(hint);
    auto* line = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 2, listHeight);
    line->setPosition(2, 0);
    hint->addChild(line);
    const float arrowY[2] = {15, listHeight - 15};
    for (int i = 0; i < 2; ++i) {
        if (engine::Sprite* arrow =
                engine::Sprite::createWithSpriteFrameName("menu_message_next.png")) {
            arrow->setPosition(15, arrowY[i]);
            arrow->setFlippedY(i == 1);
            hint->addChild(arrow);
            blinkForever(arrow);
        }
    }
}

// Returning true claims every touch; the empty handlers then do nothing with it.
bool DictionaryWindow::onTouchBegan(engine::Touch*) {
    return true;
}

void DictionaryWindow::onTouchMoved(engine::Touch*) {}

void DictionaryWindow::onTouchEnded(engine::Touch*) {}

void DictionaryWindow::onTouchCancelled(engine::Touch*) {}

void DictionaryWindow::exitDictionaryWindow() {
    engine::RefPtr<DictionaryWindow> self(this);  // removing itself below must not end it yet
    CommonFunction::playEffect("cancel.m4a");
    removeAllChildrenWithCleanup(true);
    // The children these pointed to are gone; the update methods test for null.
    bottomBar = nullptr;
    mainArea = nullptr;
    removeFromParentAndCleanup(true);
}

void DictionaryWindow::changeModeFriend() {
    // The cell data comes first, since the steps after it read rowCount and characterMode. topPage
    // is passed on unchanged, so the capsule page last shown is remembered.
    setCellData(true, topPage);
    simpleReloadDataTableView();
    updateHeaderLayer(charactersFound, rowCount);
    updateMenuWindow();
}

void DictionaryWindow::changeModeFriendSE() {
    CommonFunction::playEffect("decision.m4a");
    changeModeFriend();
}

void DictionaryWindow::changeModeSkill() {
    // From the character page the remembered page shows; on a capsule page the other one.
    const bool page = characterMode ? topPage : !topPage;
    // Starting on characters with topPage true, the first tap shows the top page, the next the
    // bottom page; back on characters, another tap shows the bottom page again.
    setCellData(false, page);
    simpleReloadDataTableView();
    updateHeaderLayer(page ? topsFound : bottomsFound, rowCount);
    updateMenuWindow();
}

void DictionaryWindow::changeModeSkillSE() {
    CommonFunction::playEffect("decision.m4a");
    changeModeSkill();
}

void DictionaryWindow::updateHeaderLayer(int found, int total) {
    engine::Node* header = mainArea ? mainArea->getChildByTag(kTagHeader) : nullptr;
    auto* count = header ? header->getChildByTag<engine::Label>(kTagCountLabel) : nullptr;
    // The count label is missing when it or the title could not be made; the number is then left
    // out.
    if (count) {
        count->setString(CommonFunction::convertItoEm(found) + "／" +
                         CommonFunction::convertItoEm(total));
    }
}

void DictionaryWindow::updateMenuWindow() {
    engine::Node* content = bottomBar ? bottomBar->getContentNode() : nullptr;
    if (!content) {
        return;
    }
    if (engine::Node* friendIcon = content->getChildByTag(kTagFriendIcon)) {
        friendIcon->setColor(characterMode ? kChosen : engine::Color3B::WHITE);
    }
    if (auto* skillIcon = content->getChildByTag<engine::Sprite>(kTagSkillIcon)) {
        skillIcon->setColor(characterMode ? engine::Color3B::WHITE : kChosen);
        // The picture follows topPage in both modes, so on the character page it shows which page
        // a tap would bring up.
        skillIcon->setSpriteFrame(topPage ? "menu_dictionary_segmented_top.png"
                                          : "menu_dictionary_segmented_bottom.png");
    }
}

void DictionaryWindow::simpleReloadDataTableView() {
    auto* table = mainArea ? mainArea->getChildByTag<engine::TableView>(kTagTable) : nullptr;
    if (!table) {
        return;
    }
    table->reloadData();
    // The offset lines up the top of the content with the top of the view. With listHeight 308 and
    // 10 rows of 50 it is 308 - 500 = -192. It is set after the reload, so each new list opens at
    // its first row.
    table->setContentOffset(
        engine::Vec2(0, listHeight - std::floor(rowSize.height * static_cast<float>(rowCount))),
        false);
}

}  // namespace game
