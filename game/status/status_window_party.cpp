/*
 * Runs the screen for reordering the party, a two-tap exchange drawn over the status window's tab
 * bar. preparationSortParty builds an editor window in the base layer with a button on the
 * occupied rows; the first tap goes to selectSortParty1, which marks that row and lays destination
 * buttons over the rows, and the second goes to selectSortParty2, which swaps the data and the
 * tabs and then starts again. The first choice travels between the two taps in currentTab.
 * exitSortParty rebuilds the normal tabs and is also the way out when a handler gets unusable
 * input.
 */
#include <cmath>
#include <utility>

#include "engine/actions/composite_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/status/status_window.h"

namespace game {

namespace {

constexpr int kPartyEditor = 11;
constexpr int kPartyItemShade = 40;
// Arrows of the first step take tags 5 to 8, this base plus the row, so that selectSortParty1 can
// find and remove them.
constexpr int kPartyArrowBase = 5;
constexpr engine::Color3B kPicked{254, 219, 24};

engine::Node* editorOf(engine::Node* baseLayer) {
    return baseLayer ? baseLayer->getChildByTag(kPartyEditor) : nullptr;
}

// Both moves take no time, so the arrow jumps 2 units left, waits half a second and jumps back.
// The offsets cancel out, so the loop can run forever without drifting.
void nudgeForever(engine::Node* arrow) {
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::MoveBy::create(0, engine::Vec2(-2, 0)),
        engine::DelayTime::create(0.5f), engine::MoveBy::create(0, engine::Vec2(2, 0)))));
}

// Returns null when the sprite frame can't be loaded, so callers test the result before using it.
// The x of 70 puts the arrow just right of the editor's vertical line at 67. The y set here is
// provisional: both callers replace it with the tab's own centre.
engine::Sprite* addArrow(engine::Node* editor, const engine::Node* button, int tag) {
    auto* arrow = engine::Sprite::createWithSpriteFrameName("menu_arrow.png");
    if (!arrow)
        return nullptr;
    arrow->setPosition(70,
                       std::floor(button->getPositionY() + button->getContentSize().height / 2));
    arrow->setRotation(-90);
    editor->addChild(arrow, 1, tag);
    return arrow;
}

// A tab's rectangle in the editor, which lies at the base layer's origin like the tab bar.
engine::Vec2 tabOrigin(const engine::Node* tab) {
    // The tab's position is its centre, while the colour layer placed with this result starts at
    // its lower left corner. A 58 by 50 tab at (35, 100) gives (6, 75).
    const engine::Size s = tab->getContentSize();
    return tab->getPosition() - engine::Vec2(s.width / 2, s.height / 2);
}

}  // namespace

