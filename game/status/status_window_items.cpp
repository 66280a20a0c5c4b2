/*
 * Shows the item tab and carries an item from selection to use. showItems builds the bar, title,
 * list and empty notice; feedBackStatusItemTableView then swaps in the controls for one item,
 * which are either a plain use button leading to useItem or a separate panel. useItem changes the
 * current game set and may leave for another map through warpTo. The steps share no widget
 * pointers beyond the base layer and the bars: each finds its widgets again by tag, so the tags
 * given at creation must match those looked up later.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/motion_actions.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/field/field_hand_back.h"
#include "game/status/status_item_table_view.h"
#include "game/status/status_use_skill_window.h"
#include "game/status/status_window.h"

namespace game {

namespace {

constexpr engine::Color3B kButtonGrey{208, 208, 208};
constexpr engine::Color3B kDisabledPicture{96, 96, 96};
// The cancel picture and the menu are both children of the bar's content, so their tags must
// differ. The cancel button lives inside the menu and can therefore use 1 again.
constexpr int kItemsCancelPicture = 2;
constexpr int kItemsBarMenu = 1;
constexpr int kItemsCancelButton = 1;
// An item with one of these three types gets the plain use button, and useItem has a branch for
// each. Adding a type means changing both places.
constexpr int kEscape = 27;
constexpr int kTeleport = 28;
constexpr int kEncountChange = 29;

// A bar picture with an invisible 50 x 38 button one point further left.
engine::MenuItem* barButton(Window* bar, const std::string& frame, float x,
                            engine::MenuItem::Callback callback, int pictureTag = -1) {
    if (auto* picture = engine::Sprite::createWithSpriteFrameName(frame)) {
        picture->setPosition(x, 25);
        bar->getContentNode()->addChild(picture, 0, pictureTag);
    }
    // The button is returned without a parent, unlike the picture, so the caller has to put it
    // into a menu.
    engine::MenuItem* button =
        createFieldButton({0, engine::Color3B::WHITE}, {128, engine::Color3B::WHITE},
                          engine::Size(50, 38), std::move(callback));
    button->setPosition(x - 1, 25);
    return button;
}

bool hasType(const STRUCT_ITEM_DATA& item, int type) {
    return std::find(item.type.begin(), item.type.end(), kSkillType(type)) != item.type.end();
}

// Gives the position of the first entry with this number, or -1 when there is none. The position,
// not the number, later travels in the use button's tag.
int indexOfItem(const std::vector<STRUCT_ITEM_DATA>& items, int no) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].no == no)
            return int(i);
    }
    return -1;
}

}  // namespace

void StatusWindow::showItems() {
    if (currentTab != kItemTab) {
        return;
    }
    const float w = getContentSize().width;
    const float bh = baseLayer->getContentSize().height;
    const float m = margin;
    // Both containers are emptied first, so the tab can be drawn again without doubling its
    // widgets.
    baseLayer->removeAllChildren();
    bottomBar->getContentNode()->removeAllChildren();
    auto* menu = engine::Menu::create(barButton(bottomBar, "menu_exit.png", 25 + 14,
                                                [this](engine::MenuItem*) { exitStatusWindow(); }));
    menu->setPosition(0, 0);
    bottomBar->getContentNode()->addChild(menu, 1, kItemsBarMenu);

    Window* title = Window::create(engine::Color3B::BLACK, 255, w, m + 46);
    // The y cancels out the title's own height, which leaves its top edge 30 below the layer's
    // top. With bh 400 and a margin of 6 the title is 52 high and sits at y 318, ending at 370.
    title->setPosition(68, bh - 30 - m - 46);
    baseLayer->addChild(title, 0, kTagTitleBar);
    if (auto* text = CommonFunction::createLabel("道具一览", 16)) {
        text->setPosition((w - 70) / 2, 23);
        title->getContentNode()->addChild(text);
    }

    StatusItemTableView* list =
        StatusItemTableView::create(this, engine::Size(w - 74, title->getPositionY()));
    if (list) {
        list->setPosition(74, m);
        baseLayer->addChild(list, 0, kTagItemList);
    }
    if (auto* none = CommonFunction::createLabel("没有道具！", 16)) {
        none->setColor(engine::Color3B(254, 219, 24));
        none->setPosition(std::floor((baseLayer->getContentSize().width + 70) / 2) - 10, bh / 2);
        // The notice is created even when hidden, so that showNoItemNoticeWhenEmpty can reveal it
        // after the last item is used. It also shows when the list could not be created.
        none->setVisible(!list || list->getEntryCount() == 0);
        baseLayer->addChild(none, 100, kTagNoItemText);
    }
}

// Only ever reveals the notice; hiding it again takes a fresh showItems.
void StatusWindow::showNoItemNoticeWhenEmpty() {
    auto* list = baseLayer
                     ? dynamic_cast<StatusItemTableView*>(baseLayer->getChildByTag(kTagItemList))
                     : nullptr;
    engine::Node* empty = baseLayer ? baseLayer->getChildByTag(kTagNoItemText) : nullptr;
    if (list && empty && list->getEntryCount() == 0) {
        empty->setVisible(true);
        // The first x allowed for the tab bar on the left, which slides out once an item is
        // selected. On a layer 320 wide the notice moves from 185 to the true centre at 160.
        empty->setPositionX(baseLayer->getContentSize().width / 2);
    }
}

void StatusWindow::feedBackStatusItemTableView(int itemNo) {
    if (!app)
        return;
    const std::vector<STRUCT_ITEM_DATA>& items = app->current_game_set.item_list;
    // The lookup comes before any widget is touched, so an unknown number leaves the screen as it
    // was.
    const int index = indexOfItem(items, itemNo);
    if (index < 0)
        return;
    const STRUCT_ITEM_DATA& item = items[size_t(index)];
    const float m = margin;

    Window* bar = bottomBar;
    bar->getContentNode()->removeAllChildren();
    const float barWidth = bar->getContentSize().width;
    engine::MenuItem* back = barButton(bar, "menu_back.png", 25 + 14,
                                       [this](engine::MenuItem*) { popDownItemDetail(); });
    engine::MenuItem* cancel = barButton(
        bar, "menu_cancel.png", barWidth - 25 - 14,
        [this](engine::MenuItem*) { popDownItemUseWindowSetSE(true); }, kItemsCancelPicture);
    // This tag and the one on the picture let popDownItemUseWindowSetSE find both parts again and
    // switch them off together.
    cancel->setTag(kItemsCancelButton);
    auto* menu = engine::Menu::create(back, cancel);
    menu->setPosition(0, 0);
    bar->getContentNode()->addChild(menu, 1, kItemsBarMenu);

    auto* title = dynamic_cast<Window*>(baseLayer->getChildByTag(kTagTitleBar));
    if (title) {
        title->getContentNode()->removeAllChildren();
        if (auto* text = CommonFunction::createLabel(item.description, 16)) {
            text->setAnchorPoint(engine::Vec2(0, 0.5f));
            text->setPosition(15, std::floor((title->getContentSize().height - m) / 2));
            title->getContentNode()->addChild(text);
        }
        // When another item is picked while the title is already at the left edge, no second slide
        // is started. The tab bar below follows the same rule.
        if (title->getPositionX() != 0) {
            title->runAction(engine::MoveTo::create(0.1f, engine::Vec2(0, title->getPositionY())));
        }
    }
    if (tabBar->getPositionX() != -70) {
        tabBar->runAction(engine::MoveTo::create(0.1f, engine::Vec2(-70, tabBar->getPositionY())));
    }
    // Removes the control of the previously selected item, so at most one is up whichever branch
    // follows.
    removeChildByTag(kTagUseControl);

    auto* list = dynamic_cast<StatusItemTableView*>(baseLayer->getChildByTag(kTagItemList));
    // An item that cannot be used on the map still shows its description, but it gets no use
    // control and its cancel button is switched off.
    if (!GameConfig::IS_SKILL_TYPE_USE_MAP(item.type)) {
        if (list)
            list->setContentOffsetAndReloadData(0);
        // The button itself is invisible, so disabling it would not show; the separate picture has
        // to be darkened as well.
        if (engine::Node* picture = bar->getContentNode()->getChildByTag(kItemsCancelPicture)) {
            picture->setColor(kDisabledPicture);
        }
        cancel->setEnabled(false);
        return;
    }
    // Extra offset that makes room in the list for the panel. A panel reporting a height of 108
    // with a margin of 6 gives 102; the small use button, or a panel that could not be created,
    // leaves it at 0.
    float shift = 0;
    if (hasType(item, kEscape) || hasType(item, kTeleport) || hasType(item, kEncountChange)) {
        Window* use = Window::create(engine::Color3B::BLACK, 255, 60, 60);
        use->getBackLayer()->setColor(kButtonGrey);
        use->setPosition(m + 3, 50);
        addChild(use, 100, kTagUseControl);
        if (auto* picture = engine::Sprite::createWithSpriteFrameName("menu_use_item.png")) {
            picture->setPosition(30, 30);
            use->getContentNode()->addChild(picture);
        }
        engine::MenuItem* button =
            createFieldButton({0, engine::Color3B::WHITE}, {64, engine::Color3B::BLACK},
                              engine::Size(48, 48), [this](engine::MenuItem* s) { useItem(s); });
        // The tag is the position in item_list, so item number 40 stored third gets tag 2. The
        // list must not be reordered while this button is up, because useItem checks only the
        // range and not which item it finds.
        button->setTag(index);
        button->setPosition(30, 30);
        auto* useMenu = engine::Menu::create(button);
        useMenu->setPosition(0, 0);
        use->getContentNode()->addChild(useMenu, 1, kItemsBarMenu);
    } else if (StatusUseSkillWindow* panel = StatusUseSkillWindow::create(
                   this, engine::Size(baseLayer->getContentSize().width, 108), itemNo)) {
        panel->setPosition(0, 50);
        addChild(panel, 100, kTagUseControl);
        shift = panel->getPanelSize().height - m;
    }
    if (list)
        list->setContentOffsetAndReloadData(shift);
}

// Applies the effect of one item, then charges for it and closes the item controls. The type tests
// form a chain, so an item with several of these types acts only as the first that matches.
void StatusWindow::useItem(engine::MenuItem* sender) {
    if (!app || !sender || sender->getTag() == -1)
        return;
    STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    const int index = sender->getTag();
    if (index < 0 || index >= int(game.item_list.size()))
        return;
    STRUCT_ITEM_DATA& item = game.item_list[size_t(index)];
    std::string message;
    bool used = false;
    if (hasType(item, kEscape)) {
        if (game.dungeon_gate_map_type == "dungeon" && !game.dungeon_gate_map_name.empty() &&
            !game.dungeon_no_escape) {
            // The gate is copied before its fields are cleared, because warpTo takes references
            // and would otherwise receive the emptied values.
            const std::string type = game.dungeon_gate_map_type;
            const std::string name = game.dungeon_gate_map_name;
            const engine::Vec2 pos = game.dungeon_gate_pos;
            game.dungeon_gate_map_type.clear();
            game.dungeon_gate_map_name.clear();
            game.dungeon_gate_pos = engine::Vec2(0, 0);
            used = true;
            warpTo(type, name, pos);
        } else {
            message = "这里无法使用！";
        }
    } else if (hasType(item, kTeleport)) {
        if (game.nearest_facility_map_type == "dungeon" &&
            !game.nearest_facility_map_name.empty() && !game.dungeon_no_escape) {
            // The stored gate has to suit the place being warped to. A facility outside a dungeon
            // clears it; one inside a dungeon replaces it only when its own saved gate has a
            // different, non-empty name. With equal names the current gate stays.
            if (!game.nearest_facility_in_dungeon) {
                game.dungeon_gate_map_type.clear();
                game.dungeon_gate_map_name.clear();
                game.dungeon_gate_pos = engine::Vec2(0, 0);
            } else if (!game.nearest_facility_in_dungeon_tmp_dungeon_gate_map_name.empty() &&
                       game.nearest_facility_in_dungeon_tmp_dungeon_gate_map_name !=
                           game.dungeon_gate_map_name) {
                game.dungeon_gate_map_type =
                    game.nearest_facility_in_dungeon_tmp_dungeon_gate_map_type;
                game.dungeon_gate_map_name =
                    game.nearest_facility_in_dungeon_tmp_dungeon_gate_map_name;
                game.dungeon_gate_pos = game.nearest_facility_in_dungeon_tmp_dungeon_gate_pos;
            }
            game.dungeon_no_encount = false;
            used = true;
            // These can be passed by reference without copies, since warpTo writes to other fields
            // of the same game set.
            warpTo(game.nearest_facility_map_type, game.nearest_facility_map_name,
                   game.nearest_facility_map_pos);
        } else {
            message = "这里无法使用！";
        }
    } else if (hasType(item, kEncountChange)) {
        // A value-less item changes nothing rather than reading past its list.
        game.dungeon_encount_change_count = item.value.empty() ? 0 : item.value.front();
        message = "附近的氛围改变了！";
        used = true;
    }
    // A refused use leaves the quantity alone, and so does an item whose property belongs to the
    // group that is not lost. Otherwise one copy goes, with 0 as the floor.
    if (used && !GameConfig::IS_PROPERTY_NOT_LOST_GROUP(item.property)) {
        item.qty = std::max(0, item.qty - 1);
        if (auto* list = dynamic_cast<StatusItemTableView*>(
                baseLayer ? baseLayer->getChildByTag(kTagItemList) : nullptr)) {
            // The list takes in the new quantity first, because the notice below goes by its entry
            // count.
            list->setCellData();
        }
        showNoItemNoticeWhenEmpty();
    }
    if (!message.empty()) {
        showMessage(message);
    }
    // Runs after a refused use too, silently. The message stays up because it has a tag of its
    // own.
    popDownItemUseWindowSetSE(false);
}

void StatusWindow::warpTo(const std::string& mapType, const std::string& mapName,
                          const engine::Vec2& pos) {
    STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    CommonFunction::playEffect("warp.m4a");
    // Covers the window at 105, above the use control and the message at 100. It has no tag, so no
    // later step here takes it away during the fade.
    addChild(createScreenButtonMenu(getContentSize(), {0, engine::Color3B::WHITE}, {}), 105);
    // The destination is stored before makeScene is called, so it is already in place when the
    // field scene is built.
    game.map_type = mapType;
    game.map_name = mapName;
    game.map_pos = pos;
    game.map_direction = 0;
    game.transition_duration = 2.0f;
    engine::Director::getInstance().replaceScene(
        FieldHandBack::makeScene(),
        engine::Transition::fade(game.transition_duration, engine::Color3B::WHITE));
}

void StatusWindow::showMessage(const std::string& text) {
    CommonFunction::playEffect("decision.m4a");
    removeChildByTag(kTagMessageWindow);
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    Window* window = Window::create(engine::Color3B::BLACK, 255, w, 90);
    window->setPosition(0, h - 90);
    addChild(window, 100, kTagMessageWindow);
    if (auto* label = CommonFunction::createLabel(text, 16)) {
        label->setAnchorPoint(engine::Vec2(0, 1));
        label->setPosition(15, 75);
        window->getContentNode()->addChild(label);
    }
    const engine::Size area = baseLayer->getContentSize();
    engine::MenuItem* close =
        createFieldButton({96, engine::Color3B::BLACK}, {96, engine::Color3B::BLACK}, area,
                          [this](engine::MenuItem*) { removeChildByTag(kTagMessageWindow); });
    // Converts the centre of the base layer into the message window's own coordinates. With the
    // layer at y 50 and 380 high and the window at y 390, the result is 50 + 190 - 390 = -150.
    close->setPosition(baseLayer->getPositionX() + area.width / 2 - window->getPositionX(),
                       baseLayer->getPositionY() + area.height / 2 - window->getPositionY());
    auto* menu = engine::Menu::create(close);
    menu->setPosition(0, 0);
    // At -1 the dark button lies behind the message text while covering the whole base layer, so a
    // tap well outside the message closes it.
    window->addChild(menu, -1);
}

void StatusWindow::popDownItemUseWindowSetSE(bool sound) {
    if (sound)
        CommonFunction::playEffect("cancel.m4a");
    // The use control hangs on the status window itself, so it can go before the bar and the base
    // layer are checked.
    removeChildByTag(kTagUseControl);
    if (!bottomBar || !baseLayer)
        return;
    engine::Node* content = bottomBar->getContentNode();
    if (engine::Node* picture = content->getChildByTag(kItemsCancelPicture)) {
        picture->setColor(kDisabledPicture);
    }
    if (engine::Node* menu = content->getChildByTag(kItemsBarMenu)) {
        if (auto* cancel =
                dynamic_cast<engine::MenuItem*>(menu->getChildByTag(kItemsCancelButton))) {
            cancel->setEnabled(false);
        }
    }
    if (auto* title = dynamic_cast<Window*>(baseLayer->getChildByTag(kTagTitleBar))) {
        title->getContentNode()->removeAllChildren();
    }
    if (auto* list = dynamic_cast<StatusItemTableView*>(baseLayer->getChildByTag(kTagItemList))) {
        // The selection is dropped before the reload, so the rows are redrawn with none selected.
        list->setSelection(-1, -1);
        list->resetContentOffset();
        list->simpleReloadDataTableView();
    }
}

// Leaves the item view by clearing the base layer and building the current tab again, rather than
// by undoing each change. The tab bar then slides back from -70 to 0.
void StatusWindow::popDownItemDetail() {
    CommonFunction::playEffect("cancel.m4a");
    removeChildByTag(kTagUseControl);
    removeBaseLayersChildren();
    createTab();
    changeTab(currentTab);
    tabBar->runAction(engine::MoveTo::create(0.1f, engine::Vec2(0, tabBar->getPositionY())));
}

}  // namespace game