void StatusWindow::preparationSortParty() {
    // The editor's presence makes this method a toggle: calling it while the editor is up leaves
    // the mode instead of building a second one.
    if (editorOf(baseLayer)) {
        exitSortParty();
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    baseLayer->removeAllChildren();
    bottomBar->getContentNode()->removeAllChildren();
    sortPartyOpen = true;
    sortPartyPicked = -1;

    engine::MenuItem* back =
        createFieldButton({0, engine::Color3B::WHITE}, {128, engine::Color3B::WHITE},
                          engine::Size(50, 38), [this](engine::MenuItem*) { exitSortParty(); });
    back->setPosition(25 + 14 - 1, 25);
    if (auto* picture = engine::Sprite::createWithSpriteFrameName("menu_back.png")) {
        picture->setPosition(25 + 14, 25);
        bottomBar->getContentNode()->addChild(picture);
    }
    auto* barMenu = engine::Menu::create(back);
    barMenu->setPosition(0, 0);
    bottomBar->getContentNode()->addChild(barMenu, 1, 1);

    // The range includes the item tab. The tabs become transparent and their menus stop
    // responding, but the nodes stay in place because the code below and both selection steps take
    // positions, sizes and colours from them.
    for (int i = 0; i <= kItemTab; ++i) {
        engine::Node* tab = tabBar->getChildByTag(kTagTabBase + i);
        if (!tab)
            continue;
        tab->setOpacity(0);
        if (auto* menu = dynamic_cast<engine::Menu*>(tab->getChildByTag(kTagTabMenuBase + i))) {
            menu->setEnabled(false);
        }
    }

    const float w = getContentSize().width;
    const float bh = baseLayer->getContentSize().height;
    Window* editor = Window::create(engine::Color3B::BLACK, 255, w, bh - 30);
    editor->getBackLayer()->setColor(kBaseBlue);
    editor->addVerticalLine(editor->getContentSize().height, engine::Vec2(67, 0));
    baseLayer->addChild(editor, 0, kPartyEditor);
    tabBar->removeChildByTag(kTagLowerStrip);
    tabBar->removeChildByTag(kTagUpperStrip);
    engine::Node* content = editor->getContentNode();
    const float eh = editor->getContentSize().height;

    // An empty callback over the whole tab bar area makes this a button that does nothing. It
    // joins the content before the row buttons do.
    engine::MenuItem* blocker = createFieldButton(
        {0, engine::Color3B::WHITE}, {0, engine::Color3B::WHITE}, tabBar->getContentSize(), {});
    blocker->setPosition(tabBar->getContentSize().width / 2, tabBar->getContentSize().height / 2);
    auto* blockerMenu = engine::Menu::create(blocker);
    blockerMenu->setPosition(0, 0);
    content->addChild(blockerMenu);

    // The shade hangs on the tab bar, so clearing the base layer doesn't remove it. When
    // selectSortParty2 restarts the mode it is still there, and this test keeps a second one from
    // darkening the first.
    if (!tabBar->getChildByTag(kPartyItemShade)) {
        engine::Node* itemTab = tabBar->getChildByTag(kTagTabBase + kItemTab);
        const engine::Size size =
            itemTab ? itemTab->getContentSize() : engine::Size(58, eh / 5 - 6);
        auto* shade =
            engine::LayerColor::create(engine::Color4B(0, 0, 0, 176), size.width, size.height);
        shade->setPosition(6, 6);
        tabBar->addChild(shade, 100, kPartyItemShade);
    }

    // Centre of the space right of the tab column: with w at 320 this is 125 + 70 = 195.
    const float textX = (w - 70) / 2 + 70;
    if (auto* text =
            CommonFunction::createLabel("更换排序\n　\n请选择要移动的对象\n和移动后的位置", 16)) {
        text->setColor(engine::Color3B::BLACK);
        text->setPosition(textX, eh / 2 + 10);
        content->addChild(text);
    }
    const float endWidth = baseLayer->getContentSize().width / 2;
    Window* end = Window::create(engine::Color3B::BLACK, 255, endWidth, 36);
    end->getBackLayer()->setColor(engine::Color3B(208, 208, 208));
    end->setPosition(textX - endWidth / 2, 15);
    content->addChild(end);
    engine::MenuItem* endButton = createFieldButton(
        {0, engine::Color3B::WHITE}, {64, engine::Color3B::BLACK}, engine::Size(endWidth - 12, 24),
        [this](engine::MenuItem*) { exitSortParty(); });
    endButton->setPosition(endWidth / 2, 18);
    auto* endMenu = engine::Menu::create(endButton);
    endMenu->setPosition(0, 0);
    end->getContentNode()->addChild(endMenu);
    if (auto* label = CommonFunction::createLabel("结束", 16)) {
        label->setColor(engine::Color3B::BLACK);
        label->setScale(0.75f);
        label->setPosition(endWidth / 2, 17);
        end->getContentNode()->addChild(label, 1);
    }

    for (int i = 0; i < 4; ++i) {
        engine::Node* tab = tabBar->getChildByTag(kTagTabBase + i);
        // A row whose tab has at most one child gets no button and can't be picked first.
        // selectSortParty1 has no such test, so that row can still be a destination.
        if (!tab || tab->getChildrenCount() <= 1)
            continue;
        // The real tab is transparent now, so the button repeats its colour, including the one for
        // a dead member.
        const bool dead = tab->getColor() == kDeadTab;
        const engine::Color3B normal = dead ? kDeadTab : kTabGrey;
        const engine::Color3B pressed = CommonFunction::sumColor(normal, 255, 255, 255);
        engine::MenuItem* button =
            createFieldButton({255, normal}, {255, pressed}, tab->getContentSize(),
                              [this](engine::MenuItem* s) { selectSortParty1(s); });
        // The tag carries the row number to selectSortParty1.
        button->setTag(i);
        button->setPosition(tab->getPosition());
        auto* menu = engine::Menu::create(button);
        menu->setPosition(0, 0);
        content->addChild(menu);
        if (engine::Sprite* arrow = addArrow(editor, tab, kPartyArrowBase + i)) {
            arrow->setPositionY(std::floor(tab->getPositionY()));
            nudgeForever(arrow);
        }
    }
}

// Handles the first tap. A missing sender, an unset tag of -1 or a closed editor ends the mode.
void StatusWindow::selectSortParty1(engine::MenuItem* sender) {
    engine::Node* editor = editorOf(baseLayer);
    if (!sender || sender->getTag() == -1 || !editor) {
        exitSortParty();
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    const int picked = sender->getTag();
    // selectSortParty2 reads the first choice from currentTab. It is also the tab that
    // exitSortParty reopens if the player leaves now.
    currentTab = picked;
    sortPartyPicked = picked;
    for (int i = 0; i < 4; ++i) {
        editor->removeChildByTag(kPartyArrowBase + i);
        engine::Node* tab = tabBar->getChildByTag(kTagTabBase + i);
        if (!tab)
            continue;
        const bool self = i == picked;
        // The picked row gets a button without callback or press effect, so tapping it again does
        // nothing; the other rows lead to selectSortParty2.
        engine::MenuItem* button = createFieldButton(
            {0, engine::Color3B::WHITE}, {uint8_t(self ? 0 : 128), engine::Color3B::WHITE},
            tab->getContentSize(),
            self
                ? engine::MenuItem::Callback{}
                : engine::MenuItem::Callback([this](engine::MenuItem* s) { selectSortParty2(s); }));
        button->setTag(i);
        button->setPosition(tab->getPosition());
        auto* menu = engine::Menu::create(button);
        menu->setPosition(0, 0);
        editor->addChild(menu, 100);
        if (self) {
            const engine::Size s = tab->getContentSize();
            auto* mark =
                engine::LayerColor::create(engine::Color4B(kPicked, 255), s.width, s.height);
            mark->setPosition(tabOrigin(tab));
            // The opaque mark sits at 99, just below the transparent buttons at 100.
            editor->addChild(mark, 99);
        }
        // These arrows need no tag of their own, since they go away with the editor. The picked
        // row's arrow is tinted and stays still.
        if (engine::Sprite* arrow = addArrow(editor, tab, -1)) {
            arrow->setPositionY(std::floor(tab->getPositionY()));
            if (self) {
                arrow->setColor(kPicked);
            } else {
                nudgeForever(arrow);
            }
        }
    }
}

void StatusWindow::selectSortParty2(engine::MenuItem* sender) {
    if (!sender || sender->getTag() == -1 || !app) {
        exitSortParty();
        return;
    }
    const int target = sender->getTag();
    const int picked = currentTab;
    // Both numbers index members and the saved party, so each must lie in 0 to 3 before anything
    // is swapped.
    if (target < 0 || target > 3 || picked < 0 || picked > 3) {
        exitSortParty();
        return;
    }
    // The window's members and the saved party change together to keep the same order. Equal
    // numbers mean the same entry in both places, so there is nothing to exchange.
    if (members[target].no != members[picked].no) {
        std::swap(members[target], members[picked]);
        std::swap(app->current_game_set.party[target], app->current_game_set.party[picked]);
    }
    // Position and tag move together, so that base tag plus i still finds the tab lying in row i.
    // Picking row 1 and then row 3 puts the first tab in row 3 with tag base + 3.
    engine::Node* a = tabBar->getChildByTag(kTagTabBase + picked);
    engine::Node* b = tabBar->getChildByTag(kTagTabBase + target);
    if (a && b) {
        const engine::Vec2 pa = a->getPosition();
        a->setPosition(b->getPosition());
        b->setPosition(pa);
        a->setTag(kTagTabBase + target);
        b->setTag(kTagTabBase + picked);
    }
    // Follows the moved member, so leaving the mode opens the tab where that member now stands.
    currentTab = target;
    // The old editor has to go first; otherwise preparationSortParty would find it and exit rather
    // than start another round.
    baseLayer->removeAllChildren();
    preparationSortParty();
}

// The flags are reset before the tabs are rebuilt, and createTab runs before changeTab so that the
// tab to select exists.
void StatusWindow::exitSortParty() {
    CommonFunction::playEffect("cancel.m4a");
    sortPartyOpen = false;
    sortPartyPicked = -1;
    baseLayer->removeAllChildren();
    removeBaseLayersChildren();
    createTab();
    changeTab(currentTab);
}

}  // namespace game
